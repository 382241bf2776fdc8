// The receiving chooser and whole-invoice receiving through the program's own view against the sandbox: a
// clerk opens the chooser from the menu, taps "Selecionar Nota", picks the trip type, the vehicle and the lot
// and presses "PROCESSAR"; the server receives every unit of the invoice at once. The chooser opens again on
// the same form and title, and the form's back button returns to the cards.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The chooser's title as its app bar shows it.
QString titulo(QQuickWindow *window)
{
    return acharPorNome(window->contentItem(), u"RecebimentoEscolha"_s)->property("titulo").toString();
}

bool abrirEscolha(QQuickWindow *window)
{
    QQuickItem *cartao = cartaoDoMenu(window, u"tela-recebimento-massa-unitario"_s);
    if (!cartao)
        return false;
    clicar(window, cartao);
    return esperarPagina(window, u"RecebimentoEscolha"_s);
}

} // namespace

class TestRecebimentoMassaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks on the same sandbox: a scheduled road trip in Portuguese and the light theme (the
    // pre-discharge first), and a wagon in Spanish and the dark theme (its position goes with the request).
    void aWholeInvoiceIsReceived_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<QString>("veiculo");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<int>("idnfxml");
        QTest::addColumn<int>("seqvagao");
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("titulos"); // the choice, the form, the choice again
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("road, operador") << u"operador"_s << u"RODOVIARIO"_s << u"CAV4A01"_s << u"Lote N-01 Bobinas"_s
                                        << 9401 << 0 << 3
                                        << QStringList{u"RECEBIMENTO"_s, u"RECEBIMENTO NOTA"_s, u"RECEBIMENTO"_s}
                                        << u"Nota Coletada com sucesso"_s << u"recebimento-massa-claro"_s;
        // The title set in Portuguese stays until the Spanish clerk taps a card.
        QTest::newRow("rail, supervisor")
            << u"supervisor"_s << u"FERROVIARIO"_s << u"VGF4002 Posição:6"_s << u"Lote N-03 Celulose"_s << 9402 << 6
            << 2 << QStringList{u"RECEBIMENTO"_s, u"RECEPCIÓN GUÍA"_s, u"RECEPCIÓN"_s}
            << u"Guía Recolectada con éxito"_s << u"recebimento-massa-escuro"_s;
    }

    void aWholeInvoiceIsReceived()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, modal);
        QFETCH(QString, veiculo);
        QFETCH(QString, lote);
        QFETCH(int, idnfxml);
        QFETCH(int, seqvagao);
        QFETCH(int, units);
        QFETCH(QStringList, titulos);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, usuario, usuario));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        window->resize(800, 1000);
        QVERIFY(abrirEscolha(window));
        QCOMPARE(titulo(window), titulos.at(0));
        fotografar(window, fotos + u"-escolha"_s);

        clicar(window, acharPorNome(window->contentItem(), u"cartao-selecionarNota"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"RecebimentoMassa"_s));
        QCOMPARE(titulo(window), titulos.at(1));
        QVERIFY(escolherNaLista(window, u"modal"_s, modal));
        QVERIFY(escolherNaLista(window, u"veiculo"_s, veiculo));
        QTRY_COMPARE(texto(window, u"saldo"_s), QString::number(units));
        if (modal == u"RODOVIARIO") {
            clicar(window, acharPorNome(window->contentItem(), u"confirmarPreDescarga"_s));
            QTRY_VERIFY(!texto(window, u"preDescarga"_s).isEmpty());
        }
        QVERIFY(escolherNaLista(window, u"lote"_s, lote));
        fotografar(window, fotos + u"-pronta"_s);

        m_sandbox->server.clearRequests();
        clicar(window, acharPorNome(window->contentItem(), u"processar"_s));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), sucesso));
        QTRY_COMPARE(texto(window, u"saldo"_s), u"0"_s);
        QCOMPARE(texto(window, u"recebida"_s), QString::number(units));
        QVERIFY(!texto(window, u"leitura"_s).isEmpty());
        QCOMPARE(acharPorNome(window->contentItem(), u"lote"_s)->property("enabled").toBool(), false);
        fotografar(window, fotos + u"-processada"_s);

        const std::vector<fake::RecordedRequest> envios = escritas(m_sandbox->server);
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(QString::fromStdString(envios[0].target),
                 u"/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa"_s);
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(envios[0].body);
        QCOMPARE(corpo.value("idnfxml", 0), idnfxml);
        QCOMPARE(corpo.value("seqvagao", -1), seqvagao);

        // Leaving and opening again: the same form, made anew, under the same title.
        clicar(window, acharPorNome(window->contentItem(), u"voltar"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        QVERIFY(abrirEscolha(window));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"RecebimentoMassa"_s));
        QCOMPARE(titulo(window), titulos.at(1));
        QCOMPARE(texto(window, u"saldo"_s), QString());

        // The form's back button returns to the cards.
        clicar(window, acharPorNome(window->contentItem(), u"voltarEscolha"_s));
        QTRY_VERIFY(acharPorNome(window->contentItem(), u"cartao-coletarUnit"_s));
        QVERIFY(!acharPorNome(window->contentItem(), u"RecebimentoMassa"_s));
        QCOMPARE(titulo(window), titulos.at(2));
    }
};

DROMIK_TEST_MAIN(TestRecebimentoMassaEndToEnd)
#include "tst_recebimento_massa_e2e.moc"
