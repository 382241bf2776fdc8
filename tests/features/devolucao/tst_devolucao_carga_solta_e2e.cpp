// The break-bulk return through the program's own view against the sandbox: a clerk chooses the loading
// operation and one of its lines, types a quantity (capped at the loaded one), chooses a bay and a sub-bay of
// the product, says yes, and the form empties.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Walks one clerk per data row through the return form in the real window, from an empty form to
// an accepted return and back. Each step waits for what the former one makes visible or fills in,
// so the order operation, line, quantity, bay, sub-bay, confirm cannot be shuffled. The sandbox
// inherited from TesteE2E records the requests, and its log is cleared just before the
// confirmation, which leaves only the traffic of the press to be checked.
const std::string_view devolver = "/ColetarCargaSoltaDevolucao";

} // namespace

class TestDevolucaoCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme, each returning a line of
    // its own (the sandbox keeps the returns).
    void aQuantityIsReturned_data()
    {
        // The columns are fetched by name and type, but the rows fill them by position, so a new
        // column needs its value at the same place in both rows.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("us");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("qtdUs");
        QTest::addColumn<QString>("subquadra");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("fotos");

        // The 5 in the expected query is the quantity retyped at the end, not the 99 tried first,
        // and idSubvao 1803 belongs to the sub-bay 180-C picked by its label.
        QTest::newRow("operador") << u"operador"_s << u"REM-6201"_s << u"Celulose branqueada"_s << u"30"_s
                                  << u"180-C Celulose"_s << u"Sim"_s << u"Carga Solta movimentada com sucesso!"_s
                                  << u"idCarga=6201&qtdDevolucao=5&idVao=180&idSubvao=1803&usuario=operador"_s
                                  << u"devolucao-carga-solta-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"REM-6202"_s << u"Bobinas galvanizadas"_s << u"18"_s
                                    << u"180-B Bobinas"_s << u"Sí"_s << u"¡Carga Suelta movida con éxito!"_s
                                    << u"idCarga=6202&qtdDevolucao=5&idVao=180&idSubvao=1802&usuario=supervisor"_s
                                    << u"devolucao-carga-solta-escuro"_s;
    }

    void aQuantityIsReturned()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, us);
        QFETCH(QString, produto);
        QFETCH(QString, qtdUs);
        QFETCH(QString, subquadra);
        QFETCH(QString, sim);
        QFETCH(QString, sucesso);
        QFETCH(QString, consulta);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-devolucao-carga-solta"_s, u"DevolucaoCargaSolta"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        // With no operation chosen there are no lines to offer and no loaded quantity to cap
        // against, so both lists are hidden and the quantity is disabled.
        QVERIFY(!visivel(window, u"us"_s));
        QVERIFY(!visivel(window, u"subquadra"_s));
        QVERIFY(!campo(window, u"devolucao"_s)->isEnabled());

        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"V-620/26 Devolução"_s, fotos + u"-viagens"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"us"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"us"_s, us));
        // Once the loaded quantity shows, the line has been taken over, which is why the product
        // below is compared without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"qtdUs"_s), qtdUs, kEsperaMs);
        QCOMPARE(texto(window, u"produto"_s), produto);

        // 99 lies above both loaded quantities, so the field must fall back to 30 in one row and
        // 18 in the other. A row loaded with 99 or more would no longer test the cap.
        digitarNoCampo(window, campo(window, u"devolucao"_s), u"99"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"devolucao"_s), qtdUs, kEsperaMs);
        // One Backspace for each digit of the capped text empties the field. Without this the 5
        // would be added to what is there: 30 would become 305 and be capped to 30 again.
        for (qsizetype i = 0; i < qtdUs.size(); ++i)
            QTest::keyClick(window, Qt::Key_Backspace);
        digitarNoCampo(window, campo(window, u"devolucao"_s), u"5"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"devolucao"_s), u"5"_s, kEsperaMs);

        QVERIFY(escolherNoFormulario(window, u"quadra"_s, u"Vão 180 - Carga Solta Norte"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subquadra"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subquadra"_s, subquadra, fotos + u"-subquadras"_s));
        fotografar(window, fotos + u"-pronta"_s);

        // Must come before the press, or earlier requests would remain in the log that is searched
        // below.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(tocarTexto(window, sim));
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-confirmada"_s);
        // The success message follows the server's answer, so the request is already recorded
        // here. Exactly one is expected, which also catches a double send.
        const std::vector<fake::RecordedRequest> enviadas = escritas(m_sandbox->server, "POST", devolver);
        QCOMPARE(enviadas.size(), size_t(1));
        QCOMPARE(QString::fromStdString(enviadas.front().query()), consulta);

        // Empty again, the former lines still on offer.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"qtdUs"_s), QString(), kEsperaMs);
        // The wait on the loaded quantity above covers the reset, so the other fields are read at
        // once.
        QCOMPARE(texto(window, u"devolucao"_s), QString());
        QCOMPARE(texto(window, u"produto"_s), QString());
        QVERIFY(!visivel(window, u"subquadra"_s));
        QVERIFY(visivel(window, u"us"_s));
    }
};

// The .moc include below it is needed because the Q_OBJECT class is declared in a .cpp file.
DROMIK_TEST_MAIN(TestDevolucaoCargaSoltaEndToEnd)

#include "tst_devolucao_carga_solta_e2e.moc"
