#pragma once

// Finding, clicking and typing into items of a Qt Quick scene, as the QML-driving and end-to-end tests do.

#include "support/esperas.h"

#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace dromik::testing {

// The scene laid out as the clerk sees it: every pending polish done (layouts, positioners, a list's delegates),
// which happens only when the window draws its next frame. Until then a new row may still sit at (0,0), on top of
// another, and a tap meant for it lands elsewhere. A window that never lays itself out fails the test.
inline bool esperarLayout(QQuickWindow *window)
{
    if (window && QQuickTest::qWaitForPolish(window, kEsperaMs))
        return true;
    QTest::qFail("the window never laid itself out", __FILE__, __LINE__);
    return false;
}

// One more frame drawn: whatever moves (a transition, an animation) has taken its next step.
inline bool esperarQuadro(QQuickWindow *window)
{
    if (!window)
        return false;
    QSignalSpy quadro(window, &QQuickWindow::frameSwapped);
    window->update();
    return quadro.wait(kEsperaMs);
}

// The item laid out and still from one frame to the next: it has come to rest where the clerk will tap it.
inline bool parado(QQuickWindow *window, const QQuickItem *item)
{
    if (!item || !esperarLayout(window))
        return false;
    QPointF onde = item->mapToScene(QPointF(0, 0));
    return QTest::qWaitFor(
        [&] {
            if (!esperarQuadro(window) || !esperarLayout(window))
                return false;
            const QPointF agora = item->mapToScene(QPointF(0, 0));
            return std::exchange(onde, agora) == agora;
        },
        kEsperaMs);
}

// An item of the scene that matches, hidden ones included.
inline QQuickItem *acharEntreTodos(QQuickItem *raiz, const std::function<bool(QQuickItem *)> &criterio)
{
    if (!raiz)
        return nullptr;
    if (criterio(raiz))
        return raiz;
    const QList<QQuickItem *> filhos = raiz->childItems();
    for (QQuickItem *filho : filhos) {
        if (QQuickItem *achado = acharEntreTodos(filho, criterio))
            return achado;
    }
    return nullptr;
}

// A left click at a point of the item, given in its own coordinates once the scene is laid out. No item to tap
// fails the test, not the process.
inline void clicarEm(QQuickWindow *window, QQuickItem *item, const std::function<QPointF(const QQuickItem &)> &ponto)
{
    if (!item) {
        QTest::qFail("there is no item to tap", __FILE__, __LINE__);
        return;
    }
    if (!esperarLayout(window))
        return;
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(ponto(*item)).toPoint());
}

// A left click at the item's centre.
inline void clicar(QQuickWindow *window, QQuickItem *item)
{
    clicarEm(window, item, [](const QQuickItem &i) { return QPointF(i.width() / 2, i.height() / 2); });
}

// A left click `x` from the item's left edge, halfway down: beside a row's text rather than on it.
inline void clicarAEsquerda(QQuickWindow *window, QQuickItem *item, qreal x)
{
    clicarEm(window, item, [x](const QQuickItem &i) { return QPointF(x, i.height() / 2); });
}

// A visible item of the scene that matches.
inline QQuickItem *acharItem(QQuickItem *raiz, const std::function<bool(QQuickItem *)> &criterio)
{
    return acharEntreTodos(raiz, [&](QQuickItem *item) { return item->isVisible() && criterio(item); });
}

inline QQuickItem *acharPorNome(QQuickItem *raiz, const QString &nome)
{
    return acharItem(raiz, [&](QQuickItem *item) { return item->objectName() == nome; });
}

// A visible item showing exactly this text (a label, a delegate's title).
inline QQuickItem *acharPorTexto(QQuickItem *raiz, const QString &texto)
{
    return acharItem(raiz, [&](QQuickItem *item) { return item->property("text").toString() == texto; });
}

// The texts under `raiz` shown cut short (elided, or past their line count): a narrow window must wrap or
// shrink them instead.
inline QStringList textosCortados(QQuickItem *raiz)
{
    QStringList cortados;
    if (!raiz || !raiz->isVisible())
        return cortados;
    if (raiz->inherits("QQuickText") && raiz->property("truncated").toBool())
        cortados << raiz->property("text").toString();
    const QList<QQuickItem *> filhos = raiz->childItems();
    for (QQuickItem *filho : filhos)
        cortados << textosCortados(filho);
    return cortados;
}

// The clock that stamps the keys the tests send, as a keyboard stamps them: the window's input policy and the
// read-time meter tell a scanner from a hand by these stamps alone. It runs far ahead of the platform's own
// stamps (QTest's keys), so that a key of either kind never looks like the next one of a burst of the other.
inline quint64 &relogioDasTeclas()
{
    static quint64 agora = quint64(1) << 40;
    return agora;
}

