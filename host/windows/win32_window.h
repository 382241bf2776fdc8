#pragma once

// The base of the host's top-level window: the window class, creation scaled to the monitor's DPI, the
// title bar in the user's light or dark theme, one child content window filling the client area, and the
// end of the message loop when the window goes.

#include <windows.h>

#include <cstdint>
#include <string>

class Win32Window
{
public:
    // In units of 96 DPI.
    struct Point {
        int32_t x;
        int32_t y;
    };
    struct Size {
        int32_t width;
        int32_t height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the window hidden; true when it exists and AfterCreate succeeded.
    bool OpenWindow(const std::wstring &title, const Point &origin, const Size &size);
    bool ShowNormal();
    void Teardown();
    void AttachContent(HWND content);
    [[nodiscard]] RECT ClientRect() const;
    void SetQuitWhenClosed(bool quitWhenClosed);

    [[nodiscard]] HWND WindowHandle() const { return windowHandle; }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static void ApplyTitleBarTheme(HWND window);

protected:
    virtual LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool AfterCreate();
    virtual void BeforeDestroy();

private:
    bool quitWhenClosed = false;
    HWND windowHandle = nullptr;
    HWND childContent = nullptr;
};
