#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace dromik {

// Entry point of the application library: sets up the process-wide objects and loads the root view
// into the engine the host made. Returns false when the root view could not be loaded.
[[nodiscard]] bool startApp(QQmlApplicationEngine &engine);

// Makes the Material icon font available to the views.
void carregarFonteDeIcones();

// The folder "data" next to the program: the environment file and the sounds.
[[nodiscard]] QString dataDirectory();

} // namespace dromik
