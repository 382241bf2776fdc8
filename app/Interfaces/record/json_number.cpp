#include "json_number.h"

#include <cmath>
#include <functional>

namespace dromik {

bool truncateToInteger(double real, qint64 &out)
{
    // 2^63 is exactly representable; every double in [-2^63, 2^63) truncates to a valid qint64.
    constexpr double limit = 9223372036854775808.0;
    if (!(real >= -limit && real < limit)) // also false for NaN
        return false;
    out = qint64(std::trunc(real));
    return true;
}

size_t integerHash(qint64 integer)
{
    return std::hash<qint64>{}(integer);
}

size_t realHash(double real)
{
    qint64 integral = 0;
    if (std::trunc(real) == real && truncateToInteger(real, integral))
        return integerHash(integral); // also maps -0.0 onto 0
    return std::hash<double>{}(real);
}

bool operator==(const JsonNumber &a, const JsonNumber &b)
{
    if (!a.m_isReal && !b.m_isReal)
        return a.m_integer == b.m_integer;
    if (a.m_isReal && b.m_isReal)
        return a.m_real == b.m_real;
    // Mixed: equal only when the real is integral and names exactly that integer.
    const qint64 integer = a.m_isReal ? b.m_integer : a.m_integer;
    const double real = a.m_isReal ? a.m_real : b.m_real;
    qint64 truncated = 0;
    return std::trunc(real) == real && truncateToInteger(real, truncated) && truncated == integer;
}

size_t JsonNumber::hash() const
{
    return m_isReal ? realHash(m_real) : integerHash(m_integer);
}

} // namespace dromik
