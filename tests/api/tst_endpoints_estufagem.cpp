// The booking, consolidation and stuffing endpoints on the wire, one row per method on the endpoint table's
// harness, and the rules of their own: the writes that are "OK" on status 200 alone, the approval's flag
// and its one content type, the failures that read in the current language, the unit codes of a container.
#include "api/api_estufagem.h"
#include "settings/settings_controller.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"
#include "tabela_de_endpoints.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <map>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using testing::comoTexto;

// The four samples serve twice: listaDe scripts them as the server's reply, and umElemento reads
// them with fromJson for the expected text. A row built from both shows that the endpoint hands on
// what fromJson reads, so a field that fromJson ignores looks the same on both sides and does not
// fail the row.
const char *const linhaJson = R"({"id":77,"idsubvao":61,"qtcontainer":4,"tamanhO_CNTR":"40","tipopendencia":"X"})";
const char *const agrupadoJson = R"({"booking":"BK-2024-001","navio":"Navio Sul"})";
const char *const containerJson = R"({"id":901,"container":"MSKU1234565","qntdporcntr":25})";
const char *const itemJson = R"({"id":901,"foto4B64":"QUJD","units":[{"codigobarra":"SBX0000001"}]})";

template<class R> QString umElemento(const char *element)
{
    // The endpoints give lists, so the single element is put in a list of one and takes the same
    // comoTexto overload as the real result.
    return comoTexto(QList<R>{R::fromJson(element)});
}

template<class R> fake::ScriptedReply listaDe(const char *element)
{
    // The std::string on the left makes both plus signs join text; two bare character pointers
    // cannot be added.
    return fake::jsonReply(std::string("[") + element + "]");
}

// The consolidated containers have no writer: each as its id, unit count and whether photo 1 came.
QString comoTexto(const QList<BookingItemConsolidadoModel> &itens)
{
    QStringList parts;
    // An item with id 901, 24 units and a first photo gives "901:24:1"; the cast to int prints the
    // flag as 1 or 0.
    for (const BookingItemConsolidadoModel &item : itens)
        parts << u"%1:%2:%3"_s.arg(item.id).arg(item.quantidadeunit).arg(int(item.temFotos[0]));
    // The brackets make an empty list read as "[]", which cannot be mistaken for an empty text.
    return u'[' + parts.join(u',') + u']';
}

QString comoTexto(const QStringList &codigos)
{
    // Codes are joined without quotes, so an empty code shows as nothing between two commas: "A",
    // "" and "B" give "[A,,B]". The row of GetUnitsByBookingItem counts on this to show which
    // elements had no code.
    return u'[' + codigos.join(u',') + u']';
}

ConfirmarEstufagemRequest confirmacao()
{
    // Both the endpoint table and metodos() send this request, and confirmacaoCorpo is its
    // expected body, so a value changed here must change there too. Of the photos, foto1 alone is
    // filled, which lets the body show how the others are written.
    return ConfirmarEstufagemRequest{.idBooking = 77,
                                     .idSubVao = 61,
                                     .numeroContainer = u"MSKU1234565"_s,
                                     .seloExportacao = u"SL-1"_s,
                                     .tara = 2200,
                                     .mgw = 30480.5,
                                     .quantidade = 24,
                                     .etapa = 1,
                                     .fotos = {FotosConfirmacaoEstufagem{.foto1 = u"QUJD"_s}}};
}

// The tare is set as 2200 and expected as 2200.0, a number with a decimal part, while quantidade
// and etapa stay whole. The five photos left unset are expected as empty strings, not as null and
// not left out.
const char *const confirmacaoCorpo
    = R"({"idBooking":77,"idSubVao":61,"numeroContainer":"MSKU1234565","seloExportacao":"SL-1","tara":2200.0,)"
      R"("mgw":30480.5,"quantidade":24,"etapa":1,)"
      R"("fotos":[{"foto1":"QUJD","foto2":"","foto3":"","foto4":"","foto5":"","foto6":""}]})";

