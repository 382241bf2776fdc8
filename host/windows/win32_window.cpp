/*
 * Makes a top-level window, scaled to its monitor's DPI, that hosts one content child and keeps it
 * filling the client area. OpenWindow passes the object to CreateWindowExW; WindowProcedure stores
 * it in the window's user data at WM_NCCREATE, and later messages go from there to
 * HandleWindowMessage. Derived classes join in through AfterCreate, whose result OpenWindow
 * returns, and BeforeDestroy. Teardown is reached from OpenWindow, the destructor and WM_DESTROY,
 * so it must bear being run more than once. The window class is shared: it is registered at the
 * first opening and dropped when the last object goes.
 */
#include "win32_window.h"

#include "engine_embedding.h"
#include "resources/resource.h"

#include <dwmapi.h>

namespace {

constexpr const wchar_t *windowClassName = L"ENGINE_RUNNER_WIN32_WINDOW";

// Older SDK headers lack it.
constexpr DWORD useImmersiveDarkMode = 20;

// Win32Window objects that exist; the class stays registered while there is one.
int32_t liveWindowCount = 0;

struct WindowClassState {
    bool registered = false;
};

WindowClassState &windowClassState()
{
    static WindowClassState state;
    return state;
}

void registerWindowClassOnce()
{
    WindowClassState &state = windowClassState();
    if (state.registered)
        return;
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    RegisterClassW(&windowClass);
    // Set whatever the registration returned: a failed one is not tried again.
    state.registered = true;
}

// Windows refuses to unregister a class that still has windows, so the last one must be destroyed
// first. Clearing the flag lets the next OpenWindow register the class again.
void unregisterWindowClass()
{
    UnregisterClassW(windowClassName, nullptr);
    windowClassState().registered = false;
}

// The caption and frame follow the monitor's DPI where this Windows version can do that; it is looked up
// because older versions lack it.
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI *)(HWND);
    const auto function = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (function)
        function(window);
    FreeLibrary(user32);
}

// The cast drops the fraction toward zero: 10 at a scale of 1.25 is 12.5 and becomes 12.
int scaled(int32_t value, double scale)
{
    return static_cast<int>(value * scale);
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    // Must come before Teardown, which unregisters the class only when it finds the count at zero.
    --liveWindowCount;
    // Only the base's BeforeDestroy runs from here: the derived part is gone.
    Teardown();
}

bool Win32Window::OpenWindow(const std::wstring &title, const Point &origin, const Size &size)
{
    // An object holds one window at a time, so opening again first destroys the window before.
    Teardown();
    registerWindowClassOnce();

    // The unscaled origin picks the monitor. 96 DPI is a scale of 1, so 144 gives 1.5 and a width
    // of 1280 becomes 1920.
    const POINT target{origin.x, origin.y};
    const HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale = EngineGetDpiForMonitor(monitor) / 96.0;

    // windowHandle is set during this call, at WM_NCCREATE, so messages sent while the window is
    // being created already find it. Without WS_VISIBLE the window stays hidden until it is shown.
    const HWND window = CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x, scale),
                                        scaled(origin.y, scale), scaled(size.width, scale), scaled(size.height, scale),
                                        nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    return AfterCreate();
}

bool Win32Window::ShowNormal()
{
    // ShowWindow tells whether the window was visible before, so the first showing returns false
    // although it worked.
    return ShowWindow(windowHandle, SW_SHOWNORMAL) != 0;
}

// DestroyWindow sends WM_DESTROY at once, and its handler clears windowHandle and calls Teardown
// again; the inner call finds no handle and does not destroy twice. BeforeDestroy thus runs twice
// for such a closing, and an override has to allow for that.
void Win32Window::Teardown()
{
    BeforeDestroy();
    if (windowHandle) {
        DestroyWindow(windowHandle);
        windowHandle = nullptr;
    }
    if (liveWindowCount == 0)
        unregisterWindowClass();
}

void Win32Window::AttachContent(HWND content)
{
    childContent = content;
    // The parent comes first, because MoveWindow takes a child's position in its parent's client
    // coordinates.
    SetParent(content, windowHandle);
    const RECT frame = ClientRect();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(childContent);
}

RECT Win32Window::ClientRect() const
{
    RECT frame{};
    GetClientRect(windowHandle, &frame);
    return frame;
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed)
{
    this->quitWhenClosed = quitWhenClosed;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // The first message that carries the object. A message that arrives earlier finds no user data
    // and gets the default processing below.
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->windowHandle = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->HandleWindowMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS read
        = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                       L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    // A missing value or one that is not a DWORD leaves the title bar as it is.
    if (read != ERROR_SUCCESS)
        return;
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, useImmersiveDarkMode, &dark, sizeof(dark));
}

LRESULT Win32Window::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Cleared before Teardown, which would otherwise call DestroyWindow on a window already
        // being destroyed.
        windowHandle = nullptr;
        Teardown();
        if (quitWhenClosed)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE: {
        const RECT frame = ClientRect();
        // There is no content until AttachContent, and a size message can come before that.
        if (childContent)
            MoveWindow(childContent, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        return 0;
    }
    case WM_ACTIVATE:
        // Hands the keyboard back to the content; otherwise the focus would stay with the frame
        // when the window is activated.
        if (childContent)
            SetFocus(childContent);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(windowHandle);
        return 0;
    default:
        return DefWindowProcW(windowHandle, message, wparam, lparam);
    }
}

// An override that returns false makes OpenWindow fail, but the window itself stays until
// Teardown.
bool Win32Window::AfterCreate()
{
    return true;
}

// Runs even when no window was ever made, since OpenWindow begins with Teardown.
void Win32Window::BeforeDestroy() { }
