/*
 * Starts an engine for a project and puts it under a view controller that this object then owns.
 * Construction goes from engine to messenger to controller to view, and when the controller cannot
 * be made the handles stay null. The destructor and the forwarding methods test for that state, so
 * a failed object can still be called and destroyed.
 */
#include "engine_view_controller.h"

#include <iostream>
#include <vector>

namespace {

EngineRef createEngine(const EngineProject &project)
{
    // Holds pointers into `project` and lives only in this function, so the properties are valid
    // for the EngineCreate call and no longer.
    std::vector<const char *> arguments;
    for (const std::string &argument : project.entryPointArguments)
        arguments.push_back(argument.c_str());
    EngineProperties properties{};
    properties.assetsPath = project.assetsPath.c_str();
    properties.icuDataPath = project.icuDataPath.c_str();
    properties.appLibraryPath = project.appLibraryPath.c_str();
    properties.entryPoint = project.entryPoint.c_str();
    properties.argumentCount = static_cast<int>(arguments.size());
    properties.arguments = arguments.empty() ? nullptr : arguments.data();
    properties.option1 = project.option1;
    properties.option2 = project.option2;
    return EngineCreate(&properties);
}

} // namespace

EngineViewController::EngineViewController(int width, int height, const EngineProject &project)
{
    EngineRef engine = createEngine(project);
    m_messenger = EngineGetMessenger(engine);
    // The controller owns the engine from here on, even when it cannot be made.
    m_controller = EngineViewControllerCreate(width, height, engine);
    if (!m_controller) {
        m_messenger = nullptr;
        std::cerr << "Failed to create view controller." << std::endl;
        return;
    }
    // Set only on success: after a failure the engine is gone, and engine() must not return it.
    m_engine = engine;
    m_view = EngineViewControllerGetView(m_controller);
}

EngineViewController::~EngineViewController()
{
    if (m_controller)
        EngineViewControllerDestroy(m_controller);
}

bool EngineViewController::HandleTopLevelWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                                       LRESULT *result)
{
    return m_controller
        && EngineViewControllerHandleTopLevelWindowMessage(m_controller, window, message, wparam, lparam, result);
}

void EngineViewController::ReloadSystemFonts()
{
    if (m_engine)
        EngineReloadSystemFonts(m_engine);
}
