#pragma once

// The host's main window: the UI engine's view fills it, the native plug-ins are registered, it shows at
// the engine's first frame and offers every message to the engine first.

#include "engine_project.h"
#include "engine_view_controller.h"
#include "win32_window.h"

#include <memory>

class EngineWindow : public Win32Window
{
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;

protected:
    LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    static void RegisterNativePlugins(EngineRef engine);

    EngineProject project;
    std::unique_ptr<EngineViewController> viewController;
};
