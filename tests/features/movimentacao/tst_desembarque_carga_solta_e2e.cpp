// The import discharge through the program's own view against the sandbox: a clerk chooses the voyage and a
// consignment (its whole balance comes prefilled), a bay and one of its sub-bays and the truck's plates, says
// yes, and the consignment is discharged to zero: the discharge and its registration reach the back end and
// the form starts over under the same voyage.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Works the discharge form by clicks and keys in the real window and checks both what the screen
// shows and what the sandbox server received. The form is filled from the top down, since the
// consignments depend on the voyage and the sub-bay field appears only after a bay is chosen. What
// comes from the server is waited for, and fields filled along with it are then compared at once.
// One test takes a whole balance, which also brings the registration and empties the form; the
// other discharges a part, so the form stays filled.
class TestDesembarqueCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme, each discharging a
    // consignment of its own (the sandbox keeps what was discharged).
    void aConsignmentIsDischargedToZero_data()
    {
        // usuario is the login, while nome is the full name that has to appear in the body of the
        // post. sim and sucesso are the texts in that clerk's language.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("remessa");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"REM-8302 - MSCU830201"_s << u"Celulose em fardos"_s << u"30"_s
                                  << u"Sim"_s << u"Desembarque realizado com sucesso"_s << u"Operador Sandbox"_s
                                  << u"desembarque-carga-solta-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"REM-8304 - MSCU830401"_s << u"Celulose em fardos"_s
                                    << u"24"_s << u"Sí"_s << u"Desembarque realizado con éxito"_s
                                    << u"Supervisora Sandbox"_s << u"desembarque-carga-solta-escuro"_s;
    }

    void aConsignmentIsDischargedToZero()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, remessa);
        QFETCH(QString, produto);
        QFETCH(QString, saldo);
        QFETCH(QString, sim);
        QFETCH(QString, sucesso);
        QFETCH(QString, nome);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-desembarque-carga-solta"_s, u"DesembarqueCargaSolta"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        // No bay is chosen yet, so there is no sub-bay to ask for.
        QVERIFY(!visivel(window, u"subvao"_s));

        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Cabo Frio - IB2603"_s, fotos + u"-navios"_s));
        QVERIFY(escolherNoFormulario(window, u"remessa"_s, remessa, fotos + u"-remessas"_s));
        // The balance needs an answer from the server. The quantity and the product are in place
        // by the time it shows, so they are compared without a wait.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), saldo, kEsperaMs);
        QCOMPARE(texto(window, u"quantidade"_s), saldo);
        QCOMPARE(texto(window, u"produto"_s), produto);

        QVERIFY(escolherNoFormulario(window, u"vao"_s, u"Vão 40 - Armazém 4"_s));
        // The sub-bays are looked up once the bay is chosen, and their field has to be on screen
        // before it can be clicked.
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subvao"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subvao"_s, u"SubVão 40-A"_s));
        QVERIFY(escolherNoFormulario(window, u"placa"_s, u"RIO2A18 - SPT3B45"_s, fotos + u"-placas"_s));
        fotografar(window, fotos + u"-pronta"_s);

        // Drops the requests made while filling the form, so that what is counted below comes from
        // this press alone.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(tocarTexto(window, sim));
        QVERIFY(mostra(window, sucesso));
        const std::vector<nlohmann::ordered_json> desembarques
            = corposEnviados(m_sandbox->server, "POST", "/Desembarque/DesembarqueImportacao");
        QCOMPARE(desembarques.size(), size_t(1));
        // The four characters after "REM-" are the id: "REM-8302 - MSCU830201" gives "8302".
        const std::string idRemessa = remessa.mid(4, 4).toStdString();
        const nlohmann::ordered_json esperado{{"idvao", 40},
                                              {"idsubvao", 401},
                                              {"idremessaplanner", std::stoll(idRemessa)},
                                              {"quantidade", saldo.toLongLong()},
                                              {"placaveiculo", "RIO2A18"},
                                              {"placacarreta", "SPT3B45"},
                                              {"usuario", nome.toStdString()}};
        // Compared as text with the keys in insertion order, so a change in the order of the
        // fields fails too.
        QCOMPARE(QString::fromStdString(desembarques.front().dump()), QString::fromStdString(esperado.dump()));
        // The registration follows the answer to the post, so it may still be on its way when the
        // success message shows.
        QTRY_COMPARE_WITH_TIMEOUT(
            escritas(m_sandbox->server, "POST", "/RegistraDescarga/" + idRemessa + "/true").size(), size_t(1),
            kEsperaMs);

        // Back to the voyage alone.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), QString(), kEsperaMs);
        fotografar(window, fotos + u"-concluida"_s);
        // The emptied balance was waited for above; the other fields are cleared with it and need
        // no wait of their own.
        QCOMPARE(texto(window, u"quantidade"_s), QString());
        QCOMPARE(texto(window, u"produto"_s), QString());
        QVERIFY(!visivel(window, u"subvao"_s));
        QVERIFY(mostra(window, u"MV Cabo Frio - IB2603"_s));
    }

    // While the discharge is out the form is held: the quantity takes no key (the alert sounds instead) and a
    // list does not open; once answered the balance is lowered by the quantity of the press.
    void theFormIsHeldWhileTheDischargeIsOut()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-desembarque-carga-solta"_s, u"DesembarqueCargaSolta"_s,
                          {480, 800}));
        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Cabo Frio - IB2603"_s));
        // A third consignment, because the other test discharges 8302 and 8304 to zero and the
        // sandbox would keep that.
        QVERIFY(escolherNoFormulario(window, u"remessa"_s, u"REM-8301 - MSCU830101"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!texto(window, u"saldo"_s).isEmpty(), kEsperaMs);
        const qint64 saldo = texto(window, u"saldo"_s).toLongLong();
        // The balance has to exceed the 2 discharged below: taking all of it would clear the form,
        // and there would be no lowered balance to compare.
        QVERIFY(saldo > 2);
        QVERIFY(escolherNoFormulario(window, u"vao"_s, u"Vão 40 - Armazém 4"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subvao"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subvao"_s, u"SubVão 40-A"_s));
        QVERIFY(escolherNoFormulario(window, u"placa"_s, u"RIO2A18 - SPT3B45"_s));
        digitarNoCampo(window, campo(window, u"quantidade"_s), QString());
        // Selects the prefilled balance, so that the 2 replaces it instead of being added to its
        // digits.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        digitar(window, u"2"_s);
        QTRY_COMPARE(texto(window, u"quantidade"_s), u"2"_s);

        // Set before the press, so that the answer cannot slip through before the form is seen
        // held.
        const auto hold = m_sandbox->segurar({"/Desembarque/DesembarqueImportacao"});
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(tocarTexto(window, u"Sim"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/Desembarque/DesembarqueImportacao").size(),
                                  size_t(1), kEsperaMs);
        // The post is known to have reached the server and its answer is held, so the field has to
        // be locked from here until the release.
        QTRY_VERIFY(campo(window, u"quantidade"_s)->property("retido").toBool());
        fotografar(window, u"desembarque-carga-solta-retido"_s);
        digitarNoCampo(window, campo(window, u"quantidade"_s), u"5"_s);
        clicar(window, campo(window, u"remessa"_s));
        // A frame is let through first: a list that did open, or a 5 that was accepted, would show
        // by then.
        QVERIFY(esperarQuadro(window));
        QCOMPARE(texto(window, u"quantidade"_s), u"2"_s);
        QVERIFY(!campo(window, u"remessa"_s)->property("aberto").toBool());

        hold->release();
        m_sandbox->semAtraso();
        QVERIFY(mostra(window, u"Desembarque realizado com sucesso"_s));
        // Lowered by the 2 of the press; the 5 typed meanwhile counts for nothing.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), QString::number(saldo - 2), kEsperaMs);
        // The lock has to end with the answer, since cargo remains and the clerk may discharge
        // again from the same form.
        QVERIFY(!campo(window, u"quantidade"_s)->property("retido").toBool());
    }
};

DROMIK_TEST_MAIN(TestDesembarqueCargaSoltaEndToEnd)

#include "tst_desembarque_carga_solta_e2e.moc"
