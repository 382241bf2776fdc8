#include "sandbox_buffer.h"
#include "sandbox_receiving.h"

#include <algorithm>

// The reversal of the bridge-crane blocks: a unit back into a free buffer position of a section that is not
// finalized.

namespace dromik::sandbox {

fake::ScriptedReply BufferIn::estornar(const Call &call, ReceivingService &receiving)
{
    const std::optional<Json> corpo = call.object();
    if (!corpo)
        return badBody();
    const std::string nome = corpo->value("nomeposicao", "");
    if (nome.empty())
        return receiving.estornar(call);
    const std::int64_t bloco = corpo->value("idblocorecebimento", std::int64_t{0});
    const std::string codigo = corpo->value("codigobarraunit", "");
    const auto posicao = std::find_if(posicoes_.begin(), posicoes_.end(),
                                      [&](const Posicao &p) { return p.bloco == bloco && p.nome == nome; });
    if (auto refusal = recusa(posicao, nome, codigo))
        return *refusal;
    posicao->codigobarra = codigo;
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
