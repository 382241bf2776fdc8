#pragma once

#include "Interfaces/despacho.h"
#include "plataforma/impressora.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class AppLocalizations;

// The texts of a dispatch ticket in one language, built once per print.
struct RotulosTicketDespacho {
    QString titulo; // with the dispatch number
    QString dataHora;
    QString turno;
    QString semTurno;
    QString navio;
    QString porao;
    QString tier;
    QString sequencia;
    QString remessa;
    QString caminhao;
    QString usuario;
    QString lote;
    QString unidades;
    QString foraDeSequencia;

    // Portuguese for the Portuguese catalogue, Spanish for the Spanish one, English for any other.
    [[nodiscard]] static RotulosTicketDespacho de(const AppLocalizations &textos, qint64 numero);
};

// One line of a ticket, printed "rotulo: valor"; the registered-dispatch page shows the same rows.
struct LinhaTicket {
    Q_GADGET
    Q_PROPERTY(QString rotulo MEMBER rotulo CONSTANT)
    Q_PROPERTY(QString valor MEMBER valor CONSTANT)
    QML_VALUE_TYPE(linhaTicket)

public:
    QString rotulo;
    QString valor;

    friend bool operator==(const LinhaTicket &, const LinhaTicket &) = default;
};

// The nine fixed lines of the dispatch, then one per lot group in their order.
[[nodiscard]] QList<LinhaTicket> linhasTicketDespacho(const DespachoRegistrado &registrado,
                                                      const RotulosTicketDespacho &rotulos, const QString &nave);

// The ticket on one roll page 530 points wide, as tall as its lines.
[[nodiscard]] DocumentoImpresso documentoTicketDespacho(const DespachoRegistrado &registrado,
                                                        const RotulosTicketDespacho &rotulos, const QString &nave);

// Prints the ticket as a job named its title; completes when the job ended or the clerk cancelled it. A
// failure is raised to the caller.
[[nodiscard]] QCoro::Task<> imprimirTicketDespacho(Impressora &impressora, DespachoRegistrado registrado,
                                                   RotulosTicketDespacho rotulos, QString nave);

// "dd/MM/yyyy HH:mm" as the server sent it, no zone conversion; empty without a date.
[[nodiscard]] QString dataHoraDespacho(const std::optional<IsoDateTime> &momento);

} // namespace dromik
