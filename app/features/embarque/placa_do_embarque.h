#pragma once

#include "Interfaces/placas_semirreboque_embarque.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>

namespace dromik {

class EmbarqueModel;

// The truck plate of the sequence loading screen, for users who must give one: its list, the clerk's choice
// (the reads of the sequence start over with it) and, with a sequence chosen, the sequence's readings
// counted again on the server: what it holds goes aboard with the next load all the same, so it stays
// counted, or a read past the sequence's quantity would be taken. The reads wait for the count.
class PlacaDoEmbarque : public QObject
{
    Q_OBJECT

public:
    explicit PlacaDoEmbarque(EmbarqueModel &modelo);

    [[nodiscard]] bool exigida() const { return m_exigida; }
    [[nodiscard]] DropdownBusca *dropdown() const { return m_lista.controlador(); }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &selecionada() const { return m_selecionada; }

    void escolher(const PlacasSemirreboqueEmbarque &placa);
    // Where a plate is required, the list shows the model's choice.
    void mostrarEscolha();

private:
    [[nodiscard]] QCoro::Task<> recontarSequencia(qint64 idItem, GuardaResposta guarda);

    EmbarqueModel &m_modelo;
    bool m_exigida;
    PlacasSemirreboqueEmbarque m_selecionada;
    DropdownDe<PlacasSemirreboqueEmbarque> m_lista;
};

} // namespace dromik
