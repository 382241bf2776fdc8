#pragma once

// The body that confirms a consolidated container, or one step of its consolidation, with the photos taken
// of it. Only sent.

#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// Six photos of one container, each a base64 text or "" when it is not sent: the closed door, the closed
// container, the container half loaded, then photos 4 to 6.
struct FotosConfirmacaoEstufagem {
    QString foto1;
    QString foto2;
    QString foto3;
    QString foto4;
    QString foto5;
    QString foto6;

    DROMIK_RECORD_WRITE(FotosConfirmacaoEstufagem)
};

// The booking item, the step and the stuffing date are left out of the body when absent, never sent as
// null.
struct ConfirmarEstufagemRequest {
    qint64 idBooking = 0; // the "id" of the plan line
    qint64 idSubVao = 0;
    QString numeroContainer;
    QString seloExportacao;
    double tara = 0;
    double mgw = 0;
    qint64 quantidade = 0; // units in the container
    std::optional<qint64> idBookingItem;
    std::optional<qint64> etapa; // the step being confirmed
    std::optional<QString> dataEstufagem;
    QList<FotosConfirmacaoEstufagem> fotos;

    [[nodiscard]] Json toMap() const;
    [[nodiscard]] QString toJson() const; // the JSON text of toMap()
};

} // namespace dromik
