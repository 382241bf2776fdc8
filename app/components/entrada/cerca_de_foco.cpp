#include "cerca_de_foco.h"

#include "components/entrada/janela_do_item.h"

#include <QQuickWindow>

#include <algorithm>

namespace dromik {

namespace {

// Every fence of the process, to find the one on in a window.
QList<CercaDeFoco *> &cercas()
{
    static QList<CercaDeFoco *> todas;
    return todas;
}

} // namespace

CercaDeFoco::CercaDeFoco(QObject *parent)
    : QObject(parent)
    , m_janelaDaArea(new JanelaDoItem(this))
{
    connect(m_janelaDaArea, &JanelaDoItem::mudou, this, &CercaDeFoco::janelaMudou);
    cercas().append(this);
}

CercaDeFoco::~CercaDeFoco()
{
    cercas().removeOne(this);
}

CercaDeFoco *CercaDeFoco::ativaEm(const QQuickWindow *janela)
{
    if (!janela)
        return nullptr;
    for (CercaDeFoco *cerca : std::as_const(cercas())) {
        if (cerca->m_ativa && cerca->janela() == janela)
            return cerca;
    }
    return nullptr;
}

QQuickWindow *CercaDeFoco::janela() const
{
    return m_janelaDaArea->janela();
}

void CercaDeFoco::setArea(QQuickItem *area)
{
    if (m_area == area)
        return;
    m_area = area;
    m_janelaDaArea->seguir(m_area);
    Q_EMIT areaChanged();
}

void CercaDeFoco::setAtiva(bool ativa)
{
    if (m_ativa == ativa)
        return;
    m_ativa = ativa;
    if (m_ativa) {
        focoMudou();
    } else {
        const QPointer<QQuickItem> destino = m_devolverA;
        m_devolverA = nullptr;
        const QQuickItem *foco = janela() ? janela()->activeFocusItem() : nullptr;
        // A popup that took the focus meanwhile keeps it.
        if (destino && destino->isVisible() && destino->isEnabled() && (!foco || dentroDaArea(foco)))
            destino->forceActiveFocus(Qt::OtherFocusReason);
    }
    Q_EMIT ativaChanged();
}

void CercaDeFoco::janelaMudou(QQuickWindow *antes, QQuickWindow *agora)
{
    if (antes)
        disconnect(antes, &QQuickWindow::activeFocusItemChanged, this, &CercaDeFoco::focoMudou);
    if (agora)
        connect(agora, &QQuickWindow::activeFocusItemChanged, this, &CercaDeFoco::focoMudou);
    focoMudou();
}

bool CercaDeFoco::dentroDaArea(const QQuickItem *item) const
{
    return m_area && dentroDe(item, m_area);
}

// Focus taken by the page beneath (a field its screen focuses after a load) comes back into the area at
// once, before a key can reach it; the page gets it when the fence is off.
void CercaDeFoco::focoMudou()
{
    if (!m_ativa || !janela() || !m_area)
        return;
    QQuickItem *foco = janela()->activeFocusItem();
    if (dentroDaArea(foco) || dentroDe(foco, overlayDe(janela())))
        return;
    if (foco)
        m_devolverA = foco;
    const QList<QQuickItem *> lista = controles();
    if (!lista.isEmpty())
        lista.first()->forceActiveFocus(Qt::OtherFocusReason);
}

QList<QQuickItem *> CercaDeFoco::controles() const
{
    return controlesDeTab(m_area);
}

void CercaDeFoco::passar(bool adiante)
{
    passarFoco(m_area, adiante);
}

} // namespace dromik

#include "moc_cerca_de_foco.cpp"
