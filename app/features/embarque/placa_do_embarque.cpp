/*
 * Handles the choice of a trailer plate and what it does to the current sequence. A pick is handed
 * to the model; escolher stores the plate, empties the readings and, if a sequence is chosen, asks
 * the server for its units again. That request waits its turn in the model, and a guard decides
 * whether its answer still counts.
 */
#include "placa_do_embarque.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "embarque_entradas.h"
#include "embarque_model.h"
#include "estado_embarque.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"

using namespace Qt::StringLiterals;

namespace dromik {

// The right to choose a plate is read once, here; a later change of rights does not reach this
// object.
PlacaDoEmbarque::PlacaDoEmbarque(EmbarqueModel &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_exigida(modelo.temRecurso(u"func-selecionar-placa-embarque"_s))
    , m_lista(this)
{
    Api *api = &modelo.m_api;
    m_lista.setCarregador([api](QString busca, qsizetype) { return embarque::carregarPlacas(api, std::move(busca)); });
    m_lista.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        // A plate shown while the fields take the model's choice must not be handed back to the
        // model as a pick.
        if (!m_modelo.m_listas->mostrandoEscolha() && placa)
            m_modelo.setSelectedPlacaSemirreboque(*placa);
    });
}

void PlacaDoEmbarque::mostrarEscolha()
{
    if (m_exigida)
        ListasDaEscolha::mostrar(m_lista, m_selecionada);
}

void PlacaDoEmbarque::escolher(const PlacasSemirreboqueEmbarque &placa)
{
    EmbarqueModel &modelo = m_modelo;
    modelo.novaSequencia();
    modelo.m_estado->units.clear();
    m_selecionada = placa;
    modelo.m_leituras->setPronta(true);
    modelo.notificar();
    // An id of 0 means no sequence is chosen, so there is nothing to count again.
    if (modelo.m_itemSelecionado.id == 0)
        return;
    // Taken now, before the work waits its turn, so that it stands for the sequence chosen at this
    // moment. The id is copied into the lambdas for the same reason.
    const GuardaResposta guarda(&modelo, &modelo.m_escolhaSequencia);
    lancarEmSegundoPlano(&modelo, u"readings of the sequence"_s,
                         [this, &modelo, guarda, id = modelo.m_itemSelecionado.id] {
                             return modelo.naVez([this, &modelo, guarda, id] {
                                 return modelo.ocupado(u"readings of the sequence"_s,
                                                       [this, guarda, id] { return recontarSequencia(id, guarda); });
                             });
                         });
}

// Past the co_await the choice may have moved on, so `guarda` is tested before the answer is
// applied to the model.
QCoro::Task<> PlacaDoEmbarque::recontarSequencia(qint64 idItem, GuardaResposta guarda)
{
    const Carregado<QList<Unit>> units = co_await m_modelo.m_api.embarque().UnitsItemEmbarque(idItem);
    // A lookup that failed says nothing of the readings: those shown stay.
    if (guarda && !units.falhou())
        m_modelo.aplicarRecarga(units);
}

} // namespace dromik

#include "moc_placa_do_embarque.cpp"
