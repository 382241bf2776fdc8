#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

// The named colours the screens draw with besides the flavor and AppTheme's status colours: Material
// palette shades, one name per role. A role shown on either theme's surfaces has a dark-theme twin where
// the light shade would not read on a dark surface; rows of the unit lists are only drawn light.
class ScreenColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Grey 500: idle or not-ready states, dividers.
    Q_PROPERTY(QColor neutral READ neutral CONSTANT)
    // Orange: a warning on a tile, the sun of the theme switch.
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    // A darker orange: the notice that a hold has no loading record.
    Q_PROPERTY(QColor notice READ notice CONSTANT)
    // Blue: a badge, a progress bar.
    Q_PROPERTY(QColor info READ info CONSTANT)
    // Amber: something not finished yet (a buffer that may still be undone, a labour report still open).
    Q_PROPERTY(QColor pending READ pending CONSTANT)
    // A filled cell of the buffer grid.
    Q_PROPERTY(QColor occupied READ occupied CONSTANT)
    // Light surfaces: a chosen row, a row under the pointer, the avatar's disc, a disabled field's fill.
    Q_PROPERTY(QColor selectedRow READ selectedRow CONSTANT)
    Q_PROPERTY(QColor hoveredRow READ hoveredRow CONSTANT)
    Q_PROPERTY(QColor avatar READ avatar CONSTANT)
    Q_PROPERTY(QColor disabledFieldLight READ disabledFieldLight CONSTANT)
    // A raised surface in the dark theme (menu cards, the switch's track, the dispatch mode cards) and its
    // light twin on a white card.
    Q_PROPERTY(QColor raisedDark READ raisedDark CONSTANT)
    Q_PROPERTY(QColor raisedLight READ raisedLight CONSTANT)
    // The outline of a box that only shows a figure, on the light and on the dark theme's surfaces.
    Q_PROPERTY(QColor outlineLight READ outlineLight CONSTANT)
    Q_PROPERTY(QColor outlineDark READ outlineDark CONSTANT)
    // Green 700: a place free to take a shipment (a sub-bay's chip).
    Q_PROPERTY(QColor freePlace READ freePlace CONSTANT)
    // The camera's viewfinder, dark whatever the theme: the bar under the picture and the shutter pressed.
    Q_PROPERTY(QColor cameraBar READ cameraBar CONSTANT)
    Q_PROPERTY(QColor shutterPressed READ shutterPressed CONSTANT)
    // The theme switch: its track in the light theme, the moon lit in the dark one.
    Q_PROPERTY(QColor switchTrackLight READ switchTrackLight CONSTANT)
    Q_PROPERTY(QColor moon READ moon CONSTANT)
    // Purple 600: a consolidation line's priority badge and sub-bay chip.
    Q_PROPERTY(QColor priority READ priority CONSTANT)
    // A loading sequence's title: the one highlighted (light and dark theme), a normal one, any other.
    Q_PROPERTY(QColor sequenceHighlighted READ sequenceHighlighted CONSTANT)
    Q_PROPERTY(QColor sequenceHighlightedDark READ sequenceHighlightedDark CONSTANT)
    Q_PROPERTY(QColor sequenceNormal READ sequenceNormal CONSTANT)
    Q_PROPERTY(QColor sequenceOther READ sequenceOther CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QColor neutral() { return QColor(0x9E, 0x9E, 0x9E); }
    [[nodiscard]] static QColor warning() { return QColor(0xFF, 0x98, 0x00); }
    [[nodiscard]] static QColor notice() { return QColor(0xFB, 0x8C, 0x00); }
    [[nodiscard]] static QColor info() { return QColor(0x21, 0x96, 0xF3); }
    [[nodiscard]] static QColor pending() { return QColor(0xF9, 0xA8, 0x25); }
    [[nodiscard]] static QColor occupied() { return QColor(0x43, 0xA0, 0x47); }
    [[nodiscard]] static QColor selectedRow() { return QColor(0xE0, 0xE0, 0xE0); }
    [[nodiscard]] static QColor hoveredRow() { return QColor(0xB3, 0xE5, 0xFC); }
    [[nodiscard]] static QColor avatar() { return QColor(0xE0, 0xE0, 0xE0); }
    [[nodiscard]] static QColor disabledFieldLight() { return QColor(0xEE, 0xEE, 0xEE); }
    [[nodiscard]] static QColor raisedDark() { return QColor(0x42, 0x42, 0x42); }
    [[nodiscard]] static QColor raisedLight() { return QColor(0xEE, 0xEE, 0xEE); }
    [[nodiscard]] static QColor outlineLight() { return QColor(0xBD, 0xBD, 0xBD); }
    [[nodiscard]] static QColor outlineDark() { return QColor(0x75, 0x75, 0x75); }
    [[nodiscard]] static QColor freePlace() { return QColor(0x38, 0x8E, 0x3C); }
    [[nodiscard]] static QColor cameraBar() { return QColor(0x1C, 0x1C, 0x1C); }
    [[nodiscard]] static QColor shutterPressed() { return QColor(0xD0, 0xD0, 0xD0); }
    [[nodiscard]] static QColor switchTrackLight() { return QColor(0xE0, 0xE0, 0xE0); }
    [[nodiscard]] static QColor moon() { return QColor(0x53, 0x6D, 0xFE); }
    [[nodiscard]] static QColor priority() { return QColor(0x8E, 0x24, 0xAA); }
    [[nodiscard]] static QColor sequenceHighlighted() { return QColor(0x61, 0x61, 0x61); }
    [[nodiscard]] static QColor sequenceHighlightedDark() { return QColor(0xBD, 0xBD, 0xBD); }
    [[nodiscard]] static QColor sequenceNormal() { return QColor(0x19, 0x76, 0xD2); }
    [[nodiscard]] static QColor sequenceOther() { return QColor(0xF5, 0x7C, 0x00); }
};

} // namespace dromik
