#pragma once

// The texts of the sequence loading model in the current language.

#include <QString>

namespace dromik::embarque::texto {

[[nodiscard]] QString falhaPoraoTier();
[[nodiscard]] QString sequenciaEmAberto(qint64 sequencia, qint64 porao, qint64 tier);
[[nodiscard]] QString atencao();
[[nodiscard]] QString continuidade(const QString &leitor, int n);
[[nodiscard]] QString processandoAnterior();
[[nodiscard]] QString saldoAtingido();
[[nodiscard]] QString unitRepetida();
[[nodiscard]] QString confirmarSequencia();
[[nodiscard]] QString desejaConfirmar();
[[nodiscard]] QString confirmado();
[[nodiscard]] QString erro();
[[nodiscard]] QString selecionePlaca();
[[nodiscard]] QString sequenciaDesativada();
[[nodiscard]] QString sequenciaModificada();
[[nodiscard]] QString erroProcessarUnits();
[[nodiscard]] QString semDue();
[[nodiscard]] QString erroDue();
[[nodiscard]] QString canceladaPeloUsuario();
[[nodiscard]] QString erroConfirmacao(const QString &resposta);
// A read or a confirmation that outlived the sequence it began under.
[[nodiscard]] QString escolhaAlterada(const QString &codigo);
[[nodiscard]] QString escolhaAlteradaNaConfirmacao();

} // namespace dromik::embarque::texto
