#pragma once

// The process's own command line, for the application library.

#include <string>
#include <vector>

// The arguments after the program name, in UTF-8; one that cannot be converted is empty in its place.
// Empty when the command line cannot be split.
[[nodiscard]] std::vector<std::string> CommandLineArgumentsUtf8();

// UTF-8 of a zero-terminated UTF-16 text; empty for null, empty or invalid input (a lone surrogate).
[[nodiscard]] std::string ToUtf8(const wchar_t *text);
