#pragma once

#include "models/units_nf_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

class AcaoOcupada;
class Api;
class UiPort;

// The read-units dialog of the receiving screens: the invoice's units, the codes the clerk selected, whether a
// clearing runs, whether a tap on a code copies it, and the dialog's three taps. Each receiving model that opens
// the dialog derives from it and gives it its REST client, UI port and clerk, loads the units, and reads its
// invoice anew after a clearing. Named with its namespace in properties (dromik::ModeloUnitsLidas): Qt 6.4's QML
// type registrar finds a base class only by its full name.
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
    explicit ModeloUnitsLidas(QObject *parent = nullptr);
    ~ModeloUnitsLidas() override;

    [[nodiscard]] UnitsNFModel *unitsNFModel() const { return m_unitsNFModel; }
    [[nodiscard]] QStringList unitsSelecionadas() const { return m_unitsSelecionadas; }
    [[nodiscard]] bool limpando() const;
    [[nodiscard]] static bool copiaHabilitada();

    void selecionarUnit(const QString &codigo);
    void desSelecionarUnit(const QString &codigo);
    // A tap on a row of the units dialog.
    Q_INVOKABLE void alternarSelecao(const QString &codigo);
    // A tap on a code of the units dialog.
    Q_INVOKABLE void copiarUnit(const QString &codigo);
    // "Limpar" of the units dialog: takes every selected unit out of storage, one after another.
    Q_INVOKABLE void limparSelecionadas();
    // The units button: reloads the invoice's units, then opens the units dialog.
    Q_INVOKABLE void abrirUnitsLidas();
    [[nodiscard]] QCoro::Task<> limparUnitsSelecionadas();

    // The chosen invoice's units, as the server has them now.
    [[nodiscard]] virtual QCoro::Task<> CarregarUnitsNF() = 0;

Q_SIGNALS:
    void changed();

protected:
    [[nodiscard]] virtual Api *apiDosUnits() const = 0;
    [[nodiscard]] virtual UiPort *uiDosUnits() const = 0;
    // Who takes the units out of storage.
    [[nodiscard]] virtual QString usuarioDosUnits() const = 0;
    // Whether the units button opens the dialog now.
    [[nodiscard]] virtual bool podeAbrirUnitsLidas() const { return true; }
    // A unit taken out of storage: it may be read again.
    virtual void unitLimpa(const QString &codigo) { Q_UNUSED(codigo) }
    // Asked when a clearing starts, run when it ends: reads the invoice (and its lot) anew, skipping what the
    // clerk has changed meanwhile.
    [[nodiscard]] virtual std::function<QCoro::Task<>()> recargaAposLimpeza() = 0;
    // No selection left (a new invoice, a reset).
    void esvaziarSelecao();

    UnitsNFModel *const m_unitsNFModel;
    QStringList m_unitsSelecionadas;

private:
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas();

    AcaoOcupada *const m_limpeza;
    AcaoOcupada *const m_unitsLidasAberta; // from the tap until the dialog closes
};

} // namespace dromik
