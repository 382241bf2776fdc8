#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <optional>

namespace dromik {

// A logging category as Q_DECLARE_LOGGING_CATEGORY declares it.
using CategoriaDeLog = const QLoggingCategory &(*)();

// How an action of a screen ended: carried out, not carried out (its conditions did not hold, or its answer
// came after a newer choice: the screen says nothing), or failed, with the server's text when it sent one.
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

    // The failure an exception stands for, logged in the screen's category: a failed request carries the
    // server's text, a failed lookup (FalhaDeCarga) textoFalhaAoCarregar(), anything else none (logged under its
    // type's name).
    [[nodiscard]] static ResultadoAcao falhaDe(const std::exception_ptr &erro, CategoriaDeLog categoria);
};

// What a failure without the server's text tells the clerk.
[[nodiscard]] QString textoFalhaGeral();

// What a lookup the screen depends on tells the clerk when it failed: "Falha ao carregar os dados.", as the kit's
// failure line (FalhaCarregar.qml) says it.
[[nodiscard]] QString textoFalhaAoCarregar();

} // namespace dromik
