#pragma once

#include "components/controles/dropdown_de.h"
#include "components/controles/entrada_dropdown.h"

#include <QString>

#include <optional>
#include <utility>

// How the parts of the break-bulk loading screen show their records on their drop-downs.

namespace dromik::embarque_carga_solta {

// An entry titled and filtered by `titulo`.
inline EntradaDropdown entrada(QString chave, QString titulo, bool vazia)
{
    EntradaDropdown e;
    e.chave = std::move(chave);
    e.textoFiltro = titulo;
    e.titulo = std::move(titulo);
    e.vazia = vazia;
    return e;
}

// An empty record is no choice: its drop-down shows its placeholder.
template<class R> void mostrar(DropdownDe<R> &dropdown, const std::optional<R> &registro)
{
    if (registro)
        dropdown.escolher(*registro);
    else
        dropdown.limparEscolha();
}

template<class R> std::optional<R> seNaoVazio(const R &registro)
{
    return registro.id != 0 ? std::optional<R>(registro) : std::nullopt;
}

} // namespace dromik::embarque_carga_solta
