#pragma once

#include "Interfaces/mao_de_obra.h"

#include <QList>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

// A worker as its tile shows it: the four values ("-" when empty) and the start and end as
// "dd/MM/yyyy HH:mm", "--/--/---- --:--" for the default date. The labels are the tile's.
struct ColaboradorTile {
    Q_GADGET
    Q_PROPERTY(QString nome MEMBER nome CONSTANT)
    Q_PROPERTY(QString cargo MEMBER cargo CONSTANT)
    Q_PROPERTY(QString equipe MEMBER equipe CONSTANT)
    Q_PROPERTY(QString re MEMBER re CONSTANT)
    Q_PROPERTY(QString inicio MEMBER inicio CONSTANT)
    Q_PROPERTY(QString fim MEMBER fim CONSTANT)
    Q_PROPERTY(bool temFim MEMBER temFim CONSTANT)
    QML_VALUE_TYPE(colaboradorTile)

public:
    static inline const QString semDataHora = QStringLiteral("--/--/---- --:--");

    QString nome;
    QString cargo;
    QString equipe;
    QString re;
    QString inicio;
    QString fim;
    // An end that could not be read leaves the end line out.
    bool temFim = false;

    [[nodiscard]] static ColaboradorTile de(const ColaboradorMaoDeObra &colaborador);
    [[nodiscard]] static QList<ColaboradorTile> deLista(const QList<ColaboradorMaoDeObra> &colaboradores);

    friend bool operator==(const ColaboradorTile &, const ColaboradorTile &) = default;
};

} // namespace dromik
