#pragma once

// The berthings of the single-berth rail tally: a group of wagons placed at the unloading point, numbered in
// sequence within the trip, with its crew, machines, assistants, the persons named for it and the invoices of
// its wagons; and the request that opens a new one.

#include "nfxml_tally_viagem.h"
#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// Read strictly: every count and id must be an integer (2.0 fails), the texts and the invoice list must be
// there. toMap() is the body element of an update; toJson() gives a map of its own, in another key order. No
// text form and no value equality.
struct EncosteModel {
    qint64 id = 0;
    QString dtinicio;
    std::optional<QString> dtfim; // absent while the berthing is open
    qint64 qtdauxiliar = 0;
    qint64 qtdmaQ16T = 0;
    qint64 qtdmaQ09T = 0;
    QString vistoriador;
    QString respfechamentovagoes;
    std::optional<QString> usuario;
    qint64 idequipe = 0;
    qint64 ultimoencoste = 0; // 1 for the trip's last berthing
    qint64 seqencoste = 0; // from 1 within the trip
    QList<std::optional<qint64>> idnotaplacavagao;
    // Always there when read; a berthing the form builds leaves it absent, and toMap() writes [] for it.
    std::optional<QList<NfxmlTallyViagemModel>> notasvagoes;

    DROMIK_RECORD_READ(EncosteModel)
    [[nodiscard]] Json toMap() const;
    [[nodiscard]] Json toJson() const;
};

// Never read. toMap() is the body element that opens the berthing, its invoices always written as [];
// toJson() gives a map of its own, with the crew 1, not the last berthing, and no invoices.
struct CreateEncosteModel {
    QString dtinicio;
    QString vistoriador;
    QString respfechamentovagoes;
    QString usuario;
    qint64 idequipe = 0;
    qint64 ultimoencoste = 0;
    qint64 seqencoste = 0;
    QList<qint64> idnotaplacavagao;
    std::optional<QList<NfxmlTallyViagemModel>> notasvagoes; // never sent

    [[nodiscard]] Json toMap() const;
    [[nodiscard]] Json toJson() const;
};

} // namespace dromik
