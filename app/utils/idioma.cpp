/*
 * Reduces free-form language names to a two-letter code and settles on the first usable one, from
 * the session, then the system, then a fixed default. A name that does not normalise counts as
 * absent, so the search moves on to the next source.
 */
#include "idioma.h"

#include "class/login_completo_v3.h"

using namespace Qt::StringLiterals;

namespace dromik {

std::optional<QString> normalizarIdioma(const std::optional<QString> &value)
{
    const QString text = value.value_or(QString()).trimmed().toLower();
    if (text.size() < 2)
        return std::nullopt;
    // Only the first two letters decide: "English" gives "en", but "Spanish" gives "sp" and is
    // refused.
    const QString code = text.left(2);
    if (code == u"pt" || code == u"en" || code == u"es")
        return code;
    return std::nullopt;
}

QString resolverIdiomaDromik(const std::optional<QString> &idiomaSessao, const std::optional<QString> &idiomaSistema)
{
    if (auto code = normalizarIdioma(idiomaSessao))
        return *code;
    if (auto code = normalizarIdioma(idiomaSistema))
        return *code;
    return u"pt"_s;
}

QString idiomaDoLogin(const LoginCompletoV3 &dados, qint64 idSistema)
{
    std::optional<QString> idiomaSistema;
    for (const Sistema &sistema : dados.usuario.sistemas) {
        if (sistema.idsistema == idSistema) {
            idiomaSistema = sistema.idiomasistema;
            break; // only the first entry of the system counts
        }
    }
    return resolverIdiomaDromik(dados.usuario.sessao.idioma, idiomaSistema);
}

} // namespace dromik
