// The loading interruption endpoints on the wire, one row per method on the endpoint table's harness: every
// failed request raises FalhaApiInterrupcao with the server's text, and logs one line under
// "interrupcao_embarque"; the loading record's id and the open interruption by what the reply holds.
#include "Interfaces/record/record_error.h"
#include "api/api_interrupcao_embarque.h"
#include "falha_de_familia.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Used both as the reply and, through fromJson, as the expected value of the voyages row.
const char *const viagemJson = R"({"id":31,"descricaonavio":"Navio Sul","numero":"V-31"})";

QString idOuNada(const std::optional<qint64> &id)
{
    // An absent id gets a word of its own, so it cannot be confused with an id of 0.
    return id ? QString::number(*id) : u"absent"_s;
}

QString fatoOuNada(const std::optional<FatoAberto> &fato)
{
    // Shows the id and the start, the two things the tests compare; fact 12 reads "12 desde
    // 2024-05-01T07:05:09.000".
    return fato ? QString::number(fato->idfato) + u" desde "_s + fato->de.toIsoString() : u"absent"_s;
}

QString statusDaResposta(const RespostaHttp &r)
{
    // The status is all that these two writes are compared by, so their replies can hold anything.
    return QString::number(r.status);
}

QDateTime momento()
{
    // The 250 milliseconds are there to be lost: the expected bodies of both writes hold
    // "2024-05-01T07:05:09", without a fraction.
    return QDateTime(QDate(2024, 5, 1), QTime(7, 5, 9, 250));
}

// Fixes the name of the exception for all the rows, so that a row states only what is its own. The
// arguments taken by value are moved on, not copied again.
Endpoint linha(const char *nome, std::function<QCoro::Task<QString>(Api &)> chamar, const char *verbo, const char *alvo,
               const char *corpo, fake::ScriptedReply sucesso, QString resultado)
{
    return linhaQueFalha("FalhaApiInterrupcao", nome, std::move(chamar), verbo, alvo, corpo, std::move(sucesso),
                         std::move(resultado));
}

// Built once and returned by reference; logsEachFailedRequest picks rows by index, which works
// because the order does not change.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        linha(
            "carregarCausasInterrupcao",
            [](Api &api) {
                return textoOuFalha(
                    api.interrupcaoEmbarque().carregarCausasInterrupcao(), [](const QList<CausaInterrupcao> &l) {
                        // The sample covers the cleaning of the texts: the group " Clima " must
                        // come out trimmed, and with a blank descricaoes the shown text falls back
                        // to descricao, giving "4 Clima Chuva". A cause without a group would show
                        // "-".
                        QStringList out;
                        for (const CausaInterrupcao &c : l)
                            out << QString::number(c.id) + u' ' + c.grupo.value_or(u"-"_s) + u' ' + c.textoExibicao();
                        return out.join(u',');
                    });
            },
            "GET", "/planejador/api/CadastroCausa/cadastroCausaGetTodos", "",
            fake::jsonReply(R"([{"grupo":" Clima ","id":4,"descricao":"Chuva","descricaoes":" "}])"),
            u"4 Clima Chuva"_s),
        linha(
            "carregarViagensInterrupcao",
            [](Api &api) {
                return textoOuFalha(api.interrupcaoEmbarque().carregarViagensInterrupcao(),
                                    [](const QList<ViagemOperacaoSimplificada> &l) { return comoTexto(l); });
            },
            "GET", "/planejador/api/CadastroViagem/GetViagemPeriodoOperacaoSimplificado", "",
            fake::jsonReply(std::string("[") + viagemJson + "]"),
            comoTexto(QList<ViagemOperacaoSimplificada>{ViagemOperacaoSimplificada::fromJson(viagemJson)})),
        linha(
            "carregarNavioInterrupcao",
            [](Api &api) {
                // The voyage id is glued to the last word of the path, with no slash and no query.
                // The result is compared as JSON again, so the fixture goes through fromJson and
                // toJson on the expected side as well.
                return textoOuFalha(api.interrupcaoEmbarque().carregarNavioInterrupcao(345),
                                    [](const Vessel &v) { return v.toJson(); });
            },
            "GET", "/planejador/api/CadastroVessel/cadastroVesselGetByViagem345", "",
            fake::jsonReply(fixtureDeRegistro("vessel.json")),
            Vessel::fromJson(fixtureDeRegistro("vessel.json")).toJson()),
        linha(
            "carregarIdApontamentoInterrupcao",
            [](Api &api) {
                // The reply holds 17.0, a number with a decimal part, and must read as the whole
                // id 17.
                return textoOuFalha(api.interrupcaoEmbarque().carregarIdApontamentoInterrupcao(31, 5), idOuNada);
            },
            "GET", "/planejador/api/CadastroApontamento/idViagemPorao?idviagem=31&idporao=5", "",
            fake::jsonReply(R"({"id":17.0})"), u"17"_s),
        linha(
            "carregarFatoAbertoInterrupcao",
            [](Api &api) {
                // The start comes without a fraction of a second and is shown with ".000".
                return textoOuFalha(api.interrupcaoEmbarque().carregarFatoAbertoInterrupcao(88), fatoOuNada);
            },
            "GET", "/planejador/api/CadastroFatos/GetByIdApontamento?idapontamento=88", "",
            fake::jsonReply(R"({"idfato":12,"idapontamento":88,"idtipoevento":4,"de":"2024-05-01T07:05:09"})"),
            u"12 desde 2024-05-01T07:05:09.000"_s),
        linha(
            "iniciarInterrupcao",
            [](Api &api) {
                // The keys go in capitals and the level as "CUBIERTA". No crane is set here, and
                // the body must say so with a null, not by leaving the key out.
                const IniciarInterrupcaoRequest pedido{.idapontamento = 88,
                                                       .idviagem = 31,
                                                       .idporao = 5,
                                                       .idtipoevento = 4,
                                                       .nivel = NivelInterrupcao::cubierta,
                                                       .de = momento(),
                                                       .observacao = u"Chuva"_s,
                                                       .usuario = u"Ana"_s};
                // Status 201 with a text that is not JSON shows that any attempt to parse the
                // reply would break this row.
                return textoOuFalha(api.interrupcaoEmbarque().iniciarInterrupcao(pedido), statusDaResposta);
            },
            "POST", "/planejador/api/CadastroFatos/IniciarParalisacaoFato",
            R"({"DE":"2024-05-01T07:05:09","IDAPONTAMENTO":88,"IDVIAGEM":31,"IDPORAO":5,"IDTIPOEVENTO":4,)"
            R"("NIVEL":"CUBIERTA","CRANE":null,"OBSERVACAO":"Chuva","USUARIO":"Ana"})",
            fake::textReply("não é lido", 201), u"201"_s),
        linha(
            "finalizarInterrupcao",
            [](Api &api) {
                // The end time goes under PARA, as the start does under DE in the request above;
                // this one carries the fact's own id and no voyage.
                const FinalizarInterrupcaoRequest pedido{.id = 12,
                                                         .idapontamento = 88,
                                                         .idtipoevento = 4,
                                                         .para = momento(),
                                                         .observacao = u"Chuva"_s,
                                                         .usuario = u"Bruno"_s};
                return textoOuFalha(api.interrupcaoEmbarque().finalizarInterrupcao(pedido), statusDaResposta);
            },
            "POST", "/planejador/api/CadastroFatos/FinalizarParalisacaoFato",
            R"({"ID":12,"PARA":"2024-05-01T07:05:09","IDAPONTAMENTO":88,"IDTIPOEVENTO":4,"OBSERVACAO":"Chuva",)"
            R"("USUARIO":"Bruno"})",
            fake::jsonReply("{}"), u"200"_s),
    };
    return table;
}

} // namespace

