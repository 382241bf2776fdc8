/*
 * Answers the damage catalogues straight from the seed's section and checks incoming reports. The
 * constructor checks the shape of the lists once, so the catalogue calls can pass them on
 * unexamined. A report is judged by its keys and its unit code and then dropped: nothing of it is
 * stored, and sending it twice gives the same answer.
 */
#include "sandbox_damage.h"

#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The keys of a damage report, every one always sent.
constexpr const char *reportKeys[] = {
    "idblocorecebimento",
    "idsubblocorecebimento",
    "codigobarraunit",
    "idtipomotivoavaria",
    "idresponsavelavaria",
    "idnaoconformidadeunit",
    "mudarPosicao",
    "usuario",
    "dtavaria",
    "idtipooperacao",
    "idviagem",
    "idembarque",
    "idtiponivelavaria",
    "observacao",
};

} // namespace

DamageService::DamageService(const Seed &seed)
    : section_(seed.damage)
{
    // A missing list is accepted here; list() then answers an empty one.
    for (const char *key : {"tiposAvaria", "naoConformidades", "responsaveis", "niveis", "tiposOperacao", "viagens"})
        if (section_.contains(key) && !section_.at(key).is_array())
            throw std::runtime_error(std::string("sandbox seed: damage: \"") + key + "\" is not a list");
    const Json refused = section_.value("recusadas", Json::object());
    if (!refused.is_object())
        throw std::runtime_error("sandbox seed: damage: \"recusadas\" is not a map of codes to texts");
    // Copied into a map so that report() can look up the refusal by unit code.
    for (const auto &[code, text] : refused.items())
        refused_[code] = text.get<std::string>();
}

// The fallback makes a catalogue absent from the seed an empty array with status 200, not an
// error.
Json DamageService::list(const char *key) const
{
    return section_.value(key, Json::array());
}

fake::ScriptedReply DamageService::damageTypes(const Call &) const
{
    return jsonReply(200, list("tiposAvaria"));
}

fake::ScriptedReply DamageService::nonConformities(const Call &) const
{
    return jsonReply(200, list("naoConformidades"));
}

fake::ScriptedReply DamageService::parties(const Call &) const
{
    return jsonReply(200, list("responsaveis"));
}

fake::ScriptedReply DamageService::levels(const Call &) const
{
    return jsonReply(200, list("niveis"));
}

fake::ScriptedReply DamageService::operationTypes(const Call &) const
{
    return jsonReply(200, list("tiposOperacao"));
}

fake::ScriptedReply DamageService::trips(const Call &) const
{
    return jsonReply(200, list("viagens"));
}

// Checks in a fixed order: the body, the presence of the keys, the unit code, then the seed's
// refusals.
fake::ScriptedReply DamageService::report(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    // Tests presence, not content, so a null value passes. The first key missing in the order of
    // reportKeys is the one named.
    for (const char *key : reportKeys)
        if (!body->contains(key))
            return textReply(400, std::string("campo ") + key + " ausente");
    // The loop above has made sure that the key exists, so at() cannot throw.
    const Json &code = body->at("codigobarraunit");
    if (!code.is_string() || code.get<std::string>().empty())
        return textReply(400, "Unit não informada");
    if (const auto it = refused_.find(code.get<std::string>()); it != refused_.end())
        return textReply(400, it->second);
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