EfetuarEstufagem estufagem()
{
    // The fields idRemessa and tara are left unset on purpose of the row that uses it: its
    // expected body holds both as 0, so unset numbers are still written.
    return EfetuarEstufagem{.idBooking = 77,
                            .idContainer = 3301,
                            .retiradavazio = 1,
                            .lacreExportacao = u"SL-1"_s,
                            .unitsCodigoBarra = {u"SBX0000001"_s}};
}

// One value feeds both DromikEmbarque rows, which expect the same body. The code "SBX 2" has a
// blank that must reach the JSON as it is, unlike a query, where a blank becomes a plus sign.
const LiberarEstufagem liberacao{
    .idlocalestufagem = 1, .idLote = 41, .codigosbarraunits = {u"SBX0000001"_s, u"SBX 2"_s}, .usuario = u"asilva"_s};
const char *const liberacaoCorpo
    = R"({"idlocalestufagem":1,"idLote":41,"codigosbarraunits":["SBX0000001","SBX 2"],"usuario":"asilva"})";

// A failure read as a localized prefix and what the error text would be; without an answer, the prefix and
// the network failure's message.
std::function<QString(Caso)> comPrefixo(QString prefixo)
{
    // The prefix is captured by copy because the lambda is called long after comPrefixo has
    // returned; a reference to the parameter would dangle by then.
    return [prefixo](Caso caso) {
        // The mark stands alone here, without the prefix. The real text of this case is tested in
        // failuresReadInTheCurrentLanguage, which cuts the prefix off and looks at what is left.
        if (semResposta(caso))
            return u"<message>"_s;
        // With an empty prefix, as the confirmation's row passes, this is the plain error text;
        // with "Erro ao efetuar estufagem: " the same error text follows the prefix.
        return prefixo + esperadoNaFalha(Rotulo::TextoDeErro, caso);
    };
}

// The raw reply of the photo lookup, as JSON text: the error body as it came, an empty object without one.
// Marked as failed whatever it gives: an empty object without an answer, else the error body.
QString fotosNaFalha(Caso caso)
{
    if (semResposta(caso))
        return u"{} failed"_s;
    // This body is already JSON, so it is written out as an object. The last return would turn it
    // into a quoted string.
    if (caso == Caso::Erro400Json)
        return uR"({"message":"Unit já recebida","code":7} failed)"_s;
    // A body that is plain text is held as a JSON string, so its dump carries quotes around it
    // before " failed" is added.
    return wire::dumpText(Json(wire::toUtf8(esperadoNaFalha(Rotulo::TextoDeErro, caso)))) + u" failed"_s;
}

