/*
 * Keeps two kinds of stoppage in one list: those of a whole trip, started against reasons_, and
 * operational ones tied to a vehicle's invoice, started against operationalReasons_. An empty
 * "dtfim" marks either kind as open, and endStoppage closes either by its id, so ids are drawn
 * from the shared list. Starting a trip stoppage is refused while the trip has an open record of
 * either kind, whereas startSimultaneous makes no such check. Descriptions, plates and names are
 * copied into a stoppage when it starts, so the lookups send records without joining anything.
 */
#include "sandbox_tally_stoppages.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace dromik::sandbox {

TallyStoppageService::TallyStoppageService(const Seed &seed)
    : reasons_(seedRecords(seed.tallyParalisacoes, "motivos", "id", "tallyParalisacoes"))
    , operationalReasons_(seedRecords(seed.paralisacoesOperacionais, "motivos", "id", "paralisacoesOperacionais"))
    , stoppages_(seedRecords(seed.tallyParalisacoes, "paralisacoes", "id", "tallyParalisacoes"))
{
    // The operational stoppages are appended after the trip ones. The order matters to
    // latestStoppage, which reads from the back: if the seed has both kinds for one trip, the
    // operational one is answered.
    for (const Json &stoppage :
         seedRecords(seed.paralisacoesOperacionais, "paralisacoes", "id", "paralisacoesOperacionais"))
        stoppages_.push_back(stoppage);
    for (const Json &person : seed.tallyMultiencoste.value("responsaveis", Json::array())) {
        // Only people of type 1 are kept, so startSimultaneous refuses the id of someone of
        // another type as not found.
        if (number(person, "idtiporesponsavel") == 1)
            responsibles_.push_back(person);
    }
    for (const SeedInvoice &invoice : seed.invoices)
        invoices_.push_back(invoice.nfxml);
}

fake::ScriptedReply TallyStoppageService::reasons(const Call &) const
{
    return jsonReply(200, Json(reasons_));
}

fake::ScriptedReply TallyStoppageService::latestStoppage(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    // The last one added for the trip wins, open or ended, and whichever kind it is. Dates are not
    // compared.
    const auto latest = std::find_if(stoppages_.rbegin(), stoppages_.rend(),
                                     [trip](const Json &s) { return number(s, "idviagem") == trip; });
    if (latest == stoppages_.rend())
        return textReply(404, "Paralisação não encontrada");
    return jsonReply(200, *latest);
}

fake::ScriptedReply TallyStoppageService::startStoppage(const Call &call)
{
    const std::optional<Json> start = call.soleRecord();
    if (!start || text(*start, "dtinicio").empty())
        return badBody();
    const std::int64_t trip = number(*start, "idviagem");
    // An open operational stoppage of one of the trip's vehicles counts here too, so it has to be
    // ended before this call can succeed.
    const bool open = std::any_of(stoppages_.begin(), stoppages_.end(), [trip](const Json &s) {
        return number(s, "idviagem") == trip && text(s, "dtfim").empty();
    });
    if (open)
        return textReply(400, "Já existe uma paralisação em aberto");
    // Only reasons_ is searched, so an id found solely among the operational reasons is refused.
    const auto reason = std::find_if(reasons_.begin(), reasons_.end(), [&start](const Json &r) {
        return number(r, "id") == number(*start, "idmotivoparalisacao");
    });
    if (reason == reasons_.end())
        return textReply(400, "Motivo não encontrado");
    // The empty "dtfim" is what makes the stoppage open for the other methods. No "idnfxml" is
    // stored, since this stoppage belongs to the trip and not to one vehicle.
    stoppages_.push_back({{"id", sandbox::nextId(stoppages_)},
                          {"idviagem", trip},
                          {"idmotivoparalisacao", number(*start, "idmotivoparalisacao")},
                          {"descricaomotivoparalisacao", text(*reason, "descricao")},
                          {"dtinicio", text(*start, "dtinicio")},
                          {"dtfim", ""},
                          {"usuario", text(*start, "usuario")},
                          {"observacao", text(*start, "observacao")},
                          {"idencoste", number(*start, "idencoste")},
                          {"seqencoste", number(*start, "seqencoste")}});
    return textReply(200, "OK");
}

