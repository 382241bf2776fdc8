// Break-bulk loading through the program's own view against the sandbox: a clerk logs in, opens "Embarque
// Carga Solta" from the menu, walks the chain from the voyage to the sub-block, picks the truck, records its
// gate-in, types a quantity (capped at the sub-block's balance), picks the gate-out gate and confirms; the
// server receives the loading and the screen shows the lowered balances, back at the block.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Logs `usuario` in and opens the screen from the menu, on a window tall enough for most of the form.
bool abrirTela(QQuickWindow *window, const QString &usuario)
{
    return abrirRota(window, usuario, u"tela-embarque-carga-solta"_s, u"EmbarqueCargaSolta"_s, {800, 960});
}

} // namespace

class TestEmbarqueCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks one after the other on the same sandbox, each loading onto a truck of her own: the first in
    // Portuguese and the light theme, the second in Spanish and the dark theme (her preferences).
    void aClerkLoadsBreakBulkCargoOntoATruck_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("porto");
        QTest::addColumn<QString>("remessa");
        QTest::addColumn<qint64>("idcarga");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("quadra");
        QTest::addColumn<QString>("subQuadra");
        QTest::addColumn<qint64>("idsubbloco");
        QTest::addColumn<QString>("saldoCarga");
        QTest::addColumn<QString>("saldoSubQuadra");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<qint64>("idagendamento");
        QTest::addColumn<QString>("gateInOk");
        QTest::addColumn<QString>("embarqueOk");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Santos"_s << u"REM-3101"_s
                                  << qint64(3101) << u"Bobina de aço laminado"_s << u"Quadra P1 Bobinas"_s << u"P1-A"_s
                                  << qint64(401) << u"40"_s << u"12"_s << u"RIO2A18"_s << qint64(7001)
                                  << u"Gate In realizado com sucesso"_s << u"Embarque Registrado com sucesso"_s
                                  << u"embarque-carga-solta-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"Rotterdam"_s << u"REM-3102"_s
                                    << qint64(3102) << u"Celulose em fardos"_s << u"Quadra G Carga Geral"_s << u"G-B"_s
                                    << qint64(422) << u"25"_s << u"15"_s << u"MGA5C77"_s << qint64(7002)
                                    << u"Gate In realizado con éxito"_s << u"Embarque Registrado con éxito"_s
                                    << u"embarque-carga-solta-escuro"_s;
    }

    void aClerkLoadsBreakBulkCargoOntoATruck()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, porto);
        QFETCH(QString, remessa);
        QFETCH(qint64, idcarga);
        QFETCH(QString, produto);
        QFETCH(QString, quadra);
        QFETCH(QString, subQuadra);
        QFETCH(qint64, idsubbloco);
        QFETCH(QString, saldoCarga);
        QFETCH(QString, saldoSubQuadra);
        QFETCH(QString, placa);
        QFETCH(qint64, idagendamento);
        QFETCH(QString, gateInOk);
        QFETCH(QString, embarqueOk);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, usuario));

        // On opening only the voyage may be chosen; no sub-block row, GATE IN grey.
        QVERIFY(campo(window, u"viagem"_s)->isEnabled());
        for (const QString &fechado : {u"porto"_s, u"usCargo"_s, u"quadra"_s, u"placa"_s, u"gateIn"_s, u"gateOut"_s,
                                       u"quantidade"_s, u"gateInBotao"_s})
            QVERIFY2(!campo(window, fechado)->isEnabled(), qPrintable(fechado));
        QVERIFY(!campo(window, u"subQuadra"_s));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"V-310/26"_s, fotos + u"-viagens"_s));
        QVERIFY(escolherNoFormulario(window, u"porto"_s, porto));
        QVERIFY(escolherNoFormulario(window, u"usCargo"_s, remessa));
        QCOMPARE(texto(window, u"produto"_s), produto);
        QCOMPARE(texto(window, u"saldoCarga"_s), saldoCarga);
        QVERIFY(escolherNoFormulario(window, u"quadra"_s, quadra));
        QTRY_VERIFY(campo(window, u"subQuadra"_s));
        QVERIFY(escolherNoFormulario(window, u"subQuadra"_s, subQuadra));
        QCOMPARE(texto(window, u"saldoSubQuadra"_s), saldoSubQuadra);
        QVERIFY(escolherNoFormulario(window, u"placa"_s, placa));
        QTRY_VERIFY(campo(window, u"gateInBotao"_s)->isEnabled());

        // The truck is outside: the gates that lead out come last, greyed.
        QVERIFY(escolherNoFormulario(window, u"gateIn"_s, u"Gate 1 - Entrada Norte"_s, fotos + u"-gates-entrada"_s));
        trazerParaATela(campo(window, u"gateInBotao"_s));
        clicar(window, campo(window, u"gateInBotao"_s));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), gateInOk));
        QTRY_VERIFY(campo(window, u"gateOut"_s)->isEnabled());
        QVERIFY(!campo(window, u"gateInBotao"_s)->isEnabled());

        // Typed above the sub-block's balance: capped while typing.
        QPointer<QQuickItem> quantidade = campo(window, u"quantidade"_s);
        trazerParaATela(quantidade);
        quantidade->property("editor").value<QQuickItem *>()->forceActiveFocus();
        digitar(window, u"99"_s);
        QTRY_COMPARE(texto(window, u"quantidade"_s), saldoSubQuadra);
        QTest::keySequence(window, QKeySequence::SelectAll);
        digitar(window, u"5"_s);
        QTRY_COMPARE(texto(window, u"quantidade"_s), u"5"_s);
        QVERIFY(escolherNoFormulario(window, u"gateOut"_s, u"Gate 2 - Saída Norte"_s, fotos + u"-gates-saida"_s));
        trazerParaATela(campo(window, u"confirmar"_s));
        fotografar(window, fotos + u"-pronto"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), embarqueOk));

        const std::vector<nlohmann::ordered_json> enviados
            = corposEnviados(m_sandbox->server, "POST", "/embarqueread/api/EmbarqueCargaSolta");
        QCOMPARE(enviados.size(), size_t(1));
        const nlohmann::ordered_json esperado{{"idbloco", quadra == u"Quadra P1 Bobinas" ? 40 : 42},
                                              {"idsubbloco", idsubbloco},
                                              {"idcarga", idcarga},
                                              {"idagendamentoveiculo", idagendamento},
                                              {"quantidade", 5},
                                              {"placa", placa.toStdString()},
                                              {"usuario", nome.toStdString()},
                                              {"idgeorreferenciamentogateout", 2},
                                              {"idviagem", 310}};
        QCOMPARE(enviados[0].dump(), esperado.dump());

        // Back at the block: balances lowered, the line and the gates kept, the truck to choose again.
        QTRY_COMPARE(texto(window, u"saldoCarga"_s), QString::number(saldoCarga.toInt() - 5));
        QCOMPARE(texto(window, u"saldoSubQuadra"_s), QString::number(saldoSubQuadra.toInt() - 5));
        QCOMPARE(texto(window, u"quantidade"_s), QString());
        QCOMPARE(texto(window, u"produto"_s), produto);
        QVERIFY(!campo(window, u"subQuadra"_s));
        QVERIFY(!campo(window, u"placa"_s)->isEnabled());
        trazerParaATela(campo(window, u"viagem"_s));
        fotografar(window, fotos + u"-embarcado"_s);
    }

    // A quantity within the sub-block's balance but above the cargo line's: refused, nothing sent.
    void aQuantityAboveTheLineBalanceIsRefused()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, u"operador"_s));
        QVERIFY(escolherNoFormulario(window, u"viagem"_s, u"V-311/26"_s));
        QVERIFY(escolherNoFormulario(window, u"porto"_s, u"Hamburgo"_s));
        QVERIFY(escolherNoFormulario(window, u"usCargo"_s, u"REM-3111"_s));
        QCOMPARE(texto(window, u"saldoCarga"_s), u"6"_s);
        QVERIFY(escolherNoFormulario(window, u"quadra"_s, u"Quadra P2 Celulose"_s));
        QTRY_VERIFY(campo(window, u"subQuadra"_s));
        QVERIFY(escolherNoFormulario(window, u"subQuadra"_s, u"P2-A"_s));
        QPointer<QQuickItem> quantidade = campo(window, u"quantidade"_s);
        trazerParaATela(quantidade);
        quantidade->property("editor").value<QQuickItem *>()->forceActiveFocus();
        digitar(window, u"9"_s);
        QTRY_COMPARE(texto(window, u"quantidade"_s), u"9"_s);

        m_sandbox->server.clearRequests();
        trazerParaATela(campo(window, u"confirmar"_s));
        clicar(window, campo(window, u"confirmar"_s));
        const QString ultrapassa = u"Quantidade informada ultrapassa o valor do produto"_s;
        QTRY_VERIFY(popupAberto(acharPorTexto(window->contentItem(), ultrapassa)));
        QVERIFY(acharPorTexto(window->contentItem(), u"Quantidade Inválida"_s));
        fotografar(window, u"embarque-carga-solta-quantidade-invalida"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), ultrapassa));
        QVERIFY(corposEnviados(m_sandbox->server, "POST", "/embarqueread/api/EmbarqueCargaSolta").empty());
    }
};

DROMIK_TEST_MAIN(TestEmbarqueCargaSoltaEndToEnd)
#include "tst_embarque_carga_solta_e2e.moc"
