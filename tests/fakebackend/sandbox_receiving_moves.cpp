/*
 * Moves units between lots and blocks: one at a time, into a heap area without a lot, as a
 * reversal, or as a list. Each handler finds the unit, turns down a destination it cannot use and
 * only then calls move, which rewrites the unit's place. Since unitsInLot counts from the units, a
 * move frees room in the old lot and takes it in the new one without further bookkeeping.
 */
#include "sandbox_receiving.h"
#include "sandbox_token.h"

#include <chrono>

namespace dromik::sandbox {

fake::ScriptedReply ReceivingService::movimentar(const Call &call)
{
    const std::optional<std::string> code = call.query("codigoBarraUnit");
    if (!code)
        return missingParameter("codigoBarraUnit");
    std::int64_t lot = 0;
    if (const auto refusal = numberParameter(call, "idLoteDestino", lot))
        return *refusal;
    UnitState *found = unit(*code);
    if (!found)
        return textReply(400, "Unit não encontrada");
    // Tested before the room, because the unit already counts in that lot: in a full lot it would
    // otherwise be told that there is no room. A unit not received may hold a leftover lot of 0,
    // hence the first condition.
    if (!found->recebidaEm.empty() && found->idloterecebimento == lot)
        return textReply(400, "Unit já está neste lote");
    if (const auto refusal = lots_.refusal(lot, unitsInLot(lot), 1))
        return textReply(400, *refusal);
    // The lot is known once the check above has passed, so find gives a record here. The block
    // comes from the lot, not from the caller.
    move(*found, lots_.find(lot)->at("idbloco").get<std::int64_t>(), lot, call.query("usuario").value_or(""));
    return textReply(200, "OK");
}

fake::ScriptedReply ReceivingService::movimentarBrask(const Call &call)
{
    std::int64_t block = 0;
    if (const auto refusal = numberParameter(call, "idbloco", block))
        return *refusal;
    // The comparison is on the text itself, so only a plain "0" takes the heap-area path.
    const std::optional<std::string> lotText = call.query("idLoteDestino");
    // A heap area takes a unit without a lot; any other block only into one of its lots.
    if (lotText == "0" && heapAreas_.count(block)) {
        const std::optional<std::string> code = call.query("codigoBarraUnit");
        UnitState *found = code ? unit(*code) : nullptr;
        if (!found)
            return code ? textReply(400, "Unit não encontrada") : missingParameter("codigoBarraUnit");
        // Lot 0 stands for no lot, so no room is checked on this path.
        move(*found, block, 0, call.query("usuario").value_or(""));
        return textReply(200, "OK");
    }
    const std::optional<std::int64_t> lot = lotText ? decimalInteger(*lotText) : std::nullopt;
    // Only a known lot can be compared with the block. A missing, malformed or unknown one falls
    // through to movimentar, which words the refusal.
    const Json *destination = lot ? lots_.find(*lot) : nullptr;
    if (destination && destination->at("idbloco").get<std::int64_t>() != block)
        return textReply(400, "Lote não pertence ao bloco");
    return movimentar(call);
}

fake::ScriptedReply ReceivingService::estornar(const Call &call)
{
    const std::optional<Json> body = call.object();
    // value with a null default makes a missing id fail the integer test just like one of the
    // wrong type.
    if (!body || !body->contains("codigobarraunit") || !body->at("codigobarraunit").is_string()
        || !body->value("idblocorecebimento", Json()).is_number_integer()
        || !body->value("idloterecebimento", Json()).is_number_integer())
        return badBody();
    UnitState *found = unit(body->at("codigobarraunit").get<std::string>());
    if (!found)
        return textReply(400, "Unit não encontrada");
    // Goes by the status and not by the receipt time, since a seeded unit may carry this status
    // without a time; the lot test below therefore still looks at the time.
    if (found->status != "ARMAZENADA")
        return textReply(400, "Unit não está armazenada");
    const std::int64_t block = body->at("idblocorecebimento").get<std::int64_t>();
    const std::int64_t lot = body->at("idloterecebimento").get<std::int64_t>();
    const Json *destination = lots_.find(lot);
    if (destination && destination->at("idbloco").get<std::int64_t>() != block)
        return textReply(400, "Lote não pertence ao bloco");
    if (!found->recebidaEm.empty() && found->idloterecebimento == lot)
        return textReply(400, "Unit já está neste lote");
    if (const auto refusal = lots_.refusal(lot, unitsInLot(lot), 1))
        return textReply(400, *refusal);
    move(*found, block, lot, body->value("usuario", std::string()));
    return textReply(200, "OK");
}

fake::ScriptedReply ReceivingService::movimentarEmMassa(const Call &call)
{
    std::int64_t lot = 0;
    if (const auto refusal = numberParameter(call, "idLoteDestino", lot))
        return *refusal;
    const Json codes = Json::parse(call.request.body, nullptr, false);
    if (codes.is_discarded() || !codes.is_array())
        return badBody();
    Json results = Json::array();
    bool refused = false;
    // Room is counted anew for each unit, so earlier moves in the list matter: with room for 2 and
    // 3 units sent, two move and the third is refused. A code listed twice moves once, and its
    // second entry is refused as already in the lot.
    for (const Json &code : codes) {
        // A non-string entry is looked up by its JSON text, so the number 123 is sought as "123"
        // and reported under that name.
        const std::string codigo = code.is_string() ? code.get<std::string>() : code.dump();
        UnitState *found = unit(codigo);
        std::optional<std::string> refusal;
        if (!found)
            refusal = "Unit não encontrada";
        else if (!found->recebidaEm.empty() && found->idloterecebimento == lot)
            refusal = "Unit já está neste lote";
        else
            refusal = lots_.refusal(lot, unitsInLot(lot), 1);
        if (refusal) {
            refused = true;
            results.push_back({{"unit", codigo}, {"httpCode", 400}, {"response", *refusal}});
            continue;
        }
        move(*found, lots_.find(lot)->at("idbloco").get<std::int64_t>(), lot, call.query("usuario").value_or(""));
        results.push_back({{"unit", codigo}, {"httpCode", 200}, {"response", "OK"}});
    }
    // Like the real service: an error status as soon as one unit was refused, the per-unit list all the same.
    return jsonReply(refused ? 400 : 200, results);
}

// Makes no checks. Unlike receive, it takes the place from its arguments and keeps an earlier
// receipt time.
void ReceivingService::move(UnitState &unit, std::int64_t idbloco, std::int64_t idlote, const std::string &usuario)
{
    unit.status = "ARMAZENADA";
    unit.idblocorecebimento = idbloco;
    unit.idloterecebimento = idlote;
    // A unit not yet received is received by its first move; without a time it would not count in
    // the new lot.
    if (unit.recebidaEm.empty())
        unit.recebidaEm = isoTime(std::chrono::system_clock::now());
    // Replaced even by an empty name, so a move without a user clears the earlier one.
    unit.usuario = usuario;
}

} // namespace dromik::sandbox
