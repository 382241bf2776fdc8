/*
 * Derives the paths from the folder: `data` gives `data\assets`, `data\icudtl.dat` and
 * `data\app.so`.
 */
#include "engine_project.h"

EngineProject::EngineProject(const std::wstring &dataFolder)
    : assetsPath(dataFolder + L"\\assets")
    , icuDataPath(dataFolder + L"\\icudtl.dat")
    , appLibraryPath(dataFolder + L"\\app.so")
{ }
