#pragma once

// Finding and clicking items of a Qt Quick scene, as the QML-driving tests do.

#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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

// A visible item of the window's scene with this objectName.
inline QQuickItem *visivelPorNome(QQuickWindow *window, const QString &nome)
{
    return findItem(window->contentItem(),
                    [&](QQuickItem *item) { return item->objectName() == nome && item->isVisible(); });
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
