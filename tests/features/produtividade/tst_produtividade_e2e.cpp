// The productivity panel through the program's own view against the sandbox: a clerk opens it from the menu,
// picks a train trip and a gantry crane and taps "REGISTRAR"; the sandbox records the move and the balance of
// moves shows one less.
#include "support/cliques_no_tempo.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestProdutividadeEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aMoveIsRegisteredForATrainTrip_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<int>("idViagem");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QSize>("janela");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"TREM-701"_s << 701 << u"18"_s
                                  << u"17"_s << u"produtividade-claro"_s << QSize(1280, 800);
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"TREM-702"_s << 702 << u"12"_s
                                    << u"11"_s << u"produtividade-escuro"_s << QSize(1280, 980);
    }

    void aMoveIsRegisteredForATrainTrip()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, viagem);
        QFETCH(int, idViagem);
        QFETCH(QString, saldo);
        QFETCH(QString, depois);
        QFETCH(QString, fotos);
        QFETCH(QSize, janela);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-produtividade"_s, u"Produtividade"_s, janela));
        QVERIFY(!campo(window, u"equipamento"_s)->isEnabled());
        fotografar(window, fotos + u"-vazia"_s);

        QVERIFY(escolherNaLista(window, u"viagem"_s, viagem, fotos + u"-viagens"_s));
        QVERIFY(!acharPorTexto(window->contentItem(), u"TREM-704"_s)); // no goal
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldoMovimentos"_s), saldo, kEsperaMs);
        QVERIFY(campo(window, u"equipamento"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"equipamento"_s, u"PORTICO GR-02"_s, fotos + u"-porticos"_s));
        fotografar(window, fotos + u"-pronta"_s);

        m_sandbox->server.clearRequests();
        QQuickItem *registrar = campo(window, u"registrar"_s);
        const int momento = momentoDeUmNovoClique();
        clicarNoMomento(window, registrar, momento);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldoMovimentos"_s), depois, kEsperaMs);
        // Answered before the finger came down again: a second press 70 ms after the first is the same one.
        clicarNoMomento(window, registrar, momento + 70);
        QCOMPARE(registrar->property("text").toString(), u"REGISTRAR"_s); // nothing under way
        fotografar(window, fotos + u"-registrada"_s);

        const auto movimentos = corposEnviados(m_sandbox->server, "POST", "/api/Descarga");
        QCOMPARE(movimentos.size(), size_t(1));
        QCOMPARE(movimentos.front().at(0).at("idviagem"), idViagem);
        QCOMPARE(movimentos.front().at(0).at("usuario"), nome.toStdString());
        QCOMPARE(movimentos.front().at(0).at("idequipamento"), 52);
    }
};

DROMIK_TEST_MAIN(TestProdutividadeEndToEnd)
#include "tst_produtividade_e2e.moc"
