#pragma once

// One tile of the rail tally's two hub screens: caption, icon and the screen the tile opens. Never read or
// written as JSON. Kept in its own namespace: the application's main menu screen shares the name.

#include "modal_model.h"
#include "viagem_tally.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace dromik::tally {

// A screen to open: the page and the properties it is built with (what the UI port's navigation takes).
struct TelaMenu {
    QUrl pagina;
    QVariantMap propriedades;
};

// The hub screens hold their tiles as a list of these, in the order they show them.
struct Menu {
    QString titulo; // in the user's language
    std::function<TelaMenu(const ModalModel &modal, const ViagemTallyModel &viagem)> acao;
    QString icone; // Material icon name
};

} // namespace dromik::tally