// Each row gives the name, the call, the verb, the path with its query, the expected body, the
// kind of failure, the scripted reply and the expected text; some add a function for the text on
// failure, and the approval adds its headers. The calls are coroutines whose lambdas capture
// nothing, so a suspended one depends on no closure, but the Api they take by reference must live
// until the task ends.
const QList<Endpoint> &endpoints()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and the order of rows is fixed.
    static const QList<Endpoint> table{
        {"GetBookingConsolidados",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.estufagem().GetBookingConsolidados());
         },
         "GET", "/embarquecrud/api/PlanejamentoEstufagem/BookingConsolidados", "", Rotulo::ListaVazia,
         listaDe<BookingConsolidado>(linhaJson), umElemento<BookingConsolidado>(linhaJson)},
        {"GetBookingItemConsolidadas",
         [](Api &api) -> QCoro::Task<QString> {
             // The call passes two ids, yet the query must also carry incluirFotos=false. In the
             // reply the unit count is the text "24,0" with a decimal comma and must read as 24,
             // and a photo given as an array of bytes counts as present, hence the last 1.
             co_return comoTexto(co_await api.estufagem().GetBookingItemConsolidadas(77, 61));
         },
         "GET",
         "/embarquecrud/api/PlanejamentoEstufagem/BookingItemConsolidadas?idBooking=77&idsubvao=61&incluirFotos=false",
         "", Rotulo::ListaVazia, fake::jsonReply(R"([{"id":901,"quantidadeUnit":"24,0","foto1B64":[65]}])"),
         u"[901:24:1]"_s},
        {"PutConfirmarEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // The scripted reply holds "confirmado":false and the row still expects "OK": on
             // status 200 the body has no say.
             co_return co_await api.estufagem().PutConfirmarEstufagem(confirmacao());
         },
         "PUT", "/embarquecrud/api/PlanejamentoEstufagem/ConfirmarEstufagem", confirmacaoCorpo, Rotulo::Erro,
         fake::jsonReply(R"({"confirmado":false})"), u"OK"_s, comPrefixo(QString())},
        {"PutAprovarEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // With foto2 set and foto1 left empty, the body shows that each photo keeps its own
             // key and does not move up to the first free one.
             const AprovarEstufagemRequest aprovacao{.idBookingItem = 901, .fotos = {FotoModel{.foto2 = u"QUJD"_s}}};
             // The await binds tighter than the question mark, so the awaited flag picks the text.
             // The table compares texts, which is why the flag is spelled out; each failure case
             // is expected as "false" too, not as an exception.
             co_return co_await api.estufagem().PutAprovarEstufagem(aprovacao) ? u"true"_s : u"false"_s;
         },
         "PUT",
         "/embarquecrud/api/PlanejamentoEstufagem/AprovarEstufagem",
         R"({"idBookingItem":901,"fotos":[{"foto1":"","foto2":"QUJD","foto3":"","foto4":"","foto5":"","foto6":""}]})",
         Rotulo::Erro,
         fake::textReply("qualquer coisa"),
         u"true"_s,
         [](Caso) { return u"false"_s; },
         {{"Authorization", "tok.en.x"}, {"Content-Type", "application/json"}}},
        {"GetBookingsAgrupadosPorNome",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.estufagem().GetBookingsAgrupadosPorNome());
         },
         "GET", "/armazemread/api/Booking/GetBookingsAgrupadosPorNome", "", Rotulo::ListaVazia,
         listaDe<BookingAgrupado>(agrupadoJson), umElemento<BookingAgrupado>(agrupadoJson)},
        {"GetContainersPorNomeBooking",
         [](Api &api) -> QCoro::Task<QString> {
             // The name has a blank and a slash to test the encoding: "BK 2024/001" must go as
             // "BK+2024%2F001".
             co_return comoTexto(co_await api.estufagem().GetContainersPorNomeBooking(u"BK 2024/001"_s));
         },
         "GET", "/armazemread/api/BookingItem/GetContainersPorNomeBooking?nomebooking=BK+2024%2F001", "",
         Rotulo::ListaVazia, listaDe<ContainerPorNomeBooking>(containerJson),
         umElemento<ContainerPorNomeBooking>(containerJson)},
        {"GetUnitsByBookingItem",
         [](Api &api) -> QCoro::Task<QString> {
             // Four units must give four entries in the same order: a missing key and a null both
             // read as an empty code, and the number 123 reads as the text "123".
             co_return comoTexto(co_await api.estufagem().GetUnitsByBookingItem(901));
         },
         "GET", "/armazemread/api/Booking/GetUnitsByBookingItem?idBookingItem=901", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"codigobarra":"SBX0000001"},{"id":2},{"codigobarra":null},{"codigobarra":123}])"),
         u"[SBX0000001,,,123]"_s},
        {"GetValidarUnitEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // The ampersand inside the code must go as %26, or the server would see it as the
             // start of another parameter. The usuario is expected empty in this row;
             // unitCheckSendsTheSessionsUser covers an open session.
             co_return co_await api.estufagem().GetValidarUnitEstufagem(u"SBX 1&2"_s, 77, 901);
         },
         "GET",
         "/armazemread/api/BookingItem/ValidarUnit?codigobarra=SBX+1%262&idBooking=77&idBookingItem=901&usuario=", "",
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s},
        {"GetBookingItem",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.estufagem().GetBookingItem(901)); },
         "GET", "/armazemread/api/BookingItem/GetById?id=901", "", Rotulo::ListaDoErro, listaDe<BookingItem>(itemJson),
         umElemento<BookingItem>(itemJson)},
        {"PostEfetuarEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // The user goes in the query, where "a silva" becomes "a+silva", and does not appear
             // in the body.
             co_return co_await api.estufagem().PostEfetuarEstufagem(estufagem(), u"a silva"_s);
         },
         "POST", "/armazemread/api/BookingItem/EfetuarEstufagem?usuario=a+silva",
         R"({"idBooking":77,"idContainer":3301,"idRemessa":0,"tara":0,"retiradavazio":1,"lacreExportacao":"SL-1",)"
         R"("unitsCodigoBarra":["SBX0000001"]})",
         Rotulo::Erro, fake::textReply("Container estufado"), u"OK"_s, comPrefixo(u"Erro ao efetuar estufagem: "_s)},
        {"PutEfetuarDesestufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // Everything travels in the query, so the expected body is empty although the verb is
             // PUT.
             co_return co_await api.estufagem().PutEfetuarDesestufagem(77, 3301, u"asilva"_s);
         },
         "PUT", "/armazemread/api/BookingItem/EfetuarDesestufagem?idBooking=77&idContainer=3301&usuario=asilva", "",
         Rotulo::Erro, fake::jsonReply("{}"), u"OK"_s, comPrefixo(u"Erro ao efetuar desestufagem: "_s)},
        {"AtualizarFotosContainer",
         [](Api &api) -> QCoro::Task<QString> {
             // One photo in the list fills the first key, portafechadaB64, and the other five keys
             // go as null, unlike the confirmation, whose unset photos go as empty strings. The
             // user travels in the body as userupd, not in the query.
             co_return co_await api.estufagem().AtualizarFotosContainer(901, {u"QUJD"_s}, u"maria"_s);
         },
         "PUT", "/armazemread/api/BookingItem/AtualizarFotosContainer?idbookingitem=901",
         R"({"portafechadaB64":"QUJD","containerfechadoB64":null,"meiacargainicialB64":null,"foto4B64":null,)"
         R"("foto5B64":null,"foto6B64":null,"userupd":"maria"})",
         Rotulo::Erro, fake::textReply(""), u"OK"_s, comPrefixo(u"Erro ao atualizar fotos do container: "_s)},
        {"GetFotosContainerByIdBooking",
         [](Api &api) -> QCoro::Task<QString> {
             // The result carries both a value and a failure flag, and the row needs both: the
             // text alone could not tell a reply from an error body.
             const Carregado<std::optional<Json>> fotos = co_await api.estufagem().GetFotosContainerByIdBooking(901);
             // A missing value is replaced by a default Json so that there is something to dump,
             // and " failed" is added when the flag is set. On success the null of foto4B64 must
             // survive the round trip.
             co_return wire::dumpText(fotos.value_or(Json())) + (fotos.falhou() ? u" failed"_s : QString());
         },
         "GET", "/armazemread/api/BookingItem/GetFotosContainerByIdBooking?idbookingItem=901", "", Rotulo::Erro,
         fake::jsonReply(R"([{"portafechadaB64":"QUJD","foto4B64":null}])"),
         uR"([{"portafechadaB64":"QUJD","foto4B64":null}])"_s, fotosNaFalha},
        {"DromikEmbarqueLiberarEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.estufagem().DromikEmbarqueLiberarEstufagem(liberacao);
         },
         "POST", "/embarquecrud/api/DromikEmbarque/DromikEmbarqueLiberarEstufagem", liberacaoCorpo, Rotulo::TextoDeErro,
         fake::textReply("OK"), u"OK"_s},
        {"DromikEmbarqueTransferenciaEstufagem",
         [](Api &api) -> QCoro::Task<QString> {
             // A reply that is an object is expected in its text form, with no quotes around the
             // key: {"transferidas":2} reads as "{transferidas: 2}".
             co_return co_await api.estufagem().DromikEmbarqueTransferenciaEstufagem(liberacao);
         },
         "POST", "/embarquecrud/api/DromikEmbarque/DromikEmbarqueTransferenciaEstufagem", liberacaoCorpo,
         Rotulo::TextoDeErro, fake::jsonReply(R"({"transferidas":2})"), u"{transferidas: 2}"_s},
    };
    return table;
}

