#pragma once

// A geo-referenced gate: a gate point of the terminal the scheduling service knows by id. Listed and offered
// as a choice by the gate-control and break-bulk loading screens.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// The screens' "no gate chosen" is the default-constructed one: id 0, empty names, the codes absent.
struct EntradaSaidaGeorreferenciamento {
    qint64 id = 0;
    QString nome; // the label of the choice
    QString nometipogeorreferenciamento;
    std::optional<qint64> sentidogatein; // carried, not interpreted here
    std::optional<qint64> sentidogateout;
    std::optional<qint64> areaadensada; // gate-out is offered by comparing it with the gate-in gate's

    DROMIK_RECORD(EntradaSaidaGeorreferenciamento)
};

} // namespace dromik
