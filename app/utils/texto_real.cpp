/*
 * Delegates to the JSON writer, so both give the same text.
 */
#include "texto_real.h"

#include "Interfaces/record/json.h"

namespace dromik {

QString textoDoReal(double value)
{
    return wire::dumpText(Json(value));
}

} // namespace dromik