// The writes whose result is told by the status; each by its own name in the tables below.
using Escrita = std::function<QCoro::Task<QString>(ApiEstufagem &)>;

// A write reduced to what a scripted test needs: where to place the reply, and how to make the
// call with fixed arguments.
struct Metodo {
    const char *verbo;
    // The path stands without a query, unlike in the endpoint table, though several of these calls
    // send one; the reply is scripted for the path alone.
    const char *caminho;
    // Gives back the task without waiting for it; the caller must pass it to aguardar while the
    // api is still alive.
    Escrita chamar;
};

// The keys are the names used in the metodo column of the data tables, so a new row there needs an
// entry here. The unit check is a GET but belongs to the map, since its result is also a text and
// its failure has a localized prefix.
const std::map<QString, Metodo> &metodos()
{
    static const std::map<QString, Metodo> table{
        {u"PutConfirmarEstufagem"_s,
         {"PUT", "/embarquecrud/api/PlanejamentoEstufagem/ConfirmarEstufagem",
          [](ApiEstufagem &api) { return api.PutConfirmarEstufagem(confirmacao()); }}},
        {u"PostEfetuarEstufagem"_s,
         {"POST", "/armazemread/api/BookingItem/EfetuarEstufagem",
          [](ApiEstufagem &api) { return api.PostEfetuarEstufagem(estufagem(), u"asilva"_s); }}},
        {u"PutEfetuarDesestufagem"_s,
         {"PUT", "/armazemread/api/BookingItem/EfetuarDesestufagem",
          [](ApiEstufagem &api) { return api.PutEfetuarDesestufagem(77, 3301, u"asilva"_s); }}},
        {u"AtualizarFotosContainer"_s,
         {"PUT", "/armazemread/api/BookingItem/AtualizarFotosContainer",
          [](ApiEstufagem &api) { return api.AtualizarFotosContainer(901, {}, u"maria"_s); }}},
        {u"GetValidarUnitEstufagem"_s,
         {"GET", "/armazemread/api/BookingItem/ValidarUnit",
          [](ApiEstufagem &api) { return api.GetValidarUnitEstufagem(u"SBX0000001"_s, 77, 901); }}},
    };
    return table;
}

} // namespace

