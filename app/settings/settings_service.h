#pragma once

namespace dromik {

enum class ThemeMode;

// The settings controller's storage companion. The theme choice itself is stored by the theme switcher,
// so its step after a theme change has nothing left to do.
class SettingsService
{
public:
    void updateThemeMode(ThemeMode) { }
};

} // namespace dromik
