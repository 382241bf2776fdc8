// The window base: creation scaled to the monitor's DPI, the window class's life, the content window, the
// title bar's theme and the end of the message loop.
#include "check.h"
#include "system_calls.h"
#include "win32_window.h"
#include "window_fixture.h"

#include <memory>
#include <optional>

namespace {

// These three repeat values that win32_window.cpp keeps to itself, so they have to be changed
// together with it. With a different class name, for example, classRegistered would find nothing
// and the class test would fail.
constexpr const wchar_t *className = L"ENGINE_RUNNER_WIN32_WINDOW";
constexpr const wchar_t *themeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr DWORD darkModeAttribute = 20;

// The lookup uses the module handle the class was registered with; cbSize must be filled in before
// the call.
bool classRegistered()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    return GetClassInfoExW(GetModuleHandleW(nullptr), className, &windowClass) != 0;
}

// A window of its own to host as content, made a child of a parking window first as an engine's view is.
struct Content {
    // A WS_CHILD window cannot be created without a parent, hence the parking window, which is
    // never shown.
    Content()
    {
        parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parking, nullptr, nullptr,
                                 nullptr);
    }
    // Takes the content along only while it is still parked. Once attached, the content is a child
    // of the Win32Window's window and goes with that one.
    ~Content() { DestroyWindow(parking); }
    HWND parking;
    HWND window;
};

// The user's "apps use the light theme" setting: a DWORD, a text, or missing.
void setLightThemeSetting(std::optional<DWORD> value, bool asText = false)
{
    // Removed first in every case: that alone makes the "missing" state, and it keeps a value of
    // the other type from an earlier row from surviving.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, themeKey, L"AppsUseLightTheme");
    if (!value)
        return;
    if (asText) {
        const std::wstring text = std::to_wstring(*value);
        // The size is in bytes and includes the closing null: the text "0" takes (1 + 1) * 2 = 4.
        RegSetKeyValueW(HKEY_CURRENT_USER, themeKey, L"AppsUseLightTheme", REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    } else {
        RegSetKeyValueW(HKEY_CURRENT_USER, themeKey, L"AppsUseLightTheme", REG_DWORD, &*value, sizeof(DWORD));
    }
}

// Keeps the calls in order and leaves out other windows and attributes. An empty result means that
// the title bar was never touched.
std::vector<BOOL> darkModeFlagsSetOn(HWND window)
{
    std::vector<BOOL> flags;
    for (const auto &call : system_calls::windowAttributes())
        if (call.window == window && call.attribute == darkModeAttribute)
            flags.push_back(call.value);
    return flags;
}

} // namespace

TEST(createsTheWindowHiddenAndScaledToTheMonitorsDpi)
{
    // Origin and size are scaled separately by DPI / 96. At 120 the factor is 1.25, so 10 becomes
    // 12 and 1280 by 720 becomes 1600 by 900.
    const struct {
        const wchar_t *dpi;
        RECT expected;
    } rows[] = {
        {L"96", {10, 10, 10 + 1280, 10 + 720}},
        // 12.5 truncated toward zero.
        {L"120", {12, 12, 12 + 1600, 12 + 900}},
        {L"144", {15, 15, 15 + 1920, 15 + 1080}},
    };
    for (const auto &row : rows) {
        check::Row name(check::printable(std::wstring(row.dpi)));
        // Set before OpenWindow, which asks for the monitor's DPI once, while it creates the
        // window.
        StandinSetting dpi(L"DROMIK_STANDIN_DPI", row.dpi);
        Win32Window window;
        CHECK(window.OpenWindow(L"dromik", {10, 10}, {1280, 720}));
        RECT frame{};
        GetWindowRect(window.WindowHandle(), &frame);
        CHECK_EQ(frame, row.expected);
        CHECK(!IsWindowVisible(window.WindowHandle()));
        wchar_t title[32] = {};
        GetWindowTextW(window.WindowHandle(), title, 32);
        CHECK_EQ(std::wstring(title), std::wstring(L"dromik"));
    }
}

TEST(registersTheClassOnceAndUnregistersItAfterTheLastWindow)
{
    system_calls::clear();
    // Held by pointer so that the test can end each object at a chosen moment. No other
    // Win32Window may exist at this point, or the class would already be registered and the count
    // below would be 0.
    auto first = std::make_unique<Win32Window>();
    auto second = std::make_unique<Win32Window>();
    CHECK(first->OpenWindow(L"first", {10, 10}, {200, 100}));
    CHECK(second->OpenWindow(L"second", {20, 20}, {200, 100}));
    // Opened again: the window before goes, the class stays.
    CHECK(first->OpenWindow(L"first again", {10, 10}, {200, 100}));
    CHECK_EQ(system_calls::classRegistrations(), 1);

    // One object is left after this, so the destructor must not unregister the class.
    first.reset();
    CHECK(classRegistered());
    // A window closed by the user does not end the class while its object lives.
    DestroyWindow(second->WindowHandle());
    CHECK(classRegistered());
    // The window of this object is already gone; it is the end of the object that brings the count
    // to zero and the class to its end.
    second.reset();
    CHECK(!classRegistered());

    // The next window of the process registers it again.
    Win32Window third;
    CHECK(third.OpenWindow(L"third", {10, 10}, {200, 100}));
    CHECK(classRegistered());
    CHECK_EQ(system_calls::classRegistrations(), 2);
}

