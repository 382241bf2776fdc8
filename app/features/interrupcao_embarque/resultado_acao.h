#pragma once

#include <QString>

#include <optional>

namespace dromik {

// How an action of the interruption screen ended: carried out, not carried out (its conditions did not hold,
// or its answer came after a newer choice: the screen says nothing), or failed, with the server's text when
// it sent one.
struct ResultadoAcao {
    bool sucesso = false;
    bool ignorada = false;
    std::optional<QString> mensagem;

    [[nodiscard]] static ResultadoAcao feita() { return {.sucesso = true}; }
    [[nodiscard]] static ResultadoAcao ignorado() { return {.ignorada = true}; }
    [[nodiscard]] static ResultadoAcao falha(std::optional<QString> mensagem)
    {
        return {.mensagem = std::move(mensagem)};
    }
};

} // namespace dromik
