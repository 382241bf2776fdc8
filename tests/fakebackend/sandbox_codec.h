#pragma once

// Byte-level helpers of the sandbox: base64 both ways, gzip, the form decoding of query strings and the reading
// of numbers in paths and queries.

#include "gzip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dromik::sandbox {

enum class Base64 { Standard, UrlUnpadded };

[[nodiscard]] std::string base64Encode(std::string_view bytes, Base64 alphabet = Base64::Standard);
// Standard alphabet, padding optional; nullopt for anything else.
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

using fake::gzip;

// "a=b%26c&d=+e" gives {a, b&c} and {d, " e"}: "+" is a blank, "%XX" a byte; a bad escape stays as it is.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query);
[[nodiscard]] std::optional<std::string> queryValue(std::string_view query, std::string_view key);

// "42" or "-7"; nullopt for "", " 42", "4x", "+4" or a value beyond 64 bits.
[[nodiscard]] std::optional<std::int64_t> decimalInteger(std::string_view text);

} // namespace dromik::sandbox