TEST(theContentFillsTheClientAreaAndTakesTheFocus)
{
    Win32Window window;
    CHECK(window.OpenWindow(L"content", {10, 10}, {640, 480}));
    Content content;
    window.AttachContent(content.window);
    CHECK_EQ(GetParent(content.window), window.WindowHandle());
    CHECK_EQ(rectInParent(content.window), window.ClientRect());
    CHECK_EQ(GetFocus(), content.window);

    const struct {
        const char *name;
        int width;
        int height;
    } sizes[] = {{"smaller", 300, 200}, {"larger", 900, 700}};
    for (const auto &size : sizes) {
        check::Row row(size.name);
        // SetWindowPos sends WM_SIZE before it returns, so the content can be checked without
        // handling messages. The sizes are those of the outer frame, which is why the content is
        // compared with the client area.
        SetWindowPos(window.WindowHandle(), nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER);
        const RECT client = window.ClientRect();
        // Without this, two empty rectangles would be equal and the next check would pass for
        // nothing.
        CHECK(client.right > 0 && client.bottom > 0);
        CHECK_EQ(rectInParent(content.window), client);
    }

    // Activation puts the focus back into the content.
    SetFocus(window.WindowHandle());
    CHECK_EQ(GetFocus(), window.WindowHandle());
    SendMessageW(window.WindowHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
    CHECK_EQ(GetFocus(), content.window);
}

TEST(takesTheRectangleTheSystemSuggestsWhenTheDpiChanges)
{
    Win32Window window;
    CHECK(window.OpenWindow(L"dpi", {10, 10}, {640, 480}));
    // 640 by 480 at 1.5 is 960 by 720, but the window does no arithmetic of its own here: it takes
    // position and size from this rectangle.
    RECT suggested{40, 30, 40 + 960, 30 + 720};
    CHECK_EQ(
        SendMessageW(window.WindowHandle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested)),
        0);
    RECT frame{};
    GetWindowRect(window.WindowHandle(), &frame);
    CHECK_EQ(frame, suggested);
}

TEST(theTitleBarFollowsTheUsersThemeSetting)
{
    // Only 0 means dark; 2 counts as light just as 1 does. The text row holds "0" and must still
    // change nothing, since only a DWORD is accepted.
    const struct {
        const char *name;
        std::optional<DWORD> value;
        bool asText;
        std::vector<BOOL> expected;
    } rows[] = {
        {"0: dark", 0, false, {TRUE}},      {"1: light", 1, false, {FALSE}},
        {"2: light", 2, false, {FALSE}},    {"missing: untouched", std::nullopt, false, {}},
        {"a text: untouched", 0, true, {}},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        setLightThemeSetting(row.value, row.asText);
        system_calls::clear();
        Win32Window window;
        CHECK(window.OpenWindow(L"theme", {10, 10}, {200, 100}));
        // The number is compared first because a failure then shows both counts, while the
        // comparison of the vectors only says yes or no.
        CHECK_EQ(darkModeFlagsSetOn(window.WindowHandle()).size(), row.expected.size());
        CHECK(darkModeFlagsSetOn(window.WindowHandle()) == row.expected);
    }

    // Switched while the window lives: the title bar follows at the system's notice.
    setLightThemeSetting(1);
    Win32Window window;
    CHECK(window.OpenWindow(L"theme", {10, 10}, {200, 100}));
    setLightThemeSetting(0);
    // Forgets the call made when the window opened, so the single TRUE expected below can come
    // only from the notice.
    system_calls::clear();
    CHECK_EQ(SendMessageW(window.WindowHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0), 0);
    CHECK(darkModeFlagsSetOn(window.WindowHandle()) == std::vector<BOOL>{TRUE});
    setLightThemeSetting(std::nullopt);
}

TEST(theMessageLoopEndsWhenAWindowThatQuitsWhenClosedGoes)
{
    const struct {
        const char *name;
        bool quitWhenClosed;
    } rows[] = {{"quits", true}, {"stays", false}};
    for (const auto &row : rows) {
        check::Row name(row.name);
        Win32Window window;
        CHECK(window.OpenWindow(L"closing", {10, 10}, {200, 100}));
        window.SetQuitWhenClosed(row.quitWhenClosed);
        const HWND handle = window.WindowHandle();
        CHECK(handlePendingMessages());
        // Everything happens before this returns: the default processing of WM_CLOSE destroys the
        // window, and WM_DESTROY posts the quit message if asked to.
        SendMessageW(handle, WM_CLOSE, 0, 0);
        CHECK(!IsWindow(handle));
        CHECK(window.WindowHandle() == nullptr);
        // Starts at -1 because 0 is a real quit code; an untouched -1 shows that no quit message
        // came. Handling the messages also takes the quit message off the queue, so it cannot end
        // a later row.
        int quitCode = -1;
        CHECK_EQ(!handlePendingMessages(&quitCode), row.quitWhenClosed);
        CHECK_EQ(quitCode, row.quitWhenClosed ? 0 : -1);
    }
}

TEST(messagesItDoesNotHandleGetTheDefaultProcessing)
{
    Win32Window window;
    CHECK(window.OpenWindow(L"default", {10, 10}, {200, 100}));
    // Creating the window has already caused default processing, so the record starts anew here.
    system_calls::clear();
    SendMessageW(window.WindowHandle(), WM_FONTCHANGE, 0, 0);
    SendMessageW(window.WindowHandle(), WM_SIZE, 0, 0);
    CHECK(system_calls::defaultProcessingSaw(window.WindowHandle(), WM_FONTCHANGE));
    CHECK(!system_calls::defaultProcessingSaw(window.WindowHandle(), WM_SIZE));
}
