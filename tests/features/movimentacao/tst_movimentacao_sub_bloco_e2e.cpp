// The sub-block transfer through the program's own view against the sandbox: a clerk opens the screen from
// the menu, looks at the three forms, then walks down the origin bay's sub-bay levels, picks an invoice stored
// there and a destination the server offers for it, confirms, and the invoice's units go in one request; the
// screen is back on its cards.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Waits until the drop-down named `campo` is shown (a level's list is built anew when the levels change),
// then taps the entry whose title is `titulo`.
bool escolher(QQuickWindow *window, const QString &campo, const QString &titulo, const QString &foto = {})
{
    const bool visivel = QTest::qWaitFor(
        [&] {
            const QQuickItem *dropdown = acharPorNome(window->contentItem(), campo);
            return dropdown && dropdown->isVisible();
        },
        kEsperaMs);
    if (visivel && escolherNaLista(window, campo, titulo, foto))
        return true;
    fotografar(window, u"falha-"_s + campo);
    return false;
}

bool abrirCartao(QQuickWindow *window, int modo)
{
    // Tapped once the cards are laid out and at rest: new cards start on top of each other, and a tap there opens
    // the last.
    QQuickItem *cartao = nullptr;
    if (!QTest::qWaitFor([&] { return (cartao = campo(window, u"cartao-"_s + QString::number(modo))); }, kEsperaMs)
        || !parado(window, cartao))
        return false;
    clicar(window, cartao);
    return QTest::qWaitFor([&] { return campo(window, u"voltarCartoes"_s) != nullptr; }, kEsperaMs);
}

bool voltarAosCartoes(QQuickWindow *window)
{
    clicar(window, campo(window, u"voltarCartoes"_s));
    return QTest::qWaitFor([&] { return campo(window, u"cartao-1"_s) != nullptr; }, kEsperaMs);
}

} // namespace

class TestMovimentacaoSubBlocoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One sandbox for both rows: the first clerk moves the first invoice of SubVão 56-A1, the second the one
    // left there, each to the sub-bay the server offers for it.
    void anInvoicesUnitsAreTransferred_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<int>("idnfxml");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("idsubbloco");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"000156001-1"_s << 9561
                                  << u"SubVão 57-B"_s << 572 << u"Sim"_s << u"Nota transferida com sucesso"_s
                                  << u"movimentacao-vao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"000156002-1"_s << 9562
                                    << u"SubVão 57-A"_s << 571 << u"Sí"_s << u"Guía transferida con éxito"_s
                                    << u"movimentacao-vao-escuro"_s;
    }

    void anInvoicesUnitsAreTransferred()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, nota);
        QFETCH(int, idnfxml);
        QFETCH(QString, destino);
        QFETCH(int, idsubbloco);
        QFETCH(QString, sim);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-movimentacao-vao"_s, u"MovimentacaoSubBloco"_s, {800, 800}));
        fotografar(window, fotos + u"-cartoes"_s);
        for (const int modo : {2, 3}) { // the unit's and the sub-bay's forms, looked at and left
            QVERIFY(abrirCartao(window, modo));
            fotografar(window, fotos + (modo == 2 ? u"-unit"_s : u"-units"_s));
            QVERIFY(voltarAosCartoes(window));
        }

        QVERIFY(abrirCartao(window, 1));
        QVERIFY(campo(window, u"nf"_s) == nullptr); // not before an origin sub-bay
        QVERIFY(escolher(window, u"bloco"_s, u"Vão 56 - Armazém 5"_s, fotos + u"-vaos"_s));
        QVERIFY(escolher(window, u"subBloco0"_s, u"SubVão 56-A"_s));
        // 50-A has sub-bays of its own: a second level comes, and the invoices are those of its choice.
        QVERIFY(escolher(window, u"subBloco1"_s, u"SubVão 56-A1"_s));
        QVERIFY(escolher(window, u"nf"_s, nota, fotos + u"-notas"_s));
        QVERIFY(escolher(window, u"blocoDestino"_s, u"Vão 57 - Armazém 5"_s));
        QVERIFY(escolher(window, u"subBlocoDestinoNF"_s, destino, fotos + u"-destinos"_s));
        fotografar(window, fotos + u"-formulario"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((botaoSim = acharPorTexto(window->contentItem(), sim)), kEsperaMs);
        fotografar(window, fotos + u"-confirmar"_s);
        clicar(window, botaoSim);
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-transferida"_s);

        const std::vector<fake::RecordedRequest> envios = escritas(m_sandbox->server);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco"_s);
        const nlohmann::ordered_json esperado{{"idblocorecebimento", 57},     {"idsubblocorecebimento", idsubbloco},
                                              {"idblocooperacao", 57},        {"idsubblocooperacao", idsubbloco},
                                              {"codigobarraunit", ""},        {"idnfxml", idnfxml},
                                              {"idblocoorigem", 56},          {"idsubblocoorigem", 5611},
                                              {"idblocodestino", 57},         {"idsubblocodestino", idsubbloco},
                                              {"usuario", nome.toStdString()}};
        QCOMPARE(nlohmann::ordered_json::parse(envios[0].body).dump(), esperado.dump());
        // Back on the cards, the form cleared.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"cartao-1"_s) != nullptr, kEsperaMs);
        QVERIFY(campo(window, u"voltarCartoes"_s) == nullptr);
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoSubBlocoEndToEnd)
#include "tst_movimentacao_sub_bloco_e2e.moc"
