#pragma once

#include <QString>

#include <optional>

namespace dromik {

struct LoginCompletoV3;

// "pt", "en" or "es" from any spelling of a language ("PT-BR", " en_US ", "Español"), or nothing.
[[nodiscard]] std::optional<QString> normalizarIdioma(const std::optional<QString> &value);

// The session's language when it names one, else the system's, else Portuguese.
[[nodiscard]] QString resolverIdiomaDromik(const std::optional<QString> &idiomaSessao,
                                           const std::optional<QString> &idiomaSistema);

// The language of a user who has just logged in: the session's, else that of the first of the user's
// systems with this application's id, else Portuguese.
[[nodiscard]] QString idiomaDoLogin(const LoginCompletoV3 &dados, qint64 idSistema);

} // namespace dromik
