#pragma once

#include "record/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace dromik {

// A failed request of an endpoint family that raises instead of answering a neutral value. It carries the
// server's message when the server sent a non-blank text, and nothing otherwise.
class FalhaApi : public std::exception
{
public:
    [[nodiscard]] const std::optional<QString> &mensagem() const { return m_mensagem; }

    // "<Name>(<message>)", the message left out when absent.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

    // The message a failed reply's body gives: the body itself when it is text whose trimmed form is not
    // empty (kept untrimmed); nothing for no reply, a JSON object, array or number, or blank text.
    [[nodiscard]] static std::optional<QString> mensagemDeResposta(const std::optional<Json> &body);

protected:
    FalhaApi(const char *nome, std::optional<QString> mensagem);

private:
    const char *m_nome;
    std::optional<QString> m_mensagem;
    std::string m_what;
};

} // namespace dromik
