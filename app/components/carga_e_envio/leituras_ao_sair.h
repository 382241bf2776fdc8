#pragma once

#include "components/carga_e_envio/pergunta_unica.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace dromik {

class UiPort;
struct Servicos;

// A screen left with codes read and not yet sent: the unit fields of the screen (the UnitInputControllers
// under it) still hold codes queued behind a send, which leaving would drop unseen. The clerk is asked first;
// on yes the screen is left and those codes are not sent.
class LeiturasAoSair : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The screen whose fields are counted.
    Q_PROPERTY(QObject *tela READ tela WRITE setTela NOTIFY telaChanged)

public:
    explicit LeiturasAoSair(QObject *parent = nullptr);
    LeiturasAoSair(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QObject *tela() const { return m_tela; }
    void setTela(QObject *tela);

    // Codes read under the screen and not yet handed on.
    Q_INVOKABLE int pendentes() const;
    // Leaving: true when nothing would be dropped (leave now); false asks, and saidaConfirmada follows a yes.
    Q_INVOKABLE bool podeSair();

Q_SIGNALS:
    void telaChanged();
    void saidaConfirmada();

private:
    QPointer<QObject> m_tela;
    UiPort *m_ui;
    PerguntaUnica m_pergunta;
};

} // namespace dromik
