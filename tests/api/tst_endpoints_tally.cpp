// The single-berth rail tally's endpoints on the wire, one row per method on the endpoint table's harness
// (writes as arrays of one record, the berthings through their maps; the stoppage writes give the whole
// response, the three discharge posts three kinds of result); the berthing lookup that tells a failed call
// from a trip without berthings, and the opening of a berthing whose failure reaches the tally; the stoppage
// reasons with their prompt item in the screen's language, as QML reads them; the latest-record lookups that
// need an object.
#include "api/api_tally.h"
#include "localization/app_localizations.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The whole response of a stoppage or discharge write, read as its callers read it.
QString respostaComoTexto(const RespostaHttp &r)
{
    // An answer that yields no text becomes "absent", so a row can tell it from a text that is
    // merely empty.
    return ApiTally::textoDaRespostaCompleta(r).value_or(u"absent"_s);
}

// What a write whose error response reaches the caller as text gives when it fails: an object error body as
// its JSON text, any other error body as it reads, the failure's message without a reply.
QString falhaComoTexto(Caso caso)
{
    // The object body is expected back as compact JSON, with the accented letter, the key order
    // and the number 7 intact. Each other case falls through to the harness's own expectation for
    // server text.
    if (caso == Caso::Erro400Json)
        return uR"({"message":"Unit já recebida","code":7})"_s;
    return esperadoNaFalha(Rotulo::TextoDoServidor, caso);
}

// The counterpart of falhaComoTexto for the positioning post. It differs only in the fallback
// label, TextoDeErro, which must stay the same as the label in the postPosicionamentoModel row.
QString falhaDoPosicionamento(Caso caso)
{
    // Same text as in falhaComoTexto: for an object error body the two kinds of write agree, and
    // they part only in the remaining cases.
    if (caso == Caso::Erro400Json)
        return uR"({"message":"Unit já recebida","code":7})"_s;
    return esperadoNaFalha(Rotulo::TextoDeErro, caso);
}

// Ignores the case it is given, so a row using it expects each failure to raise. The opening of a
// berthing and addDescarga use it.
QString levantada(Caso)
{
    return u"raised"_s;
}

// Writes each item as label=value, the value being the reason's JSON text, so one comparison
// covers the order, the labels and the values. A reason 4 labelled X reads as X={"id":4,...}.
QString itensComoTexto(const QList<ItemDropdown> &itens)
{
    QStringList partes;
    for (const ItemDropdown &item : itens) {
        const auto motivo = item.valorComo<MotivoParalisacaoModel>();
        partes << item.rotulo + u'=' + (motivo ? motivo->toJson() : u"<none>"_s);
    }
    return u'[' + partes.join(u", "_s) + u']';
}

// The second reason tests lenient reading: its id comes as 7.0 and it has no responsavel. The
// getMotivosParalisacao row expects 7 and an empty text for them.
const char *const motivos = R"([{"id":4,"descricao":"MANOBRA ENTRE ENCOSTES","responsavel":"FERROVIA"},)"
                            R"({"id":7.0,"descricao":"ABERTURA DE VAGAO"}])";
// A stoppage with only part of its fields. What the model puts in place of the others is spelled
// out in paralisacaoEscrita, so the two constants have to change together.
const char *const paralisacaoJson
    = R"({"id":88,"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00",)"
      R"("dtfim":"","usuario":"Ana Souza"})";
// The same stoppage after being read and written again. Of the fields the service left out, the
// reason's description becomes null, the other texts become "" and the numbers become 0; the empty
// dtfim stays "" and does not turn into null.
const char *const paralisacaoEscrita
    = R"({"id":88,"idviagem":17,"idmotivoparalisacao":4,"descricaomotivoparalisacao":null,)"
      R"("dtinicio":"2024-03-05T09:10:00","dtfim":"","usuario":"Ana Souza","observacao":"","idencoste":0,)"
      R"("seqencoste":0,"responsavel":"","placavagao":"","placacavalo":"","dtenvioxml":"","idnfxml":0})";
// The table row takes this string's c_str(). At namespace scope the string lives for the whole
// run, so that pointer stays valid whether the row copies the text or keeps the pointer.
const std::string paralisacaoEscritaCorpo = std::string("[") + paralisacaoEscrita + "]";

