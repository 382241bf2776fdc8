#pragma once

#include "components/controles/entrada_dropdown.h"

#include <QtGlobal>

namespace dromik {

struct Bloco;
struct ClienteNotaPendente;
struct EmbarqueOperacao;
struct Equipamento;
struct Lote;
struct ModalModel;
struct Nfxml;
struct PlacaNotaPendente;
struct PlacasSemirreboqueEmbarque;
struct Produto;
struct SubVaoModel;
struct Viagem;
struct ViagemOperacaoSimplificada;

// How a record reads in a drop-down wherever a screen shows it plainly: one describer per record type, which
// DropdownDe takes when its owner sets none. A screen that shows a record its own way sets its own describer.
// The id 0 record is the "no record" entry.
[[nodiscard]] EntradaDropdown descrever(const Bloco &bloco);
[[nodiscard]] EntradaDropdown descrever(const ClienteNotaPendente &cliente);
[[nodiscard]] EntradaDropdown descrever(const EmbarqueOperacao &embarque);
[[nodiscard]] EntradaDropdown descrever(const Equipamento &equipamento);
[[nodiscard]] EntradaDropdown descrever(const Lote &lote);
[[nodiscard]] EntradaDropdown descrever(const ModalModel &modal);
[[nodiscard]] EntradaDropdown descrever(const Nfxml &nf);
[[nodiscard]] EntradaDropdown descrever(const PlacaNotaPendente &placa);
[[nodiscard]] EntradaDropdown descrever(const PlacasSemirreboqueEmbarque &placa);
[[nodiscard]] EntradaDropdown descrever(const Produto &produto);
// A break-bulk sub-bay by its name.
[[nodiscard]] EntradaDropdown descrever(const SubVaoModel &subVao);
[[nodiscard]] EntradaDropdown descrever(const Viagem &viagem);
[[nodiscard]] EntradaDropdown descrever(const ViagemOperacaoSimplificada &viagem);
// A block where the clerk picks a destination by its state: its name over its operation status.
[[nodiscard]] EntradaDropdown descreverComStatus(const Bloco &bloco);
// A number lists as itself; 0 is no choice.
[[nodiscard]] EntradaDropdown descrever(qint64 numero);

} // namespace dromik
