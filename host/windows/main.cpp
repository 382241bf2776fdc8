// The Windows program: settles the console, starts COM, opens the main window on the UI engine with the
// application library from the data folder next to the program, and runs the message loop until the
// window is closed.
#include "command_line.h"
#include "debug_console.h"
#include "engine_project.h"
#include "engine_window.h"

#include <windows.h>

#include <memory>
#include <objbase.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    // Output goes to the console of the command prompt that started the program; a debugger gets one.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        OpenDebugConsole();

    // The application library and the plug-ins use COM on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    auto project = std::make_unique<EngineProject>(L"data");
    project->entryPointArguments = CommandLineArgumentsUtf8();

    auto window = std::make_unique<EngineWindow>(*project);
    int exitCode = 1;
    if (window->OpenWindow(L"dromik", {10, 10}, {1280, 720})) {
        window->SetQuitWhenClosed(true);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        CoUninitialize();
        exitCode = 0;
    }
    window.reset();
    project.reset();
    return exitCode;
}
