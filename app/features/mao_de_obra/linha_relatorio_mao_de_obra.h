#pragma once

#include "Interfaces/relatorio_mao_de_obra.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// One line of the labour reports as the screen shows it: the values only, the labels are the screen's.
struct LinhaRelatorioMaoDeObra {
    Q_GADGET
    Q_PROPERTY(bool finalizada MEMBER finalizada CONSTANT)
    Q_PROPERTY(QString nome MEMBER nome CONSTANT)
    Q_PROPERTY(QString cargo MEMBER cargo CONSTANT)
    Q_PROPERTY(QString equipe MEMBER equipe CONSTANT)
    Q_PROPERTY(QString re MEMBER re CONSTANT)
    Q_PROPERTY(QString inicio MEMBER inicio CONSTANT)
    Q_PROPERTY(bool temFim MEMBER temFim CONSTANT)
    Q_PROPERTY(QString fim MEMBER fim CONSTANT)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    QML_VALUE_TYPE(linhaRelatorioMaoDeObra)

public:
    bool finalizada = false; // an end came with it, even the no-date one
    QString nome;
    QString cargo;
    QString equipe;
    QString re;
    QString inicio;
    bool temFim = false;
    QString fim;
    QString total; // empty: no total line

    friend bool operator==(const LinhaRelatorioMaoDeObra &, const LinhaRelatorioMaoDeObra &) = default;
};

// "dd/MM/yyyy HH:mm" as the server wrote it, with no change of zone; "--/--/---- --:--" without a date or for
// the no-date marker.
[[nodiscard]] QString textoDataRelatorio(const std::optional<IsoDateTime> &data);

[[nodiscard]] LinhaRelatorioMaoDeObra linhaDoRelatorio(const RelatorioMaoDeObraInterface &relatorio);
[[nodiscard]] QList<LinhaRelatorioMaoDeObra> linhasDosRelatorios(const QList<RelatorioMaoDeObraInterface> &relatorios);

} // namespace dromik
