#pragma once

// A berthing of the multi-berth rail tally, with the wagons it holds. Read from the service's list of a
// trip's berthings; the berthing screen sends its own map, not this record.

#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// One wagon of a berthing: its plate ("" when the service sends none) and the id of its invoice.
struct VagaoEncosteMultiencoste {
    QString placa;
    qint64 idnota = 0;

    DROMIK_RECORD_IO(VagaoEncosteMultiencoste)
};

// Ids, dates and counters are required and must be integers (5.0 fails). No text form and no value equality.
struct EncosteMultiencosteModel {
    qint64 id = 0;
    qint64 idviagem = 0;
    QString dtencoste; // the service's ISO-8601 text
    qint64 ultimoencoste = 0; // 1 for the trip's last berthing
    qint64 seqencoste = 0;
    std::optional<QList<VagaoEncosteMultiencoste>> vagoes; // absent when the service sends none

    DROMIK_RECORD_IO(EncosteMultiencosteModel)
};

} // namespace dromik
