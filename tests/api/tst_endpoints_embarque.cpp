// The loading lookups and writes on the wire, one row per method on the endpoint table's harness, and their
// rules of their own: the hold and tier twins read by the key the user holds, the planner's 401, the
// "Tenant" header of six calls, the session user of the sub-bay check, the DUE check's 412 and the
// confirmation that never goes unseen.
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/leitura_resposta.h"
#include "class/sessao_usuario.h"
#include "support/api_de_teste.h"
#include "tabela_de_endpoints.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using dromik::testing::comoTexto;

fake::ScriptedReply listaDe(const char *element)
{
    return fake::jsonReply(std::string("[") + element + "]");
}

template<class R> QString umElemento(const char *element)
{
    return comoTexto(QList<R>{R::fromJson(element)});
}

QString comoTexto(const QList<qint64> &numeros)
{
    QStringList parts;
    for (const qint64 n : numeros)
        parts << QString::number(n);
    return u"numeros ["_s + parts.join(u',') + u']';
}

// Which kind of list a twin gave, and what it holds.
template<class R> QString comoTexto(const ResumosOuNumeros<R> &resultado)
{
    if (const auto *numeros = std::get_if<QList<qint64>>(&resultado))
        return comoTexto(*numeros);
    return u"registros "_s + dromik::testing::comoTexto(std::get<QList<R>>(resultado));
}

QString comoTexto(const QList<RemessaSimplificada> &remessas)
{
    QStringList parts;
    for (const RemessaSimplificada &remessa : remessas)
        parts << QString::fromStdString(wire::dump(remessa.toJson()));
    return u'[' + parts.join(u',') + u']';
}

QString comoTexto(const std::optional<RespostaHttp> &resposta)
{
    if (!resposta)
        return u"absent"_s;
    return QString::number(resposta->status) + u' ' + resposta::textoJson(resposta->corpo);
}

QList<std::pair<QByteArray, QByteArray>> comTenant()
{
    QList<std::pair<QByteArray, QByteArray>> headers = cabecalhosComuns();
    headers.append({QByteArray("Tenant"), QByteArray("")});
    return headers;
}

const char *const erro400Json = R"({"message":"Unit já recebida","code":7})";

// An error body given as its JSON text; the other failures as `rotulo` gives them.
std::function<QString(Caso)> corpoDoErroComoJson(Rotulo rotulo)
{
    return [rotulo](Caso caso) {
        return caso == Caso::Erro400Json ? QString::fromUtf8(erro400Json) : esperadoNaFalha(rotulo, caso);
    };
}

// An error body in its readable form, the failure's message without a reply.
QString formaOuMensagem(Caso caso)
{
    return semResposta(caso) ? u"<message>"_s : esperadoNaFalha(Rotulo::TextoDeErro, caso);
}

const char *const operacaoJson = R"({"id":91,"nomenavio":"Aurora Bay","numeroviagem":"AB-042","cargas":[]})";
const char *const itemJson = R"({"id":907,"sequencia":3,"porao":2,"tierporao":1,"iditem":815})";
const char *const unitJson = R"({"id":1,"codigobarra":"SBX0000001"})";
const char *const remessaJson = R"({"remessa":"R-0001","qtD_REMESSA":40,"saldO_REMESSA":12})";
const char *const tarefaJson = R"({"id":881,"iditemembarque":907,"idterno":3,"terno":"T-03"})";

DromikDadosEmbarque dadosEmbarque()
{
    return DromikDadosEmbarque{.iditemembarque = 907,
                               .codigobarraunits = {u"SBX0000001"_s, u"SBX 2"_s},
                               .iditv = 0,
                               .usuario = u"María López"_s};
}

request::EmbarqueSubBloco subBloco(std::optional<qint64> idterno = {})
{
    return request::EmbarqueSubBloco{.idbloco = 12,
                                     .idsubbloco = 61,
                                     .iditemembarque = 907,
                                     .idterno = idterno,
                                     .usuario = u"Ana"_s,
                                     .codigobarraunits = {u"SBX0000001"_s}};
}

const char *const subBlocoCorpo
    = R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":null,"idtarefaterno":null,)"
      R"("usuario":"Ana","codigobarraunits":["SBX0000001"],"placa":null,"embarqueduasetapas":null})";

