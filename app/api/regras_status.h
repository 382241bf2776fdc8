#pragma once

// The few endpoint methods that look at the HTTP status themselves.

#include "http_client.h"

#include <QString>

#include <optional>

namespace dromik::regra {

// Status 200 means "OK" whatever the reply says; another success gives the method's ordinary result.
[[nodiscard]] inline QString okEm200(const RespostaHttp &r, const QString &ordinario)
{
    return r.status == 200 ? QStringLiteral("OK") : ordinario;
}

// Status 200 is true; any other status, success or not, is false.
[[nodiscard]] inline bool verdadeiroEm200(const RespostaHttp &r)
{
    return r.sucesso() && r.status == 200;
}

// Status 204: no content, the method's empty or absent result without reading the reply.
[[nodiscard]] inline bool semConteudo(const RespostaHttp &r)
{
    return r.status == 204;
}

// A 412 answer is handed over as a result, like a success; every other failure gives nothing.
[[nodiscard]] inline std::optional<RespostaHttp> respostaOu412(const RespostaHttp &r)
{
    if (r.sucesso() || r.status == 412)
        return r;
    return std::nullopt;
}

} // namespace dromik::regra
