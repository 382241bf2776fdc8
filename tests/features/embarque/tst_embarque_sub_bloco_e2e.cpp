// Sub-bay loading through the program's own view against the sandbox: a clerk opens "Embarque" by bay from
// the menu, chooses the vessel, hold, tier, sequence and a truck plate, names the bay and the sub-bay that
// feeds the sequence's shipment (which chooses the loading by bay) and confirms; the server receives the
// loading and the screen tells it was done.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view porVao = "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarSubBloco";

} // namespace

class TestEmbarqueSubBlocoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // A Portuguese clerk in the light theme and a Spanish one in the dark theme (their preferences), each on a
    // sequence of her own whose shipment the chosen sub-bay already feeds.
    void aClerkLoadsASequenceByBay_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("porao");
        QTest::addColumn<QString>("sequencia");
        QTest::addColumn<QString>("escolhida"); // the chosen sequence's title, with its shipment
        QTest::addColumn<qint64>("iditemembarque");
        QTest::addColumn<QString>("subVao");
        QTest::addColumn<qint64>("idsubbloco");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("semPlaca"); // the plate field before a choice
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("realizado");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"1"_s << u"Normal - 3 BOB"_s
                                  << u"Normal - 3 BOB - Remessa REM-6201"_s << qint64(610) << u"SubVão 40-A"_s
                                  << qint64(401) << u"RIO2A18"_s << u"Nenhum item selecionado"_s << u"Sim"_s
                                  << u"Embarque realizado com sucesso"_s << u"embarque-vao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"2"_s << u"Invertida - 3 CEL"_s
                                    << u"Invertida - 3 CEL - Entrega REM-6202"_s << qint64(614) << u"SubVão 40-B"_s
                                    << qint64(402) << u"MGA5C77"_s << u"Ningún elemento seleccionado"_s << u"Sí"_s
                                    << u"Embarque realizado con éxito"_s << u"embarque-vao-escuro"_s;
    }

    void aClerkLoadsASequenceByBay()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, porao);
        QFETCH(QString, sequencia);
        QFETCH(QString, escolhida);
        QFETCH(qint64, iditemembarque);
        QFETCH(QString, subVao);
        QFETCH(qint64, idsubbloco);
        QFETCH(QString, placa);
        QFETCH(QString, semPlaca);
        QFETCH(QString, sim);
        QFETCH(QString, realizado);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-embarque-vao"_s, u"EmbarqueSubBloco"_s, {480, 800}));
        fotografar(window, fotos + u"-vazio"_s);
        QTRY_VERIFY(acharPorTexto(campo(window, u"placa"_s), semPlaca));

        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Atlântico Sul - V-600/26"_s));
        // The vessel becomes the current one half a second after the pick; a hold's tiers need it.
        const auto *modelo = campo(window, u"EmbarqueSubBloco"_s)->property("model").value<QObject *>();
        QTRY_VERIFY(modelo->property("temEmbarque").toBool());
        QVERIFY(escolherNoFormulario(window, u"porao"_s, porao));
        QVERIFY(escolherNoFormulario(window, u"tier"_s, u"1"_s));
        QVERIFY(escolherNoFormulario(window, u"sequencia"_s, sequencia, fotos + u"-sequencias"_s));
        QTRY_COMPARE(texto(window, u"lingada"_s), u"3"_s);
        QVERIFY(mostra(window, escolhida));
        QVERIFY(escolherNoFormulario(window, u"placa"_s, placa));
        QVERIFY(escolherNoFormulario(window, u"vao0"_s, u"Vão 40 - Armazém 4"_s));
        QVERIFY(escolherNoFormulario(window, u"subVao0-0"_s, subVao, fotos + u"-subvaos"_s));
        // The sub-bay feeds the sequence's shipment: the loading by bay is chosen for the clerk.
        QTRY_VERIFY(campo(window, u"cartaoVao"_s)->property("atual").toBool());
        QVERIFY(!campo(window, u"cartaoUnits"_s)->isEnabled());
        fotografar(window, fotos + u"-pronto"_s);

        m_sandbox->server.clearRequests();
        QPointer<QQuickItem> confirmar = campo(window, u"confirmar"_s);
        trazerParaATela(confirmar);
        clicar(window, confirmar);
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), sim)) && popupAberto(botaoSim));
        fotografar(window, fotos + u"-confirmar"_s);
        clicar(window, botaoSim);
        QVERIFY(mostra(window, realizado));
        fotografar(window, fotos + u"-realizado"_s);

        // One loading by bay of the sub-bay named, with the plate, two-step, the gang's keys null and no codes
        // read; under the loading service's empty tenant.
        const std::vector<fake::RecordedRequest> cargas = escritas(m_sandbox->server, "PUT", porVao);
        QCOMPARE(cargas.size(), size_t(1));
        const nlohmann::ordered_json esperado{{"idbloco", 40},
                                              {"idsubbloco", idsubbloco},
                                              {"iditemembarque", iditemembarque},
                                              {"idterno", nullptr},
                                              {"idtarefaterno", nullptr},
                                              {"usuario", nome.toStdString()},
                                              {"codigobarraunits", nlohmann::ordered_json::array()},
                                              {"placa", placa.toStdString()},
                                              {"embarqueduasetapas", true}};
        QCOMPARE(QString::fromStdString(cargas[0].body), QString::fromStdString(esperado.dump()));
        QCOMPARE(cargas[0].header("Tenant"), std::optional<std::string>(""));
        QVERIFY(!cargas[0].header("Authorization").value_or("").empty());
        // The sequences were loaded again: none is chosen.
        QTRY_COMPARE(texto(window, u"remessa"_s), QString());
    }
};

DROMIK_TEST_MAIN(TestEmbarqueSubBlocoEndToEnd)
#include "tst_embarque_sub_bloco_e2e.moc"
