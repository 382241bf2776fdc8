// The trip, transport-mode and trip-invoice endpoints on the wire, one row per method on the endpoint
// table's harness, and the rule of their own: a failed mode lookup leaves no line on the console.
#include "api/api_viagem.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const modalJson = R"({"id":1,"descricao":"FERROVIARIO"})";
// Holds a null, a fraction and a nested invoice, so the list lookups are checked on more than flat
// values.
const char *const viagemJson = R"({"id":4512,"numviagem":"TR-0311","idmeta":null,"meta":12.5,)"
                               R"("nfxml":[{"id":3301,"placavagao":"HFE 123456-7"}]})";
const char *const nfxmlJson = R"({"id":3301,"danfe":"D1","placacavalo":"ABC1D23"})";

// The expected text for a list of one, made by reading the element through its own model. Together
// with listaDe it lets a row name one JSON constant for both the reply and the expectation.
template<class R> QString umElemento(const char *element)
{
    return comoTexto(QList<R>{R::fromJson(element)});
}

// Wraps the element in brackets, since the list endpoints answer with a bare array and no page
// object around it.
fake::ScriptedReply listaDe(const char *element)
{
    return fake::jsonReply(std::string("[") + element + "]");
}

// A trip lookup without arguments: GET on the receiving read service.
Endpoint viagens(const char *nome, QCoro::Task<Carregado<QList<Viagem>>> (ApiViagem::*metodo)(), const char *alvo)
{
    // The member pointer is captured by value because the row runs after this function has
    // returned. A coroutine lambda reads its captures from the closure object, so the closure must
    // outlive the task; the static table keeps it.
    return {nome,
            [metodo](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await (api.viagem().*metodo)()); },
            "GET",
            alvo,
            "",
            Rotulo::ListaVazia,
            listaDe(viagemJson),
            umElemento<Viagem>(viagemJson)};
}

