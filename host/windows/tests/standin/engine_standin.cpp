// A stand-in for the UI engine's embedding library and the native plug-ins, for the host's tests. It
// makes a child window as its view, takes the monitor's DPI from DROMIK_STANDIN_DPI, "draws" a frame
// by posting its view a message, claims the messages listed in DROMIK_STANDIN_CLAIM (numbers separated
// by commas), fails the view controller when DROMIK_STANDIN_FAIL is "view", closes the top-level window
// after its first frame when DROMIK_STANDIN_CLOSE_AFTER_FRAME is set, and logs what it is asked and
// whether the process has a console, COM and DPI awareness when the engine starts.
#define ENGINE_EMBEDDING_IMPLEMENTATION
#define NATIVE_PLUGINS_IMPLEMENTATION
#define ENGINE_STANDIN_IMPLEMENTATION
#include "engine_embedding.h"
#include "native_plugins.h"
#include "standin_inspect.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <objbase.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Holds at most one pending callback, which drawFrame takes out before running it.
struct EngineOpaque {
    EngineNextFrameCallback nextFrame = nullptr;
    void *nextFrameContext = nullptr;
};
struct EngineMessengerOpaque {
};
struct EnginePluginRegistrarOpaque {
    std::string name;
};
struct EngineViewOpaque {
    HWND window = nullptr;
};
// Owns the engine. The view handle given to the host points into this object, so it is valid only
// until the controller is destroyed.
struct EngineViewControllerOpaque {
    std::unique_ptr<EngineOpaque> engine;
    EngineMessengerOpaque messenger;
    EngineViewOpaque view;
    // Unshown popup that serves as the view's first parent, since a WS_CHILD window cannot be
    // created without one.
    HWND parking = nullptr;
    std::set<UINT> claimed;
};

