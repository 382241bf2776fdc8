// Bay receiving through the program's own view against the sandbox: a clerk opens the hub from the menu,
// walks down a bay's sub-bay levels, picks a trip and one of its invoices, confirms with "Sim", and the server
// stores the whole invoice into the sub-bay chosen last, which then leaves the list of invoices to store.
// Break-bulk storage keeps a stored invoice in its list.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Opens the drop-down named `campo` and taps the entry whose title is `titulo`; `foto` names the open list's
// screenshot.
bool escolher(QQuickWindow *window, const QString &campo, const QString &titulo, const QString &foto = {})
{
    // A level's list may be built anew when the levels change: its field first.
    if (!QTest::qWaitFor(
            [&] {
                const QQuickItem *dropdown = acharPorNome(window->contentItem(), campo);
                return dropdown && dropdown->isVisible();
            },
            kEsperaMs)) {
        fotografar(window, u"sem-"_s + campo);
        return false;
    }
    return escolherNaLista(window, campo, titulo, foto);
}

// The titles the invoice list offers once its entries are in; it is closed again after.
QStringList notasOferecidas(QQuickWindow *window)
{
    QQuickItem *campo = acharPorNome(window->contentItem(), u"nota"_s);
    if (!campo)
        return {u"<no invoice field>"_s};
    QStringList titulos;
    if (!QTest::qWaitFor(
            [&] {
                // A tap while the confirmation dialog is still closing is lost: tapped again until the list opens.
                if (!campo->property("aberto").toBool())
                    clicar(window, campo);
                QQuickItem *lista = acharPorNome(window->contentItem(), u"listaDropdown"_s);
                return lista && lista->property("count").toInt() > 0;
            },
            kEsperaMs))
        return {};
    QQuickItem *lista = acharPorNome(window->contentItem(), u"listaDropdown"_s);
    for (int i = 0; lista && i < lista->property("count").toInt(); ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        if (item)
            titulos << item->property("titulo").toString();
    }
    // Not by Escape, which the page would also take as "back".
    QMetaObject::invokeMethod(campo, "fechar");
    const bool fechou
        = QTest::qWaitFor([&] { return !acharPorNome(window->contentItem(), u"listaDropdown"_s); }, kEsperaMs);
    return fechou ? titulos : QStringList{u"<the list did not close>"_s};
}

} // namespace

class TestRecebimentoSubBlocoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aWholeInvoiceIsStoredIntoTheLastSubBayChosen_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<int>("idnfxml");
        QTest::addColumn<QStringList>("restantes");
        // One sandbox for the whole program: the second clerk stores another invoice of the same trip.
        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Sim"_s
                                  << u"Nota armazenada com sucesso"_s << u"recebimento-vao-claro"_s
                                  << u"BAY1A23 - 000200101-1"_s << 9101
                                  << QStringList{u"VAG0001 - 000200102-1"_s, u"CSL5E67 - 000200103-1"_s,
                                                 u"CSL7F89 - 000200104-1"_s};
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"Sí"_s
                                    << u"GD almacenada con éxito"_s << u"recebimento-vao-escuro"_s
                                    << u"CSL5E67 - 000200103-1"_s << 9103
                                    << QStringList{u"VAG0001 - 000200102-1"_s, u"CSL7F89 - 000200104-1"_s};
    }

    void aWholeInvoiceIsStoredIntoTheLastSubBayChosen()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, sim);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);
        QFETCH(QString, nota);
        QFETCH(int, idnfxml);
        QFETCH(QStringList, restantes);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-recebimento-vao"_s, u"RecebimentoSubBloco"_s, {800, 760}));
        fotografar(window, fotos + u"-cartoes"_s);

        QVERIFY(escolher(window, u"bloco"_s, u"Vão 40 - Armazém 4"_s, fotos + u"-vaos"_s));
        QVERIFY(escolher(window, u"subBloco0"_s, u"SubVão 40-A"_s));
        // 40-A has sub-bays of its own: a second level comes, and its choice is the one stored.
        QVERIFY(escolher(window, u"subBloco1"_s, u"SubVão 40-A2"_s));

        clicar(window, acharPorNome(window->contentItem(), u"cartao-selecionarNota-0"_s));
        QVERIFY(escolher(window, u"viagem"_s, u"V-080"_s, fotos + u"-viagens"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"nota"_s)->isVisible());
        QVERIFY(escolher(window, u"nota"_s, nota, fotos + u"-notas"_s));

        m_sandbox->server.clearRequests();
        clicar(window, acharPorNome(window->contentItem(), u"confirmar"_s));
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), sim)));
        fotografar(window, fotos + u"-confirmar"_s);
        clicar(window, botaoSim);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), sucesso));
        fotografar(window, fotos + u"-armazenada"_s);

        const std::vector<fake::RecordedRequest> envios = escritas(m_sandbox->server);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimentoSubBloco/ReceberNotaFiscal"_s);
        const nlohmann::ordered_json esperado{{"idblocorecebimento", 40},
                                              {"idsubblocorecebimento", 4012},
                                              {"codigobarraunit", nullptr},
                                              {"idnfxml", idnfxml},
                                              {"usuario", nome.toStdString()}};
        QCOMPARE(nlohmann::ordered_json::parse(envios[0].body).dump(), esperado.dump());

        // Back in the invoice form, the trip still chosen: the stored invoice is no longer offered.
        QTRY_COMPARE(notasOferecidas(window), restantes);
    }

    // Break-bulk storage: the first clerk stores a loose-cargo invoice, which stays in the list with its
    // green border; the second tries it again and the server refuses.
    void breakBulkKeepsAStoredInvoiceInItsList_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"Sim"_s << u"Nota armazenada com sucesso"_s
                                  << u"carga-solta-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Sí"_s << u"Error al almacenar GD: Nota já armazenada"_s
                                    << u"carga-solta-escuro"_s;
    }

    void breakBulkKeepsAStoredInvoiceInItsList()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, sim);
        QFETCH(QString, resposta);
        QFETCH(QString, fotos);
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-recebimento-carga-solta"_s, u"RecebimentoCargaSolta"_s, {800, 760}));
        fotografar(window, fotos + u"-cartao"_s);
        QVERIFY(escolher(window, u"bloco"_s, u"Vão 41 - Pátio de Celulose"_s));
        QVERIFY(escolher(window, u"subBloco0"_s, u"SubVão 41-A"_s));
        clicar(window, acharPorNome(window->contentItem(), u"cartao-selecionarNota"_s));
        QVERIFY(escolher(window, u"viagem"_s, u"V-080"_s));
        QVERIFY(escolher(window, u"nota"_s, u"CSL7F89 - 000200104-1"_s, fotos + u"-notas"_s));
        clicar(window, acharPorNome(window->contentItem(), u"confirmar"_s));
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), sim)));
        clicar(window, botaoSim);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), resposta));
        fotografar(window, fotos + u"-resposta"_s);
        const auto botaoOk = [&] {
            return acharItem(window->contentItem(), [](QQuickItem *item) {
                return item->isVisible() && item->property("text").toString() == u"Ok";
            });
        };
        if (QQuickItem *ok = botaoOk()) // the refusal's dialog
            clicar(window, ok);
        QTRY_VERIFY(!botaoOk());
        QTRY_VERIFY(notasOferecidas(window).contains(u"CSL7F89 - 000200104-1"_s));
    }
};

DROMIK_TEST_MAIN(TestRecebimentoSubBlocoEndToEnd)
#include "tst_recebimento_sub_bloco_e2e.moc"
