// Gang loading through the program's own view against the sandbox: a clerk opens "Embarque" by gang from the
// menu, picks the gang, whose task fills the screen, names the bay and the sub-bay and confirms the loading by
// bay; the server receives the gang and the task with it. The first clerk loads the first of two combined
// sequences and is sent on to its partner; the second one finds the partner chosen, loads it, and the screen
// follows the gang to its next task.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view porTerno = "/embarquecrud/api/EmbarqueTernos/EmbarqueTernoSubBloco";

} // namespace

class TestEmbarqueTernoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // A Portuguese clerk in the light theme, then a Spanish one in the dark theme, on one sandbox.
    void aClerkLoadsTheGangsTaskByBay_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("iditemembarque");
        QTest::addColumn<bool>("combinada");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("realizado");
        QTest::addColumn<QString>("placaDepois");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << qint64(630) << true << u"Sim"_s
                                  << u"Embarque realizado com sucesso"_s << u"ITV-01"_s << u"embarque-terno-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << qint64(631) << false << u"Sí"_s
                                    << u"Embarque realizado con éxito"_s << u"ITV-02"_s << u"embarque-terno-escuro"_s;
    }

    void aClerkLoadsTheGangsTaskByBay()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(qint64, iditemembarque);
        QFETCH(bool, combinada);
        QFETCH(QString, sim);
        QFETCH(QString, realizado);
        QFETCH(QString, placaDepois);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-embarque-terno"_s, u"EmbarqueTerno"_s, {480, 800}));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherNoFormulario(window, u"terno"_s, u"1 Terno Diurno TD"_s, fotos + u"-ternos"_s));
        QTRY_COMPARE(texto(window, u"navio"_s), u"MV Ponta Norte"_s);
        QCOMPARE(texto(window, u"placa"_s), u"ITV-01"_s);
        QTRY_COMPARE(texto(window, u"lingada"_s), u"2"_s);
        fotografar(window, fotos + u"-tarefa"_s);
        QVERIFY(escolherNoFormulario(window, u"vao0"_s, u"Vão 41 - Pátio de Celulose"_s));
        QVERIFY(escolherNoFormulario(window, u"subVao0-0"_s, u"SubVão 41-A"_s, fotos + u"-subvaos"_s));
        QPointer<QQuickItem> cartaoVao = campo(window, u"cartaoVao"_s);
        QTRY_VERIFY(cartaoVao->isEnabled());
        if (!cartaoVao->property("atual").toBool()) {
            trazerParaATela(cartaoVao);
            clicar(window, cartaoVao);
        }
        QTRY_VERIFY(cartaoVao->property("atual").toBool());
        fotografar(window, fotos + u"-pronto"_s);

        m_sandbox->server.clearRequests();
        QPointer<QQuickItem> confirmar = campo(window, u"confirmar"_s);
        trazerParaATela(confirmar);
        clicar(window, confirmar);
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), sim)) && popupAberto(botaoSim));
        fotografar(window, fotos + u"-confirmar"_s);
        clicar(window, botaoSim);
        if (combinada) {
            QVERIFY(mostra(window, u"Agora, realize a leitura da sequência combinada"_s));
            fotografar(window, fotos + u"-combinada"_s);
            QVERIFY(tocarTexto(window, u"OK"_s));
        }
        QVERIFY(mostra(window, realizado));
        fotografar(window, fotos + u"-realizado"_s);

        // One loading by bay of the task's sequence, with the gang, the task and its vehicle; no two-step flag.
        const std::vector<fake::RecordedRequest> cargas = escritas(m_sandbox->server, "PUT", porTerno);
        QCOMPARE(cargas.size(), size_t(1));
        const nlohmann::ordered_json esperado{{"idbloco", 41},
                                              {"idsubbloco", 411},
                                              {"iditemembarque", iditemembarque},
                                              {"idterno", 1},
                                              {"idtarefaterno", 901},
                                              {"usuario", nome.toStdString()},
                                              {"codigobarraunits", nlohmann::ordered_json::array()},
                                              {"placa", "ITV-01"},
                                              {"embarqueduasetapas", nullptr}};
        QCOMPARE(QString::fromStdString(cargas[0].body), QString::fromStdString(esperado.dump()));
        QCOMPARE(cargas[0].header("Tenant"), std::optional<std::string>(""));
        // The partner once the first is loaded; the gang's next task once both are.
        QTRY_COMPARE(texto(window, u"placa"_s), placaDepois);
    }
};

DROMIK_TEST_MAIN(TestEmbarqueTernoEndToEnd)
#include "tst_embarque_terno_e2e.moc"
