/*
 * Holds two ready-made answers for nothing found or sent, each built once on first use.
 */
#include "despacho_resultados.h"

namespace dromik {

const ProximaLingada &ProximaLingada::nenhuma()
{
    static const ProximaLingada valor;
    return valor;
}

const ResultadoDespacho &ResultadoDespacho::nadaEnviado()
{
    static const ResultadoDespacho valor{.ignorado = true};
    return valor;
}

} // namespace dromik
