#pragma once

#include "Interfaces/despacho.h"
#include "ticket_despacho.h"

#include <QList>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// A lot of the chosen sub-bay as the out-of-sequence notice lists it.
struct LoteDoVano {
    Q_GADGET
    Q_PROPERTY(QString lote MEMBER lote CONSTANT)
    Q_PROPERTY(QString detalhe MEMBER detalhe CONSTANT)
    QML_VALUE_TYPE(loteDoVano)

public:
    QString lote;
    QString detalhe; // "Units livres no SubVão: 12"

    friend bool operator==(const LoteDoVano &, const LoteDoVano &) = default;
};

// A unit read, as its row shows it.
struct UnitLidaVista {
    Q_GADGET
    Q_PROPERTY(QString codigo MEMBER codigo CONSTANT)
    Q_PROPERTY(QString local MEMBER local CONSTANT)
    Q_PROPERTY(QString fora MEMBER fora CONSTANT)
    QML_VALUE_TYPE(unitLidaVista)

public:
    QString codigo;
    QString local; // "lote · bloco › subbloco"
    QString fora; // the out-of-lot word, empty for a unit of the line's lot

    friend bool operator==(const UnitLidaVista &, const UnitLidaVista &) = default;
};

// A following line of the dispatch sequence: its lot and place, then its pending count and shipment.
struct SeguinteVisto {
    Q_GADGET
    Q_PROPERTY(QString titulo MEMBER titulo CONSTANT)
    Q_PROPERTY(QString detalhe MEMBER detalhe CONSTANT)
    QML_VALUE_TYPE(seguinteVisto)

public:
    QString titulo;
    QString detalhe;

    friend bool operator==(const SeguinteVisto &, const SeguinteVisto &) = default;
};

// The sequence block: the refusal alone, or the line's rows and at most two following lines.
struct LinhaDespachoVista {
    Q_GADGET
    Q_PROPERTY(QString recusa MEMBER recusa CONSTANT)
    Q_PROPERTY(bool temLinha MEMBER temLinha CONSTANT)
    Q_PROPERTY(QList<dromik::LinhaTicket> campos MEMBER campos CONSTANT)
    Q_PROPERTY(QList<dromik::SeguinteVisto> seguintes MEMBER seguintes CONSTANT)
    QML_VALUE_TYPE(linhaDespachoVista)

public:
    QString recusa; // empty unless the line was refused
    bool temLinha = false;
    QList<LinhaTicket> campos;
    QList<SeguinteVisto> seguintes;

    friend bool operator==(const LinhaDespachoVista &, const LinhaDespachoVista &) = default;
};

// How many following lines the block shows.
inline constexpr qsizetype seguintesMostradas = 2;

// The block of a line (or of its refusal) in the current language; numbers in plain decimal digits.
[[nodiscard]] LinhaDespachoVista vistaDaLinha(const std::optional<LinhaSequenciaDespacho> &linha,
                                              const std::optional<FalhaApiDespacho> &falha,
                                              std::optional<qint64> unitsLivres, bool mostrarQuantidade);

// The separators of a screen line, " · " and " › ", with a blank after the sign that does not break: a line that
// wraps carries the sign over with the part after it instead of ending with it.
[[nodiscard]] QString pontoNaLinha();
[[nodiscard]] QString setaNaLinha();

// "lote · bloco › subbloco", the separators as a screen line writes them.
[[nodiscard]] QString localDoLote(const QString &lote, const QString &bloco, const QString &subbloco);

// The truck numbers whose capitals hold the typed text, trimmed and in capitals, in their order; all of them for
// an empty text.
[[nodiscard]] QStringList sugestoesDeCaminhao(const QStringList &caminhoes, const QString &texto);

} // namespace dromik
