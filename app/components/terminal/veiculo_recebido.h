#pragma once

#include "components/controles/entrada_dropdown.h"

#include <QColor>
#include <QList>

namespace dromik {

struct Nfxml;

// How much of an invoice's units are received: the vehicle lists rank and colour by it.
enum class Recebimento { todo = 1, parte, nada };

[[nodiscard]] Recebimento recebimentoDe(const Nfxml &nf);
// Green when all is received, amber when part is, red when none is.
[[nodiscard]] QColor corDoRecebimento(const Nfxml &nf);
// The invoices most received first, in their order otherwise.
[[nodiscard]] QList<Nfxml> ordenarPorRecebimento(QList<Nfxml> nfs);
// An invoice's vehicle as the vehicle lists show it: its plate over the XML's date in local time, with the
// border colour ("corBorda" in the extras) that VeiculoNaLista draws.
[[nodiscard]] EntradaDropdown entradaVeiculo(const Nfxml &nf);

} // namespace dromik
