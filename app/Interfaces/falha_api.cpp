/*
 * Builds the failure's printable text once, at construction, and extracts a usable message from
 * the body of a failed reply.
 */
#include "falha_api.h"

#include "record/json.h"

namespace dromik {

// The initializers rely on the declaration order of the members: toString() reads m_nome and
// m_mensagem, so m_what must stay declared after both. Storing the bytes lets the noexcept what()
// return a pointer without building anything.
FalhaApi::FalhaApi(const char *nome, std::optional<QString> mensagem)
    : m_nome(nome)
    , m_mensagem(std::move(mensagem))
    , m_what(wire::toUtf8(toString()))
{ }

QString FalhaApi::toString() const
{
    return QLatin1StringView(m_nome) + u'(' + m_mensagem.value_or(QString()) + u')';
}

std::optional<QString> FalhaApi::mensagemDeResposta(const std::optional<Json> &body)
{
    // get_ref below throws on a value of another type, so the string check has to come first.
    if (!body || !body->is_string())
        return std::nullopt;
    QString text = wire::toQString(body->get_ref<const std::string &>());
    // Trimming only decides whether the text is blank: "   " gives nothing, while " Erro " is
    // returned with its spaces.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace dromik
