/*
 * Connects the engine's life to that of the window. AfterCreate builds the controller at the size
 * of the client area, registers the plug-ins, attaches the view and asks for a first frame, whose
 * callback shows the window. Messages go to the engine while there is a controller and otherwise
 * straight to the base class.
 */
#include "engine_window.h"

#include "native_plugins.h"

#include <utility>

EngineWindow::EngineWindow(const EngineProject &project)
    : project(project)
{ }

EngineWindow::~EngineWindow()
{
    viewController.reset();
}

bool EngineWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate())
        return false;
    const RECT frame = ClientRect();
    viewController
        = std::make_unique<EngineViewController>(frame.right - frame.left, frame.bottom - frame.top, project);
    if (!viewController->engine() || !viewController->view())
        return false;
    // Needs a live engine, hence after the check above.
    RegisterNativePlugins(viewController->engine());
    AttachContent(EngineViewGetWindow(viewController->view()));
    // Hidden until there is something to see: a window shown earlier would flash empty.
    EngineSetNextFrameCallback(
        viewController->engine(), [](void *self) { static_cast<EngineWindow *>(self)->ShowNormal(); }, this);
    // Asked for after the callback is set, so that this frame can run it.
    EngineViewControllerForceRedraw(viewController->handle());
    return true;
}

void EngineWindow::RegisterNativePlugins(EngineRef engine)
{
    AudioPlayerPluginRegister(EngineGetPluginRegistrar(engine, "AudioPlayerPlugin"));
    DesktopWindowPluginRegister(EngineGetPluginRegistrar(engine, "DesktopWindowPlugin"));
    FileSelectorPluginRegister(EngineGetPluginRegistrar(engine, "FileSelectorPlugin"));
    PermissionHandlerPluginRegister(EngineGetPluginRegistrar(engine, "PermissionHandlerPlugin"));
    PrintingPluginRegister(EngineGetPluginRegistrar(engine, "PrintingPlugin"));
}

LRESULT EngineWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // Null before AfterCreate has stored the controller and again once BeforeDestroy has taken it.
    if (viewController) {
        LRESULT result = 0;
        if (viewController->HandleTopLevelWindowMessage(window, message, wparam, lparam, &result))
            return result;
        // Reached only when the engine did not claim the message; the base class still gets it
        // afterwards.
        if (message == WM_FONTCHANGE)
            viewController->ReloadSystemFonts();
    }
    return Win32Window::HandleWindowMessage(window, message, wparam, lparam);
}

void EngineWindow::BeforeDestroy()
{
    // Cleared before the engine goes, so that messages sent while it goes do not reach it.
    std::unique_ptr<EngineViewController> going = std::exchange(viewController, nullptr);
}