const char *const resultadoSubVao = R"({"subvaos":[{"vao":"V1","subVao":"S1","quantidade":1}]})";

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        // Loading operations, holds and tiers.
        {"CarregarEmbarques",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarEmbarques()); },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacao", "", Rotulo::ListaVazia, listaDe(operacaoJson),
         umElemento<EmbarqueOperacao>(operacaoJson)},
        {"CarregarEmbarqueOperacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().CarregarEmbarqueOperacaoCargaSolta());
         },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta", "", Rotulo::ListaVazia,
         listaDe(operacaoJson), umElemento<EmbarqueOperacao>(operacaoJson)},
        {"GetAllEmbarqueOperacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetAllEmbarqueOperacaoCargaSolta());
         },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta", "", Rotulo::ListaVazia,
         listaDe(operacaoJson), umElemento<carga_solta::EmbarqueOperacaoCargaSolta>(operacaoJson)},
        {"GetEmbarqueItemPoroes",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemPoroes(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"porao":4.0},5])"), "numeros [4,5]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemPoroesInfo",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemPoroesInfo(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"porao":4.0},5])"), "numeros [4,5]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemTiers",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemTiers(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"tier":1,"total":10},3])"), "numeros [1,3]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemTiersInfo",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemTiersInfo(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"tier":1,"total":10},3])"), "numeros [1,3]", [](Caso) { return u"numeros []"_s; }},

        // Loading items and their units.
        {"getSequenciasByIdEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().getSequenciasByIdEmbarque(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/91", "", Rotulo::ListaVazia, listaDe(itemJson),
         umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarquePoraoTier",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetItemsEmbarquePoraoTier(91, 2, 1));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/91/2/1", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarquePendentesPorao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetItemsEmbarquePendentesPorao(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePendentesPorao/91/2", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarqueLidosPorao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetItemsEmbarqueLidosPorao(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarqueLidosPorao/91/2", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"UnitsItemEmbarque",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().UnitsItemEmbarque(907)); },
         "GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/907", "", Rotulo::ListaVazia, listaDe(unitJson),
         umElemento<Unit>(unitJson)},

        // The planner.
        {"CarregarRemessaDromik",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().CarregarRemessaDromik(31));
         },
         "GET", "/planejador/api/CadastroRemessa/cadastroRemessaGetTodosDromik?IdSequencia=31", "", Rotulo::ListaVazia,
         listaDe(remessaJson),
         comoTexto(
             QList<RemessaSimplificada>{RemessaSimplificada::fromJson(wire::parse(std::string_view(remessaJson)))})},
        {"GetSequenciaPlanner",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetSequenciaPlanner(815));
         },
         "GET", "/planejador/api/CadastroSequencia/cadastroSequenciaGetById815", "", Rotulo::ListaVazia,
         listaDe(R"({"id":815,"idviagem":77})"), umElemento<SeqPlanner>(R"({"id":815,"idviagem":77})")},
        {"getAllPortos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().getAllPortos()); }, "GET",
         "/planejador/api/CadastroPorto/cadastroPortoGetTodos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":4,"nome":"Santos","trigrama":"SSZ"})"),
         umElemento<Porto>(R"({"id":4,"nome":"Santos","trigrama":"SSZ"})")},

        // Gangs, equipment and trucks.
        {"CarregarTernos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarTernos()); }, "GET",
         "/embarquecrud/api/ConsultaTernoPlanner/GetCadastroTernos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":3,"descricao":"Terno 3"})"), umElemento<Terno>(R"({"id":3,"descricao":"Terno 3"})")},
        {"getTarefasAtivasTernoByIdTerno",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().getTarefasAtivasTernoByIdTerno(7));
         },
         "GET", "/embarquecrud/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno%20?idTerno=7", "", Rotulo::ListaVazia,
         listaDe(tarefaJson), umElemento<TarefaTerno>(tarefaJson)},
        {"CarregarEquipamentos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarEquipamentos()); },
         "GET", "/embarquecrud/api/EmbarqueAutomatico/GetEquipamentos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":2,"descricao":"Guindaste"})"),
         umElemento<Equipamento>(R"({"id":2,"descricao":"Guindaste"})")},
        {"GetPlacasSemirreboqueByData",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetPlacasSemirreboqueByData());
         },
         "GET", "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate", "",
         Rotulo::ListaVazia, listaDe(R"({"id":4521,"placaveiculo":"ABC1D23"})"),
         umElemento<PlacasSemirreboqueEmbarque>(R"({"id":4521,"placaveiculo":"ABC1D23"})")},

        // Unit checks.
        {"ValidarUnitPermissoes",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().ValidarUnitPermissoes(u"AB 1&C"_s, 9, u"op1"_s);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes?codigoBarra=AB+1%26C&idCarga=9&usuario=op1",
         "",
         Rotulo::TextoDoServidor,
         fake::textReply("OK"),
         "OK",
         {},
         comTenant()},
        {"ValidarUnitPermissoesLeitura",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().ValidarUnitPermissoesLeitura(u"ABC123"_s, 9, 55, u"op1"_s, 1);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes?codigoBarra=ABC123&idCarga=9&usuario=op1"
         "&iditemembarque=55&coletada=1",
         "",
         Rotulo::TextoDoServidor,
         fake::textReply("Unit de outra remessa"),
         "Unit de outra remessa",
         {},
         comTenant()},
        {"ValidarUnitSubBlocoPermissoes",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().ValidarUnitSubBlocoPermissoes(u"ABC123"_s, 9);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes?codigoBarra=ABC123&idCarga=9"
         "&usuario=",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDoServidor)},

        // Loadings of read units.
        {"RealizarEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().RealizarEmbarque(dadosEmbarque());
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ColetarUnit",
         R"({"iditemembarque":907,"codigobarraunits":["SBX0000001","SBX 2"],"iditv":0,"usuario":"María López",)"
         R"("placa":null,"embarqueduasetapas":false})",
         Rotulo::TextoDoServidor,
         fake::textReply("OK"),
         "OK",
         {},
         comTenant()},
        {"PostEmbarqueSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().PostEmbarqueSubBloco(subBloco());
         },
         "PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarSubBloco", subBlocoCorpo, Rotulo::TextoDeErro,
         fake::jsonReply(resultadoSubVao), "{subvaos: [{vao: V1, subVao: S1, quantidade: 1}]}",
         corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},
        {"EmbarcarUnitsColeta",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().EmbarcarUnitsColeta(subBloco());
         },
         "PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta", subBlocoCorpo, Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},
        {"PostEmbarqueTernoSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().PostEmbarqueTernoSubBloco(subBloco(3));
         },
         "PUT", "/embarquecrud/api/EmbarqueTernos/EmbarqueTernoSubBloco",
         R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":3,"idtarefaterno":null,)"
         R"("usuario":"Ana","codigobarraunits":["SBX0000001"],"placa":null,"embarqueduasetapas":null})",
         Rotulo::TextoDeErro, fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},

        // Readings.
        {"LimparSelecionadas",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().LimparSelecionadas({}, u"op 1"_s);
         },
         "PUT", "/embarquecrud/api/DromikEmbarque/LimparEmbarqueLeitura?usuario=op+1", "[]", Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK"},
        {"removerLeituraEmbarqueManual",
         [](Api &api) -> QCoro::Task<QString> {
             const QStringList units{u"A1"_s, u"B 2"_s};
             co_return co_await api.embarqueEscrita().removerLeituraEmbarqueManual(units, u"op1"_s);
         },
         "PUT", "/embarquecrud/api/DromikEmbarque/RemoverLeituraEmbarqueManual?usuario=op1", R"(["A1","B 2"])",
         Rotulo::TextoDeErro, fake::jsonReply(R"("OK")"), "OK", formaOuMensagem},

        // The planner.
        {"ConfirmarCarregamentoItemEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.embarqueEscrita().ConfirmarCarregamentoItemEmbarque(815);
         },
         "POST", "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque815", "", Rotulo::Erro,
         fake::textReply("Confirmado"), "Confirmado"},
        {"ValidarDueEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarqueEscrita().ValidarDueEmbarque(815));
         },
         "POST", "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque?idsequencia=815", "",
         Rotulo::Nulo, fake::jsonReply(R"({"valida":true})"), R"(200 {"valida":true})"},

        // Break-bulk loading.
        {"postEmbarqueCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             const DromikEmbarqueCargaSolta embarque{.idbloco = 12,
                                                     .idsubbloco = 61,
                                                     .idcarga = 301,
                                                     .idagendamentoveiculo = 4521,
                                                     .quantidade = 40,
                                                     .placa = u"ABC1D23"_s,
                                                     .usuario = u"Ana"_s,
                                                     .idgeorreferenciamentogateout = 8,
                                                     .idviagem = 77};
             co_return co_await api.embarqueEscrita().postEmbarqueCargaSolta(embarque);
         },
         "POST", "/embarqueread/api/EmbarqueCargaSolta",
         R"({"idbloco":12,"idsubbloco":61,"idcarga":301,"idagendamentoveiculo":4521,"quantidade":40,)"
         R"("placa":"ABC1D23","usuario":"Ana","idgeorreferenciamentogateout":8,"idviagem":77})",
         Rotulo::TextoDeErro, fake::jsonReply(R"(["OK",2.0])"), "[OK, 2.0]", corpoDoErroComoJson(Rotulo::TextoDeErro)},
        {"GateInCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             const AgendamentoCargaSolta agendamento{
                 .idagendamentoveiculo = 4521, .idgeorreferenciamentogatein = 6, .remessa = u"R-0001"_s};
             co_return co_await api.embarqueEscrita().GateInCargaSolta(agendamento);
         },
         "POST", "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn",
         R"({"idagendamentoveiculo":4521,"idgeorreferenciamentogatein":6,"remessa":"R-0001"})", Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK", formaOuMensagem},
    };
    return table;
}

