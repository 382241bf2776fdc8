#pragma once

#include "Interfaces/consulta_unit.h"
#include "components/leitura/unit_input_controller.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class UiPort;
struct Servicos;

// The unit lookup sheet's state: its unit field, the record shown and the lookup of a code. It changes
// nothing on the server; each opening of the sheet makes a new one.
class ConsultaUnitModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    // The panel's bold labels in the current language, one per line.
    Q_PROPERTY(QStringList rotulos READ rotulos NOTIFY textosChanged)
    // The values of the record shown, line by line with rotulos.
    Q_PROPERTY(QStringList valores READ valores NOTIFY changed)

public:
    explicit ConsultaUnitModel(QObject *parent = nullptr);
    explicit ConsultaUnitModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const { return m_unit; }
    [[nodiscard]] const ConsultaUnit &consultaUnit() const { return m_consultaUnit; }
    [[nodiscard]] QStringList rotulos() const;
    [[nodiscard]] QStringList valores() const;

    // The field's text in capital letters, at every edit.
    Q_INVOKABLE void setUnit(const QString &texto);
    // The lookup of one code; completes once the panel shows its outcome and the field has the focus again.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    // Alert sound and the "verification failed" dialog, not waited for.
    void showErrorDialogCustom(const QString &mensagem);

    // A date of the record as the panel shows it: "" for "", the text itself when it is no ISO date-time.
    [[nodiscard]] static QString dataExibida(const QString &iso);

Q_SIGNALS:
    void changed();
    void textosChanged();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

private:
    Api &m_api;
    UiPort *m_ui;
    UnitInputController *m_unit;
    ConsultaUnit m_consultaUnit;
    // Bumped at each lookup: an answer to an older one is dropped.
    GeracaoEscolha m_consulta;
};

} // namespace dromik