// Shared by the plain and the simultaneous stoppage posts. dtfim, observacao, idnfxml and
// idresponsavel are left unset on purpose of the expected body, which shows how unset fields are
// sent.
const ParalisacaoPostModel novaParalisacao{.idviagem = 17,
                                           .idmotivoparalisacao = 4,
                                           .dtinicio = u"2024-03-05T09:10:00.000"_s,
                                           .usuario = u"Ana Souza"_s,
                                           .idencoste = 301,
                                           .seqencoste = 2};
// Unset fields travel as explicit nulls and are not dropped, and the single record is still
// wrapped in an array.
const char *const novaParalisacaoCorpo
    = R"([{"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00.000","dtfim":null,)"
      R"("usuario":"Ana Souza","observacao":null,"idencoste":301,"seqencoste":2,"idnfxml":null,"idresponsavel":null}])";

// Used by the three discharge posts. It must keep idequipamento unset, because descargaCorpo
// expects null there; the productivity row sets it on its own copy.
const DescargaModelPost descarga{.idviagem = 17, .dtinicio = u"2024-03-05T08:00:00.000"_s, .usuario = u"Ana Souza"_s};
// Expected body of both addDescarga and postDescarga, which send the same record to the same route
// and differ only in what they make of the answer.
const char *const descargaCorpo
    = R"([{"idviagem":17,"dtinicio":"2024-03-05T08:00:00.000","usuario":"Ana Souza","dtfim":null,"idequipamento":null}])";

// The service's answer to a write, an object: whole responses give its JSON text, replies its readable form.
fake::ScriptedReply respostaObjeto()
{
    // The id is 2.0 so that the rows show the number keeping its decimal form:
    // {"status":"OK","id":2.0} as a whole response and {status: OK, id: 2.0} in the readable form,
    // not 2.
    return fake::jsonReply(R"({"status":"OK","id":2.0})");
}

// qtdvagoes is part of what the service sends but not of the body expected from setDataOperacao,
// so the write carries fewer fields than the read.
const char *const viagemJson = R"({"id":17,"numviagem":"V-17","dtprevchegada":"2024-03-05T06:00:00","qtdvagoes":40})";
const char *const notaJson = R"({"id":7714,"placavagao":"HFE 654321-0"})";
// dtfim, usuario and idnotaplacavagao are missing here. Read and written again, the first two come
// out as null and the last as an empty list, as the getEncostes row expects.
const char *const encosteJson
    = R"({"id":301,"dtinicio":"2024-03-05T08:00:00","qtdauxiliar":4,"qtdmaQ16T":1,"qtdmaQ09T":2,)"
      R"("vistoriador":"Ana Souza","respfechamentovagoes":"João Lima","idequipe":3,"ultimoencoste":0,)"
      R"("seqencoste":1,"notasvagoes":[]})";

// The berthings of a trip written as the tally sees them: "failed" before them when the call failed.
QString encostesComoTexto(const Carregado<QList<EncosteModel>> &e)
{
    // Each berthing goes through its map before being dumped, so the expected text pins the map's
    // keys and their order as well as the values.
    QStringList partes;
    for (const EncosteModel &encoste : e)
        partes << QString::fromStdString(wire::dump(encoste.toMap()));
    // An empty result that failed reads "failed []", while a trip without berthings reads "[]".
    // Without the prefix the two would compare equal.
    return (e.falhou() ? u"failed "_s : QString()) + u'[' + partes.join(u',') + u']';
}

// Every failure case of getEncostes must give an empty list that still carries its failure mark,
// which the plain ListaVazia expectation cannot show.
QString encostesFalhou(Caso)
{
    return u"failed []"_s;
}

