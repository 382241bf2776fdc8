/*
 * Puts recorders in front of three Windows functions; each notes the call and then passes it to
 * the system's own function, so the host's windows behave as usual. The definitions at the end
 * lead the host's calls here. The records are shared by the whole program and grow until clear()
 * is called, so a test that counts calls has to clear them first.
 */
#include "system_calls.h"

#include <algorithm>

namespace system_calls {

std::vector<WindowAttribute> &windowAttributes()
{
    static std::vector<WindowAttribute> calls;
    return calls;
}

std::vector<DefaultProcessing> &defaultProcessing()
{
    static std::vector<DefaultProcessing> calls;
    return calls;
}

int &classRegistrations()
{
    static int calls = 0;
    return calls;
}

void clear()
{
    windowAttributes().clear();
    defaultProcessing().clear();
    classRegistrations() = 0;
}

bool defaultProcessingSaw(HWND window, UINT message)
{
    return std::any_of(defaultProcessing().begin(), defaultProcessing().end(),
                       [&](const DefaultProcessing &call) { return call.window == window && call.message == message; });
}

namespace {

// Looks the function up at run time, because a direct call by name would lead back to the recorder
// without end. The library is never unloaded, so the pointer stays valid.
template<typename Function> Function systemFunction(const wchar_t *library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(library), name)));
}

using SetAttribute = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);
using DefaultWindowProcedure = LRESULT(WINAPI *)(HWND, UINT, WPARAM, LPARAM);
using RegisterWindowClass = ATOM(WINAPI *)(const WNDCLASSW *);

HRESULT WINAPI recordWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    // The value is read as a BOOL, so other sizes are passed on unrecorded.
    if (size == sizeof(BOOL))
        windowAttributes().push_back({window, attribute, *static_cast<const BOOL *>(value)});
    static const auto system = systemFunction<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
    return system(window, attribute, value, size);
}

LRESULT WINAPI recordDefaultProcessing(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Recorded before the call, so WM_CLOSE precedes the WM_DESTROY that its default processing
    // causes.
    defaultProcessing().push_back({window, message});
    static const auto system = systemFunction<DefaultWindowProcedure>(L"user32.dll", "DefWindowProcW");
    return system(window, message, wparam, lparam);
}

ATOM WINAPI recordClassRegistration(const WNDCLASSW *windowClass)
{
    // Counts attempts, including those the system then refuses.
    ++classRegistrations();
    static const auto system = systemFunction<RegisterWindowClass>(L"user32.dll", "RegisterClassW");
    return system(windowClass);
}

} // namespace

} // namespace system_calls

// Defined here, these take the place of the system libraries' own at link time: the import slots through
// which the host's code calls user32, and the import thunk that its header gives DwmSetWindowAttribute.
extern "C" {
system_calls::DefaultWindowProcedure __imp_DefWindowProcW = system_calls::recordDefaultProcessing;
system_calls::RegisterWindowClass __imp_RegisterClassW = system_calls::recordClassRegistration;

HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    return system_calls::recordWindowAttribute(window, attribute, value, size);
}
}
