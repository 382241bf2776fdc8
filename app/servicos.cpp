/*
 * Keeps the process's one set of services, which publicar replaces whole, in a function-local
 * static.
 */
#include "servicos.h"

namespace dromik {

namespace {

Servicos &processo()
{
    static Servicos servicos;
    return servicos;
}

} // namespace

const Servicos &Servicos::doProcesso()
{
    return processo();
}

void Servicos::publicar(Servicos servicos)
{
    processo() = std::move(servicos);
}

} // namespace dromik