class TestEndpointsInterrupcao : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsInterrupcao()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // One set of rows is made from the same table that the test then indexes, so both must call
    // endpoints().
    void logsEachFailedRequest_data() { linhasDeRegistro(endpoints()); }
    void logsEachFailedRequest()
    {
        QFETCH(int, index);
        QFETCH(QString, status);
        // The expected log category has the "dromik." prefix in front of the name.
        conferirRegistro(*m_server, endpoints()[index], status, u"dromik.interrupcao_embarque"_s);
    }

    void loadingRecordIdByWhatTheReplyHolds_data()
    {
        // The id column holds the text of idOuNada, or "raised" for an exception.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("id");
        QTest::newRow("no content") << 204 << QByteArray() << u"absent"_s;
        // An id of 0 means that there is no record, the same as null or a missing key.
        QTest::newRow("id 0") << 200 << QByteArray(R"({"id":0})") << u"absent"_s;
        QTest::newRow("id null") << 200 << QByteArray(R"({"id":null})") << u"absent"_s;
        QTest::newRow("id missing") << 200 << QByteArray(R"({"idviagem":31})") << u"absent"_s;
        // The fraction is cut off, not rounded: 17.9 gives 17.
        QTest::newRow("id 17.9") << 200 << QByteArray(R"({"id":17.9})") << u"17"_s;
        // A list is not searched for an id, even when its one element has it, and it is not an
        // error either.
        QTest::newRow("a list") << 200 << QByteArray(R"([{"id":17}])") << u"absent"_s;
        // Digits inside a text are not converted; a wrong type raises where a missing value does
        // not.
        QTest::newRow("id as text: a type error") << 200 << QByteArray(R"({"id":"17"})") << u"raised"_s;
    }
    void loadingRecordIdByWhatTheReplyHolds()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, id);
        m_server->setReply("GET", "/planejador/api/CadastroApontamento/idViagemPorao",
                           fake::jsonReply(body.toStdString(), status));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QString outcome;
        try {
            // textoOuFalha turns the result into text through idOuNada, so a plain comparison is
            // enough below.
            outcome
                = aguardar(textoOuFalha(t.api.interrupcaoEmbarque().carregarIdApontamentoInterrupcao(31, 5), idOuNada));
        } catch (const std::exception &) {
            // Any standard exception counts, whatever its type.
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, id);
    }

    void openInterruptionByWhatTheReplyHolds_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fato");
        const QByteArray json("application/json");
        // The id decides alone: with 0 the start date beside it does not make a fact.
        QTest::newRow("id 0 with other keys")
            << json << QByteArray(R"({"idfato":0,"de":"2024-05-01T07:05:09"})") << u"absent"_s;
        QTest::newRow("empty reply") << json << QByteArray() << u"absent"_s;
        // A reply that is plain text means no open interruption, not a failure.
        QTest::newRow("a text") << QByteArray("text/plain") << QByteArray("nenhum") << u"absent"_s;
        // With a real id the start is required, so its absence is an error and not an absent fact.
        QTest::newRow("no start: a date error") << json << QByteArray(R"({"idfato":12})") << u"raised"_s;
    }
    void openInterruptionByWhatTheReplyHolds()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, fato);
        m_server->setReply("GET", "/planejador/api/CadastroFatos/GetByIdApontamento",
                           {.contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QString outcome;
        try {
            outcome = aguardar(textoOuFalha(t.api.interrupcaoEmbarque().carregarFatoAbertoInterrupcao(88), fatoOuNada));
        } catch (const RecordError &) {
            // Only a RecordError is expected here; another exception escapes and fails the test,
            // unlike in the test of the record id.
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, fato);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsInterrupcao)
#include "tst_endpoints_interrupcao.moc"
