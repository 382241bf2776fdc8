#pragma once

#include "utils/acao_ocupada.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;

namespace dromik {

// What holds a screen's fields while its send is out. The screen's frame names the runner of its sends
// (`Envio.acao: model.envio`); every item beneath it reads `Envio.retido`, up from the press until the send's
// outcome (the runner's phase is not `livre`), and the kit's fields and lists follow it: a held field takes no
// input (a key typed into it sounds the alert), a held list closes and does not open. So what a send was
// built from cannot change while it is out, and no screen has to remember a field. A runner that counts
// overlapping steps (reads that queue) has no phase and holds nothing.
class RetencaoDoEnvio : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Envio)
    QML_UNCREATABLE("attached: Envio.acao on a screen's frame, Envio.retido beneath it")
    QML_ATTACHED(dromik::RetencaoDoEnvio)
    // The runner whose sends hold this item and everything beneath it.
    Q_PROPERTY(dromik::AcaoOcupada *acao READ acao WRITE setAcao NOTIFY acaoChanged)
    Q_PROPERTY(bool retido READ retido NOTIFY retidoChanged)

public:
    explicit RetencaoDoEnvio(QObject *objeto);

    static RetencaoDoEnvio *qmlAttachedProperties(QObject *objeto);

    [[nodiscard]] AcaoOcupada *acao() const { return m_acao; }
    void setAcao(AcaoOcupada *acao);
    [[nodiscard]] bool retido() const { return m_retido; }

Q_SIGNALS:
    void acaoChanged();
    void retidoChanged();

private:
    // The item moved under another parent: it follows that one's hold.
    void seguirPai();
    void recalcular();

    QPointer<QQuickItem> m_item;
    QPointer<RetencaoDoEnvio> m_acima;
    QPointer<AcaoOcupada> m_acao;
    QMetaObject::Connection m_ligacaoAcima;
    QMetaObject::Connection m_ligacaoAcao;
    bool m_retido = false;
};

} // namespace dromik
