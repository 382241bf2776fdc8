/*
 * Builds the gang loading model, makes a sequence the current one and clears it again. The
 * constructor empties the codes in the shared state before the lists are wired to changed.
 * setSelectedItemEmbarque stores the item, presets the mode from the sub-bay's occupancy, waits
 * for the choice to complete and only then fetches the readings; limparDadosEmbarque undoes all of
 * it after a loading by units without a partner.
 */
#include "embarque_terno_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "embarque_entradas.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString semSequencia()
{
    return tr3(u"Selecione uma viagem e remessa"_s, u"Seleccione un viaje y entrega"_s,
               u"Select a voyage and consignment"_s);
}

QString quantidadeAtingida()
{
    return tr3(u"Quantidade de Units atingida"_s, u"Cantidad de Units alcanzada"_s, u"Unit Quantity Reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s);
}

// Chosen: "Normal - 3 BOB - Remessa R-1" over "Sequência 4 - IDItem 9004".
EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequenciaComRemessa(item, tr3(u"Remessa"_s, u"Entrega"_s, u"Consignment"_s));
}

} // namespace

EmbarqueTernoModel::EmbarqueTernoModel(QObject *parent)
    : EmbarqueTernoModel(Servicos::doProcesso(), EstadoEmbarque::ternoDoProcesso(), std::make_unique<TemporizadorQt>(),
                         parent)
{ }

EmbarqueTernoModel::EmbarqueTernoModel(const Servicos &servicos, EstadoEmbarque *estado,
                                       std::unique_ptr<Temporizador> temporizador, QObject *parent)
    : EmbarqueSubVaoBase(
        servicos, estado,
        {.semSequencia = &semSequencia, .quantidadeAtingida = &quantidadeAtingida, .unitRepetida = &unitRepetida},
        parent)
    , m_tarefaDoTerno(new TarefaDoTerno(*this, std::move(temporizador)))
{
    // A screen opens without codes: only the readings dialog's marks are kept from the last one.
    m_estado->units.clear();
    // The state comes from outside and can outlive one screen, so codes left by an earlier one
    // would otherwise be counted in this one.
    m_estado->unitsItemEmbarque.clear();
    ligarListas();
}

QString EmbarqueTernoModel::textoLidasRemovidas() const
{
    return tr3(u"Unidades removidas com sucesso"_s, u"Units eliminadas con éxito"_s, u"Units successfully removed"_s);
}

void EmbarqueTernoModel::ligarListas()
{
    m_listas->sequencias().setDescricao(&entradaSequencia);
    connect(this, &EmbarqueTernoModel::changed, m_listas, &ListasDaEscolha::mostrarEscolhas);
    // The first fill is done by hand, as the connection above acts only on later changes.
    m_listas->mostrarEscolhas();
}

QCoro::Task<> EmbarqueTernoModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"choice of the sequence"_s);
    // Stored before the first wait, because preSelecionarModo compares the sub-bay with this
    // item's cargo.
    m_itemSelecionado = item;
    const std::optional<TarefaTerno> &tarefa = m_tarefaDoTerno->tarefa();
    m_figuras->setCarga(item.siglaproduto, tarefa ? tarefa->produto : QString());
    // The pair is judged against this sequence's cargo at once.
    if (m_multiSubVao)
        preSelecionarModo();
    const std::optional<bool> escolhida = co_await entrega(escolherSequencia(std::move(item)));
    // A choice that was not completed, or not delivered to this screen, fetches no readings.
    if (!escolhida || !*escolhida)
        co_return;
    lancarEmSegundoPlano(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
}

void EmbarqueTernoModel::limparDadosEmbarque()
{
    // A sequence still being filled in belongs to what is cleared.
    novaSequencia();
    m_figuras->limpar();
    m_tarefaDoTerno->limparTextos();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_leituras->tela()->unit()->editar(QString());
    m_itemSelecionado = ItemEmbarque{};
    m_itemCombinado.reset();
    // Told last, when item, partner and codes are all empty, because mostrarEscolhas runs on
    // changed and would otherwise show a half-cleared state.
    notificar();
}

} // namespace dromik

#include "moc_embarque_terno_model.cpp"
