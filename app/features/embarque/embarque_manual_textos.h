#pragma once

#include <QString>

// The texts of the manual sequence loading screen in the current language. Most differ from the sequence
// loading screen's in spelling and case, so they are its own; the ones alike are taken from embarque::texto.
namespace dromik::embarque::manual::texto {

[[nodiscard]] QString processandoAnterior();
[[nodiscard]] QString saldoAtingido();
[[nodiscard]] QString unitRepetida();
[[nodiscard]] QString confirmarSequencia();
[[nodiscard]] QString desejaConfirmar();
[[nodiscard]] QString confirmado();
[[nodiscard]] QString sequenciaDesativada();
[[nodiscard]] QString sequenciaModificada();
[[nodiscard]] QString erroProcessarUnits();
[[nodiscard]] QString selecioneItv();
[[nodiscard]] QString leituraRemovida();
[[nodiscard]] QString nenhumaSelecionada();

} // namespace dromik::embarque::manual::texto
