#pragma once

#include "fonte_despacho.h"
#include "vista_despacho.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class DespachoModel;
class UiPort;

// The dispatch of units read as its part of the page (LerUnitsDespacho) shows it: the unit field's read, the
// question on a unit of another lot, the refusal of the last read and the units read over the model's
// UnitsLidasDespacho.
class DespachoLerUnitsTela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dispatch screen")
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)
    Q_PROPERTY(QString textoFalhaLeitura READ textoFalhaLeitura NOTIFY changed)
    Q_PROPERTY(QList<dromik::UnitLidaVista> unitsLidas READ unitsLidas NOTIFY unitsLidasChanged)

public:
    // The objectName of the unit code field, which gets the focus back after each read.
    static inline const QString campoUnit = QStringLiteral("codigoUnit");

    DespachoLerUnitsTela(DespachoModel *model, UiPort *ui, QObject *parent);

    [[nodiscard]] bool unitHabilitada() const;
    [[nodiscard]] QString textoFalhaLeitura() const;
    [[nodiscard]] const QList<UnitLidaVista> &unitsLidas() const { return m_unitsLidas; }

    // The unit field's Enter; the field has already emptied itself.
    Q_INVOKABLE void lerUnit(const QString &texto);
    Q_INVOKABLE void descartarUnit(const QString &codigo);
    // The refusal of the last read goes (a new dispatch starts).
    void limparFalha();
    // A dispatch registered: a text left in the unit field, never read, does not carry over to the next one.
    void esquecerDigitado() { Q_EMIT esvaziarCampo(); }

    // The read, for a caller that waits (the tests).
    [[nodiscard]] QCoro::Task<> doLerUnit(QString texto);

Q_SIGNALS:
    void changed();
    // The list the page repeats changes only when what it shows does: the list keeps its place meanwhile.
    void unitsLidasChanged();
    // The unit field, whose text is the page's, empties.
    void esvaziarCampo();

private:
    [[nodiscard]] QCoro::Task<> avisarUnitDeOutroLote(QString codigo);
    void atualizarUnits();

    DespachoModel *m_model;
    UiPort *m_ui;
    std::optional<FalhaApiDespacho> m_falhaLeitura;
    QList<UnitLidaVista> m_unitsLidas;
};

} // namespace dromik
