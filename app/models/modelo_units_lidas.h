#pragma once

#include "models/units_nf_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

// What the read-units dialog of the receiving screens works on: the invoice's units, the codes the clerk
// selected, whether a clearing runs, whether a tap on a code copies it, and the dialog's three taps. Each
// receiving model that opens the dialog derives from it, naming it with its namespace
// (dromik::ModeloUnitsLidas): Qt 6.4's QML type registrar finds a base class only by its full name.
class ModeloUnitsLidas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the receiving models")
    Q_PROPERTY(dromik::UnitsNFModel *unitsNF READ unitsNFModel CONSTANT)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    // A clearing is running: "Limpar" waits for it.
    Q_PROPERTY(bool limpando READ limpando NOTIFY changed)
    // Tapping a code in the units dialog copies it, except in production.
    Q_PROPERTY(bool copiaHabilitada READ copiaHabilitada CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] virtual UnitsNFModel *unitsNFModel() const = 0;
    [[nodiscard]] virtual QStringList unitsSelecionadas() const = 0;
    [[nodiscard]] virtual bool limpando() const = 0;
    [[nodiscard]] virtual bool copiaHabilitada() const = 0;

    // A tap on a row of the units dialog.
    Q_INVOKABLE virtual void alternarSelecao(const QString &codigo) = 0;
    // A tap on a code of the units dialog.
    Q_INVOKABLE virtual void copiarUnit(const QString &codigo) = 0;
    // "Limpar" of the units dialog: takes every selected unit out of storage, one after another.
    Q_INVOKABLE virtual void limparSelecionadas() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace dromik
