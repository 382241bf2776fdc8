#pragma once

#include "Interfaces/entrada_saida.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "api/api_agendamento.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What the gate screens share: how they read and show the server's dates, their messages, how they take a
// write's answer, and the invoice number a trip is shown by.

namespace dromik {

// "" for no invoice, else the first invoice's series number.
[[nodiscard]] QString numeroNotaFiscalGate(const QList<Nfxml> &nfs);

namespace gate {

// The title of the gate screens' error dialogs.
[[nodiscard]] QString tituloErro();
// The driver's name when its lookup failed.
[[nodiscard]] QString textoErroMotorista();

// A server date; throws on a text it cannot read, which fails the whole load.
[[nodiscard]] IsoDateTime lerData(const QString &texto);
// The units, earliest discharge first (the order of equal ones kept).
[[nodiscard]] QList<UnitsNF> porDescarga(QList<UnitsNF> units);
// A trip's or invoice's date shown as the server wrote it, zone and all; "" stays "".
[[nodiscard]] QString dataComoVeio(const QString &texto);
// A gate passage's time as the other times are shown; one the client cannot read is shown as it came,
// since it is only shown. No time stays "".
[[nodiscard]] QString horaDaPassagem(const std::optional<QString> &texto);
// A unit's date shown in local time.
[[nodiscard]] QString dataLocal(const QString &texto);

// The schedule's passage the gate goes by: the first, or the empty one when there is none. Throws when the
// lookup failed: taken for "no passage yet", it would let GATE IN send a second gate-in.
[[nodiscard]] EntradaSaida primeiraPassagem(const Carregado<QList<EntradaSaida>> &passagens);

// The write's answer, or the message of a write that raised instead of answering.
[[nodiscard]] QCoro::Task<QString> respostaDe(QCoro::Task<QString> escrita);

} // namespace gate

} // namespace dromik
