#pragma once

#include <string>
#include <string_view>

namespace dromik::fake {

// One gzip stream (RFC 1952) of the bytes.
[[nodiscard]] std::string gzip(std::string_view bytes);

} // namespace dromik::fake
