#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class AcaoOcupada;
class ConsolidacaoUnificadaModel;
class UiPort;

// The wizard's guard against leaving with containers whose stuffing is not approved yet: it lets the clerk go
// at once when none is pending, else asks. The question counts what is pending as it is now, however long it
// stays open (the closing loop may approve containers meanwhile), and once nothing is pending any more the
// clerk goes as if none had been.
class SaidaDaConsolidacao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaTela")
    Q_PROPERTY(int pendentes READ pendentes NOTIFY changed)
    Q_PROPERTY(QString titulo READ titulo CONSTANT)
    Q_PROPERTY(QString pergunta READ pergunta NOTIFY changed)

public:
    SaidaDaConsolidacao(ConsolidacaoUnificadaModel *modelo, UiPort *ui, QObject *parent);

    // The registered containers not approved.
    [[nodiscard]] int pendentes() const;
    [[nodiscard]] static QString titulo();
    [[nodiscard]] QString pergunta() const;

    // confirmada when nothing is pending, the clerk says yes, or nothing is pending any more while asked.
    Q_INVOKABLE void pedir();
    [[nodiscard]] QCoro::Task<> doPedir();

Q_SIGNALS:
    void changed();
    void confirmada();

private:
    void acompanharModelo();

    ConsolidacaoUnificadaModel *m_modelo;
    UiPort *m_ui;
    AcaoOcupada *m_pedido; // one question at a time; its phase says while it is open
};

} // namespace dromik
