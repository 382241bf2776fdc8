// The lookups of lot receiving and the wire records they answer with.
#include "sandbox_receiving.h"

#include <algorithm>
#include <cctype>

namespace dromik::sandbox {

namespace {

// The order matters to placaValida, which returns the first plate that is filled in; the plate
// search accepts a match on any of them.
constexpr const char *plateKeys[] = {"placavagao", "placacavalo", "placacarretA1", "placacarretA2"};

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char may hold for accented letters.
std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return out;
}

// The back end matches plates with SQL LIKE, where "%" stands for any run of characters; letter case is ignored.
bool like(std::string_view pattern, std::string_view text)
{
    // The pattern is cut at each "%": the first piece must open the text, middle pieces are found
    // in order, and the last must close it. For "AB%12" on "ABC3412", "AB" matches at 0 and moves
    // `at` to 2, then "12" closes the text, so it matches.
    const std::string p = upper(pattern);
    const std::string t = upper(text);
    size_t at = 0;
    size_t start = 0;
    bool anchored = true;
    while (true) {
        const size_t wildcard = p.find('%', start);
        // For the last piece wildcard is npos, and substr cuts the oversized length down to the
        // end of the pattern.
        const std::string_view piece = std::string_view(p).substr(start, wildcard - start);
        if (wildcard == std::string::npos) {
            // Still anchored means that the pattern had no "%", so the whole text must be equal:
            // "ABC" does not match "ABC1".
            if (anchored)
                return t.substr(at) == piece;
            // The size test stops the last piece from reusing characters already matched: "AB%BC"
            // on "ABC" needs 2 + 2 characters and has 3, so it fails. After a trailing "%" the
            // piece is empty and matches whatever is left.
            return t.size() >= at + piece.size() && t.compare(t.size() - piece.size(), piece.size(), piece) == 0;
        }
        // Taking the leftmost find is enough, since it leaves the most text for the pieces that
        // follow.
        const size_t found
            = anchored ? (t.compare(at, piece.size(), piece) == 0 ? at : std::string::npos) : t.find(piece, at);
        if (found == std::string::npos)
            return false;
        at = found + piece.size();
        start = wildcard + 1;
        anchored = false;
    }
}

std::string placaValida(const Json &invoice)
{
    for (const char *key : plateKeys) {
        if (std::string plate = invoice.value(key, ""); !plate.empty())
            return plate;
    }
    return {};
}

} // namespace

// A null invoice gives status 200 with an empty array, so the lookups that end here report "not
// found" as an empty list and not as an error.
fake::ScriptedReply ReceivingService::invoiceList(const SeedInvoice *invoice) const
{
    Json list = Json::array();
    if (invoice)
        list.push_back(nfxml(*invoice));
    return jsonReply(200, list);
}

fake::ScriptedReply ReceivingService::invoiceById(const Call &call) const
{
    return invoiceList(invoice(call.id.value_or(0)));
}

fake::ScriptedReply ReceivingService::invoicesByPlate(const Call &call) const
{
    return byPlate(call, PlateSearch::All);
}

fake::ScriptedReply ReceivingService::invoicesInOperationByPlate(const Call &call) const
{
    return byPlate(call, PlateSearch::InOperation);
}

fake::ScriptedReply ReceivingService::railInvoicesInOperationByPlate(const Call &call) const
{
    return byPlate(call, PlateSearch::RailInOperation);
}

fake::ScriptedReply ReceivingService::byPlate(const Call &call, PlateSearch search) const
{
    const std::optional<std::string> pattern = call.query("_placa");
    if (!pattern)
        return missingParameter("_placa");
    Json list = Json::array();
    for (const SeedInvoice &candidate : invoices_) {
        // The filters run on the record as it stands now, so an invoice leaves the in-operation
        // searches as soon as its last unit is received.
        Json record = nfxml(candidate);
        if (search != PlateSearch::All && record.value("notafinalizada", "") == "1")
            continue;
        if (search == PlateSearch::RailInOperation && record.value("placavagao", "").empty())
            continue;
        const bool matches = std::any_of(std::begin(plateKeys), std::end(plateKeys), [&](const char *key) {
            const std::string plate = record.value(key, "");
            // Unused plate fields are skipped; otherwise the pattern "%" would match them and list
            // invoices that have no plate at all.
            return !plate.empty() && like(*pattern, plate);
        });
        if (matches)
            list.push_back(std::move(record));
    }
    return jsonReply(200, list);
}

fake::ScriptedReply ReceivingService::invoiceOfUnit(const Call &call) const
{
    const std::optional<std::string> code = call.query("codigobarra");
    if (!code)
        return missingParameter("codigobarra");
    const UnitState *found = unit(*code);
    return invoiceList(found ? invoice(found->seed.idnfxml) : nullptr);
}

