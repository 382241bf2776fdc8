#pragma once

// The small test harness of the Windows host's test programs, which run without Qt: TEST registers a
// test, CHECK and CHECK_EQ record failures with the file, line and the current row of a table of cases,
// and main runs every test and fails when one failed.

#include <windows.h>

#include <sstream>
#include <string>

namespace check {

void registerTest(const char *name, void (*run)());
void fail(const std::string &what, const char *file, int line);

// Names the row of a table that the checks in its scope belong to.
class Row
{
public:
    explicit Row(std::string name);
    ~Row();
    Row(const Row &) = delete;
    Row &operator=(const Row &) = delete;

private:
    std::string m_previous;
};

std::string printable(const std::wstring &text);
inline std::string printable(const std::string &text)
{
    return '"' + text + '"';
}
inline std::string printable(const char *text)
{
    return printable(std::string(text));
}
inline std::string printable(const RECT &r)
{
    std::ostringstream out;
    out << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')';
    return out.str();
}
template<typename T> std::string printable(const T &value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

inline bool equal(const RECT &a, const RECT &b)
{
    return EqualRect(&a, &b) != 0;
}
template<typename A, typename B> bool equal(const A &a, const B &b)
{
    return a == b;
}

template<typename A, typename B>
bool checkEqual(const A &actual, const B &expected, const char *actualText, const char *file, int line)
{
    if (equal(actual, expected))
        return true;
    fail(std::string(actualText) + " is " + printable(actual) + ", expected " + printable(expected), file, line);
    return false;
}

} // namespace check

#define TEST(name)                                                                                                     \
    static void name();                                                                                                \
    static const bool name##Registered = (check::registerTest(#name, name), true);                                     \
    static void name()

#define CHECK(condition) ((condition) ? true : (check::fail(#condition, __FILE__, __LINE__), false))
#define CHECK_EQ(actual, expected) check::checkEqual((actual), (expected), #actual, __FILE__, __LINE__)
