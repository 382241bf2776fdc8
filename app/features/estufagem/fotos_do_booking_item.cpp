#include "fotos_do_booking_item.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

namespace dromik::fotos_booking_item {

namespace {

using Chaves = std::initializer_list<std::string_view>;

// Read in this order; the fourth letter of the first two spellings of photos 4 to 6 is a capital O, of the
// next two a zero.
const std::array<Chaves, quantidade> chaves{{
    {"portafechadaB64"},
    {"containerfechadoB64"},
    {"meiacargainicialB64"},
    {"fotO4B64", "fotO4", "fot04B64", "fot04", "foto4B64", "foto4"},
    {"fotO5B64", "fotO5", "fot05B64", "fot05", "foto5B64", "foto5"},
    {"fotO6B64", "fotO6", "fot06B64", "fot06", "foto6B64", "foto6"},
}};

// The first of the keys (letter case counts) holding a non-empty text.
std::optional<QString> primeiroTexto(const Json &registro, Chaves chavesDaFoto)
{
    for (const std::string_view chave : chavesDaFoto) {
        const auto valor = registro.find(chave);
        if (valor == registro.end() || !valor->is_string())
            continue;
        const std::string &texto = valor->get_ref<const std::string &>();
        if (!texto.empty())
            return QString::fromStdString(texto);
    }
    return std::nullopt;
}

} // namespace

std::optional<Json> registroDaResposta(const Json &resposta)
{
    if (resposta.is_object())
        return resposta;
    if (resposta.is_array() && !resposta.empty())
        return resposta.front();
    return std::nullopt;
}

Textos textosDoRegistro(const Json &registro)
{
    Textos textos;
    if (!registro.is_object())
        return textos;
    for (size_t i = 0; i < chaves.size(); ++i)
        textos[i] = primeiroTexto(registro, chaves[i]);
    return textos;
}

} // namespace dromik::fotos_booking_item