fake::ScriptedReply ReceivingService::invoiceWithUnits(const Call &call) const
{
    const std::optional<std::string> danfe = call.query("danfe");
    if (!danfe)
        return missingParameter("danfe");
    for (const SeedInvoice &candidate : invoices_) {
        if (candidate.nfxml.value("danfe", "") != *danfe)
            continue;
        // This lookup leaves the invoice's status out and adds its own fields.
        Json record = nfxml(candidate);
        record.erase("statusnota");
        // The invoice's own fields for this lookup replace any of the same name, so the erase and
        // the merge must come after nfxml has filled the record.
        record.update(candidate.comUnits);
        // Copied after the merge, so both counts agree even if the merged fields carry a
        // quantidadeunit.
        record["quantidadE_UNITS_ASSOCIADAS"] = record.at("quantidadeunit");
        return jsonReply(200, record);
    }
    return textReply(404, "Nota não encontrada");
}

fake::ScriptedReply ReceivingService::unitsOfInvoice(const Call &call) const
{
    const std::optional<std::string> id = call.query("idNFXML");
    const std::optional<std::int64_t> number = id ? decimalInteger(*id) : std::nullopt;
    if (!number)
        return missingParameter("idNFXML");
    Json list = Json::array();
    for (const UnitState &candidate : units_) {
        if (candidate.seed.idnfxml == *number)
            list.push_back(unitsNf(candidate));
    }
    return jsonReply(200, list);
}

fake::ScriptedReply ReceivingService::unitLookup(const Call &call) const
{
    const std::optional<std::string> code = call.query("codigobarra");
    if (!code)
        return missingParameter("codigobarra");
    const UnitState *found = unit(*code);
    // An unknown code gives an empty array with 200, whereas unitProduct answers 404 for it.
    return jsonReply(200, found ? Json::array({consultaUnit(*found)}) : Json::array());
}

fake::ScriptedReply ReceivingService::unitProduct(const Call &call) const
{
    const std::optional<std::string> code = call.query("codigobarra");
    if (!code)
        return missingParameter("codigobarra");
    const UnitState *found = unit(*code);
    if (!found)
        return textReply(404, "Unit não encontrada");
    const Json &product = products_.at(found->seed.idproduto);
    Json reply;
    reply["idproduto"] = found->seed.idproduto;
    reply["descricao"] = product.value("descricao", "");
    reply["sigla"] = product.value("sigla", "");
    return jsonReply(200, reply);
}

// Counts are taken from the units at each call and written to a copy, so the seeded invoice stays
// as it was and no write handler has to update it.
Json ReceivingService::nfxml(const SeedInvoice &invoice) const
{
    std::int64_t total = 0;
    std::int64_t received = 0;
    for (const UnitState &candidate : units_) {
        if (candidate.seed.idnfxml == invoice.id) {
            ++total;
            received += candidate.recebidaEm.empty() ? 0 : 1;
        }
    }
    Json record = invoice.nfxml;
    record["quantidadeunit"] = total;
    record["quantidadeunitrecebida"] = received;
    // Without the total > 0 test an invoice with no units would be finished at 0 of 0; such an
    // invoice finishes only through stored_.
    const bool finished = (total > 0 && received == total) || stored_.count(invoice.id) > 0;
    record["notafinalizada"] = finished ? "1" : "0";
    // While not finished, the seeded status shows; if a receipt is undone and the counts no longer
    // match, it shows again, unless the invoice was stored whole.
    if (finished)
        record["statusnota"] = "FINALIZADA";
    withTripTimes(record);
    return record;
}

// Lays the current state over the seeded record. For a unit not received, the time and user go out
// as empty strings.
Json ReceivingService::unitsNf(const UnitState &unit) const
{
    Json record = unit.seed.record;
    record["status"] = unit.status;
    record["dtupd"] = unit.recebidaEm;
    record["userupd"] = unit.usuario;
    return record;
}

// A view the server joins from the unit, its invoice, product and blocks, and where it was received.
Json ReceivingService::consultaUnit(const UnitState &unit) const
{
    // The seed must link each unit to an existing invoice and product; both are used here without
    // a fallback, unlike the block names.
    const Json &owner = invoice(unit.seed.idnfxml)->nfxml;
    // A block the seed does not name still gets a label: id 7 becomes "Bloco 7".
    const auto blockName = [&](std::int64_t id) {
        const auto block = blocks_.find(id);
        return block != blocks_.end() ? block->second : "Bloco " + std::to_string(id);
    };
    Json record;
    record["unit"] = unit.seed.codigobarra;
    record["material"] = products_.at(unit.seed.idproduto).value("descricao", "");
    record["blocodescarga"] = blockName(unit.seed.idblocodescarga);
    record["status"] = unit.status;
    record["nf"] = owner.value("numserie", "");
    record["viagem"] = std::to_string(owner.value("idviagem", std::int64_t{0}));
    record["veiculo"] = placaValida(owner);
    record["recebimento"] = unit.recebidaEm;
    // A unit received without a lot, in a heap area for instance, reads "Lote 0" after its block
    // name.
    record["posicao"] = unit.recebidaEm.empty()
        ? std::string()
        : blockName(unit.idblocorecebimento) + " - Lote " + std::to_string(unit.idloterecebimento);
    // From here on the values are the same for every unit.
    record["bloqueada"] = "N";
    record["navio"] = "";
    record["porao"] = 0;
    record["tier"] = 0;
    record["sequencia"] = 0;
    record["remessa"] = "";
    record["embarque"] = "";
    record["tiponaoconformidade"] = "";
    return record;
}

} // namespace dromik::sandbox
