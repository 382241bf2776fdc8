#pragma once

// The kinds of answer the back-end services give: a JSON document, a bare text, an error code; and their
// refusal of a call that lacks a query parameter.

#include "fake_backend.h"
#include "sandbox_seed.h"

#include <string>
#include <string_view>
#include <utility>

namespace dromik::sandbox {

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

} // namespace dromik::sandbox
