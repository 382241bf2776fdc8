#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace dromik {

// The screen's unit field, as the kit finds it: an item with the property `leituraDeUnits` set
// (UnitStandardInput, the dispatch's code field). After a choice in a list, a press elsewhere or once it is
// usable again the keyboard goes back to it, so that the next code a scanner types reaches it without a tap.
class CampoDeLeitura : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `item` is a unit field, or inside one (its editor).
    [[nodiscard]] static bool contem(const QQuickItem *item);
    // The shown, enabled and writable unit field nearest to `origem`: inside the closest of the items around
    // it that holds one, and never outside the popup `origem` is in (a dialog's list serves its own fields).
    [[nodiscard]] static QQuickItem *maisProximo(QQuickItem *origem);

    // Nothing at or around `item` keeps the keyboard for a reason of its own: it is no text field (the clerk's
    // choice of field) and in no popup (a list or a dialog that is open).
    [[nodiscard]] static bool tecladoLivre(const QQuickItem *item);

    // A text editor (the inside of a field).
    [[nodiscard]] static bool campoDeTexto(const QQuickItem *item);
    // A field that takes a scanned code of its own: the unit field, or one that says so with `recebeLeitura` (a
    // container number, a seal, a search).
    [[nodiscard]] static bool recebeCodigo(const QQuickItem *item);
    // Held while its screen's send is out (Input.qml's `retido`).
    [[nodiscard]] static bool retido(const QQuickItem *item);
    // On the page a navigator shows, or on no navigator's page: a page sliding out, or one beneath the top, is
    // not where the clerk is.
    [[nodiscard]] static bool naPaginaAtiva(const QQuickItem *item);

    // Gives the keyboard to the unit field nearest to `origem`; false (the focus stays) when there is none.
    Q_INVOKABLE bool focarPerto(QQuickItem *origem);
    // Gives the keyboard to `campo` (a unit field that became usable) unless what has it keeps it, or the page
    // of `campo` is not the one its navigator shows.
    Q_INVOKABLE void focarSeLivre(QQuickItem *campo);
    // Gives the keyboard to `campo` (a unit field whose screen's send has ended) wherever it is on its page, but
    // not when its page is sliding out or covered: the page shown keeps it.
    Q_INVOKABLE void focarNaPaginaAtiva(QQuickItem *campo);

    // What a unit field held by its screen's send says to a scan, in `idioma` (the screens' L.idioma, so that a
    // binding follows the language).
    Q_INVOKABLE [[nodiscard]] static QString textoAguardeEnvio(const QString &idioma);
};

} // namespace dromik