// A row holds the method's name, the call with its result turned to text, the verb, the path with
// its query, the expected request body, the failure label, the scripted success reply and the text
// expected from it. Rows whose failures need their own wording add a function from the case to
// that text.
const QList<Endpoint> &endpoints()
{
    // Built once, on the first call, and kept until the program ends, which is what lets the
    // function return it by reference.
    static const QList<Endpoint> table{
        {"getViagens",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.tally().getViagens(1)); }, "GET",
         "/recebimentoread/api/Viagem/ViagemGetByModal?idmodal=1", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + viagemJson + "]"),
         comoTexto(QList<ViagemTallyModel>{ViagemTallyModel::fromJson(viagemJson)})},
        {"getViagembyID",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.tally().getViagembyID(17)); }, "GET",
         "/recebimentoread/api/Viagem/17", "", Rotulo::ListaVazia, fake::jsonReply(std::string("[") + viagemJson + "]"),
         comoTexto(QList<ViagemTallyModel>{ViagemTallyModel::fromJson(viagemJson)})},
        {"getVagoes",
         [](Api &api) -> QCoro::Task<QString> {
             QStringList notas;
             for (const NfxmlTallyViagemModel &nota : co_await api.tally().getVagoes(17))
                 notas << QString::number(nota.id.value_or(-1)) + u' ' + nota.placavagao.value_or(u"<none>"_s);
             co_return u'[' + notas.join(u", "_s) + u']';
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem?idviagem=17", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + notaJson + "]"), u"[7714 HFE 654321-0]"_s},
        {"getEncostes",
         [](Api &api) -> QCoro::Task<QString> { co_return encostesComoTexto(co_await api.tally().getEncostes(17)); },
         "GET", "/recebimentoread/api/Encoste/GetEncosteByViagem?idviagem=17", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + encosteJson + "]"),
         uR"([{"id":301,"dtinicio":"2024-03-05T08:00:00","dtfim":null,"qtdauxiliar":4,"qtdmaQ16T":1,"qtdmaQ09T":2,)"
         uR"("vistoriador":"Ana Souza","respfechamentovagoes":"João Lima","usuario":null,"idequipe":3,)"
         uR"("ultimoencoste":0,"seqencoste":1,"idnotaplacavagao":[],"notasvagoes":[]}])"_s,
         encostesFalhou},
        {"postAddEncoste",
         [](Api &api) -> QCoro::Task<QString> {
             // ultimoencoste and notasvagoes are not set here, yet the expected body has them as 0
             // and an empty list: the model's defaults are sent.
             const CreateEncosteModel novo{.dtinicio = u"2024-03-05T10:00:00.000"_s,
                                           .vistoriador = u"Ana Souza"_s,
                                           .respfechamentovagoes = u"Ana Souza"_s,
                                           .usuario = u"Ana Souza"_s,
                                           .idequipe = 1,
                                           .seqencoste = 2,
                                           .idnotaplacavagao = {7714}};
             // The readable form of the answer is compared here, unlike in the stoppage writes,
             // which go through respostaComoTexto. A failed call never reaches this conversion,
             // since the row expects it to raise.
             co_return Api::textoDaResposta(co_await api.tally().postAddEncoste(novo)).value_or(u"absent"_s);
         },
         "POST", "/recebimentocrud/api/Encoste",
         R"([{"dtinicio":"2024-03-05T10:00:00.000","vistoriador":"Ana Souza","respfechamentovagoes":"Ana Souza",)"
         R"("usuario":"Ana Souza","idequipe":1,"ultimoencoste":0,"seqencoste":2,"idnotaplacavagao":[7714],)"
         R"("notasvagoes":[]}])",
         Rotulo::TextoDoServidor, respostaObjeto(), u"{status: OK, id: 2.0}"_s, levantada},
        {"putUpdateEncoste",
         [](Api &api) -> QCoro::Task<QString> {
             // Starts from the berthing as the service sends it and closes it, as an update
             // resends the whole record with the fields it did not touch.
             EncosteModel fechado = EncosteModel::fromJson(encosteJson);
             fechado.dtfim = u"2024-03-05T12:00:00.000"_s;
             // Clearing the notes does not send null: the expected body has notasvagoes as an
             // empty list, whereas the unset usuario in the same record does go out as null.
             fechado.notasvagoes = std::nullopt;
             co_return Api::textoDaResposta(co_await api.tally().putUpdateEncoste(fechado)).value_or(u"absent"_s);
         },
         "PUT", "/recebimentocrud/api/Encoste",
         R"([{"id":301,"dtinicio":"2024-03-05T08:00:00","dtfim":"2024-03-05T12:00:00.000","qtdauxiliar":4,)"
         R"("qtdmaQ16T":1,"qtdmaQ09T":2,"vistoriador":"Ana Souza","respfechamentovagoes":"João Lima","usuario":null,)"
         R"("idequipe":3,"ultimoencoste":0,"seqencoste":1,"idnotaplacavagao":[],"notasvagoes":[]}])",
         Rotulo::TextoDoServidor, respostaObjeto(), u"{status: OK, id: 2.0}"_s, falhaComoTexto},
        {"setDataOperacao",
         [](Api &api) -> QCoro::Task<QString> {
             // Only the start of the operation is changed. The body repeats the trip's other
             // dates, null where they are unset, in the order the model writes them and not in the
             // order of viagemJson.
             ViagemTallyModel viagem = ViagemTallyModel::fromJson(viagemJson);
             viagem.dtiniciooperacao = u"2024-03-05T07:40:00.000"_s;
             co_return co_await api.tally().setDataOperacao(viagem);
         },
         "PUT", "/recebimentocrud/api/Viagem/ViagemOperacaoUpd",
         R"([{"id":17,"dtprevchegada":"2024-03-05T06:00:00","dtiniciooperacao":"2024-03-05T07:40:00.000",)"
         R"("dtfinaloperacao":null,"dtsaidaportaria":null,"dtentradaportaria":null,"numviagem":"V-17"}])",
         Rotulo::TextoDoServidor, respostaObjeto(), u"{status: OK, id: 2.0}"_s, falhaComoTexto},
        {"getRecentDataPosicionamento",
         [](Api &api) -> QCoro::Task<QString> {
             // The id is passed as text, and the space in it makes the encoding visible: "17 A"
             // must arrive as id=17+A. The reply's idviagem 17.0 must be read as 17.
             co_return comoTexto(co_await api.tally().getRecentDataPosicionamento(u"17 A"_s));
         },
         "GET", "/recebimentoread/api/Posicionamento/PosicionamentoGetRecentByIdViagem?id=17+A", "", Rotulo::Nulo,
         fake::jsonReply(R"({"usuario":"Ana Souza","idviagem":17.0,"dtposicionamento":"2024-03-05T07:40:00"})"),
         uR"({"idviagem":17,"dtposicionamento":"2024-03-05T07:40:00","usuario":"Ana Souza"})"_s},
        {"postPosicionamentoModel",
         [](Api &api) -> QCoro::Task<QString> {
             // usuario is left unset and expected as null in the body. The method itself gives the
             // text, so nothing is converted here.
             const PosicionamentoModel p{.idviagem = 17, .dtposicionamento = u"2024-03-05T07:40:00.000"_s};
             co_return co_await api.tally().postPosicionamentoModel(p);
         },
         "POST", "/recebimentocrud/api/Posicionamento",
         R"([{"idviagem":17,"dtposicionamento":"2024-03-05T07:40:00.000","usuario":null}])", Rotulo::TextoDeErro,
         fake::textReply("OK"), u"OK"_s, falhaDoPosicionamento},
        {"getMotivosParalisacao",
         [](Api &api) -> QCoro::Task<QString> {
             // The prompt is not in the reply: two reasons from the service make three items. The
             // language is fixed to Portuguese here; the others are covered by
             // reasonsStartWithTheirPrompt.
             co_return itensComoTexto(co_await api.tally().getMotivosParalisacao(lookupAppLocalizations(u"pt"_s)));
         },
         "GET", "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally", "", Rotulo::ListaVazia,
         fake::jsonReply(motivos),
         uR"([SELECIONE UM MOTIVO=<none>, )"
         uR"(MANOBRA ENTRE ENCOSTES={"id":4,"descricao":"MANOBRA ENTRE ENCOSTES","responsavel":"FERROVIA"}, )"
         uR"(ABERTURA DE VAGAO={"id":7,"descricao":"ABERTURA DE VAGAO","responsavel":""}])"_s},
        {"getRecentParalisacao",
         [](Api &api) -> QCoro::Task<QString> {
             // Reads the partial stoppage and compares it with its fully written form, so the
             // filled-in defaults are checked on the way in.
             co_return comoTexto(co_await api.tally().getRecentParalisacao(u"17"_s));
         },
         "GET", "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem?idViagem=17", "", Rotulo::Nulo,
         fake::jsonReply(paralisacaoJson), QString::fromUtf8(paralisacaoEscrita)},
        {"postParalisacaoModel",
         [](Api &api) -> QCoro::Task<QString> {
             // The method hands back the HTTP response itself, and the row expects its JSON text
             // unchanged.
             co_return respostaComoTexto(co_await api.tally().postParalisacaoModel(novaParalisacao));
         },
         "POST", "/recebimentocrud/api/Paralisacao", novaParalisacaoCorpo, Rotulo::TextoDoServidor, respostaObjeto(),
         uR"({"status":"OK","id":2.0})"_s, falhaComoTexto},
        {"putParalisacaoModelGet",
         [](Api &api) -> QCoro::Task<QString> {
             // The stoppage is read from the service's form and sent straight back, so this body
             // checks the same defaults as getRecentParalisacao, this time on the way out.
             co_return respostaComoTexto(
                 co_await api.tally().putParalisacaoModelGet(ParalisacaoGetModel::fromJson(paralisacaoJson)));
         },
         "PUT", "/recebimentocrud/api/Paralisacao", paralisacaoEscritaCorpo.c_str(), Rotulo::TextoDoServidor,
         fake::textReply("OK"), u"OK"_s, falhaComoTexto},
        {"postParalisacaoSimultaneaModel",
         [](Api &api) -> QCoro::Task<QString> {
             // Same record and same body as postParalisacaoModel. Only the path tells the two
             // writes apart, so calling the wrong route shows up there.
             co_return respostaComoTexto(co_await api.tally().postParalisacaoSimultaneaModel(novaParalisacao));
         },
         "POST", "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea", novaParalisacaoCorpo,
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s, falhaComoTexto},
        {"getParalisacaoByOperacional",
         [](Api &api) -> QCoro::Task<QString> {
             // The call takes no argument; the _operacional=S in the expected query is added by
             // the method. A reason without responsavel comes out with an empty text.
             co_return comoTexto(co_await api.tally().getParalisacaoByOperacional());
         },
         "GET", "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetByOperacional?_operacional=S", "",
         Rotulo::ListaVazia, fake::jsonReply(R"([{"id":9,"descricao":"CHUVA"}])"),
         uR"([{"id":9,"descricao":"CHUVA","responsavel":""}])"_s},
        {"getRecentParalisacaoByOperacional",
         [](Api &api) -> QCoro::Task<QString> {
             // The two arguments differ so that swapping them would show: 5 must land in idViagem
             // and 8 in idNfxml. The reply names trip 17 and is still expected in the result, so
             // the method does not filter by trip.
             co_return comoTexto(co_await api.tally().getRecentParalisacaoByOperacional(5, 8));
         },
         "GET", "/recebimentoread/api/Paralisacao/ParalisacaoGetByOperacional?_operacional=S&idViagem=5&idNfxml=8", "",
         Rotulo::ListaVazia, fake::jsonReply(std::string("[") + paralisacaoJson + "]"),
         u'[' + QString::fromUtf8(paralisacaoEscrita) + u']'},
        {"addDescarga",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.tally().addDescarga(descarga)); },
         "POST", "/recebimentocrud/api/Descarga", descargaCorpo, Rotulo::ListaVazia,
         fake::jsonReply(R"([{"idviagem":17,"dtinicio":"2024-03-05T08:00:00","usuario":"Ana Souza"}])"),
         uR"([{"idviagem":17,"dtinicio":"2024-03-05T08:00:00","usuario":"Ana Souza","dtfim":null,"idequipamento":null}])"_s,
         levantada},
        {"postDescarga",
         [](Api &api) -> QCoro::Task<QString> {
             // Same route and body as addDescarga, but this one returns the response whole and
             // gives failures as text, where addDescarga reads a list of discharges and raises.
             co_return respostaComoTexto(co_await api.tally().postDescarga(descarga));
         },
         "POST", "/recebimentocrud/api/Descarga", descargaCorpo, Rotulo::TextoDoServidor, respostaObjeto(),
         uR"({"status":"OK","id":2.0})"_s, falhaComoTexto},
        {"postDescargaProdutividade",
         [](Api &api) -> QCoro::Task<QString> {
             // Works on a copy, because descarga is constant and shared with the two rows above,
             // whose body needs idequipamento to be null. Here the same key must carry 41.
             DescargaModelPost comPortico = descarga;
             comPortico.idequipamento = 41;
             co_return co_await api.tally().postDescargaProdutividade(comPortico);
         },
         "POST", "/recebimentocrud/api/Descarga",
         R"([{"idviagem":17,"dtinicio":"2024-03-05T08:00:00.000","usuario":"Ana Souza","dtfim":null,"idequipamento":41}])",
         Rotulo::TextoDoServidor, respostaObjeto(), u"{status: OK, id: 2.0}"_s, falhaComoTexto},
        {"getRecentDescarga",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.tally().getRecentDescarga(17)); },
         "GET", "/recebimentoread/api/Descarga/DescargaGetRecentByIdViagem?idViagem=17", "", Rotulo::Nulo,
         fake::jsonReply(R"({"id":51,"idviagem":17,"dtinicio":"2024-03-05T08:00:00"})"),
         uR"({"id":51,"idviagem":17,"dtinicio":"2024-03-05T08:00:00","dtfim":null,"usuario":""})"_s},
        {"updDescarga",
         [](Api &api) -> QCoro::Task<QString> {
             // The start has no milliseconds and the end has them; the body must repeat both
             // exactly as given, with no reformatting.
             const DescargaModel fim{.id = 51,
                                     .idviagem = 17,
                                     .dtinicio = u"2024-03-05T08:00:00"_s,
                                     .dtfim = u"2024-03-05T16:30:00.000"_s,
                                     .usuario = u"Ana Souza"_s};
             co_return respostaComoTexto(co_await api.tally().updDescarga(fim));
         },
         "PUT", "/recebimentocrud/api/Descarga",
         R"([{"id":51,"idviagem":17,"dtinicio":"2024-03-05T08:00:00","dtfim":"2024-03-05T16:30:00.000","usuario":"Ana Souza"}])",
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s, falhaComoTexto},
        {"ViagemPortariaUpdPreDescarga",
         [](Api &api) -> QCoro::Task<QString> {
             // All three values travel in the query and the body is empty. The expected path shows
             // the encoding: the colons of the time become %3A and the space in the name becomes
             // +.
             co_return co_await api.tally().ViagemPortariaUpdPreDescarga(17, u"2024-03-05T10:00:00.000"_s,
                                                                         u"Ana Souza"_s);
         },
         "PUT",
         "/recebimentocrud/api/Viagem/ViagemPortariaUpdPreDescarga?idviagem=17&predescarga=2024-03-05T10%3A00%3A00.000"
         "&usuario=Ana+Souza",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s},
        {"getMotoristaById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.tally().getMotoristaById(130)); },
         "GET", "/recebimentoread/api/Motorista/MotoristaById?id=130", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":130,"nome":"José da Silva"}])"),
         comoTexto(QList<Motorista>{Motorista::fromJson(R"({"id":130,"nome":"José da Silva"})")})},
    };
    return table;
}

} // namespace

