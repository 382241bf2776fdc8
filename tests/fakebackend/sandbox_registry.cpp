/*
 * Answers the two GET lookups of storage lots, the whole list and one by id, and returns nullopt
 * for other paths or methods. Each lot goes through `lote`, which asks the receiving routes for
 * the lot's units at call time, so replies follow receiving without being stored here.
 */
#include "sandbox_registry.h"

#include "sandbox_codec.h"
#include "sandbox_reply.h"

namespace dromik::sandbox {

RegistryRoutes::RegistryRoutes(const Lots &lots, const ReceivingRoutes &receiving)
    : lots_(lots)
    , receiving_(receiving)
{ }

std::optional<fake::ScriptedReply> RegistryRoutes::answer(const fake::RecordedRequest &request,
                                                          std::string_view path) const
{
    if (request.method != "GET")
        return std::nullopt;
    if (path == "/api/Lote/GetTodos") {
        Json list = Json::array();
        for (const Json &lot : lots_.seeded())
            list.push_back(lote(lot));
        return jsonReply(200, list);
    }
    if (path == "/api/Lote/GetById") {
        const std::optional<std::string> text = queryValue(request.query(), "idLote");
        if (!text)
            return missingParameter("idLote");
        const std::optional<std::int64_t> id = decimalInteger(*text);
        if (!id)
            return textReply(400, "Parâmetro idLote inválido");
        const Json *lot = lots_.find(*id);
        // An unknown id is not an error: it gets status 200 with an empty list, and a known one a
        // list of one.
        return jsonReply(200, lot ? Json::array({lote(*lot)}) : Json::array());
    }
    return std::nullopt;
}

Json RegistryRoutes::lote(const Json &lot) const
{
    return lots_.lote(lot, receiving_.unitsInLot(lot.at("id").get<std::int64_t>()));
}

} // namespace dromik::sandbox
