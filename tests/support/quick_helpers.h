#pragma once

// Finding, clicking and typing into items of a Qt Quick scene, as the QML-driving and end-to-end tests do.

#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace dromik::testing {

inline QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

inline void click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// A visible item of the scene that matches.
inline QQuickItem *acharItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    return findItem(root, [&](QQuickItem *item) { return item->isVisible() && match(item); });
}

inline QQuickItem *acharPorNome(QQuickItem *root, const QString &name)
{
    return acharItem(root, [&](QQuickItem *item) { return item->objectName() == name; });
}

// A visible item showing exactly this text (a label, a delegate's title).
inline QQuickItem *acharPorTexto(QQuickItem *root, const QString &text)
{
    return acharItem(root, [&](QQuickItem *item) { return item->property("text").toString() == text; });
}

// Keystrokes into the focused field, `intervaloMs` of real time apart (a window's key delay only stamps
// the events).
inline void digitar(QWindow *window, const QString &text, int intervaloMs = 0)
{
    for (const QChar c : text) {
        if (intervaloMs > 0)
            QTest::qWait(intervaloMs);
        QTest::keyClick(window, c.toLatin1());
    }
}

// The popup that shows `item` has finished opening, as it is when a clerk has read it.
inline bool popupAberto(QQuickItem *item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item && item->parent()->property("opened").toBool();
}

// A QML scene whose root is a window, made from text in an engine of its own that sees the app's module.
struct CenaQml {
    explicit CenaQml(const QByteArray &qml)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tst/Cena.qml")));
        root.reset(component.create());
        erro = component.errorString();
        window = qobject_cast<QQuickWindow *>(root.get());
    }

    // Created and shown; the reason otherwise is in `erro`.
    [[nodiscard]] bool exposta() const { return window && QTest::qWaitForWindowExposed(window); }

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
    QString erro;
};

} // namespace dromik::testing
