#pragma once

#include <QString>

#include <exception>

namespace dromik {

// The type of an error as the code writes it ("dromik::RecordError"), for the console.
[[nodiscard]] QString nomeDoTipo(const std::exception &erro);

} // namespace dromik
