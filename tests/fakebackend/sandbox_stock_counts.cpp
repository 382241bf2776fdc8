/*
 * Serves the products and sections of a block from lists copied out of the seed, and judges
 * submitted counts without keeping them. The lookups filter those lists by id and send copies.
 * Both count calls go through check(), which differs between them only in what it expects of
 * "idquadra". No method changes the service after construction, so the same request gets the same
 * answer.
 */
#include "sandbox_stock_counts.h"

#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The keys of a count, every one always sent.
constexpr const char *countKeys[] = {
    "idbloco", "idquadra", "idproduto", "qtdsistematica", "qtdfisica", "desvio", "observacao", "usuario",
};

Json listOf(const Json &section, const char *key)
{
    // A missing key gives an empty list; a key holding something other than a list is refused.
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: inventario: \"") + key + "\" is not a list");
    return list;
}

// The entries whose `key` holds `value`, without the keys that only placed them.
Json where(const Json &list, const char *key, std::int64_t value, const char *drop = nullptr)
{
    Json found = Json::array();
    // Taken by value, so that erasing `drop` leaves the stored list whole for the next request.
    for (Json entry : list) {
        // An entry without the key is treated as holding 0.
        if (entry.value(key, std::int64_t(0)) != value)
            continue;
        if (drop)
            entry.erase(drop);
        found.push_back(std::move(entry));
    }
    return found;
}

} // namespace

StockCountService::StockCountService(const Seed &seed)
    : blockProducts_(listOf(seed.stockCounts, "produtosBloco"))
    , sections_(listOf(seed.stockCounts, "quadras"))
    , sectionProducts_(listOf(seed.stockCounts, "produtosQuadra"))
{
    const Json refused = seed.stockCounts.value("recusados", Json::object());
    if (!refused.is_object())
        throw std::runtime_error("sandbox seed: inventario: \"recusados\" is not a map of product ids to texts");
    // JSON object keys are text, so they are converted to numbers once here and check() can look
    // products up by id.
    for (const auto &[id, text] : refused.items())
        refused_[std::stoll(id)] = text.get<std::string>();
}

fake::ScriptedReply StockCountService::productsOfBlock(const Call &call) const
{
    std::int64_t block = 0;
    if (auto refusal = numberParameter(call, "idBloco", block))
        return *refusal;
    return jsonReply(200, where(blockProducts_, "idbloco", block));
}

fake::ScriptedReply StockCountService::sectionsOfBlock(const Call &call) const
{
    std::int64_t block = 0;
    if (auto refusal = numberParameter(call, "idBloco", block))
        return *refusal;
    return jsonReply(200, where(sections_, "idbloco", block));
}

fake::ScriptedReply StockCountService::productsOfSection(const Call &call) const
{
    std::int64_t block = 0;
    std::int64_t section = 0;
    if (auto refusal = numberParameter(call, "idBloco", block))
        return *refusal;
    // The section parameter must be sent even when no section is meant; 0 says so.
    if (auto refusal = numberParameter(call, "idQuadra", section))
        return *refusal;
    // Without a section, the block's own products.
    if (section == 0)
        return jsonReply(200, where(blockProducts_, "idbloco", block));
    // The inner call keeps "idquadra" because the outer one filters by it and then drops it from
    // the answer.
    return jsonReply(200, where(where(sectionProducts_, "idbloco", block), "idquadra", section, "idquadra"));
}

fake::ScriptedReply StockCountService::check(const Call &call, bool withSection) const
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    // Only presence is tested here, so a null value passes.
    for (const char *key : countKeys)
        if (!body->contains(key))
            return textReply(400, std::string("campo ") + key + " ausente");
    // One comparison covers both kinds of count: with a section the value has to be an integer,
    // without one it must not be, for example null. An integer section sent to count() is
    // therefore refused.
    if (withSection != body->at("idquadra").is_number_integer())
        return textReply(400, "campo idquadra inválido");
    const Json &product = body->at("idproduto");
    if (!product.is_number_integer() || product.get<std::int64_t>() == 0)
        return textReply(400, "Produto não informado");
    // Comes after the form checks, so a malformed count of a refused product gets the form error.
    if (const auto it = refused_.find(product.get<std::int64_t>()); it != refused_.end())
        return textReply(400, it->second);
    return textReply(200, "OK");
}

fake::ScriptedReply StockCountService::count(const Call &call) const
{
    return check(call, false);
}

fake::ScriptedReply StockCountService::countInSection(const Call &call) const
{
    return check(call, true);
}

} // namespace dromik::sandbox