namespace {

// From the WM_APP range, which Windows leaves to applications, so no system message has this
// number.
constexpr UINT frameMessage = WM_APP + 0x51;
constexpr const wchar_t *viewClassName = L"EngineStandinView";

std::string &logText()
{
    static std::string text;
    return text;
}

int liveControllers = 0;
// Engines not yet handed to a controller; registrars are kept until then.
std::vector<std::unique_ptr<EnginePluginRegistrarOpaque>> looseRegistrars;
EngineMessengerOpaque looseMessenger;

// Missing, empty and overlong values all come back empty. When the buffer is too small the call
// returns the size needed with the terminator, so 512 characters give 513 and are refused, while
// 511 still fit.
std::wstring environment(const wchar_t *name)
{
    wchar_t value[512];
    const DWORD length = GetEnvironmentVariableW(name, value, 512);
    return length > 0 && length < 512 ? std::wstring(value, length) : std::wstring();
}

// Replaces each UTF-16 unit outside ASCII, so a character stored as a surrogate pair gives two
// question marks.
std::string narrow(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

void log(const std::string &line)
{
    logText() += line + "\n";
    const std::wstring path = environment(L"DROMIK_STANDIN_LOG");
    if (path.empty())
        return;
    // Opened and closed for each line, so a line is in the file before the next step runs, even if
    // the process then ends abruptly. Binary mode keeps the line ends as a bare \n.
    if (FILE *file = _wfopen(path.c_str(), L"ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

// Shows the exact bytes of an argument, so that its encoding can be checked: a UTF-8 "é" gives
// c3a9. Without the cast to unsigned char, a byte above 7f could be sign-extended and print as ff.
std::string hex(const char *text)
{
    std::string out;
    char digits[3];
    for (const char *c = text; *c; ++c) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(*c));
        out += digits;
    }
    return out;
}

// Base 0 accepts decimal and 0x numbers alike: "16,0x1d" claims WM_CLOSE (16) and WM_FONTCHANGE
// (29). Empty items are skipped, since they would otherwise convert to message 0.
std::set<UINT> claimedMessages()
{
    std::set<UINT> claimed;
    std::wstringstream list(environment(L"DROMIK_STANDIN_CLAIM"));
    std::wstring item;
    while (std::getline(list, item, L','))
        if (!item.empty())
            claimed.insert(static_cast<UINT>(std::wcstoul(item.c_str(), nullptr, 0)));
    return claimed;
}

void drawFrame(EngineViewControllerOpaque *controller)
{
    EngineOpaque *engine = controller->engine.get();
    const EngineNextFrameCallback callback = engine->nextFrame;
    // Cleared before the call, so that each callback runs once and may itself set one for the
    // following frame.
    engine->nextFrame = nullptr;
    if (callback)
        callback(engine->nextFrameContext);
    // The root is the host's window once the view is attached to it. It is examined after the
    // callback, so shown= tells whether the callback made it visible.
    const HWND top = GetAncestor(controller->view.window, GA_ROOT);
    wchar_t title[64] = {};
    GetWindowTextW(top, title, 64);
    RECT frame{};
    GetWindowRect(top, &frame);
    std::ostringstream line;
    line << "frame shown=" << (IsWindowVisible(top) ? 1 : 0) << " title=" << narrow(title) << " rect=" << frame.left
         << ',' << frame.top << ',' << frame.right << ',' << frame.bottom;
    log(line.str());
    // Posted, not sent, so that the host does not tear down the view while the view's own message
    // is still being handled.
    if (!environment(L"DROMIK_STANDIN_CLOSE_AFTER_FRAME").empty())
        PostMessageW(top, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == frameMessage) {
        // Null until EngineViewControllerCreate has stored the pointer, and for the parking
        // window, which has the same class.
        auto *controller = reinterpret_cast<EngineViewControllerOpaque *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (controller)
            drawFrame(controller);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void registerViewClass()
{
    // One registration serves all controllers; a second one under the same name would fail.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW viewClass{};
    viewClass.lpfnWndProc = viewProcedure;
    viewClass.hInstance = GetModuleHandleW(nullptr);
    viewClass.lpszClassName = viewClassName;
    RegisterClassW(&viewClass);
    registered = true;
}

} // namespace

// Logs the properties and the state of the process at the moment of the call. The strings are read
// only here and no pointer to them is kept, so the host may free them afterwards.
EngineRef EngineCreate(const EngineProperties *properties)
{
    std::ostringstream line;
    line << "engine assets=" << narrow(properties->assetsPath) << " icu=" << narrow(properties->icuDataPath)
         << " app=" << narrow(properties->appLibraryPath) << " entry=" << properties->entryPoint
         << " argc=" << properties->argumentCount << " argv=" << (properties->arguments ? "set" : "null")
         << " options=" << properties->option1 << ',' << properties->option2;
    log(line.str());
    for (int i = 0; i < properties->argumentCount; ++i)
        log("argument " + std::to_string(i) + " [" + hex(properties->arguments[i]) + "]");
    // GetConsoleCP fails without a console.
    log(std::string("console ") + (GetConsoleCP() != 0 ? "yes" : "no"));
    // The engine and the plug-ins need COM on this thread and a program aware of each monitor's DPI.
    APTTYPE apartment{};
    APTTYPEQUALIFIER qualifier{};
    const bool com = SUCCEEDED(CoGetApartmentType(&apartment, &qualifier));
    // Anything but the multithreaded apartment is logged as sta, the main thread's apartment
    // included.
    log(std::string("com ") + (!com ? "none" : apartment == APTTYPE_MTA ? "mta" : "sta"));
    // From the program's manifest, as Windows reads it: Wine reports the same awareness with or without it.
    wchar_t awareness[64] = L"";
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, nullptr, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
                              awareness, 64, &written))
        awareness[0] = L'\0';
    log("dpi awareness=" + narrow(awareness));
    return new EngineOpaque;
}

EngineMessengerRef EngineGetMessenger(EngineRef)
{
    return &looseMessenger;
}

EngineViewControllerRef EngineViewControllerCreate(int width, int height, EngineRef engine)
{
    // Takes ownership first, so that the refusal below deletes the engine, as the header promises.
    std::unique_ptr<EngineOpaque> owned(engine);
    if (environment(L"DROMIK_STANDIN_FAIL") == L"view") {
        log("view controller refused");
        return nullptr;
    }
    registerViewClass();
    auto controller = std::make_unique<EngineViewControllerOpaque>();
    controller->engine = std::move(owned);
    controller->claimed = claimedMessages();
    controller->parking = CreateWindowExW(0, viewClassName, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    controller->view.window = CreateWindowExW(0, viewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                              controller->parking, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Set only now, so messages that arrive during CreateWindowExW find no controller.
    SetWindowLongPtrW(controller->view.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller.get()));
    ++liveControllers;
    log("view controller " + std::to_string(width) + "x" + std::to_string(height));
    // Ownership passes to the caller, who gives it back through EngineViewControllerDestroy.
    return controller.release();
}

void EngineViewControllerDestroy(EngineViewControllerRef controller)
{
    // The view may be gone already, because Windows destroys child windows along with their
    // parent. The windows go before the controller is deleted, since the view's user data points
    // to it.
    if (IsWindow(controller->view.window))
        DestroyWindow(controller->view.window);
    DestroyWindow(controller->parking);
    delete controller;
    --liveControllers;
    log("view controller destroyed");
}

EngineViewRef EngineViewControllerGetView(EngineViewControllerRef controller)
{
    return &controller->view;
}

void EngineViewControllerForceRedraw(EngineViewControllerRef controller)
{
    // The frame is drawn when the message loop reaches this message, not during the call, so the
    // host can finish its setup first.
    PostMessageW(controller->view.window, frameMessage, 0, 0);
}

bool EngineViewControllerHandleTopLevelWindowMessage(EngineViewControllerRef controller, HWND, UINT message, WPARAM,
                                                     LPARAM, LRESULT *result)
{
    if (!controller->claimed.count(message))
        return false;
    *result = standinClaimedResult;
    log("claimed " + std::to_string(message));
    return true;
}

HWND EngineViewGetWindow(EngineViewRef view)
{
    return view->window;
}

EnginePluginRegistrarRef EngineGetPluginRegistrar(EngineRef, const char *pluginName)
{
    // The vector holds pointers, so a registrar keeps its address when the vector grows; nothing
    // here removes one.
    looseRegistrars.push_back(std::make_unique<EnginePluginRegistrarOpaque>(EnginePluginRegistrarOpaque{pluginName}));
    return looseRegistrars.back().get();
}

void EngineSetNextFrameCallback(EngineRef engine, EngineNextFrameCallback callback, void *context)
{
    // Replaces a callback that has not run yet; only the latest is kept.
    engine->nextFrame = callback;
    engine->nextFrameContext = context;
}

void EngineReloadSystemFonts(EngineRef)
{
    log("fonts reloaded");
}

// Ignores the monitor, so all monitors report the same DPI: 96 when the variable is unset or
// empty, 144 for "144".
UINT EngineGetDpiForMonitor(HMONITOR)
{
    const std::wstring dpi = environment(L"DROMIK_STANDIN_DPI");
    return dpi.empty() ? 96 : static_cast<UINT>(std::wcstoul(dpi.c_str(), nullptr, 10));
}

void EngineResyncOutputStreams()
{
    log("output streams resynchronised");
}

namespace {
void logPlugin(const char *entry, EnginePluginRegistrarRef registrar)
{
    log(std::string("plugin ") + entry + " registrar=" + (registrar ? registrar->name : "none"));
}
} // namespace

void AudioPlayerPluginRegister(EnginePluginRegistrarRef registrar)
{
    logPlugin("audio player", registrar);
}
void DesktopWindowPluginRegister(EnginePluginRegistrarRef registrar)
{
    logPlugin("desktop window", registrar);
}
void FileSelectorPluginRegister(EnginePluginRegistrarRef registrar)
{
    logPlugin("file selector", registrar);
}
void PermissionHandlerPluginRegister(EnginePluginRegistrarRef registrar)
{
    logPlugin("permission handler", registrar);
}
void PrintingPluginRegister(EnginePluginRegistrarRef registrar)
{
    logPlugin("printing", registrar);
}

// Points into the live log: further logging or StandinClearLog may invalidate it, so copy the text
// before calling the host again.
const char *StandinLog()
{
    return logText().c_str();
}

// Empties only the log in memory; lines already appended to the file stay there.
void StandinClearLog()
{
    logText().clear();
}

int StandinLiveViewControllers()
{
    return liveControllers;
}
