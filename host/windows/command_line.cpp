/*
 * Turns the process's UTF-16 command line into UTF-8 strings; an argument that cannot be converted
 * keeps its place as an empty string.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> CommandLineArgumentsUtf8()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> utf8;
    // The first one is the program's name.
    for (int i = 1; i < count; ++i)
        utf8.push_back(ToUtf8(arguments[i]));
    // The array and its strings are one block, freed once the copies are made.
    LocalFree(arguments);
    return utf8;
}

std::string ToUtf8(const wchar_t *text)
{
    if (!text)
        return {};
    // WC_ERR_INVALID_CHARS makes invalid UTF-16 fail instead of turning into replacement characters.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr) - 1;
    // The count included the terminator: "ação" gives 7 - 1 = 6, empty text 0, a failure -1.
    if (length <= 0)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                                              utf8.data(), length, nullptr, nullptr);
    if (converted == 0)
        return {};
    return utf8;
}
