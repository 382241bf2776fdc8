/*
 * Keeps the positions of a yard buffer in one flat list built from the seed, and fills, empties
 * and closes them on request. An empty codigobarra marks a free position, and the methods that
 * collect, count and clear units all rest on that field. coletar() stores a unit's code, liberar()
 * closes a section of a block once its sides A and B hold equal numbers of units, and resetar()
 * opens it again. While a section is in finalizadas_, coletar() and limpar() refuse to touch it.
 */
#include "sandbox_buffer.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

// A missing or unreadable parameter becomes 0, so the call goes on with block or section 0 instead
// of being refused.
std::int64_t inteiro(const Call &call, std::string_view chave)
{
    return decimalInteger(call.query(chave).value_or("")).value_or(0);
}

// 2 becomes "02" and 12 stays "12". The names built with it are what the seed's occupied positions
// and coletar() must match.
std::string doisDigitos(std::int64_t n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

BufferIn::BufferIn(const Seed &seed)
{
    const Json buffer = seed.planejamento.value("buffer", Json::object());
    // Each shape: a section of a block, `posicoes` positions a side, `tiers` tiers, its sides.
    for (const Json &forma : buffer.value("quadras", Json::array())) {
        const std::int64_t bloco = forma.at("idbloco").get<std::int64_t>();
        const std::int64_t quadra = forma.at("quadra").get<std::int64_t>();
        for (const Json &lado : forma.at("lados")) {
            // Positions and tiers count from 1: two sides of 3 positions with 2 tiers give 12
            // entries.
            for (std::int64_t p = 1; p <= forma.at("posicoes").get<std::int64_t>(); ++p) {
                for (std::int64_t t = 1; t <= forma.at("tiers").get<std::int64_t>(); ++t) {
                    // "1A02-3": section 1, side A, position 2, tier 3.
                    const std::string nome
                        = std::to_string(quadra) + lado.get<std::string>() + doisDigitos(p) + "-" + std::to_string(t);
                    // The last field is the unit's code, empty at first, so the position starts
                    // free.
                    posicoes_.push_back(Posicao{bloco, quadra, forma.value("idTipoPosicao", std::int64_t{2}), nome, t,
                                                lado.get<std::string>(), ""});
                }
            }
        }
    }
    // This must run after the positions are built, because it finds them by name. A name that
    // matches none is passed over.
    for (const Json &ocupada : buffer.value("ocupadas", Json::array())) {
        for (Posicao &p : posicoes_) {
            if (p.nome == ocupada.at("nomeposicao").get<std::string>())
                p.codigobarra = ocupada.at("codigobarra").get<std::string>();
        }
    }
    for (const Json &lote : buffer.value("lotes", Json::array()))
        lotes_.push_back(lote);
    for (const Json &codigo : buffer.value("bloqueadas", Json::array()))
        bloqueadas_.insert(codigo.get<std::string>());
}

// Counts units, not places along the side: 2 positions with both of their 2 tiers filled count as
// 4.
std::int64_t BufferIn::ocupadas(std::int64_t bloco, std::int64_t quadra, const std::string &lado) const
{
    return std::count_if(posicoes_.begin(), posicoes_.end(), [&](const Posicao &p) {
        return p.bloco == bloco && p.quadra == quadra && p.lado == lado && !p.codigobarra.empty();
    });
}

std::optional<fake::ScriptedReply> BufferIn::recusa(std::vector<Posicao>::const_iterator posicao,
                                                    const std::string &nome, const std::string &codigo) const
{
    // This test must come first, as the ones after it read through the iterator.
    if (posicao == posicoes_.end())
        return textReply(400, "Posição " + nome + " não encontrada");
    if (finalizadas_.count({posicao->bloco, posicao->quadra}))
        return textReply(400, "Buffer da quadra já finalizado");
    if (!posicao->codigobarra.empty())
        return textReply(400, "Posição " + nome + " já ocupada");
    // The search covers all blocks, so a unit held in one cannot be collected into another. An
    // empty code is refused here as well, since it equals that of the free position just tested.
    if (std::any_of(posicoes_.begin(), posicoes_.end(), [&](const Posicao &p) { return p.codigobarra == codigo; }))
        return textReply(400, "Unit " + codigo + " já está no buffer");
    return std::nullopt;
}

fake::ScriptedReply BufferIn::posicoes(const Call &call) const
{
    const std::int64_t bloco = inteiro(call, "bloco");
    Json lista = Json::array();
    for (const Posicao &p : posicoes_) {
        if (p.bloco != bloco)
            continue;
        // idunit is "1" for any occupied position, so it tells occupied from free and not which
        // unit is there. idquadra joins block and section into one number: block 3, section 2
        // gives 302.
        lista.push_back(Json{{"posicao",
                              {{"nomeposicao", p.nome},
                               {"idunit", p.codigobarra.empty() ? "0" : "1"}, // the service sends ids as text
                               {"codigobarra", p.codigobarra},
                               {"naooperavelponte", 0},
                               {"bloco", p.bloco},
                               {"quadra", p.quadra},
                               {"idquadra", p.bloco * 100 + p.quadra},
                               {"lastro", ""},
                               {"tier", p.tier},
                               {"lado", p.lado}}},
                             {"idTipoPosicao", p.tipo}});
    }
    return jsonReply(200, lista);
}

fake::ScriptedReply BufferIn::finalizado(const Call &call) const
{
    // The pair of block and section is the key liberar() inserts; a section that does not exist
    // reads as not finalised.
    const bool sim = finalizadas_.count({inteiro(call, "idBloco"), inteiro(call, "sequenciaQuadra")}) > 0;
    return textReply(200, sim ? "FINALIZADO" : "NAO FINALIZADO");
}

fake::ScriptedReply BufferIn::lotes(const Call &call) const
{
    const std::int64_t bloco = inteiro(call, "idBloco");
    Json lista = Json::array();
    for (const Json &lote : lotes_) {
        // A lot without "idbloco" counts as block 0, which is also what a call without the
        // parameter asks for.
        if (lote.value("idbloco", std::int64_t{0}) == bloco)
            lista.push_back(lote);
    }
    return jsonReply(200, lista);
}

fake::ScriptedReply BufferIn::coletar(const Call &call)
{
    const std::optional<Json> corpo = call.object();
    if (!corpo)
        return badBody();
    // A field left out becomes empty text; no position has an empty name, so recusa() then answers
    // that it was not found.
    const std::string nome = corpo->value("posicao", "");
    const std::string codigo = corpo->value("codigobarra", "");
    const auto posicao
        = std::find_if(posicoes_.begin(), posicoes_.end(), [&](const Posicao &p) { return p.nome == nome; });
    if (auto refusal = recusa(posicao, nome, codigo))
        return *refusal;
    // This comes after recusa(), so "force" overrides the block on the unit and none of the other
    // refusals. The text ends in a question: the same call with "force" true is then accepted.
    if (bloqueadas_.count(codigo) && !corpo->value("force", false))
        return textReply(400, "Unit " + codigo + " bloqueada: avaria registrada na descarga. Receber mesmo assim?");
    posicao->codigobarra = codigo;
    return textReply(200, "OK");
}

fake::ScriptedReply BufferIn::liberar(const Call &call)
{
    const std::int64_t bloco = inteiro(call, "idBloco");
    const std::int64_t quadra = inteiro(call, "sequenciaQuadra");
    const std::int64_t a = ocupadas(bloco, quadra, "A");
    // The test for less than 1 stops an empty section, where 0 on both sides would count as equal.
    // 4 and 3 are refused; 4 and 4 close the section.
    if (a < 1 || a != ocupadas(bloco, quadra, "B"))
        return textReply(400, "Os lados da quadra não têm a mesma quantidade de units");
    finalizadas_.insert({bloco, quadra});
    return textReply(200, "Buffer liberado");
}

fake::ScriptedReply BufferIn::resetar(const Call &call)
{
    // Erasing a section that was not closed does nothing and still answers 200. The units stay in
    // their positions; limpar() is what removes them.
    finalizadas_.erase({inteiro(call, "idBloco"), inteiro(call, "sequenciaQuadra")});
    return textReply(200, "Buffer resetado");
}

fake::ScriptedReply BufferIn::limpar(const Call &call)
{
    const std::optional<Json> corpo = call.object();
    if (!corpo)
        return badBody();
    const std::int64_t bloco = corpo->value("idBloco", std::int64_t{0});
    const std::int64_t quadra = corpo->value("sequenciaQuadra", std::int64_t{0});
    // A closed section has to be reset first, so the units liberar() counted stay as they were.
    if (finalizadas_.count({bloco, quadra}))
        return textReply(400, "Buffer da quadra já finalizado");
    // The sides named in the body are cleared and the others keep their units. Without "lados"
    // nothing is cleared, and the reply is still 200.
    for (const Json &lado : corpo->value("lados", Json::array())) {
        for (Posicao &p : posicoes_) {
            if (p.bloco == bloco && p.quadra == quadra && p.lado == lado.get<std::string>())
                p.codigobarra.clear();
        }
    }
    return textReply(200, "buffer limpado");
}

} // namespace dromik::sandbox
