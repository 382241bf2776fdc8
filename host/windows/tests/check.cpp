/*
 * Keeps the list of registered tests, runs them in order of registration and turns the result into
 * the exit code. Failures go to one shared counter, which main compares before and after each
 * test.
 */
#include "check.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace check {

namespace {

struct Test {
    const char *name;
    void (*run)();
};

std::vector<Test> &tests()
{
    // Built on first use, because tests register themselves while static objects of other source
    // files are still being initialised.
    static std::vector<Test> all;
    return all;
}

std::string currentRow;
int failures = 0;

} // namespace

void registerTest(const char *name, void (*run)())
{
    tests().push_back({name, run});
}

void fail(const std::string &what, const char *file, int line)
{
    ++failures;
    std::printf("  FAIL %s:%d%s%s: %s\n", file, line, currentRow.empty() ? "" : " row ", currentRow.c_str(),
                what.c_str());
}

// Saves the enclosing row's name for the destructor to put back, so rows can be nested.
Row::Row(std::string name)
    : m_previous(std::exchange(currentRow, std::move(name)))
{ }

Row::~Row()
{
    currentRow = m_previous;
}

std::string printable(const std::wstring &text)
{
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out + '"';
}

} // namespace check

int main()
{
    int failedTests = 0;
    for (const check::Test &test : check::tests()) {
        const int before = check::failures;
        const ULONGLONG start = GetTickCount64();
        test.run();
        const bool passed = check::failures == before;
        // Counts a test once, however many of its checks failed.
        failedTests += passed ? 0 : 1;
        std::printf("%s %s (%llu ms)\n", passed ? "PASS" : "FAIL", test.name, GetTickCount64() - start);
    }
    std::printf("%zu tests, %d failed\n", check::tests().size(), failedTests);
    std::fflush(stdout);
    return failedTests == 0 ? 0 : 1;
}
