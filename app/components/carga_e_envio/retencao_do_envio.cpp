/*
 * Works out whether an item is held from two sources: the phase of its own runner and the hold of
 * its parent item's attached object. A change in either leads to recalcular, and retidoChanged
 * carries the result down to the objects beneath.
 */
#include "retencao_do_envio.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace dromik {

RetencaoDoEnvio::RetencaoDoEnvio(QObject *objeto)
    : QObject(objeto)
    , m_item(qobject_cast<QQuickItem *>(objeto))
{
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &RetencaoDoEnvio::seguirPai);
        seguirPai();
    }
}

RetencaoDoEnvio *RetencaoDoEnvio::qmlAttachedProperties(QObject *objeto)
{
    return new RetencaoDoEnvio(objeto);
}

void RetencaoDoEnvio::setAcao(AcaoOcupada *acao)
{
    if (m_acao == acao)
        return;
    // Dropped first, or the former runner's phase changes would still reach this object.
    disconnect(m_ligacaoAcao);
    m_acao = acao;
    if (acao)
        m_ligacaoAcao = connect(acao, &AcaoOcupada::faseChanged, this, &RetencaoDoEnvio::recalcular);
    Q_EMIT acaoChanged();
    recalcular();
}

void RetencaoDoEnvio::seguirPai()
{
    disconnect(m_ligacaoAcima);
    QQuickItem *pai = m_item ? m_item->parentItem() : nullptr;
    // The true argument creates the parent's object if it has none; its constructor calls
    // seguirPai in turn, so the chain is built up through the ancestors.
    m_acima = pai ? qobject_cast<RetencaoDoEnvio *>(qmlAttachedPropertiesObject<RetencaoDoEnvio>(pai, true)) : nullptr;
    if (m_acima)
        m_ligacaoAcima = connect(m_acima, &RetencaoDoEnvio::retidoChanged, this, &RetencaoDoEnvio::recalcular);
    recalcular();
}

void RetencaoDoEnvio::recalcular()
{
    const bool retido = (m_acao && m_acao->fase() != AcaoOcupada::Fase::livre) || (m_acima && m_acima->retido());
    if (retido == m_retido)
        return;
    m_retido = retido;
    Q_EMIT retidoChanged();
}

} // namespace dromik

#include "moc_retencao_do_envio.cpp"
