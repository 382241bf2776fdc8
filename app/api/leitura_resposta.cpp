/*
 * Turns a decoded reply into text. texto is strict and raises RespostaInvalida for another kind,
 * while formaTexto and textoJson give some text for whatever came. The motivo that takes a body
 * tries the most telling texts first and falls back on formaTexto; the one that takes a text
 * parses it when it looks like an object and then follows the same path.
 */
#include "leitura_resposta.h"

#include "Interfaces/record/record_error.h"
#include "Interfaces/record/wire.h"

#include <QStringList>

#include <optional>

namespace dromik::resposta {

const char *tipoDe(const Corpo &corpo)
{
    if (!corpo)
        return "no body";
    switch (corpo->type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::null:
        return "null";
    default:
        return "a number";
    }
}

QString texto(const Corpo &corpo)
{
    if (!corpo || !corpo->is_string())
        throw RespostaInvalida(std::string("expected a text, got ") + tipoDe(corpo));
    return wire::toQString(corpo->get_ref<const std::string &>());
}

QString formaTexto(const Corpo &corpo)
{
    if (!corpo)
        return QStringLiteral("null");
    QString out;
    wire::appendReadable(out, *corpo);
    return out;
}

QString textoJson(const Corpo &corpo)
{
    if (corpo && corpo->is_string())
        return wire::toQString(corpo->get_ref<const std::string &>());
    return corpo ? wire::dumpText(*corpo) : QStringLiteral("null");
}

namespace {

void textosEm(const Json &valor, QStringList &textos)
{
    if (valor.is_string()) {
        // Only texts that are not blank are kept, and an object gives its values, not its keys:
        // {"a": ["x", " "], "b": "y"} yields "x" and "y".
        if (const QString texto = wire::toQString(valor.get_ref<const std::string &>()).trimmed(); !texto.isEmpty())
            textos << texto;
    } else if (valor.is_array() || valor.is_object()) {
        for (const Json &item : valor)
            textosEm(item, textos);
    }
}

} // namespace

QString motivo(const Corpo &corpo)
{
    if (!corpo || corpo->is_null())
        return {};
    if (corpo->is_string())
        return wire::toQString(corpo->get_ref<const std::string &>());
    if (!corpo->is_object())
        return formaTexto(corpo);
    for (const char *chave : {"mensagem", "message", "title", "detail", "error", "erro"}) {
        // An empty text does not end the search: {"message": "", "title": "Locked"} gives
        // "Locked".
        const auto achado = corpo->find(chave);
        if (achado != corpo->end() && achado->is_string() && !achado->get_ref<const std::string &>().empty())
            return wire::toQString(achado->get_ref<const std::string &>());
    }
    if (const auto erros = corpo->find("errors"); erros != corpo->end()) {
        QStringList textos;
        textosEm(*erros, textos);
        if (!textos.isEmpty())
            return textos.join(QStringLiteral("; "));
    }
    return formaTexto(corpo);
}

QString motivo(const QString &texto)
{
    // The trimmed copy serves the test and the parse only; a text that is no object goes back with
    // its blanks.
    const QString limpo = texto.trimmed();
    if (!limpo.startsWith(u'{'))
        return texto;
    // Declared outside the try so that the handler covers the parse alone.
    std::optional<Json> lido;
    try {
        lido = wire::parse(limpo);
    } catch (const RecordError &) {
        return texto; // braces of a plain text
    }
    return motivo(Corpo(std::move(*lido)));
}

} // namespace dromik::resposta
