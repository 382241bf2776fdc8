/*
 * Gives QML the same route names that C++ gets from getLocalizedRouteName.
 */
#include "route_names.h"

#include "rota.h"

namespace dromik {

QString RouteNames::name(const QString &code)
{
    return getLocalizedRouteName(code);
}

} // namespace dromik

#include "moc_route_names.cpp"
