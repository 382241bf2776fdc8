#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace dromik {

// One screen the menu and the sidebar can open: its stored name, the page to build when the clerk picks
// it, its icon and its code, which is also the permission key. The page is built only when it is opened.
struct Rota {
    QString nome;
    QUrl tela;
    QString icon; // Material icon name
    QString iconStyle; // "", "outlined", "rounded" or "sharp"
    QString code;

    // "Route(nome: ..., tela: ..., code: ..., icon: ...)".
    [[nodiscard]] QString toString() const;
    friend bool operator==(const Rota &, const Rota &) = default;
};

[[nodiscard]] size_t qHash(const Rota &rota, size_t seed = 0) noexcept;

// A screen's page is its QML file in its feature's module: "embarque/EmbarqueManual" is
// app/features/embarque/EmbarqueManual.qml, served from the module Dromik.Embarque at ":/Dromik/Embarque/".
[[nodiscard]] QUrl paginaDe(const QString &tela);

// The 49 routes, in the order of the menu cards and the sidebar tiles.
[[nodiscard]] QList<Rota> recursos();

// The display name of a route code in the current language; any other text is given back unchanged.
[[nodiscard]] QString getLocalizedRouteName(const QString &code);

// The routes a session may open: those whose code is a resource of the FIRST of the user's systems with
// this application's id (none when the user has no such system), in table order.
struct LoginCompletoV3;
[[nodiscard]] QList<Rota> rotasPermitidas(const LoginCompletoV3 &dados, qint64 idSistema);

} // namespace dromik