// The base class provides the fake server, m_server, that each test here scripts before calling.
// Qt Test runs the private slots and pairs each one with the slot of the same name ending in
// _data, which fills its rows.
class TestEndpointsTally : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Passes the function and not its result, so the table is built only once something calls it.
    TestEndpointsTally()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // Opening a berthing that failed reaches the tally with the service's answer, and is logged as a warning.
    void openingABerthingThatFailedIsRaised()
    {
        // A plain text body with status 409: that text, not a generic message, must become the
        // error's message below.
        m_server->setReply("POST", "/recebimentocrud/api/Encoste", fake::textReply("Encoste já aberto", 409));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // Has to exist before the call, so that the line logged during it is captured.
        const CapturaDeLog log;
        try {
            (void)aguardar(t.api.tally().postAddEncoste(CreateEncosteModel{.seqencoste = 2}));
            // Reached only when nothing was raised. Without it, a failure that was swallowed would
            // skip the catch block and leave its comparison unchecked.
            QFAIL("a failed opening must reach the caller");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"Encoste já aberto"_s);
        }
        // Exactly one line may name the route, so logging the same failure twice breaks the test
        // as much as not logging it. The whole log is printed on a mismatch.
        QVERIFY2(log.linhas().filter(u"/recebimentocrud/api/Encoste"_s).size() == 1,
                 qPrintable(log.linhas().join(u'\n')));
    }

    // A trip without berthings is told from a lookup that failed; both show no berthings.
    void berthingsOfATripTellNoneFromFailed_data()
    {
        // Column names and types must match the QFETCH lines in the test, which look them up by
        // name at run time.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("falhou");

        QTest::newRow("none yet") << 200 << QByteArray("[]") << false;
        // A 404 counts as a failed lookup and not as a trip without berthings; only a successful
        // empty list means none.
        QTest::newRow("not found") << 404 << QByteArray("") << true;
        QTest::newRow("service down") << 503 << QByteArray(R"({"message":"indisponivel"})") << true;
    }

    void berthingsOfATripTellNoneFromFailed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, falhou);
        // The reply is registered under the path alone, without the idviagem query that the call
        // adds.
        m_server->setReply("GET", "/recebimentoread/api/Encoste/GetEncosteByViagem",
                           fake::jsonReply(body.toStdString(), status));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        const Carregado<QList<EncosteModel>> encostes = aguardar(t.api.tally().getEncostes(17));
        QCOMPARE(encostes.falhou(), falhou);
        // Holds for all three rows: a failed lookup also gives an empty list, so a caller that
        // looks only at the list cannot tell the cases apart and must ask falhou().
        QVERIFY(encostes.isEmpty());
    }

    // The first item asks for a choice in the screen's language; it has no value. QML reads every item.
    void reasonsStartWithTheirPrompt_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rotulos");

        // The same two reasons serve the three languages. Only the prompt changes with the
        // language; the descriptions are expected as the service wrote them.
        const QByteArray dois = motivos;
        QTest::newRow("Portuguese") << u"pt"_s << dois
                                    << QStringList{u"SELECIONE UM MOTIVO"_s, u"MANOBRA ENTRE ENCOSTES"_s,
                                                   u"ABERTURA DE VAGAO"_s};
        QTest::newRow("Spanish") << u"es"_s << dois
                                 << QStringList{u"SELECCIONE UN MOTIVO"_s, u"MANOBRA ENTRE ENCOSTES"_s,
                                                u"ABERTURA DE VAGAO"_s};
        QTest::newRow("English") << u"en"_s << dois
                                 << QStringList{u"SELECT A REASON"_s, u"MANOBRA ENTRE ENCOSTES"_s,
                                                u"ABERTURA DE VAGAO"_s};
        // An empty list from the service must still give one item, so the prompt does not depend
        // on there being reasons.
        QTest::newRow("no reasons: the prompt alone")
            << u"es"_s << QByteArray("[]") << QStringList{u"SELECCIONE UN MOTIVO"_s};
    }

    void reasonsStartWithTheirPrompt()
    {
        QFETCH(QString, idioma);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rotulos);
        m_server->setReply("GET", "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally",
                           fake::jsonReply(body.toStdString()));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        const QList<ItemDropdown> itens = aguardar(t.api.tally().getMotivosParalisacao(lookupAppLocalizations(idioma)));

        // Declared before the component and the object so that it is destroyed after them; both
        // depend on the engine while they live.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The object starts without an item, so both bindings test for one first; reading
        // item.rotulo from an undefined value would be a type error. Both are evaluated again
        // whenever item changes.
        component.setData("import QtQml\nQtObject { property var item\n"
                          "property string rotulo: item ? item.rotulo : \"\"\n"
                          "property bool temValor: item ? item.temValor : false }",
                          QUrl());
        // create() leaves ownership with the caller, hence the unique_ptr. It gives null when the
        // QML does not compile, which the next check reports with the component's own error text.
        const std::unique_ptr<QObject> leitor(component.create());
        QVERIFY2(leitor, qPrintable(component.errorString()));

        QStringList lidos;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            // Setting the property updates the bindings at once, so the reads that follow belong
            // to this item and the one object can serve the whole list.
            leitor->setProperty("item", QVariant::fromValue(itens[i]));
            lidos << leitor->property("rotulo").toString();
            // Only the first item, the prompt, may report that it has no value; each reason after
            // it must report one.
            QCOMPARE(leitor->property("temValor").toBool(), i > 0);
        }
        // Compares the lengths as well. The checks below rely on that: each row expects at least
        // the prompt, so front() exists, and rotulos[i] is in range for every item.
        QCOMPARE(lidos, rotulos);
        QVERIFY(!itens.front().valorComo<MotivoParalisacaoModel>());
        // The value behind each label must be the matching reason. With only the prompt in the
        // list the loop does not run.
        for (qsizetype i = 1; i < itens.size(); ++i)
            QCOMPARE(itens[i].valorComo<MotivoParalisacaoModel>()->descricao, rotulos[i]);
    }

    // The latest positioning, stoppage or discharge must come as an object; "none" is only a failed call.
    void latestRecordsNeedAnObject_data()
    {
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("resultado");

        // These names hide the file-level descarga record inside this function. The test picks the
        // method to call by a word in the path, so each path must contain only its own one of
        // "Descarga" and "Paralisacao".
        const QByteArray descarga = "/recebimentoread/api/Descarga/DescargaGetRecentByIdViagem";
        const QByteArray paralisacao = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem";
        const QByteArray posicionamento = "/recebimentoread/api/Posicionamento/PosicionamentoGetRecentByIdViagem";
        // The one row with an error status, and the only one that ends in "absent". The others
        // succeed with a status of 200 or 204 but bring no usable record, and must raise.
        QTest::newRow("discharge: 404") << descarga << 404 << QByteArray("") << u"absent"_s;
        QTest::newRow("discharge: an empty answer") << descarga << 200 << QByteArray("") << u"raised"_s;
        QTest::newRow("discharge: 204") << descarga << 204 << QByteArray("") << u"raised"_s;
        // Being an object is not enough: a discharge without its idviagem raises too, as does the
        // positioning below without dtposicionamento.
        QTest::newRow("discharge without its trip") << descarga << 200 << QByteArray(R"({"id":51})") << u"raised"_s;
        QTest::newRow("stoppage: an empty answer") << paralisacao << 200 << QByteArray("") << u"raised"_s;
        QTest::newRow("stoppage: a list") << paralisacao << 200 << QByteArray("[]") << u"raised"_s;
        QTest::newRow("positioning: 204") << posicionamento << 204 << QByteArray("") << u"raised"_s;
        QTest::newRow("positioning without its moment")
            << posicionamento << 200 << QByteArray(R"({"idviagem":17})") << u"raised"_s;
    }

    void latestRecordsNeedAnObject()
    {
        QFETCH(QByteArray, caminho);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, resultado);
        m_server->setReply("GET", caminho.toStdString(), fake::jsonReply(body.toStdString(), status));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // Starts empty, which no row expects, so a result that was never assigned cannot pass.
        QString obtido;
        try {
            // The match is case-sensitive, and a path with neither word goes to the positioning
            // lookup, so a row for another lookup would need its own branch here.
            if (caminho.contains("Descarga"))
                obtido = comoTexto(aguardar(t.api.tally().getRecentDescarga(17)));
            else if (caminho.contains("Paralisacao"))
                obtido = comoTexto(aguardar(t.api.tally().getRecentParalisacao(u"17"_s)));
            else
                obtido = comoTexto(aguardar(t.api.tally().getRecentDataPosicionamento(u"17"_s)));
        } catch (const std::exception &) {
            // Any exception derived from std::exception counts, whatever its type: the rows settle
            // that the call raises, not how the error reads.
            obtido = u"raised"_s;
        }
        QCOMPARE(obtido, resultado);
    }
};

// Because Q_OBJECT is used in a .cpp file, the moc output has to be included here, after the
// complete class.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsTally)
#include "tst_endpoints_tally.moc"