// One key as the platform delivers it, stamped `depoisMs` after the key before: offered to the shortcuts
// first (where one takes it, it goes no further), then pressed and released.
inline void teclar(QWindow *window, int tecla, const QString &texto = QString(), quint64 depoisMs = 150,
                   Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    const quint64 momento = relogioDasTeclas() += depoisMs;
    if (qt_sendShortcutOverrideEvent(window, ulong(momento), tecla, modificadores, texto))
        return;
    QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
    pressao.setTimestamp(momento);
    QCoreApplication::sendEvent(window, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
    soltura.setTimestamp(momento);
    QCoreApplication::sendEvent(window, &soltura);
}

inline int teclaDe(QChar c)
{
    const QChar maiuscula = c.toUpper();
    return maiuscula.unicode() < 0x80 ? int(maiuscula.unicode()) : int(Qt::Key_unknown);
}

// Keystrokes into the focused field at a hand's pace (stamped well apart), `intervaloMs` of real time apart
// besides.
inline void digitar(QWindow *window, const QString &texto, int intervaloMs = 0)
{
    if (auto *cena = qobject_cast<QQuickWindow *>(window); cena && !esperarLayout(cena))
        return;
    for (const QChar c : texto) {
        if (intervaloMs > 0)
            QTest::qWait(intervaloMs);
        teclar(window, teclaDe(c), QString(c));
    }
}

// A code as a scanner sends it into whatever has the keyboard: its keys stamped 5 ms apart, Enter last.
inline void escanearTeclas(QWindow *window, const QString &codigo)
{
    if (auto *cena = qobject_cast<QQuickWindow *>(window); cena && !esperarLayout(cena))
        return;
    relogioDasTeclas() += 1000;
    for (const QChar c : codigo)
        teclar(window, teclaDe(c), QString(c), 5);
    teclar(window, Qt::Key_Return, QStringLiteral("\r"), 5);
}

// The whole of `item` is in view: inside the window and inside every clipping item above it (a scrolled card's
// fold), so a clerk can see and tap all of it without scrolling.
inline bool inteiroNaTela(QQuickWindow *window, const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    const QRectF onde = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(QPointF(0, 0), window->size()).contains(onde))
        return false;
    for (const QQuickItem *acima = item->parentItem(); acima; acima = acima->parentItem()) {
        if (acima->clip() && !acima->mapRectToScene(acima->clipRect()).contains(onde))
            return false;
    }
    return true;
}

// The popup that shows `item` has finished opening, as it is when a clerk has read it.
inline bool popupAberto(QQuickItem *item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item && item->parent()->property("opened").toBool();
}

// No popup of the window shows, its closing transition included: a tap now reaches the page under it.
inline bool semPopups(QQuickWindow *window)
{
    QQuickItem *raiz = window->contentItem();
    while (raiz->parentItem())
        raiz = raiz->parentItem();
    return !acharEntreTodos(raiz, [](QQuickItem *i) { return i->inherits("QQuickPopupItem") && i->isVisible(); });
}

// Every popup that shows has finished opening: a picture taken now shows it whole, its background included.
inline bool popupsAbertos(QQuickWindow *window)
{
    QQuickItem *raiz = window->contentItem();
    while (raiz->parentItem())
        raiz = raiz->parentItem();
    return !acharEntreTodos(raiz, [](QQuickItem *i) {
        return i->inherits("QQuickPopupItem") && i->isVisible() && !i->parent()->property("opened").toBool();
    });
}

// A QML scene whose root is a window, made from text in an engine of its own that sees the app's module.
struct CenaQml {
    explicit CenaQml(const QByteArray &qml)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent componente(&engine);
        componente.setData(qml, QUrl(QStringLiteral("qrc:/tst/Cena.qml")));
        raiz.reset(componente.create());
        erro = componente.errorString();
        janela = qobject_cast<QQuickWindow *>(raiz.get());
    }

    // Created and shown; the reason otherwise is in `erro`.
    [[nodiscard]] bool exposta() const { return janela && QTest::qWaitForWindowExposed(janela); }

    QQmlEngine engine;
    std::unique_ptr<QObject> raiz;
    QQuickWindow *janela = nullptr;
    QString erro;
};

// Scrolls the form so that the item shows, as laid out before and after: a tap lands only on what is on screen.
inline void trazerParaATela(QQuickItem *item)
{
    if (!item) {
        QTest::qFail("there is no item to bring on screen", __FILE__, __LINE__);
        return;
    }
    esperarLayout(item->window());
    QQuickItem *rolagem = item->parentItem();
    while (rolagem && !rolagem->inherits("QQuickFlickable"))
        rolagem = rolagem->parentItem();
    if (!rolagem)
        return;
    QQuickItem *conteudo = rolagem->property("contentItem").value<QQuickItem *>();
    const qreal topo = item->mapToItem(conteudo, QPointF(0, 0)).y();
    const qreal maximo = std::max<qreal>(0, rolagem->property("contentHeight").toReal() - rolagem->height());
    rolagem->setProperty("contentY", std::clamp<qreal>(topo - 60, 0, maximo));
    esperarLayout(item->window());
}

// Types into a field of the kit (Input and the fields built on it) as a clerk does: the field scrolled into view,
// its editor given the focus, then the keys.
inline void digitarNoCampo(QQuickWindow *window, QQuickItem *campo, const QString &texto)
{
    trazerParaATela(campo);
    if (!campo)
        return;
    campo->property("editor").value<QQuickItem *>()->forceActiveFocus();
    digitar(window, texto);
}

// The program's root view, loaded and shown as the program shows it.
struct JanelaDoPrograma {
    JanelaDoPrograma()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/Dromik/MyApp.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    // Shown and active, as the window a clerk types into: keyboard shortcuts answer only in the active window.
    [[nodiscard]] bool exposta() const
    {
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }

    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

// With DROMIK_SHOTS_DIR set (tools/screenshots.sh sets it), the window as it is now, saved there as
// <nome>.png for review; nothing otherwise.
inline void fotografar(QQuickWindow *window, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("DROMIK_SHOTS_DIR");
    if (pasta.isEmpty())
        return;
    // The picture as the clerk reads it: every popup opened, and the screen held still (the same picture for
    // 100 ms, longer than a frame even when frames are delayed), so no transition is caught half-way.
    QImage foto;
    QElapsedTimer parada;
    parada.start();
    [[maybe_unused]] const bool assentou = QTest::qWaitFor(
        [&] {
            if (!popupsAbertos(window))
                return false;
            QImage agora = window->grabWindow();
            if (agora != foto) {
                foto = std::move(agora);
                parada.start();
            }
            return parada.elapsed() >= 100;
        },
        5000);
    foto.save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

} // namespace dromik::testing