fake::ScriptedReply TallyStoppageService::endStoppage(const Call &call)
{
    const std::optional<Json> end = call.soleRecord();
    // One of the two dates is enough, because the same call corrects a start and ends a stoppage.
    if (!end || (text(*end, "dtinicio").empty() && text(*end, "dtfim").empty()))
        return badBody();
    const auto stoppage = std::find_if(stoppages_.begin(), stoppages_.end(),
                                       [id = number(*end, "id")](const Json &s) { return number(s, "id") == id; });
    // The end iterator is tested before the record is read. A stoppage that already has an end is
    // refused, so its dates can no longer be changed here.
    if (stoppage == stoppages_.end() || !text(*stoppage, "dtfim").empty())
        return textReply(400, "Paralisação não encontrada ou já encerrada");
    // Only the dates sent are written. If stoppage 5 is open and the body has just "dtinicio", its
    // start moves and it stays open for a later call to end; with both dates it is corrected and
    // closed at once.
    if (!text(*end, "dtinicio").empty())
        (*stoppage)["dtinicio"] = text(*end, "dtinicio");
    if (!text(*end, "dtfim").empty())
        (*stoppage)["dtfim"] = text(*end, "dtfim");
    return textReply(200, "OK");
}

fake::ScriptedReply TallyStoppageService::operationalReasons(const Call &call) const
{
    // A value other than "S" is answered in the same way as a missing parameter.
    if (call.query("_operacional") != "S")
        return missingParameter("_operacional");
    return jsonReply(200, Json(operationalReasons_));
}

fake::ScriptedReply TallyStoppageService::openOperationalStoppages(const Call &call) const
{
    if (call.query("_operacional") != "S")
        return missingParameter("_operacional");
    std::int64_t trip = 0;
    std::int64_t invoice = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idNfxml", invoice))
        return *refusal;
    Json list = Json::array();
    for (const Json &s : stoppages_) {
        // The stoppage must match both the trip and the invoice, have no end, and carry a reason
        // from the operational list. That last test keeps out stoppages whose reason belongs only
        // to reasons_.
        if (number(s, "idviagem") == trip && number(s, "idnfxml") == invoice && text(s, "dtfim").empty()
            && withId(operationalReasons_, number(s, "idmotivoparalisacao")))
            list.push_back(s);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyStoppageService::startSimultaneous(const Call &call)
{
    const std::optional<Json> start = call.soleRecord();
    if (!start || text(*start, "dtinicio").empty())
        return badBody();
    // The reason, the person and the vehicle are checked in turn, each with its own refusal, and
    // nothing is stored until all three are found. The pointers lead into lists other than
    // stoppages_, so appending below does not invalidate them.
    const Json *reason = withId(operationalReasons_, number(*start, "idmotivoparalisacao"));
    if (!reason)
        return textReply(400, "Motivo não encontrado");
    const Json *person = withId(responsibles_, number(*start, "idresponsavel"));
    if (!person)
        return textReply(400, "Responsável não encontrado");
    const Json *invoice = withId(invoices_, number(*start, "idnfxml"));
    // A known invoice is not enough: it must also be on the trip named in the body. Invoice 40 of
    // trip 7 is refused when the body says trip 8.
    if (!invoice || number(*invoice, "idviagem") != number(*start, "idviagem"))
        return textReply(400, "Veículo não encontrado na viagem");
    // The first ten keys are those startStoppage writes, with an empty note and zeros where no
    // berthing applies, so latestStoppage sends both kinds with these keys in common. "idnfxml" is
    // the field openOperationalStoppages matches on. Several of these may be open for one vehicle,
    // and that lookup lists them together.
    stoppages_.push_back({{"id", sandbox::nextId(stoppages_)},
                          {"idviagem", number(*start, "idviagem")},
                          {"idmotivoparalisacao", number(*reason, "id")},
                          {"descricaomotivoparalisacao", text(*reason, "descricao")},
                          {"dtinicio", text(*start, "dtinicio")},
                          {"dtfim", ""},
                          {"usuario", text(*start, "usuario")},
                          {"observacao", ""},
                          {"idencoste", 0},
                          {"seqencoste", 0},
                          {"responsavel", text(*person, "responsavel")},
                          {"placavagao", text(*invoice, "placavagao")},
                          {"placacavalo", text(*invoice, "placacavalo")},
                          {"dtenvioxml", text(*invoice, "dtenvioxml")},
                          {"idnfxml", number(*invoice, "id")}});
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
