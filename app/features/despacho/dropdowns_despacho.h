#pragma once

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_de.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// How the dispatch screen's drop-downs describe their entries and show what the model holds.

namespace dromik::dropdowns_despacho {

inline EntradaDropdown entrada(QString chave, QString titulo)
{
    EntradaDropdown e;
    e.chave = std::move(chave);
    e.textoFiltro = titulo;
    e.titulo = std::move(titulo);
    return e;
}

inline EntradaDropdown entradaNumero(const qint64 &numero)
{
    return entrada(QString::number(numero), QString::number(numero));
}

inline EntradaDropdown entradaBloco(const Bloco &bloco)
{
    return entrada(QString::number(bloco.id), bloco.nome);
}

// Shows `valor` in the drop-down without its handler (the caller holds the guard); clears it for none.
template<class T, class Chave> void mostrar(DropdownDe<T> &dropdown, const std::optional<T> &valor, Chave chave)
{
    const std::optional<EntradaDropdown> &atual = dropdown.controlador()->escolhida();
    if (!valor) {
        if (atual)
            dropdown.limparEscolha();
        return;
    }
    if (!atual || atual->chave != chave(*valor))
        dropdown.escolher(*valor);
}

template<class T> std::optional<T> comId(const QList<T> &lista, std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    const auto achado = std::find_if(lista.cbegin(), lista.cend(), [&](const T &r) { return r.id == *id; });
    return achado == lista.cend() ? std::nullopt : std::optional<T>(*achado);
}

} // namespace dromik::dropdowns_despacho
