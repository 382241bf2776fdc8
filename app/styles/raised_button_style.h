/*
 * Carries a filled button's colours and sizes to QML as one value, which raisedButtonStyle makes
 * from a background colour.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

// The filled buttons of most screens, as values the QML button reads.
struct ButtonStyle {
    // A gadget has properties but no signals and can be copied, so QML sees a change only by
    // reading a new value from its source.
    Q_GADGET
    QML_VALUE_TYPE(buttonStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor disabledForeground MEMBER disabledForeground)
    Q_PROPERTY(QColor disabledBackground MEMBER disabledBackground)
    Q_PROPERTY(int minimumWidth MEMBER minimumWidth)
    Q_PROPERTY(int minimumHeight MEMBER minimumHeight)
    Q_PROPERTY(int horizontalPadding MEMBER horizontalPadding)
    Q_PROPERTY(int verticalPadding MEMBER verticalPadding)
    Q_PROPERTY(int radius MEMBER radius)

public:
    // Invalid, like the two disabled colours, until raisedButtonStyle sets it.
    QColor background;
    QColor foreground = Qt::white;
    QColor disabledForeground; // grey 500 at 38 %
    QColor disabledBackground; // grey 500 at 12 %
    int minimumWidth = 88;
    int minimumHeight = 36;
    int horizontalPadding = 25;
    int verticalPadding = 16;
    int radius = 2;

    friend bool operator==(const ButtonStyle &, const ButtonStyle &) = default;
};

[[nodiscard]] ButtonStyle raisedButtonStyle(const QColor &color);

} // namespace dromik
