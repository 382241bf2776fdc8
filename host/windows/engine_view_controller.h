#pragma once

// The UI engine running a project with its view at a given size; destroying it destroys the view and the
// engine.

#include "engine_embedding.h"
#include "engine_project.h"

class EngineViewController
{
public:
    // Writes "Failed to create view controller." to the standard error when the engine cannot make the
    // view controller; the object then has no engine and no view.
    EngineViewController(int width, int height, const EngineProject &project);
    ~EngineViewController();
    EngineViewController(const EngineViewController &) = delete;
    EngineViewController &operator=(const EngineViewController &) = delete;

    [[nodiscard]] EngineRef engine() const { return m_engine; }
    [[nodiscard]] EngineViewRef view() const { return m_view; }
    [[nodiscard]] EngineViewControllerRef handle() const { return m_controller; }

    // Offers a message of the top-level window to the engine; true when it handled it (result in *result).
    bool HandleTopLevelWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT *result);
    void ReloadSystemFonts();

private:
    EngineViewControllerRef m_controller = nullptr;
    EngineRef m_engine = nullptr;
    // Kept with the engine; the host sends nothing on it.
    EngineMessengerRef m_messenger = nullptr;
    EngineViewRef m_view = nullptr;
};
