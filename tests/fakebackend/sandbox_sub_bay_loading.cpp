/*
 * Keeps the cargo line and shipment that each occupied sub-bay feeds, and loads a sequence by bay.
 * The constructor flattens the seed's bay tree into bays_ and subBays_, then reads the
 * occupations, which may name only sub-bays found there. loadByBay checks where the sub-bays lie,
 * then who occupies them, then has the SequenceLoadingService load, and overwrites occupancy_ only
 * after that, so a refusal at any step leaves the occupations unchanged.
 */
#include "sandbox_sub_bay_loading.h"

#include "sandbox_fields.h"

#include <stdexcept>
#include <vector>

namespace dromik::sandbox {

namespace { } // namespace

// The sequences object has to outlive this service.
SubBayLoadingService::SubBayLoadingService(const Seed &seed, SequenceLoadingService &sequences)
    : sequences_(sequences)
{
    for (const Json &bay : seed.bays) {
        bays_[number(bay, "id")] = text(bay, "nome");
        addSubBays(number(bay, "id"), bay);
    }
    for (const Json &entry : seed.subBayLoading.value("ocupacoes", Json::array())) {
        const std::int64_t id = number(entry, "idsubbloco");
        // This check needs the bay loop above to have run, and it keeps the at() below from
        // throwing.
        if (!subBays_.count(id))
            throw std::runtime_error("invalid seed: sub-bay loading: unknown sub-bay " + std::to_string(id));
        occupancy_[id] = {subBays_.at(id).idBloco, number(entry, "idcarga"), text(entry, "remessa")};
    }
}

// Walks the tree depth first and passes the top bay's id down unchanged. If bay 1 holds sub-bay 11
// and that holds 111, both 11 and 111 are stored with idBloco 1. A node without "subbays" ends the
// descent.
void SubBayLoadingService::addSubBays(std::int64_t idBloco, const Json &parent)
{
    for (const Json &child : parent.value("subbays", Json::array())) {
        subBays_[number(child, "id")] = {idBloco, text(child, "nome")};
        addSubBays(idBloco, child);
    }
}

std::string SubBayLoadingService::nome(std::int64_t id) const
{
    const auto it = subBays_.find(id);
    return it != subBays_.end() ? it->second.nome : std::string();
}

// Only occupied sub-bays are listed, in id order; a bay with none, or an unknown one, gets an
// empty list.
fake::ScriptedReply SubBayLoadingService::occupancy(const Call &call) const
{
    std::int64_t idBloco = 0;
    if (auto refusal = numberParameter(call, "idBloco", idBloco))
        return *refusal;
    Json list = Json::array();
    for (const auto &[id, ocupacao] : occupancy_)
        if (ocupacao.idbloco == idBloco)
            list.push_back({{"idsubbloco", id}, {"idcarga", ocupacao.idcarga}, {"remessa", ocupacao.remessa}});
    return jsonReply(200, list);
}

fake::ScriptedReply SubBayLoadingService::loadByBay(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    std::vector<std::pair<std::int64_t, std::int64_t>> pares{{number(*body, "idbloco"), number(*body, "idsubbloco")}};
    // The key's presence alone makes this a two-pair request, and the second pair then has to pass
    // the same checks as the first.
    if (body->contains("idbloco2"))
        pares.emplace_back(number(*body, "idbloco2"), number(*body, "idsubbloco2"));
    for (const auto &[idBloco, idSubBloco] : pares) {
        const auto lugar = subBays_.find(idSubBloco);
        // The bay must be the top one, at whatever depth the sub-bay lies: in the tree of bay 1
        // above, 111 is accepted with bay 1 and refused with 11.
        if (lugar == subBays_.end() || lugar->second.idBloco != idBloco)
            return textReply(400, "Subvão " + std::to_string(idSubBloco) + " não pertence ao vão");
    }

    // The sub-bays must be free or feed the sequence's own cargo line.
    const std::int64_t iditem = number(*body, "iditemembarque");
    for (const auto &[idBloco, idSubBloco] : pares) {
        const auto ocupada = occupancy_.find(idSubBloco);
        if (ocupada != occupancy_.end() && sequences_.cargoOfItem(iditem) != ocupada->second.idcarga)
            return jsonReply(409,
                             Json{{"codigo", "SUBVAO_OCUPADO"},
                                  {"remessa", ocupada->second.remessa},
                                  {"mensagem", "Subvão ocupado por outra remessa"},
                                  {"idSubBloco", idSubBloco},
                                  {"subVao", nome(idSubBloco)}});
    }
    SequenceLoadingService::YardLoad load;
    // This is the last step that can refuse. The load it hands back gives the cargo line, shipment
    // and quantity used below.
    if (const std::optional<std::string> refusal = sequences_.loadFromYard(iditem, text(*body, "usuario"), load))
        return jsonReply(400, Json{{"codigo", "SEM_UNIT_SUBSTITUTA"}, {"mensagem", *refusal}});
    for (const auto &[idBloco, idSubBloco] : pares)
        occupancy_[idSubBloco] = {idBloco, load.idcarga, load.remessa};
    if (pares.size() == 1)
        return textReply(200, "OK");
    // Two sub-bays: the first gives the larger half.
    Json subvaos = Json::array();
    // Integer division rounds the second half down: 7 gives 7 - 3 = 4 and then 3, while 6 gives 3
    // and 3.
    const std::int64_t primeiro = load.quantidade - load.quantidade / 2;
    for (std::size_t i = 0; i < pares.size(); ++i) {
        const auto &[idBloco, idSubBloco] = pares[i];
        subvaos.push_back({{"idBloco", idBloco},
                           {"vao", bays_[idBloco]},
                           {"idSubBloco", idSubBloco},
                           {"subVao", nome(idSubBloco)},
                           {"quantidade", i == 0 ? primeiro : load.quantidade - primeiro}});
    }
    return jsonReply(200, Json{{"codigo", "OK"}, {"subvaos", subvaos}});
}

} // namespace dromik::sandbox
