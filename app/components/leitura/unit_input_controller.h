#pragma once

#include "components/porta/ui_port.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <deque>
#include <functional>

namespace dromik {

struct Servicos;

// The logic of the unit bar-code field: it turns what a scanner or the clerk types into clean unit codes,
// refuses bad ones with a toast, clears itself at each confirmation and hands the codes to its owner one at
// a time, in arrival order, however fast they come.
class UnitInputController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The field's raw text; every change, the clearing at a confirmation included, is notified.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Confirm at every user edit that leaves text in the field.
    Q_PROPERTY(bool confirmOnChange READ confirmOnChange WRITE setConfirmOnChange NOTIFY confirmOnChangeChanged)
    // Fixed at creation: a change of rights applies to fields made afterwards.
    Q_PROPERTY(bool confirmarAosDezCaracteres READ confirmarAosDezCaracteres CONSTANT)
    // Enter now belongs to the field: it would confirm the field's text, or it is the Enter a scanner sends
    // after a code the ten-character mask already confirmed. Any other Enter is free to answer a dialog.
    Q_PROPERTY(bool enterConfirma READ enterConfirma NOTIFY enterConfirmaChanged)

public:
    static inline const QString recursoDezDigitos = QStringLiteral("func-mascara-unit-dez-digitos");

    using AoMudar = std::function<void(QString)>;
    using AoConfirmar = std::function<QCoro::Task<>(QString)>;

    explicit UnitInputController(QObject *parent = nullptr);
    // The mask of ten characters follows the user's right to it.
    explicit UnitInputController(const Servicos &servicos, QObject *parent = nullptr);
    UnitInputController(bool confirmarAosDezCaracteres, UiPort *ui, QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    // Codes confirmed and not yet handed to the owner: leaving the screen would drop them.
    [[nodiscard]] int pendentes() const { return static_cast<int>(m_fila.size()); }
    [[nodiscard]] bool confirmOnChange() const { return m_confirmOnChange; }
    void setConfirmOnChange(bool confirmOnChange);
    [[nodiscard]] bool confirmarAosDezCaracteres() const { return m_dezCaracteres; }
    [[nodiscard]] bool enterConfirma() const { return m_enterDoScanner || (!m_dezCaracteres && !m_text.isEmpty()); }

    // Called with the raw text at every user edit, before anything else.
    void setAoMudar(AoMudar aoMudar) { m_aoMudar = std::move(aoMudar); }
    // Receives each accepted code; the next one waits until it finishes. Without it Enter only trims.
    void setAoConfirmar(AoConfirmar aoConfirmar) { m_aoConfirmar = std::move(aoConfirmar); }

    // An edit by the user; `texto` is the field's whole new text.
    Q_INVOKABLE void editar(const QString &texto);
    // Enter (editing finished).
    Q_INVOKABLE void terminarEdicao();
    // The owner's own change of the text (its capitals, from the change callback): no callback runs and
    // nothing is confirmed by it.
    void reescrever(const QString &texto);

    [[nodiscard]] static QString textoUnitInvalida();

Q_SIGNALS:
    void textChanged(const QString &text);
    void confirmOnChangeChanged();
    void enterConfirmaChanged();
    // A user edit, for owners in QML; the field's own changes do not count.
    void editado(const QString &text);

private:
    void setText(const QString &texto);
    void setEnterDoScanner(bool pendente);
    void confirmar();
    void avisarUnitInvalida();
    [[nodiscard]] QCoro::Task<> processarFila();

    UiPort *m_ui = nullptr;
    bool m_dezCaracteres = false;
    // A code was confirmed at its tenth character and no Enter or keystroke came since.
    bool m_enterDoScanner = false;
    bool m_confirmOnChange = false;
    QString m_text;
    AoMudar m_aoMudar;
    AoConfirmar m_aoConfirmar;
    std::deque<QString> m_fila;
    AcaoOcupada *m_processamento; // a pass over the queue is under way
};

} // namespace dromik