int indice(const char *nome)
{
    const QList<Endpoint> &table = endpoints();
    for (int i = 0; i < table.size(); ++i) {
        if (qstrcmp(table[i].nome, nome) == 0)
            return i;
    }
    qFatal("no row %s", nome);
    return -1;
}

// The user's session: `username`, and one system granting `chaves`.
LoginCompletoV3 sessaoCom(const QString &username, const QStringList &chaves)
{
    LoginCompletoV3 dados = sessaoVazia();
    dados.usuario.username = username;
    Sistema sistema;
    for (const QString &chave : chaves) {
        Recurso recurso;
        recurso.chave = chave;
        sistema.recursos << recurso;
    }
    dados.usuario.sistemas << sistema;
    return dados;
}

} // namespace

class TestEndpointsEmbarque : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsEmbarque()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    void init() { m_server->clearRequests(); }

    // The twins make the plain lookups' request and read it by the key the user holds; the plain ones read
    // numbers whatever the user holds.
    void holdAndTierTwinsReadByTheKeyHeld_data()
    {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("resultado");
        const QStringList tiers{u"func-buscar-tiers-porao-embarque"_s};
        const QStringList poroes{u"func-adicionar-sigla-terno"_s};
        const QByteArray tierInfo = R"([{"tier":1,"total":10,"saldo":3}])";
        const QByteArray poraoInfo
            = R"([{"porao":4,"total":8,"saldo":1,"descricaoterno":"Terno 3","siglaterno":"T3"}])";
        QTest::newRow("tiers with the key: summaries")
            << u"tiers info"_s << tiers << 200 << tierInfo << uR"(registros [{"tier":1,"total":10,"saldo":3}])"_s;
        QTest::newRow("tiers without the key: numbers")
            << u"tiers info"_s << QStringList() << 200 << tierInfo << u"numeros [1]"_s;
        QTest::newRow("tiers without the key, bare numbers")
            << u"tiers info"_s << QStringList() << 200 << QByteArray("[2,3]") << u"numeros [2,3]"_s;
        QTest::newRow("tiers with the key, bare numbers: raised")
            << u"tiers info"_s << tiers << 200 << QByteArray("[2,3]") << u"raised"_s;
        QTest::newRow("tiers with the holds' key: numbers")
            << u"tiers info"_s << poroes << 200 << tierInfo << u"numeros [1]"_s;
        QTest::newRow("tiers with the key, failed: numbers")
            << u"tiers info"_s << tiers << 500 << tierInfo << u"numeros []"_s;
        QTest::newRow("holds with the key: summaries")
            << u"holds info"_s << poroes << 200 << poraoInfo
            << uR"(registros [{"porao":4,"total":8,"saldo":1,"descricaoterno":"Terno 3","siglaterno":"T3"}])"_s;
        QTest::newRow("holds with the key, empty: summaries")
            << u"holds info"_s << poroes << 200 << QByteArray("[]") << u"registros []"_s;
        QTest::newRow("holds without the key, empty: numbers")
            << u"holds info"_s << QStringList() << 200 << QByteArray("[]") << u"numeros []"_s;
        QTest::newRow("holds without the key, no number: raised")
            << u"holds info"_s << QStringList() << 200 << QByteArray(R"([{"numero":4}])") << u"raised"_s;
        QTest::newRow("plain holds with the key: numbers")
            << u"holds"_s << poroes << 200 << poraoInfo << u"numeros [4]"_s;
        QTest::newRow("plain tiers with the key: numbers")
            << u"tiers"_s << tiers << 200 << tierInfo << u"numeros [1]"_s;
    }

    void holdAndTierTwinsReadByTheKeyHeld()
    {
        QFETCH(QString, metodo);
        QFETCH(QStringList, chaves);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, resultado);
        const fake::ScriptedReply reply = fake::jsonReply(body.toStdString(), status);
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", reply);
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", reply);
        ApiDeTeste t(base());
        t.sessao.abrir(sessaoCom(u"op1"_s, chaves));
        ApiEmbarque &embarque = t.api.embarque();
        QString outcome;
        try {
            if (metodo == u"holds")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemPoroes(91)));
            else if (metodo == u"holds info")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemPoroesInfo(91)));
            else if (metodo == u"tiers")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemTiers(91, 2)));
            else
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemTiersInfo(91, 2)));
        } catch (const std::exception &) {
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, resultado);
    }

    // The key is the session's when the reply comes, not when the call starts.
    void twinAsksForTheKeyWhenTheReplyComes()
    {
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2",
                           fake::jsonReply(R"([{"tier":1,"total":10,"saldo":3}])"));
        ApiDeTeste t(base());
        QCoro::Task<ResumosOuNumeros<TierInfo>> call = t.api.embarque().GetEmbarqueItemTiersInfo(91, 2);
        t.sessao.abrir(sessaoCom(u"op1"_s, {u"func-buscar-tiers-porao-embarque"_s}));
        QCOMPARE(comoTexto(aguardar(std::move(call))), uR"(registros [{"tier":1,"total":10,"saldo":3}])"_s);
    }

    void plannerSequenceRaisesOnlyA401_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("401") << 401 << u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s;
        QTest::newRow("404") << 404 << u"[]"_s;
        QTest::newRow("403") << 403 << u"[]"_s;
    }

    void plannerSequenceRaisesOnlyA401()
    {
        QFETCH(int, status);
        QFETCH(QString, resultado);
        m_server->setReply("GET", "/planejador/api/CadastroSequencia/cadastroSequenciaGetById815",
                           fake::textReply("no", status));
        ApiDeTeste t(base());
        QString outcome;
        try {
            outcome = dromik::testing::comoTexto(aguardar(t.api.embarque().GetSequenciaPlanner(815)));
        } catch (const ApiException &error) {
            outcome = error.toString();
        }
        QCOMPARE(outcome, resultado);
    }

    // Every row sends its own headers; these are the six that add an empty "Tenant".
    void tenantGoesWithSixLoadingCallsOnly()
    {
        const QSet<QString> comTenant{u"ValidarUnitPermissoes"_s, u"ValidarUnitPermissoesLeitura"_s,
                                      u"RealizarEmbarque"_s,      u"PostEmbarqueSubBloco"_s,
                                      u"EmbarcarUnitsColeta"_s,   u"PostEmbarqueTernoSubBloco"_s};
        QSet<QString> enviaram;
        for (const Endpoint &e : endpoints()) {
            const std::string alvo(e.alvo);
            m_server->setReply(e.verbo, alvo.substr(0, alvo.find('?')), e.sucesso);
            m_server->clearRequests();
            ApiDeTeste t(base());
            (void)aguardar(e.chamar(t.api));
            const auto request = m_server->lastRequest();
            QVERIFY2(request, e.nome);
            if (const auto tenant = request->header("Tenant")) {
                QVERIFY2(tenant->empty(), e.nome);
                enviaram << QString::fromLatin1(e.nome);
            }
        }
        QCOMPARE(enviaram, comTenant);
    }

    // The sub-bay check asks for no user: it sends the session's of the moment of the call.
    void subBayCheckSendsTheSessionUserOfTheMoment()
    {
        m_server->setReply("PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes",
                           fake::textReply("OK"));
        ApiDeTeste t(base());
        for (const QString &username : {u"asilva"_s, u"b costa"_s}) {
            t.sessao.abrir(sessaoCom(username, {}));
            QCOMPARE(aguardar(t.api.embarqueEscrita().ValidarUnitSubBlocoPermissoes(u"A1"_s, 9)), u"OK"_s);
            const auto request = m_server->lastRequest();
            QVERIFY(request);
            QCOMPARE(QString::fromStdString(request->query()),
                     u"codigoBarra=A1&idCarga=9&usuario="_s + QString::fromLatin1(codificarConsulta(username)));
        }
    }

    // The caller reads the status: 2xx goes on, 412 asks the clerk, nothing means the check was not made.
    void dueCheckGivesTheResponseOn412_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("200") << true << 200 << u"200 Valida"_s;
        QTest::newRow("201") << true << 201 << u"201 Valida"_s;
        QTest::newRow("412") << true << 412 << u"412 Valida"_s;
        QTest::newRow("400") << true << 400 << u"absent"_s;
        QTest::newRow("500") << true << 500 << u"absent"_s;
        QTest::newRow("no connection") << false << 0 << u"absent"_s;
    }

    void dueCheckGivesTheResponseOn412()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QString, resultado);
        m_server->setReply("POST", "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque",
                           fake::textReply("Valida", status));
        ApiDeTeste t(reachable ? base() : closedBase());
        QCOMPARE(comoTexto(aguardar(t.api.embarqueEscrita().ValidarDueEmbarque(815))), resultado);
    }

    // Nobody waits for the confirmation: its failure must be a warning and "Erro", never passed over.
    void failedConfirmationWarnsAndGivesErro_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::newRow("500") << true << 500;
        QTest::newRow("404") << true << 404;
        QTest::newRow("no connection") << false << 0;
    }

    void failedConfirmationWarnsAndGivesErro()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        m_server->setReply("POST", "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque815",
                           fake::textReply("falhou", status));
        ApiDeTeste t(reachable ? base() : closedBase());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"CadastroSequenciaConfirmarEmbarque815"_s));
        QCOMPARE(aguardar(t.api.embarqueEscrita().ConfirmarCarregamentoItemEmbarque(815)), u"Erro"_s);
    }

    // The readings of these methods' own, on a reply of another kind.
    void replyOfTheWrongKindIsRaised_data()
    {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        const QByteArray json = "application/json";
        QTest::newRow("holds: an object") << 0 << json << QByteArray(R"({"porao":4})");
        QTest::newRow("holds: a text") << 0 << QByteArray("text/plain") << QByteArray("[4]");
        QTest::newRow("holds: null element") << 0 << json << QByteArray("[null]");
        QTest::newRow("shipments: an object") << 1 << json << QByteArray(R"({"remessa":"R"})");
        QTest::newRow("shipments: a number element") << 1 << json << QByteArray("[1]");
        QTest::newRow("gang tasks: an object") << 2 << json << QByteArray("{}");
        QTest::newRow("confirmation: an object") << 3 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("sub-bay check: an object") << 4 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("gate-in: an object") << 5 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("loading: an object") << 6 << json << QByteArray(R"({"ok":true})");
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(int, metodo);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        const QList<int> linhas{indice("GetEmbarqueItemPoroes"),
                                indice("CarregarRemessaDromik"),
                                indice("getTarefasAtivasTernoByIdTerno"),
                                indice("ConfirmarCarregamentoItemEmbarque"),
                                indice("ValidarUnitSubBlocoPermissoes"),
                                indice("GateInCargaSolta"),
                                indice("RealizarEmbarque")};
        const Endpoint &e = endpoints()[linhas[metodo]];
        const std::string alvo(e.alvo);
        m_server->setReply(e.verbo, alvo.substr(0, alvo.find('?')),
                           {.contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(base());
        QVERIFY_THROWS_EXCEPTION(std::exception, (void)aguardar(e.chamar(t.api)));
    }
};

QTEST_GUILESS_MAIN(TestEndpointsEmbarque)
#include "tst_endpoints_embarque.moc"
