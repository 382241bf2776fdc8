// The main window on the stand-in engine: the project reaches the engine, the plug-ins are registered in
// order, the window shows at the first frame, messages go to the engine first, and the engine goes with
// the window.
#include "check.h"
#include "engine_window.h"
#include "standin_inspect.h"
#include "system_calls.h"
#include "window_fixture.h"

#include <iostream>
#include <sstream>
#include <vector>

namespace {

// The rfind call with position 0 can only match at the start of a line, so "frame " does not pick
// up a line that merely contains it. Lines keep the log's order, which the plug-in test relies on.
std::vector<std::string> logLines(const std::string &prefix)
{
    std::vector<std::string> lines;
    std::istringstream log(StandinLog());
    for (std::string line; std::getline(log, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

// Flattens the lines so that one CHECK_EQ compares their number, order and text and prints them
// all. Each line is closed by a bar: {"a", "b"} gives "a|b|", and no lines give an empty text.
std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "|";
    return text;
}

EngineProject projectWith(std::vector<std::string> arguments)
{
    EngineProject project(L"data");
    project.entryPointArguments = std::move(arguments);
    return project;
}

// Takes the top child of the window, or null when it has none. The tests expect this child to be
// the engine's view.
HWND contentOf(HWND window)
{
    return GetWindow(window, GW_CHILD);
}

} // namespace

TEST(theEngineRunsTheProjectWithItsArguments)
{
    // The arguments are expected as the hex of their bytes: "a" is [61] and an e acute is [c3a9]
    // in UTF-8. An empty argument must keep its place, so the second row still has argc=3 and
    // shows [] in the middle.
    const struct {
        const char *name;
        std::vector<std::string> arguments;
        std::vector<std::string> expected;
    } rows[] = {
        {"no arguments",
         {},
         {"engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry= argc=0 argv=null options=0,0"}},
        {"three",
         {"a", "", "\xC3\xA9"},
         {"engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry= argc=3 argv=set options=0,0",
          "argument 0 [61]", "argument 1 []", "argument 2 [c3a9]"}},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        // Each row starts from an empty log; lines left by the engine of the row before would
        // otherwise be collected too.
        StandinClearLog();
        EngineWindow window(projectWith(row.arguments));
        CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
        // The two kinds of line are collected separately and the engine line is put first, so the
        // check does not depend on which of them was logged first.
        std::vector<std::string> engine = logLines("engine ");
        for (const std::string &argument : logLines("argument "))
            engine.push_back(argument);
        CHECK_EQ(joined(engine), joined(row.expected));
    }
}

TEST(theViewFillsTheClientAreaAndThePluginsAreRegisteredInOrder)
{
    StandinClearLog();
    EngineWindow window(projectWith({}));
    CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
    const RECT client = window.ClientRect();
    CHECK_EQ(joined(logLines("view controller ")),
             "view controller " + std::to_string(client.right) + "x" + std::to_string(client.bottom) + "|");
    const HWND view = contentOf(window.WindowHandle());
    CHECK(view != nullptr);
    // A client rectangle starts at 0,0, so equality proves the view's position as well as its
    // size.
    CHECK_EQ(rectInParent(view), client);
    CHECK_EQ(GetFocus(), view);
    CHECK_EQ(joined(logLines("plugin ")),
             joined({
                 "plugin audio player registrar=AudioPlayerPlugin",
                 "plugin desktop window registrar=DesktopWindowPlugin",
                 "plugin file selector registrar=FileSelectorPlugin",
                 "plugin permission handler registrar=PermissionHandlerPlugin",
                 "plugin printing registrar=PrintingPlugin",
             }));
}

TEST(theWindowStaysHiddenUntilTheEnginesFirstFrame)
{
    StandinClearLog();
    EngineWindow window(projectWith({}));
    CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
    // Both checks must come before any message is handled: the frame is drawn from the queue, so
    // handling messages earlier would show the window.
    CHECK(!IsWindowVisible(window.WindowHandle()));
    CHECK(logLines("frame ").empty());
    // The stand-in draws its frame when the queued messages are handled.
    CHECK(handlePendingMessages());
    CHECK(IsWindowVisible(window.WindowHandle()));
    CHECK_EQ(logLines("frame shown=1").size(), 1u);
}

TEST(messagesGoToTheEngineFirst)
{
    // WM_APP is 0x8000, so this message is 0x8007, the number claimed in the first row.
    // WM_FONTCHANGE is 0x1d, as in the last one.
    constexpr UINT privateMessage = WM_APP + 7;
    const struct {
        const char *name;
        UINT message;
        const wchar_t *claimed;
        bool reachesBase;
        bool reloadsFonts;
    } rows[] = {
        {"claimed", privateMessage, L"0x8007", false, false},
        {"not claimed", privateMessage, L"", true, false},
        {"font change", WM_FONTCHANGE, L"", true, true},
        {"font change claimed", WM_FONTCHANGE, L"0x1d", false, false},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        StandinSetting claim(L"DROMIK_STANDIN_CLAIM", row.claimed);
        EngineWindow window(projectWith({}));
        CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
        // Cleared only after the window is open, because creating it already sends messages and
        // writes to the log. What is recorded from here on comes from the one message sent below.
        StandinClearLog();
        system_calls::clear();
        const LRESULT result = SendMessageW(window.WindowHandle(), row.message, 0, 0);
        CHECK_EQ(system_calls::defaultProcessingSaw(window.WindowHandle(), row.message), row.reachesBase);
        CHECK_EQ(logLines("fonts reloaded").size(), row.reloadsFonts ? 1u : 0u);
        // The result is fixed only for a claimed message; otherwise it is whatever the default
        // processing returns.
        if (!row.reachesBase)
            CHECK_EQ(result, standinClaimedResult);
    }

    // A message the base handles itself, claimed: the base never sees it.
    StandinSetting claim(L"DROMIK_STANDIN_CLAIM", std::to_wstring(WM_SIZE));
    EngineWindow window(projectWith({}));
    CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
    const HWND view = contentOf(window.WindowHandle());
    const RECT before = rectInParent(view);
    // Unclaimed, the WM_SIZE sent by this call would make the base move its content to the new
    // client area. An unchanged rectangle shows that the base's handler did not run.
    SetWindowPos(window.WindowHandle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    CHECK_EQ(rectInParent(view), before);
}

TEST(closingDestroysTheEngineBeforeTheMessageLoopEnds)
{
    EngineWindow window(projectWith({}));
    CHECK(window.OpenWindow(L"dromik", {10, 10}, {640, 480}));
    // Needed for the loop below to end: the base posts the quit message on WM_DESTROY only when
    // this is set.
    window.SetQuitWhenClosed(true);
    const HWND view = contentOf(window.WindowHandle());
    CHECK_EQ(StandinLiveViewControllers(), 1);
    // Posted, not sent, so that the whole closing takes place inside the loop, as it does in the
    // program.
    PostMessageW(window.WindowHandle(), WM_CLOSE, 0, 0);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CHECK_EQ(static_cast<int>(message.wParam), 0);
    // The window object is still in scope here, so a count of zero means that the engine went with
    // the window itself and not with the object's destructor.
    CHECK_EQ(StandinLiveViewControllers(), 0);
    CHECK(!IsWindow(view));
    CHECK(window.WindowHandle() == nullptr);
}

TEST(aViewControllerTheEngineCannotMakeFailsTheWindow)
{
    StandinSetting fail(L"DROMIK_STANDIN_FAIL", L"view");
    std::ostringstream errors;
    // The stream is given its own buffer back before the checks: `errors` is local, and std::cerr
    // must not write into it once the test has ended.
    std::streambuf *standardError = std::cerr.rdbuf(errors.rdbuf());
    EngineWindow window(projectWith({}));
    const bool opened = window.OpenWindow(L"dromik", {10, 10}, {640, 480});
    std::cerr.rdbuf(standardError);
    CHECK(!opened);
    CHECK_EQ(errors.str(), std::string("Failed to create view controller.\n"));
    CHECK_EQ(StandinLiveViewControllers(), 0);
    // Hidden, and nothing offered to an engine that is not there.
    CHECK(window.WindowHandle() != nullptr);
    CHECK(!IsWindowVisible(window.WindowHandle()));
    system_calls::clear();
    // Sent with no engine present: the message has to skip the engine and still reach the default
    // processing.
    SendMessageW(window.WindowHandle(), WM_FONTCHANGE, 0, 0);
    CHECK(system_calls::defaultProcessingSaw(window.WindowHandle(), WM_FONTCHANGE));
    CHECK(handlePendingMessages());
    CHECK(!IsWindowVisible(window.WindowHandle()));
}
