#pragma once

// One call as a route of the sandbox sees it, and the kinds of answer the back-end services give: a JSON
// document, a bare text, an error code, and their refusals of a call that lacks a parameter or a body.

#include "fake_backend.h"
#include "sandbox_codec.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dromik::sandbox {

struct Call {
    const fake::RecordedRequest &request;
    std::optional<std::int64_t> id; // the number in place of the route's "{id}"

    // A parameter of the query, form-decoded; nullopt when the query lacks it.
    [[nodiscard]] std::optional<std::string> query(std::string_view key) const
    {
        return queryValue(request.query(), key);
    }

    // The body when it is a JSON object.
    [[nodiscard]] std::optional<Json> object() const
    {
        Json json = Json::parse(request.body, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            return std::nullopt;
        return json;
    }

    // The record of a body that is an array of one object (as the tally's writes send it).
    [[nodiscard]] std::optional<Json> soleRecord() const
    {
        Json json = Json::parse(request.body, nullptr, false);
        if (json.is_discarded() || !json.is_array() || json.size() != 1 || !json.at(0).is_object())
            return std::nullopt;
        return json.at(0);
    }
};

[[nodiscard]] inline fake::ScriptedReply jsonReply(int status, const Json &document)
{
    return {status, "application/json; charset=utf-8", document.dump(), {}, false};
}

[[nodiscard]] inline fake::ScriptedReply textReply(int status, std::string text)
{
    return {status, "text/plain; charset=utf-8", std::move(text), {}, false};
}

// The login service refuses with a JSON string such as "blocked-user".
[[nodiscard]] inline fake::ScriptedReply codeReply(int status, const std::string &code)
{
    return jsonReply(status, Json(code));
}

[[nodiscard]] inline fake::ScriptedReply missingParameter(std::string_view name)
{
    return textReply(400, "Parâmetro " + std::string(name) + " obrigatório");
}

// A whole-number parameter of the query into `value`; the refusal when the call lacks it or gives no number.
[[nodiscard]] inline std::optional<fake::ScriptedReply> numberParameter(const Call &call, std::string_view name,
                                                                        std::int64_t &value)
{
    const std::optional<std::string> text = call.query(name);
    if (!text)
        return missingParameter(name);
    const std::optional<std::int64_t> number = decimalInteger(*text);
    if (!number)
        return textReply(400, "Parâmetro " + std::string(name) + " inválido");
    value = *number;
    return std::nullopt;
}

[[nodiscard]] inline fake::ScriptedReply badBody()
{
    return textReply(400, "corpo inválido");
}

} // namespace dromik::sandbox
