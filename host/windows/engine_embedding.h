#pragma once

// The operations of the UI engine's desktop embedding library that the host calls, and nothing more.
// The library behind them is chosen at link time; the tests link a stand-in.

#include <windows.h>

#include <cstdint>

#ifdef ENGINE_EMBEDDING_IMPLEMENTATION
#define ENGINE_EMBEDDING_API extern "C" __declspec(dllexport)
#else
#define ENGINE_EMBEDDING_API extern "C" __declspec(dllimport)
#endif

// Handles that only the library interprets.
using EngineRef = struct EngineOpaque *;
using EngineMessengerRef = struct EngineMessengerOpaque *;
using EngineViewControllerRef = struct EngineViewControllerOpaque *;
using EngineViewRef = struct EngineViewOpaque *;
using EnginePluginRegistrarRef = struct EnginePluginRegistrarOpaque *;

// What the engine runs. The paths are resolved against the folder of the program.
struct EngineProperties {
    const wchar_t *assetsPath;
    const wchar_t *icuDataPath;
    const wchar_t *appLibraryPath;
    // Empty selects the application library's default entry point.
    const char *entryPoint;
    int argumentCount;
    // Null when argumentCount is 0.
    const char **arguments;
    int32_t option1;
    int32_t option2;
};

using EngineNextFrameCallback = void (*)(void *context);

ENGINE_EMBEDDING_API EngineRef EngineCreate(const EngineProperties *properties);
ENGINE_EMBEDDING_API EngineMessengerRef EngineGetMessenger(EngineRef engine);

// Takes the engine whether or not it succeeds; null on failure (the engine is then gone).
ENGINE_EMBEDDING_API EngineViewControllerRef EngineViewControllerCreate(int width, int height, EngineRef engine);
// Destroys the view and the engine with the controller.
ENGINE_EMBEDDING_API void EngineViewControllerDestroy(EngineViewControllerRef controller);
ENGINE_EMBEDDING_API EngineViewRef EngineViewControllerGetView(EngineViewControllerRef controller);
ENGINE_EMBEDDING_API void EngineViewControllerForceRedraw(EngineViewControllerRef controller);
// True when the engine handled the message; its result is then in *result.
ENGINE_EMBEDDING_API bool EngineViewControllerHandleTopLevelWindowMessage(EngineViewControllerRef controller,
                                                                          HWND window, UINT message, WPARAM wparam,
                                                                          LPARAM lparam, LRESULT *result);

ENGINE_EMBEDDING_API HWND EngineViewGetWindow(EngineViewRef view);

ENGINE_EMBEDDING_API EnginePluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char *pluginName);
// Runs the callback once, after the engine has drawn its next frame.
ENGINE_EMBEDDING_API void EngineSetNextFrameCallback(EngineRef engine, EngineNextFrameCallback callback, void *context);
ENGINE_EMBEDDING_API void EngineReloadSystemFonts(EngineRef engine);

ENGINE_EMBEDDING_API UINT EngineGetDpiForMonitor(HMONITOR monitor);
// After the process's standard streams were reopened.
ENGINE_EMBEDDING_API void EngineResyncOutputStreams();
