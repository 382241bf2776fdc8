#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class QKeyEvent;
class QQuickWindow;

namespace dromik {

class JanelaDoItem;

// The keyboard of a modal layer drawn inside its page rather than as a popup (the side menu), kept as a
// modal popup keeps it: while the fence is on, the focus is in the layer, Tab and Backtab go round the
// layer's own controls (PoliticaDeEntrada), and focus taken elsewhere on the page comes back, so no key
// reaches what the layer covers. Popups over the layer keep the focus they take. Once off, the focus goes
// back where it was, or where the page asked for it meanwhile.
class CercaDeFoco : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(bool ativa READ ativa WRITE setAtiva NOTIFY ativaChanged)

public:
    explicit CercaDeFoco(QObject *parent = nullptr);
    ~CercaDeFoco() override;

    [[nodiscard]] QQuickItem *area() const { return m_area; }
    void setArea(QQuickItem *area);
    [[nodiscard]] bool ativa() const { return m_ativa; }
    void setAtiva(bool ativa);

Q_SIGNALS:
    void areaChanged();
    void ativaChanged();

public:
    // The fence on in `janela`, if one is (the input policy sends it the window's Tab).
    [[nodiscard]] static CercaDeFoco *ativaEm(const QQuickWindow *janela);
    // Moves the focus to the control after (or before) the one holding it, round the area.
    void passar(bool adiante);
    [[nodiscard]] bool dentroDaArea(const QQuickItem *item) const;

private:
    [[nodiscard]] QQuickWindow *janela() const;
    void janelaMudou(QQuickWindow *antes, QQuickWindow *agora);
    void focoMudou();
    // The controls of the area that Tab stops at, in Tab's order.
    [[nodiscard]] QList<QQuickItem *> controles() const;

    QPointer<QQuickItem> m_area;
    bool m_ativa = false;
    JanelaDoItem *m_janelaDaArea;
    QPointer<QQuickItem> m_devolverA; // where the focus goes once the fence is off
};

} // namespace dromik
