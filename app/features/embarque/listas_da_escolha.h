#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "components/controles/dropdown_de.h"

#include <QList>
#include <QObject>

#include <functional>

namespace dromik {

class EmbarqueSequenciaBase;

// The lists of a sequence loading screen's choice: operation, hold, tier and sequence. They offer the
// server's operations and the model's holds, tiers and sequences; a pick makes the model's choice and loads
// what hangs from it; and they show the model's choice, also one the model made, without taking it for a
// pick. A screen gives the sequence rows' text and what a sequence pick does; its own lists show the
// model's choice in its mostrarOutrasEscolhas.
class ListasDaEscolha : public QObject
{
    Q_OBJECT

public:
    explicit ListasDaEscolha(EmbarqueSequenciaBase &modelo);

    [[nodiscard]] DropdownBusca *embarques() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *poroes() const { return m_poroes.controlador(); }
    [[nodiscard]] DropdownBusca *tiers() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownDe<ItemEmbarque> &sequencias() { return m_sequencias; }
    [[nodiscard]] const DropdownDe<ItemEmbarque> &sequencias() const { return m_sequencias; }
    // The fields are taking the model's choice: their handlers stay out.
    [[nodiscard]] bool mostrandoEscolha() const { return m_mostrandoEscolha; }

    // The operation, hold and tier lists and the sequence list's items.
    void ligar();
    // The hold, tier and sequence fields show the model's choice, then the screen's own fields.
    void mostrarEscolhas();
    // A field shows `valor` unless it shows it already.
    template<class Lista, class Valor> static void mostrar(Lista &lista, const Valor &valor)
    {
        const auto atual = lista.escolhido();
        if (!atual || !(*atual == valor))
            lista.escolher(valor);
    }
    // The lists open where any of them was left; `guardar` keeps the position.
    void compartilharRolagem(QList<DropdownBusca *> listas, std::function<void(qreal)> guardar);

private:
    EmbarqueSequenciaBase &m_modelo;
    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroes;
    DropdownDe<qint64> m_tiers;
    DropdownDe<ItemEmbarque> m_sequencias;
    bool m_mostrandoEscolha = false;
};

} // namespace dromik
