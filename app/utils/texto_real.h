#pragma once

#include <QString>

namespace dromik {

// A real in its own shortest text form, as the wire writes it: 2.2, 3.0, 0.1, 1e+21.
[[nodiscard]] QString textoDoReal(double value);

} // namespace dromik
