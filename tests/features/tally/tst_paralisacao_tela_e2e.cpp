// The stoppage screen of road and other trips through the program's own view against the sandbox: a clerk
// picks the road mode, a trip and one of its vehicles, a stoppage type and its responsible, starts the stoppage
// and finishes it; the sandbox then holds it closed at the time sent.
#include "components/controles/date_time_picker_model.h"
#include "estado_paralisacao_tela.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"
#include "utils/agora_local.h"
#include "utils/iso_date_time.h"

#include <QLocale>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

EstadoParalisacaoTela *tela(QQuickWindow *window)
{
    QQuickItem *pagina = campo(window, u"ParalisacaoTela"_s);
    return pagina ? qobject_cast<EstadoParalisacaoTela *>(pagina->property("estado").value<QObject *>()) : nullptr;
}

// The screen opened by `usuario` in a window of `tamanho` on the road trip R-088 and its vehicle `placa`.
bool abrirNoVeiculo(QQuickWindow *window, const QString &usuario, const QString &placa, const QString &fotos,
                    QSize tamanho = {800, 900})
{
    if (!abrirRota(window, usuario, u"tela-paralisacao"_s, u"ParalisacaoTela"_s, tamanho) || !tela(window))
        return false;
    fotografar(window, fotos + u"-aberta"_s);
    return escolherNaLista(window, u"modal"_s, u"RODOVIARIO"_s, fotos + u"-modais"_s)
        && escolherNaLista(window, u"viagem"_s, u"R-088"_s) && semCarregando(window)
        && escolherNaLista(window, u"veiculo"_s, placa, fotos + u"-veiculos"_s) && semCarregando(window);
}

} // namespace

class TestParalisacaoTelaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aStoppageOfAVehicleIsStartedAndFinished_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"paralisacao-tela-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"paralisacao-tela-escuro"_s;
    }

    void aStoppageOfAVehicleIsStartedAndFinished()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirNoVeiculo(window, usuario, u"PRD1A11"_s, fotos));
        EstadoParalisacaoTela *estado = tela(window);
        QVERIFY(escolherNaLista(window, u"tipoParalisacao"_s, u"FALTA DE EQUIPAMENTO"_s));
        QVERIFY(semCarregando(window));
        QVERIFY(escolherNaLista(window, u"responsavel"_s, u"TERMINAL"_s));
        QTRY_VERIFY_WITH_TIMEOUT(estado->inicioPronto(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        fotografar(window, fotos + u"-pronta"_s);
        m_sandbox->server.clearRequests();

        clicar(window, campo(window, u"iniciarParalisacao"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/ParalisacaoAddSimultanea").size(), size_t(1),
                                  kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!estado->model()->processando(), kEsperaMs);
        const auto inicio = corposEnviados(m_sandbox->server, "POST", "/ParalisacaoAddSimultanea").front().at(0);
        QCOMPARE(inicio.at("idviagem"), 88);
        QCOMPARE(inicio.at("idmotivoparalisacao"), 23);
        QCOMPARE(inicio.at("idnfxml"), 9851);
        QCOMPARE(inicio.at("idresponsavel"), 41);
        QCOMPARE(inicio.at("usuario"), nome.toStdString());
        QVERIFY(!texto(window, u"inicio"_s).isEmpty());
        QVERIFY(estado->fimPronto());
        fotografar(window, fotos + u"-iniciada"_s);

        // The end comes after the start, at the resolution sent.
        const std::optional<IsoDateTime> comeco
            = IsoDateTime::parse(QString::fromStdString(inicio.at("dtinicio").get<std::string>()));
        QVERIFY(comeco);
        QTRY_VERIFY_WITH_TIMEOUT(agoraLocal().toQDateTime() > comeco->toQDateTime(), kEsperaMs);
        clicar(window, campo(window, u"finalizarParalisacao"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", "/api/Paralisacao").size(), size_t(1), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!texto(window, u"fim"_s).isEmpty(), kEsperaMs);
        const auto fim = corposEnviados(m_sandbox->server, "PUT", "/api/Paralisacao").front().at(0);
        QCOMPARE(fim.at("idviagem"), 88);
        QCOMPARE(fim.at("idmotivoparalisacao"), 23);
        QCOMPARE(fim.at("dtinicio"), inicio.at("dtinicio"));
        QVERIFY(fim.at("dtfim").is_string());
        QVERIFY(!estado->inicioPronto());
        QVERIFY(!estado->fimPronto());
        fotografar(window, fotos + u"-finalizada"_s);

        // The sandbox holds it finished: it is the trip's latest stoppage, closed at the end sent.
        const fake::ScriptedReply recente = m_sandbox->sandbox->answer(fake::RecordedRequest{
            .method = "GET",
            .target = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem?idViagem=88",
            .headers = {},
            .body = {}});
        const nlohmann::ordered_json guardada = nlohmann::ordered_json::parse(recente.body);
        QCOMPARE(guardada.at("id"), fim.at("id"));
        QCOMPARE(guardada.at("dtfim"), fim.at("dtfim"));
    }

    // An open stoppage of a vehicle takes over its start and locks the type and the responsible; its start is
    // picked on a calendar in Brazilian Portuguese, whatever the language. In the clerk's window the lists show
    // their texts and the chosen stoppage whole, however long in the clerk's language.
    void anOpenStoppageIsChosen_data() { aStoppageOfAVehicleIsStartedAndFinished_data(); }

    void anOpenStoppageIsChosen()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        // The vehicle's open stoppage with a long reason, as a server may name it.
        m_sandbox->server.setReply("GET", "/recebimentoread/api/Paralisacao/ParalisacaoGetByOperacional",
                                   fake::jsonReply(R"([{"id": 701, "idviagem": 88, "idmotivoparalisacao": 21,
                "descricaomotivoparalisacao": "AGUARDANDO DOCUMENTACAO DO CLIENTE", "dtinicio": "2026-03-06T07:50:00.000",
                "dtfim": "", "usuario": "Operador Sandbox", "observacao": "", "idencoste": 0, "seqencoste": 0,
                "responsavel": "TRANSPORTADORA", "placavagao": "", "placacavalo": "PRD2B22"}])"));
        QVERIFY(abrirNoVeiculo(window, usuario, u"PRD2B22"_s, fotos + u"-em-aberto"_s, {480, 800}));
        EstadoParalisacaoTela *estado = tela(window);
        QVERIFY(escolherNaLista(window, u"paralisacaoEmAberto"_s,
                                u"AGUARDANDO DOCUMENTACAO DO CLIENTE - TRANSPORTADORA - PRD2B22"_s,
                                fotos + u"-em-aberto"_s));
        QVERIFY(semCarregando(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"inicio"_s), u"06/03/26 07:50:00"_s, kEsperaMs);
        QVERIFY(!estado->tipoHabilitado());
        QCOMPARE(estado->rotuloInicio(), usuario == u"operador" ? u"Salvar Edição"_s : u"Guardar Edición"_s);
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(esperarLayout(window));
        QCOMPARE(textosCortados(campo(window, u"ParalisacaoTela"_s)), QStringList());
        fotografar(window, fotos + u"-aberta-escolhida"_s);

        clicar(window, campo(window, u"inicio"_s));
        const QDate hoje = QDate::currentDate();
        QVERIFY(mostra(window,
                       QLocale(u"pt_BR"_s).standaloneMonthName(hoje.month()) + u' ' + QString::number(hoje.year())));
        fotografar(window, fotos + u"-calendario"_s);
        QVERIFY(tocarTexto(window, u"Cancelar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(estado->model()->seletor()->step(), DateTimePickerModel::Step::Idle, kEsperaMs);
        QCOMPARE(texto(window, u"inicio"_s), u"06/03/26 07:50:00"_s);
    }
};

DROMIK_TEST_MAIN(TestParalisacaoTelaEndToEnd)
#include "tst_paralisacao_tela_e2e.moc"
