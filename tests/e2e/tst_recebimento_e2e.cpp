// Lot receiving through the program's own view against the sandbox: a clerk logs in, opens "Recebimento"
// from the menu, picks the vehicle's invoice and a lot, types a unit code, and the server receives the unit
// while the screen shows the success toast and the new balance.
#include "e2e_support.h"

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Opens the drop-down and taps the entry whose title is `titulo`.
bool escolher(QQuickWindow *window, const QString &campo, const QString &titulo)
{
    QQuickItem *dropdown = acharPorNome(window->contentItem(), campo);
    if (!dropdown)
        return false;
    clicar(window, dropdown);
    QQuickItem *entrada = nullptr;
    const bool achou = QTest::qWaitFor([&] {
        QQuickItem *lista = acharPorNome(window->contentItem(), u"listaDropdown"_s);
        entrada = lista ? acharItem(lista,
                                    [&](QQuickItem *item) {
                                        return item->property("titulo").toString() == titulo && item->height() > 0;
                                    })
                        : nullptr;
        return entrada != nullptr;
    });
    if (!achou)
        return false;
    clicar(window, entrada);
    return QTest::qWaitFor([&] { return !acharPorNome(window->contentItem(), u"listaDropdown"_s); });
}

} // namespace

class TestRecebimentoEndToEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SandboxE2E> m_sandbox;

private Q_SLOTS:
    void initTestCase() { m_sandbox = std::make_unique<SandboxE2E>(); }

    void aTypedUnitIsReceivedIntoTheChosenLot()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        engine.load(QUrl(u"qrc:/Dromik/MyApp.qml"_s));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));

        QVERIFY(esperarPagina(window, u"Menu"_s));
        QQuickItem *cartao = acharPorNome(window->contentItem(), u"tela-recebimento"_s);
        QVERIFY(cartao);
        clicar(window, cartao);
        QVERIFY(esperarPagina(window, u"Recebimento"_s));
        fotografar(window, u"recebimento-vazio"_s);

        QVERIFY(escolher(window, u"veiculo"_s, u"ABC1D23"_s));
        QQuickItem *saldo = acharPorNome(window->contentItem(), u"saldo"_s);
        QTRY_COMPARE(saldo->property("text").toString(), u"4"_s);
        QVERIFY(escolher(window, u"lote"_s, u"Lote A-01 Bobinas"_s));

        // Slow typing: a clerk's keystrokes, sent as typed ("N"). The sandbox user confirms at ten
        // characters; the Enter after them confirms nothing more.
        m_sandbox->server.clearRequests();
        acharPorNome(window->contentItem(), u"unit"_s)->property("editor").value<QQuickItem *>()->forceActiveFocus();
        digitar(window, u"sbx0000001"_s, 20);
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Unit Coletada com sucesso"_s));
        QTRY_COMPARE(saldo->property("text").toString(), u"3"_s);
        QCOMPARE(acharPorNome(window->contentItem(), u"recebida"_s)->property("text").toString(), u"1"_s);

        std::vector<fake::RecordedRequest> envios;
        for (const fake::RecordedRequest &r : m_sandbox->server.requests()) {
            if (r.method == "PUT")
                envios.push_back(r);
        }
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N"_s);
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(envios[0].body);
        QCOMPARE(corpo.dump(),
                 nlohmann::ordered_json::parse(R"({"idblocorecebimento":3,"idloterecebimento":12,)"
                                               R"("codigobarraunit":"SBX0000001","seqvagao":null,)"
                                               R"("idnfxml":9001,"usuario":"Operador Sandbox"})")
                     .dump());
        QCOMPARE(envios[0].header("Content-type"), std::optional<std::string>("application/json"));
        QVERIFY(!envios[0].header("Authorization").value_or("").empty());
    }
};

QTEST_MAIN(TestRecebimentoEndToEnd)
#include "tst_recebimento_e2e.moc"
