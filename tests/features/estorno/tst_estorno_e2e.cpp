// The lot reversal screen through the program's own view against the sandbox: a clerk opens it from the menu,
// finds the unit field closed until a lot is chosen, types a stored unit's code in lower case (Enter sends
// nothing) and an observation, and confirms; the unit goes back into the lot and the code stays, with the focus.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestEstornoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aStoredUnitIsReversedIntoTheLot_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("movida");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"sbx0000504"_s
                                  << u"Unit movimentada com sucesso!"_s << u"Unit já está neste lote"_s
                                  << u"estorno-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"sbx0000505"_s
                                    << u"¡Unit movida con éxito!"_s << u"Unit já está neste lote"_s
                                    << u"estorno-escuro"_s;
    }

    void aStoredUnitIsReversedIntoTheLot()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(QString, movida);
        QFETCH(QString, recusa);
        QFETCH(QString, fotos);
        const std::string_view estornar = "/ColetarUnitEstorno";

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-estorno"_s, u"Estorno"_s, {800, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"unit"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"bloco"_s, u"Quadra Movimentação 71"_s, fotos + u"-blocos"_s));
        QVERIFY(!campo(window, u"unit"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"lote"_s, u"Lote M-01 Bobinas"_s, fotos + u"-lotes"_s));
        QVERIFY(campo(window, u"unit"_s)->isEnabled());

        m_sandbox->server.clearRequests();
        digitarNoCampo(window, campo(window, u"unit"_s), codigo);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(texto(window, u"unit"_s), codigo.toUpper());
        digitarNoCampo(window, campo(window, u"observacao"_s), u"Volta ao lote"_s);
        // A reversal the Enter started would have left on the spot: once every request has been answered, none
        // reached the sandbox.
        QTRY_VERIFY_WITH_TIMEOUT(semPedidosNoAr(), kEsperaMs);
        QVERIFY(escritas(m_sandbox->server).empty());

        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, movida));
        fotografar(window, fotos + u"-estornada"_s);
        const auto corpos = corposEnviados(m_sandbox->server, "PUT", estornar);
        QCOMPARE(corpos.size(), size_t(1));
        const nlohmann::ordered_json esperado = {{"idblocorecebimento", 71},
                                                 {"idloterecebimento", 710},
                                                 {"codigobarraunit", codigo.toUpper().toStdString()},
                                                 {"observacao", "Volta ao lote"},
                                                 {"usuario", nome.toStdString()},
                                                 {"nomeposicao", ""}};
        QCOMPARE(QString::fromStdString(corpos.front().dump()), QString::fromStdString(esperado.dump()));
        // Every field kept, the focus back on the unit field.
        QCOMPARE(texto(window, u"unit"_s), codigo.toUpper());
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit"_s)->hasActiveFocus(), kEsperaMs);

        // The same unit again: the server's refusal as it came.
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, recusa));
        fotografar(window, fotos + u"-recusada"_s);
        QCOMPARE(escritas(m_sandbox->server, "PUT", estornar).size(), size_t(2));
    }
};

DROMIK_TEST_MAIN(TestEstornoEndToEnd)
#include "tst_estorno_e2e.moc"
