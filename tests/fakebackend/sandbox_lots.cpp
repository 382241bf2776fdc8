#include "sandbox_lots.h"

#include "sandbox_wire.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

constexpr Kind I = Kind::Integer;
constexpr Kind T = Kind::Text;
constexpr Kind L = Kind::List;

constexpr Key loteKeys[] = {
    {"id", I},
    {"descricao", T},
    {"idtipooperacao", I},
    {"descricaotipooperacao", T},
    {"idstatusoperacao", I},
    {"descricaostatusoperacao", T},
    {"identificacao", T},
    {"idbloco", I},
    {"nomebloco", T},
    {"idmodal", I},
    {"nomemodal", T},
    {"idviagem", I},
    {"numviagem", T},
    {"idembarque", I},
    {"numeroviagem", T},
    {"idproduto", I},
    {"codigoproduto", T},
    {"descricaoproduto", T},
    {"lotetier", L},
    {"lotecarga", L},
    {"qtdunits", I},
    {"qtdposicoes", I},
    {"generico", I},
};

constexpr Key lotetierKeys[] = {
    {"id", I},
    {"idlote", I},
    {"idtier", I},
    {"sequenciatier", I},
    {"nometier", T},
    {"idquadrainicial", I},
    {"seqquadrainicial", I},
    {"nomequadrainicial", T},
    {"idquadrafinal", I},
    {"seqquadrafinal", I},
    {"nomequadrafinal", T},
};

std::int64_t number(const Json &lot, const char *key)
{
    return lot.value(key, std::int64_t{0});
}

} // namespace

Lots::Lots(const Seed &seed)
    : lots_(seed.lots)
    , blocks_(seed.blocks)
    , products_(seed.products)
{ }

const Json *Lots::find(std::int64_t id) const
{
    const auto it = std::find_if(lots_.begin(), lots_.end(),
                                 [&](const Json &candidate) { return number(candidate, "id") == id; });
    return it == lots_.end() ? nullptr : &*it;
}

Json Lots::lote(const Json &lot, std::int64_t received) const
{
    Json facts = lot;
    const std::int64_t id = number(lot, "id");
    facts["nomebloco"] = blocks_.at(number(lot, "idbloco"));
    // A generic lot names no product, so its product texts stay empty.
    if (const auto product = products_.find(number(lot, "idproduto")); product != products_.end()) {
        facts["codigoproduto"] = product->second.value("codigo", "");
        facts["descricaoproduto"] = product->second.value("descricao", "");
    }
    Json tiers = Json::array();
    for (Json tier : lot.value("lotetier", Json::array())) {
        tier["idlote"] = id;
        tiers.push_back(pick(tier, lotetierKeys));
    }
    facts["lotetier"] = std::move(tiers);
    facts["qtdunits"] = number(lot, "qtdunits") + received;
    return pick(facts, loteKeys);
}

std::optional<std::string> Lots::refusal(std::int64_t id, std::int64_t received, std::int64_t incoming) const
{
    const Json *lot = find(id);
    if (!lot)
        return "Lote não encontrado";
    const std::int64_t free = number(*lot, "qtdposicoes") - number(*lot, "qtdunits") - received;
    if (free <= 0)
        return "Lote cheio";
    if (incoming > free)
        return "Lote com apenas " + std::to_string(free) + (free == 1 ? " posição livre" : " posições livres");
    return std::nullopt;
}

} // namespace dromik::sandbox