class TestEndpointsEstufagem : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // The function itself is handed over, not the table it returns.
    TestEndpointsEstufagem()
        : TesteDeEndpoints(endpoints)
    { }

private:
    // What a write gives for the reply scripted on its path, or "raised".
    QString escrever(const QString &metodo, const fake::ScriptedReply &reply)
    {
        // The lookup stands outside the try: a misspelled name makes at() throw, and this must not
        // pass for an expected "raised".
        const Metodo &m = metodos().at(metodo);
        // The reply has to be in place before the call is made below.
        m_server->setReply(m.verbo, m.caminho, reply);
        ApiDeTeste t(base());
        try {
            // An exception of the call comes out of aguardar here, inside the try, so the test can
            // compare it as a text like the other results.
            return aguardar(m.chamar(t.api.estufagem()));
        } catch (const std::exception &) {
            // Every standard exception gives the same word, so these rows tell that a call raised,
            // not which type it raised.
            return u"raised"_s;
        }
    }

private Q_SLOTS:
    // Qt Test runs this before the first test function. The settings are asked for only for the
    // effect of the call; failuresReadInTheCurrentLanguage changes the language on the same
    // object.
    void initTestCase() { (void)configuracoesDoProcesso(); }

    // Status 200 is "OK" whatever came back; another success gives the reply, which the stuffing writes
    // need as text; the confirmation takes any reply by its text form, and an empty one as "Erro".
    void writesReadTheirStatus_data()
    {
        // The values streamed into each row must follow the order and the types of these columns,
        // and QFETCH finds them by the same names.
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");

        // These three rows hold for all four writes; below, the methods part ways on what they do
        // with another success or with a failure.
        for (const char *metodo :
             {"PutConfirmarEstufagem", "PostEfetuarEstufagem", "PutEfetuarDesestufagem", "AtualizarFotosContainer"}) {
            QTest::addRow("%s 200 object", metodo)
                << QString::fromLatin1(metodo) << 200 << QByteArray("application/json") << QByteArray(R"({"a":1})")
                << u"OK"_s;
            // The text "Erro" is the very word the confirmation gives for an empty reply, yet with
            // status 200 it must not change the result.
            QTest::addRow("%s 200 refusal text", metodo)
                << QString::fromLatin1(metodo) << 200 << QByteArray("text/plain") << QByteArray("Erro") << u"OK"_s;
            // The blanks around the text must be kept: on success nothing is trimmed, unlike the
            // confirmation's refusal further down.
            QTest::addRow("%s 201 text", metodo) << QString::fromLatin1(metodo) << 201 << QByteArray("text/plain")
                                                 << QByteArray(" Parcial ") << u" Parcial "_s;
        }
        // The same reply makes the other three writes raise; the confirmation turns the object
        // into text instead.
        QTest::newRow("PutConfirmarEstufagem 201 object")
            << u"PutConfirmarEstufagem"_s << 201 << QByteArray("application/json") << QByteArray(R"({"a":1})")
            << u"{a: 1}"_s;
        QTest::newRow("PutConfirmarEstufagem 204")
            << u"PutConfirmarEstufagem"_s << 204 << QByteArray("") << QByteArray("") << u"Erro"_s;
        // An empty body announced as JSON must count as an empty reply, not as a parse error.
        QTest::newRow("PutConfirmarEstufagem 202 empty JSON")
            << u"PutConfirmarEstufagem"_s << 202 << QByteArray("application/json") << QByteArray("") << u"Erro"_s;
        // The confirmation is left out of this list because it accepts an object, as its own row
        // above expects.
        for (const char *metodo : {"PostEfetuarEstufagem", "PutEfetuarDesestufagem", "AtualizarFotosContainer"})
            QTest::addRow("%s 201 object", metodo)
                << QString::fromLatin1(metodo) << 201 << QByteArray("application/json") << QByteArray(R"({"a":1})")
                << u"raised"_s;

        // The confirmation's refusal: the error body trimmed, or the localized reason when it says nothing.
        QTest::newRow("PutConfirmarEstufagem 400 text between blanks")
            << u"PutConfirmarEstufagem"_s << 400 << QByteArray("text/plain")
            << QByteArray("  Container já confirmado \n") << u"Container já confirmado"_s;
        // The word null after the prefix stands for an error without a body.
        QTest::newRow("PutConfirmarEstufagem 500 empty")
            << u"PutConfirmarEstufagem"_s << 500 << QByteArray("text/plain") << QByteArray("")
            << u"Erro ao confirmar a estufagem: null"_s;
        // Trimming comes before the test for an empty body, so a blank, a line break and a blank
        // end up like no body at all.
        QTest::newRow("PutConfirmarEstufagem 500 blanks")
            << u"PutConfirmarEstufagem"_s << 500 << QByteArray("text/plain") << QByteArray(" \n ")
            << u"Erro ao confirmar a estufagem: null"_s;
        // The stuffing writes: the prefix and the error body untrimmed, null for none.
        QTest::newRow("PostEfetuarEstufagem 400 text")
            << u"PostEfetuarEstufagem"_s << 400 << QByteArray("text/plain") << QByteArray(" Unit bloqueada ")
            << u"Erro ao efetuar estufagem:  Unit bloqueada "_s;
        // An empty body counts as no error text even when its content type is JSON, so null
        // follows the prefix.
        QTest::newRow("PutEfetuarDesestufagem 500 empty JSON")
            << u"PutEfetuarDesestufagem"_s << 500 << QByteArray("application/json") << QByteArray("")
            << u"Erro ao efetuar desestufagem: null"_s;
        // The unit check: the error body itself, which must be text.
        QTest::newRow("GetValidarUnitEstufagem 400 text")
            << u"GetValidarUnitEstufagem"_s << 400 << QByteArray("text/plain") << QByteArray("Unit de outro booking")
            << u"Unit de outro booking"_s;
        // Unlike the four writes, this call reads the reply on status 200 too: an object there is
        // not "OK" but an error.
        QTest::newRow("GetValidarUnitEstufagem 200 object")
            << u"GetValidarUnitEstufagem"_s << 200 << QByteArray("application/json") << QByteArray(R"({"ok":1})")
            << u"raised"_s;
    }

    void writesReadTheirStatus()
    {
        QFETCH(QString, metodo);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // QTEST compares with the result column of the current row. Exceptions have already become
        // "raised" inside escrever, so one comparison covers both outcomes.
        QTEST(
            escrever(metodo, {.status = status, .contentType = contentType.toStdString(), .body = body.toStdString()}),
            "result");
    }

    // Without an answer: the prefix of the current language and the network failure's message.
    void failuresReadInTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("prefixo");
        // The tag is made of method and language, such as "PostEfetuarEstufagem en", which keeps
        // the rows apart in the report.
        const auto row = [](const char *metodo, const char *idioma, const QString &prefixo) {
            QTest::addRow("%s %s", metodo, idioma)
                << QString::fromLatin1(metodo) << QString::fromLatin1(idioma) << prefixo;
        };
        // Five methods in three languages make fifteen rows. Each prefix includes the blank after
        // the colon, because the test cuts exactly this length off the result.
        row("PutConfirmarEstufagem", "pt", u"Erro ao confirmar a estufagem: "_s);
        row("PutConfirmarEstufagem", "es", u"Error al confirmar el consolidado: "_s);
        row("PutConfirmarEstufagem", "en", u"Error confirming stuffing: "_s);
        row("PostEfetuarEstufagem", "pt", u"Erro ao efetuar estufagem: "_s);
        row("PostEfetuarEstufagem", "es", u"Error al realizar el consolidado: "_s);
        row("PostEfetuarEstufagem", "en", u"Error stowing: "_s);
        row("PutEfetuarDesestufagem", "pt", u"Erro ao efetuar desestufagem: "_s);
        row("PutEfetuarDesestufagem", "es", u"Error al realizar la desconsolidación: "_s);
        row("PutEfetuarDesestufagem", "en", u"Error unstowing: "_s);
        row("AtualizarFotosContainer", "pt", u"Erro ao atualizar fotos do container: "_s);
        row("AtualizarFotosContainer", "es", u"Error al actualizar las fotos del contenedor: "_s);
        row("AtualizarFotosContainer", "en", u"Error updating container photos: "_s);
        // The unit check shows its prefix when no answer came; when the server does answer with an
        // error, its body is given alone, as writesReadTheirStatus expects.
        row("GetValidarUnitEstufagem", "pt", u"Erro ao validar unit: "_s);
        row("GetValidarUnitEstufagem", "es", u"Error al validar unit: "_s);
        row("GetValidarUnitEstufagem", "en", u"Error validating unit: "_s);
    }

    void failuresReadInTheCurrentLanguage()
    {
        QFETCH(QString, metodo);
        QFETCH(QString, idioma);
        QFETCH(QString, prefixo);
        SettingsController &settings = configuracoesDoProcesso();
        settings.changeLocale(idioma);
        // The settings are shared by the whole process, and the other tests expect Portuguese
        // texts. QVERIFY2 returns from the function when it fails, so the language is put back by
        // a guard and not by a last line.
        const auto backToPortuguese = qScopeGuard([&settings] { settings.changeLocale(u"pt"_s); });

        // No server answers at this base, so the call meets a network failure and not an error
        // status.
        ApiDeTeste t(closedBase());
        // There is no try here: the failure has to come back as a text, and an exception would
        // fail the test.
        const QString result = aguardar(metodos().at(metodo).chamar(t.api.estufagem()));
        QVERIFY2(result.startsWith(prefixo), qPrintable(result));
        const QString message = result.mid(prefixo.size());
        // The wording of a network error is not fixed, so the test asks only for some text. The
        // word null is refused because it is what the writes give for an error without a body.
        QVERIFY2(!message.isEmpty() && message != u"null"_s, qPrintable(result));
    }

    // Another success is not enough here: 201 and 204 give false, where the confirmation would
    // give the reply or "Erro".
    void approvalIsTrueOnlyOnStatus200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("aprovado");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << false;
        QTest::newRow("204") << 204 << false;
        QTest::newRow("500") << 500 << false;
    }

    void approvalIsTrueOnlyOnStatus200()
    {
        QFETCH(int, status);
        // The body is empty in each row, so the status is the one thing that can change the
        // result.
        m_server->setReply("PUT", "/embarquecrud/api/PlanejamentoEstufagem/AprovarEstufagem",
                           fake::textReply("", status));
        // Drops what earlier rows sent, so that the request read below can only come from this
        // call.
        m_server->clearRequests();
        ApiDeTeste t(base());
        QTEST(aguardar(t.api.estufagem().PutAprovarEstufagem(AprovarEstufagemRequest{.idBookingItem = 901})),
              "aprovado");

        // The content type goes once, under the spelling the service wants.
        const auto request = m_server->lastRequest();
        // Must come before the request is dereferenced in the loop below.
        QVERIFY(request);
        QStringList contentTypes;
        // The name is compared without regard to case, so that a second header under another
        // spelling is collected too and not missed.
        for (const auto &[name, value] : request->headers) {
            if (QString::fromStdString(name).compare(u"content-type"_s, Qt::CaseInsensitive) == 0)
                contentTypes << QString::fromStdString(name + ": " + value);
        }
        // Comparing the whole list tests count and spelling at once: a lower-case name fails, and
        // so does a second entry beside the right one.
        QCOMPARE(contentTypes, QStringList{u"Content-Type: application/json"_s});
    }

    void unitCheckSendsTheSessionsUser()
    {
        m_server->setReply("GET", "/armazemread/api/BookingItem/ValidarUnit", fake::textReply("OK"));
        ApiDeTeste t(base());
        // Username and name are given different values so that the query can show which of the two
        // is sent.
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"asilva"_s;
        dados.usuario.nome = u"Ana Silva"_s;
        // The session must be open before the call, since the user is not an argument of it.
        t.sessao.abrir(dados);
        QCOMPARE(aguardar(t.api.estufagem().GetValidarUnitEstufagem(u"SBX0000001"_s, 77, 901)), u"OK"_s);
        // The query ends in asilva, the username, and not in the name "Ana Silva".
        QCOMPARE(QByteArray::fromStdString(m_server->lastRequest()->query()),
                 QByteArray("codigobarra=SBX0000001&idBooking=77&idBookingItem=901&usuario=asilva"));
    }

    void unitCodesOfAContainerAreObjects_data()
    {
        QTest::addColumn<QByteArray>("body");
        // One wrong element spoils the whole list: the good "A1" before it is not given back
        // alone. An object without the key, by contrast, only gives an empty code.
        QTest::newRow("a text element") << QByteArray(R"([{"codigobarra":"A1"},"A2"])");
        // A single object is not taken for a list of one.
        QTest::newRow("an object") << QByteArray(R"({"codigobarra":"A1"})");
    }

    void unitCodesOfAContainerAreObjects()
    {
        QFETCH(QByteArray, body);
        m_server->setReply("GET", "/armazemread/api/Booking/GetUnitsByBookingItem",
                           fake::jsonReply(body.toStdString()));
        ApiDeTeste t(base());
        // The type matters here: another exception, or a normal return, fails the test. The cast
        // drops the result, which is of no use when the call is meant to throw.
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.estufagem().GetUnitsByBookingItem(901)));
    }
};

// Makes the main function that runs the class without a GUI. The moc file is included after it
// because a class with Q_OBJECT declared in a .cpp needs its generated code in the same unit.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsEstufagem)
#include "tst_endpoints_estufagem.moc"
