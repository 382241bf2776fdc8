#pragma once

// Some system calls of the code under test, as the test program saw them: the program defines their
// import slots itself (system_calls.cpp), records each call and passes it on to the system.

#include <windows.h>

#include <vector>

namespace system_calls {

struct WindowAttribute {
    HWND window;
    DWORD attribute;
    BOOL value;
};

struct DefaultProcessing {
    HWND window;
    UINT message;
};

// DwmSetWindowAttribute calls with a BOOL value.
std::vector<WindowAttribute> &windowAttributes();
// DefWindowProcW calls.
std::vector<DefaultProcessing> &defaultProcessing();
// RegisterClassW calls.
int &classRegistrations();

void clear();
[[nodiscard]] bool defaultProcessingSaw(HWND window, UINT message);

} // namespace system_calls
