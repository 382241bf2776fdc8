#pragma once

namespace dromik {

// What wraps the application's theme: applies a light or dark mode and keeps the choice for the next run.
class ThemeSwitcher
{
public:
    virtual ~ThemeSwitcher() = default;
    virtual void applyAndStore(bool dark) = 0;
};

} // namespace dromik
