#pragma once

// The base addresses of the tests, all taken from the shipped environment file: each service keeps the path
// prefix the file gives it (so a test sees which base a call used), only the origin changes.

#include "environment/env_info.h"

#include <QByteArray>
#include <QString>

namespace dromik::testing {

// The shipped environment file as it is.
[[nodiscard]] QByteArray arquivoEnvEntregue();
// The shipped environment file with every base address moved to `origem` ("http://127.0.0.1:<port>").
[[nodiscard]] QByteArray envEm(const QString &origem);
// The eleven base addresses of that file.
[[nodiscard]] Urls enderecosDe(const QString &origem);

} // namespace dromik::testing
