#pragma once

// What the window tests share: the stand-in engine's settings, messages handled until none is left, and
// a content window to attach.

#include <windows.h>

#include <string>

// Sets an environment variable of the stand-in engine for its scope (and clears it after).
class StandinSetting
{
public:
    StandinSetting(const wchar_t *name, const std::wstring &value)
        : m_name(name)
    {
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~StandinSetting() { SetEnvironmentVariableW(m_name, nullptr); }
    StandinSetting(const StandinSetting &) = delete;
    StandinSetting &operator=(const StandinSetting &) = delete;

private:
    const wchar_t *m_name;
};

// Handles the messages already queued for this thread; false when the quit message was among them.
inline bool handlePendingMessages(int *quitCode = nullptr)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (quitCode)
                *quitCode = static_cast<int>(message.wParam);
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// The rectangle of `child` in its parent's client coordinates.
inline RECT rectInParent(HWND child)
{
    RECT frame{};
    GetWindowRect(child, &frame);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT *>(&frame), 2);
    return frame;
}
