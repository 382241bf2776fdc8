#pragma once

// Records of truck dispatch, and the failure its endpoints raise.

#include "falha_api.h"
#include "utils/logging.h"

namespace dromik {

// Raised by the dispatch endpoints; the dispatch screens catch it and show its message.
class FalhaApiDespacho : public FalhaApi
{
public:
    explicit FalhaApiDespacho(std::optional<QString> mensagem = std::nullopt)
        : FalhaApi("FalhaApiDespacho", std::move(mensagem))
    { }

    // Where the failed requests of the family are logged.
    static constexpr QMessageLogger::CategoryFunction categoriaLog = &lcDespacho;

    [[nodiscard]] static FalhaApiDespacho deResposta(const std::optional<Json> &body)
    {
        return FalhaApiDespacho(mensagemDeResposta(body));
    }
};

} // namespace dromik
