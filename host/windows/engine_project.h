#pragma once

// What the UI engine runs: the assets, the ICU data and the application library inside the data folder
// next to the program, and the arguments handed to the application library's entry point.

#include <cstdint>
#include <string>
#include <vector>

struct EngineProject {
    // The paths inside `dataFolder`, relative to the program's folder.
    explicit EngineProject(const std::wstring &dataFolder);

    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    // Empty: the application library's default entry point.
    std::string entryPoint;
    std::vector<std::string> entryPointArguments;
    int32_t option1 = 0;
    int32_t option2 = 0;
};
