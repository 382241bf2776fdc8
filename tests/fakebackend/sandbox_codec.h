#pragma once

// Byte-level helpers of the sandbox: base64 both ways, gzip, and the form decoding of query strings.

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

// One gzip stream (RFC 1952) of the bytes.
[[nodiscard]] std::string gzip(std::string_view bytes);

// "a=b%26c&d=+e" gives {a, b&c} and {d, " e"}: "+" is a blank, "%XX" a byte; a bad escape stays as it is.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query);
[[nodiscard]] std::optional<std::string> queryValue(std::string_view query, std::string_view key);

} // namespace dromik::sandbox