const QList<Endpoint> &endpoints()
{
    // No row here gives its own failure text, so the rule named in the row decides alone: an empty
    // list for the lookups and the server's text for the two gate writes. Lookups that take an
    // argument are written out, since the helper accepts only methods without one.
    static const QList<Endpoint> table{
        {"getModais", [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.viagem().getModais()); },
         "GET", "/cadastroread/api/Modal", "", Rotulo::ListaVazia, listaDe(modalJson),
         umElemento<ModalModel>(modalJson)},
        viagens("ViagemGetNaoPossuiDataFinalSemNF", &ApiViagem::ViagemGetNaoPossuiDataFinalSemNF,
                "/recebimentoread/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF"),
        viagens("ViagemGetPossuiDataInicialNaoPossuiDataFinal",
                &ApiViagem::ViagemGetPossuiDataInicialNaoPossuiDataFinal,
                "/recebimentoread/api/Viagem/ViagemGetPossuiDataInicialNaoPossuiDataFinal"),
        viagens("ViagemGetComAgendamentoRodo", &ApiViagem::ViagemGetComAgendamentoRodo,
                "/recebimentoread/api/Viagem/ViagemGetComAgendamentoRodo"),
        {"ViagemGetByModalNaoPossuiDataFinalsemNF",
         [](Api &api) -> QCoro::Task<QString> {
             // The mode goes out as "idmodal" in lower case, unlike the "idViagem" of the invoice
             // lookups.
             co_return comoTexto(co_await api.viagem().ViagemGetByModalNaoPossuiDataFinalsemNF(1));
         },
         "GET", "/recebimentoread/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNF?idmodal=1", "", Rotulo::ListaVazia,
         listaDe(viagemJson), umElemento<Viagem>(viagemJson)},
        {"ViagemGetByModalNaoPossuiDataFinalsemNFGatein",
         [](Api &api) -> QCoro::Task<QString> {
             // The method's name ends in "Gatein" but the path in "GateIn". The target pins the
             // path's spelling, so do not derive one from the other.
             co_return comoTexto(co_await api.viagem().ViagemGetByModalNaoPossuiDataFinalsemNFGatein(2));
         },
         "GET", "/recebimentoread/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNFGateIn?idmodal=2", "",
         Rotulo::ListaVazia, listaDe(viagemJson), umElemento<Viagem>(viagemJson)},
        {"nfxmlGetByViagem",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.viagem().nfxmlGetByViagem(4512)); },
         "GET", "/recebimentoread/api/Nfxml/NfxmlGetByViagem?idViagem=4512", "", Rotulo::ListaVazia, listaDe(nfxmlJson),
         umElemento<Nfxml>(nfxmlJson)},
        {"nfxmlGetByViagemSimp",
         [](Api &api) -> QCoro::Task<QString> {
             // The path spells out "Simplificado" where the method's name is shortened, and the
             // result is still a list of the full invoice model.
             co_return comoTexto(co_await api.viagem().nfxmlGetByViagemSimp(4512));
         },
         "GET", "/recebimentoread/api/Nfxml/NfxmlGetByViagemSimplificado?idViagem=4512", "", Rotulo::ListaVazia,
         listaDe(nfxmlJson), umElemento<Nfxml>(nfxmlJson)},
        {"RegistrarDataEntradaPortariaNfxml",
         [](Api &api) -> QCoro::Task<QString> {
             // All values travel in the query and the body stays empty, although this is a PUT.
             // The colons of the time are escaped as %3A, and "force=false" is sent without the
             // caller having passed it.
             co_return co_await api.viagem().RegistrarDataEntradaPortariaNfxml(u"2024-03-05T08:41:00.000"_s,
                                                                               u"ABC1D23"_s, 15);
         },
         "PUT",
         "/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml?dataEntradaPortaria=2024-03-05T08%3A41%3A00.000"
         "&placa=ABC1D23&idViagem=15&force=false",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"RegistrarDataSaidaPortariaNfxml",
         [](Api &api) -> QCoro::Task<QString> {
             // A refusal can arrive in a reply that is no HTTP error, and its words are handed
             // back unchanged, so a caller has to read the text to know whether the exit was
             // registered. The blank in the plate goes out as "+".
             co_return co_await api.viagem().RegistrarDataSaidaPortariaNfxml(u"2024-03-05T10:02:00.000"_s,
                                                                             u"HFE 123456-7"_s, 15);
         },
         "PUT",
         "/recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml?dataSaidaPortaria=2024-03-05T10%3A02%3A00.000"
         "&placa=HFE+123456-7&idViagem=15&force=false",
         "", Rotulo::TextoDoServidor, fake::textReply("Placa não pertence à viagem"), "Placa não pertence à viagem"},
    };
    return table;
}

} // namespace

class TestEndpointsViagem : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsViagem()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // The modes are asked for on every gate and receiving screen; a trip lookup's failure is logged.
    void failedModeLookupIsNotLogged()
    {
        // Both lookups get the same failure, so a difference in the log can only come from the
        // lookups themselves.
        m_server->setReply("GET", "/cadastroread/api/Modal", fake::textReply("servidor caiu", 500));
        m_server->setReply("GET", "/recebimentoread/api/Viagem/ViagemGetComAgendamentoRodo",
                           fake::textReply("servidor caiu", 500));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        {
            // The block ends this capture before the next begins, which keeps the two counts
            // apart.
            const CapturaDeLog captura;
            // The failure shows only as an empty list; nothing is thrown. With no log line either,
            // the caller gets no other sign of it here.
            QVERIFY(aguardar(t.api.viagem().getModais()).isEmpty());
            QCOMPARE(captura.linhas(), QStringList());
        }
        const CapturaDeLog captura;
        // The same 500 on a trip lookup also gives an empty list, but this one has to be noted.
        QVERIFY(aguardar(t.api.viagem().ViagemGetComAgendamentoRodo()).isEmpty());
        // Exactly one line: one failure must not be reported twice on its way up.
        QCOMPARE(captura.linhas().size(), 1);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsViagem)
#include "tst_endpoints_viagem.moc"
