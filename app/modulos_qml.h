#pragma once

namespace dromik {

// Registers the kit's QML module and every feature's, loading the feature libraries with them. Made by the
// build from the feature folders (modulos_qml.cpp of the build folder).
void registrarModulosQml();

} // namespace dromik
