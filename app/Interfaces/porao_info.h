#pragma once

// What the hold and tier lookups of a loading operation give: a summary per hold or tier for users who may
// see totals and gangs, bare hold or tier numbers for the others.

#include "record/record_decl.h"

#include <QString>

#include <string_view>

namespace dromik {

// A hold of one loading operation with its totals and the gang working it. No text form, no equality.
struct PoraoInfo {
    qint64 porao = 0;
    qint64 total = 0;
    qint64 saldo = 0;
    QString descricaoterno;
    QString siglaterno;

    DROMIK_RECORD_IO(PoraoInfo)
};

// A tier of one hold of a loading operation with its totals. No text form, no equality.
struct TierInfo {
    qint64 tier = 0;
    qint64 total = 0;
    qint64 saldo = 0;

    DROMIK_RECORD_IO(TierInfo)
};

// One element of a hold-number or tier-number reply as an integer: a number, or an object holding a number
// under `key` ("porao" or "tier"), truncated toward zero. Anything else throws RecordError with the text
// "Item de <key> inesperado na resposta: <item>".
[[nodiscard]] qint64 numeroDoItem(const Json &item, std::string_view key);

} // namespace dromik
