#pragma once

#include <QString>
#include <QVariantMap>

#include <any>

namespace dromik {

// One entry of a searchable drop-down list: the record it stands for and how the list shows it.
struct EntradaDropdown {
    std::any valor; // the record the entry stands for (the owner's type)
    QString chave; // entries with the same key are the same choice
    QString titulo;
    // The title the field shows once the entry is chosen, where it reads otherwise than the row (a container's
    // number alone, its row adding the shipment); empty: the row's title.
    QString tituloEscolhido;
    QString subtitulo; // may hold line breaks
    bool habilitado = true;
    bool vazia = false; // the "no record" value (id 0), shown as "no item selected"
    bool destacada = false; // marked by the screen's own delegate (a stored invoice's green border, say)
    QString textoFiltro; // what the local filter searches; fill it when the filter is on
    QVariantMap extras; // what a screen's own delegate draws besides the texts (a badge, a warning...)
};

} // namespace dromik
