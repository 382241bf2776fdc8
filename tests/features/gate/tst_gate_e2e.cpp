// The gate screen through the program's own view against the sandbox: a clerk picks a trip and a vehicle, lets
// it in and out, and the sandbox receives a passage of the schedule or the invoice's gate times, by the way the
// vehicle takes. A vehicle out of the gate leaves the list.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Local time as sent: milliseconds, and microseconds only when there are some.
const QRegularExpression agoraIso(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?$"_s);
const QRegularExpression horaMostrada(u"^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s);

QString consulta(const fake::RecordedRequest &r, const char *chave)
{
    return QString::fromStdString(sandbox::queryValue(r.query(), chave).value_or(""));
}

} // namespace

class TestGateEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    // Taps the button and waits until the field shows the time the gate recorded.
    static bool passar(QQuickWindow *window, const QString &botao, const QString &hora)
    {
        clicar(window, campo(window, botao));
        return QTest::qWaitFor([&] { return horaMostrada.match(texto(window, hora)).hasMatch(); }, kEsperaMs);
    }

private Q_SLOTS:
    void aVehicleGoesInAndOut_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("motorista");
        QTest::addColumn<QString>("fotos");

        // A road vehicle without a schedule goes in as a passage and out on its invoice; a wagon both on it.
        QTest::newRow("road, light") << u"operador"_s << u"Operador Sandbox"_s << u"G-095"_s << u"GTE2B22"_s
                                     << u"Marina Costa"_s << u"gate-claro"_s;
        QTest::newRow("rail, dark") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"G-096"_s << u"GVG6101"_s
                                    << QString() << u"gate-escuro"_s;
    }

    void aVehicleGoesInAndOut()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, viagem);
        QFETCH(QString, placa);
        QFETCH(QString, motorista);
        QFETCH(QString, fotos);
        const bool ferrovia = motorista.isEmpty();

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-gate"_s, u"Gate"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"veiculo"_s)->isEnabled());

        QVERIFY(escolherNaLista(window, u"viagem"_s, viagem, fotos + u"-viagens"_s));
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, placa, fotos + u"-veiculos"_s));
        QVERIFY(semCarregando(window));
        QTRY_VERIFY_WITH_TIMEOUT(!texto(window, u"fimOperacao"_s).isEmpty(), kEsperaMs);
        QCOMPARE(texto(window, u"motorista"_s), motorista);
        QCOMPARE(texto(window, u"entrada"_s), QString());
        fotografar(window, fotos + u"-veiculo"_s);

        m_sandbox->server.clearRequests();
        QVERIFY(passar(window, u"gateIn"_s, u"entrada"_s));
        if (ferrovia) {
            const auto envios = escritas(m_sandbox->server, "PUT", "/RegistrarDataEntradaPortariaNfxml");
            QCOMPARE(envios.size(), size_t(1));
            QVERIFY2(agoraIso.match(consulta(envios.front(), "dataEntradaPortaria")).hasMatch(),
                     envios.front().target.c_str());
            QCOMPARE(consulta(envios.front(), "placa"), placa);
            QCOMPARE(consulta(envios.front(), "idViagem"), u"96"_s);
        } else {
            const auto corpos = corposEnviados(m_sandbox->server, "POST", "/entradaSaidaAdd");
            QCOMPARE(corpos.size(), size_t(1));
            nlohmann::ordered_json passagem = corpos.front().at(0);
            QVERIFY(agoraIso.match(QString::fromStdString(passagem.at("horaentrada").get<std::string>())).hasMatch());
            passagem["horaentrada"] = "agora";
            const nlohmann::ordered_json esperado = {{"id", 0},
                                                     {"idagendamento", 0},
                                                     {"idgeorreferenciamentogatein", nullptr},
                                                     {"idgeorreferenciamentogateout", nullptr},
                                                     {"idsentido", nullptr},
                                                     {"pesoentrada", ""},
                                                     {"taraentrada", ""},
                                                     {"pesosaida", ""},
                                                     {"tarasaida", ""},
                                                     {"horaentrada", "agora"},
                                                     {"horasaida", nullptr},
                                                     {"usuario", nome.toStdString()}};
            QCOMPARE(QString::fromStdString(passagem.dump()), QString::fromStdString(esperado.dump()));
        }

        // Out on the invoice either way: a road vehicle without a schedule has no passage to close.
        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        fotografar(window, fotos + u"-saiu"_s);
        const auto saidas = escritas(m_sandbox->server, "PUT", "/RegistrarDataSaidaPortariaNfxml");
        QCOMPARE(saidas.size(), size_t(1));
        QVERIFY(agoraIso.match(consulta(saidas.front(), "dataSaidaPortaria")).hasMatch());
        QCOMPARE(consulta(saidas.front(), "placa"), placa);
        QVERIFY(escritas(m_sandbox->server, "PUT", "/entradaSaidaUpd").empty());

        // Out of the gate, out of the list.
        QPointer<QQuickItem> veiculos = campo(window, u"veiculo"_s);
        clicar(window, veiculos);
        QPointer<QQuickItem> lista = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (lista = acharPorNome(window->contentItem(), u"listaDropdown"_s)) != nullptr
                && acharItem(lista, [](QQuickItem *item) { return item->property("titulo").isValid(); }),
            kEsperaMs);
        QVERIFY(!acharItem(lista, [&](QQuickItem *item) { return item->property("titulo").toString() == placa; }));
        QTest::keyClick(window, Qt::Key_Escape);
    }

    // A scheduled road vehicle shows its passage's entry as stored and goes out by closing that passage.
    void aScheduledVehicleClosesItsPassage()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-gate"_s, u"Gate"_s, {800, 900}));
        QVERIFY(escolherNaLista(window, u"viagem"_s, u"G-095"_s));
        QVERIFY(escolherNoFormulario(window, u"veiculo"_s, u"GTE1A11"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"entrada"_s), u"04/03/26 07:32:15"_s, kEsperaMs);
        QCOMPARE(texto(window, u"motorista"_s), u"Carlos Pereira"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"gateIn"_s)); // already in: nothing goes out
        QVERIFY(passar(window, u"gateOut"_s, u"saida"_s));
        QVERIFY(escritas(m_sandbox->server, "POST").empty());
        const auto corpos = corposEnviados(m_sandbox->server, "PUT", "/entradaSaidaUpd");
        QCOMPARE(corpos.size(), size_t(1));
        const nlohmann::ordered_json &passagem = corpos.front().at(0);
        QCOMPARE(passagem.at("id").get<int>(), 801);
        QCOMPARE(passagem.at("idagendamento").get<int>(), 701);
        QCOMPARE(passagem.at("horaentrada").get<std::string>(), std::string("2026-03-04T07:32:15.4"));
        QVERIFY(agoraIso.match(QString::fromStdString(passagem.at("horasaida").get<std::string>())).hasMatch());
    }
};

DROMIK_TEST_MAIN(TestGateEndToEnd)
#include "tst_gate_e2e.moc"
