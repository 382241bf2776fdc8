#pragma once

#include <QtGlobal>

#include <cstddef>

namespace dromik {

// A JSON number kept in the form it was read in: a 64-bit integer or a real. Equality is by value, so an
// integer 2 equals a real 2.0, and the two hash alike.
class JsonNumber
{
public:
    constexpr JsonNumber() = default;
    constexpr JsonNumber(qint64 integer) // NOLINT(google-explicit-constructor): a number is a number
        : m_integer(integer)
    { }
    constexpr JsonNumber(double real) // NOLINT(google-explicit-constructor)
        : m_real(real)
        , m_isReal(true)
    { }

    [[nodiscard]] constexpr bool isReal() const { return m_isReal; }
    [[nodiscard]] constexpr qint64 integer() const { return m_integer; } // meaningful when !isReal()
    [[nodiscard]] constexpr double real() const { return m_real; } // meaningful when isReal()
    [[nodiscard]] double toReal() const { return m_isReal ? m_real : double(m_integer); }

    friend bool operator==(const JsonNumber &a, const JsonNumber &b);
    [[nodiscard]] size_t hash() const;

private:
    qint64 m_integer = 0;
    double m_real = 0.0;
    bool m_isReal = false;
};

// The integer a real truncates to, when it lies within the 64-bit range; false otherwise (also for NaN).
[[nodiscard]] bool truncateToInteger(double real, qint64 &out);

// Hash of a real such that an integral real hashes like the equal integer, and -0.0 like 0.0.
[[nodiscard]] size_t realHash(double real);
[[nodiscard]] size_t integerHash(qint64 integer);

} // namespace dromik
