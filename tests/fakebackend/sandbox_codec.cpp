/*
 * Converts between raw bytes and the text forms that requests carry. A query string is split into
 * pairs first and each half is form-decoded afterwards, and queryValue() searches the pairs so
 * made. Bad input is answered with nullopt by the base64 and number readers, whereas a bad percent
 * escape is kept as plain text.
 */
#include "sandbox_codec.h"

#include <charconv>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

constexpr std::string_view standardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Has "-" and "_" where the standard alphabet has "+" and "/"; formDecoded() would turn a "+" into
// a blank.
constexpr std::string_view urlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The -1 for a character that is no hex digit is what formDecoded() tests before it combines two
// digits.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string formDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. An escape cut short at the end, such as
        // "%4", fails the length test and is copied character by character.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string base64Encode(std::string_view bytes, Base64 alphabet)
{
    const std::string_view digits = alphabet == Base64::Standard ? standardAlphabet : urlAlphabet;
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts to unsigned char keep a byte above 127 from being sign-extended over its
        // neighbours' bits.
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8
            | static_cast<unsigned char>(bytes[i + 2]);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += digits[n >> 6 & 63];
        out += digits[n & 63];
    }
    const size_t rest = bytes.size() - i;
    // One byte left gives two digits, two bytes give three: "M" (77) becomes "TQ==" in the
    // standard alphabet and "TQ" in the URL one.
    if (rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        if (rest == 2)
            out += digits[n >> 6 & 63];
        if (alphabet == Base64::Standard)
            out.append(rest == 1 ? "==" : "=");
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    size_t padding = 0;
    while (padding < 2 && !text.empty() && text.back() == '=') {
        text.remove_suffix(1);
        ++padding;
    }
    // A single digit over a multiple of four holds six bits, too few for a byte. Padding, when
    // given, must fill up the last group of four.
    if (text.size() % 4 == 1 || (padding > 0 && (text.size() + padding) % 4 != 0))
        return std::nullopt;
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const size_t value = standardAlphabet.find(c);
        if (value == std::string_view::npos)
            return std::nullopt;
        // At most 12 bits are pending here, so the mask drops bits already written out.
        buffer = (buffer << 6 | static_cast<unsigned>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(buffer >> bits & 0xFF);
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The pair is cut off before any decoding, so an escaped "&" or "=" stays part of its name
        // or value. Empty pairs, as in "a=1&&b=2", are skipped.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty())
            continue;
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            pairs.emplace_back(formDecoded(pair), std::string());
        else
            pairs.emplace_back(formDecoded(pair.substr(0, eq)), formDecoded(pair.substr(eq + 1)));
    }
    return pairs;
}

std::optional<std::string> queryValue(std::string_view query, std::string_view key)
{
    // The first pair of a repeated key wins. A key without "=" is found with an empty value, which
    // differs from the nullopt of an absent key.
    for (auto &[name, value] : parseQuery(query)) {
        if (name == key)
            return std::move(value);
    }
    return std::nullopt;
}

std::optional<std::int64_t> decimalInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // end has to be compared as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace dromik::sandbox
