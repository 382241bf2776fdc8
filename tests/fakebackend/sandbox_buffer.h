#pragma once

// The buffer-in of the automatic receiving in the sandbox: the positions of each block section (made from
// the seed's shapes: positions per side, tiers, sides), reads into them, refusals of blocked units unless
// forced, finalizing into a lot, resetting and clearing a side. Not thread-safe: the sandbox serialises
// calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dromik::sandbox {

class ReceivingService;

class BufferIn
{
public:
    explicit BufferIn(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply posicoes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply finalizado(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotes(const Call &call) const;
    fake::ScriptedReply coletar(const Call &call);
    fake::ScriptedReply liberar(const Call &call);
    fake::ScriptedReply resetar(const Call &call);
    fake::ScriptedReply limpar(const Call &call);
    // A reversal into a block: into the buffer position it names, or, naming none, into its lot as the plain
    // reversal does (sandbox_buffer_reversal.cpp).
    fake::ScriptedReply estornar(const Call &call, ReceivingService &receiving);

private:
    struct Posicao {
        std::int64_t bloco = 0;
        std::int64_t quadra = 0;
        std::int64_t tipo = 2;
        std::string nome;
        std::int64_t tier = 0;
        std::string lado;
        std::string codigobarra;
    };

    // Why a unit cannot go into this position (none found, its section finalized, taken, or the unit already in
    // the buffer); none when it can.
    [[nodiscard]] std::optional<fake::ScriptedReply> recusa(std::vector<Posicao>::const_iterator posicao,
                                                            const std::string &nome, const std::string &codigo) const;
    [[nodiscard]] std::int64_t ocupadas(std::int64_t bloco, std::int64_t quadra, const std::string &lado) const;

    std::vector<Posicao> posicoes_;
    std::vector<Json> lotes_;
    std::set<std::string> bloqueadas_;
    std::set<std::pair<std::int64_t, std::int64_t>> finalizadas_; // (block, section)
};

} // namespace dromik::sandbox
