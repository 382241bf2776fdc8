#pragma once

// Records of loading interruptions, and the failure their endpoints raise.

#include "falha_api.h"
#include "utils/logging.h"

namespace dromik {

// Raised by the loading-interruption endpoints; their screens catch it and show its message.
class FalhaApiInterrupcao : public FalhaApi
{
public:
    explicit FalhaApiInterrupcao(std::optional<QString> mensagem = std::nullopt)
        : FalhaApi("FalhaApiInterrupcao", std::move(mensagem))
    { }

    // Where the failed requests of the family are logged.
    static constexpr QMessageLogger::CategoryFunction categoriaLog = &lcInterrupcaoEmbarque;

    [[nodiscard]] static FalhaApiInterrupcao deResposta(const std::optional<Json> &body)
    {
        return FalhaApiInterrupcao(mensagemDeResposta(body));
    }
};

} // namespace dromik
