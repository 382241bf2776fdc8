#pragma once

// The native plug-ins the application library uses: each offers one registration entry that takes the
// registrar the engine hands out under the plug-in's name.

#include "engine_embedding.h"

#ifdef NATIVE_PLUGINS_IMPLEMENTATION
#define NATIVE_PLUGIN_API extern "C" __declspec(dllexport)
#else
#define NATIVE_PLUGIN_API extern "C" __declspec(dllimport)
#endif

NATIVE_PLUGIN_API void AudioPlayerPluginRegister(EnginePluginRegistrarRef registrar);
NATIVE_PLUGIN_API void DesktopWindowPluginRegister(EnginePluginRegistrarRef registrar);
NATIVE_PLUGIN_API void FileSelectorPluginRegister(EnginePluginRegistrarRef registrar);
NATIVE_PLUGIN_API void PermissionHandlerPluginRegister(EnginePluginRegistrarRef registrar);
NATIVE_PLUGIN_API void PrintingPluginRegister(EnginePluginRegistrarRef registrar);
