/*
 * Unpacks the session record from a login token: the middle part is decoded to JSON, its first
 * member decompressed, and the result parsed as the record.
 */
#include "token_sessao.h"

#include "Interfaces/record/json.h"
#include "utils/logging.h"
#include "utils/string_utils.h"

#include <QStringList>

namespace dromik {

std::optional<LoginCompletoV3> lerSessaoDoToken(const QString &token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    QString payload = parts[1];
    // decodeBase64 takes only the standard alphabet, so the URL one is mapped back first: "a-b_"
    // becomes "a+b/".
    payload.replace(u'-', u'+').replace(u'_', u'/');
    const std::optional<QByteArray> json = decodeBase64(payload);
    if (!json)
        return std::nullopt;
    // decompressString reports failure by throwing; the handler below turns that into an empty
    // result like the earlier checks.
    try {
        const Json object = wire::parse(*json); // also refuses text that is not UTF-8
        // An empty object has no first member, so begin() below could not be read.
        if (!object.is_object() || object.empty())
            return std::nullopt;
        const Json &first = object.begin().value();
        if (!first.is_string())
            return std::nullopt;
        const QString session = StringUtils::decompressString(wire::toQString(first.get_ref<const std::string &>()));
        return LoginCompletoV3::fromJson(wire::toUtf8(session));
    } catch (const std::exception &error) {
        // Never the token itself: it is a credential.
        qCWarning(lcLogin) << "the session in the token could not be read:" << error.what();
        return std::nullopt;
    }
}

} // namespace dromik
