#include "leitura_resposta.h"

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

} // namespace dromik::resposta
