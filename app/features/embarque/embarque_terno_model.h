#pragma once

#include "Interfaces/embarque_sub_bloco.h"
#include "Interfaces/tarefa_terno.h"
#include "Interfaces/terno.h"
#include "embarque_sub_vao_base.h"
#include "tarefa_do_terno.h"
#include "utils/temporizador.h"

#include <memory>

namespace dromik {

// Gang loading: the clerk chooses a gang and the gang's first active task on the server names the vessel
// loading and the sequence being worked (the part TarefaDoTerno); the clerk loads it by bay (one bay/sub-bay
// pair) or by reading its units. Every 15 s the task is looked up again: another task re-applies the gang
// and clears the clerk's work. A sequence combined with another moves on to its partner once loaded.
class EmbarqueTernoModel : public dromik::EmbarqueSubVaoBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *ternoDropdown READ ternoDropdown CONSTANT)
    // The gang's task and its figures.
    Q_PROPERTY(dromik::TarefaDoTerno *tarefaDoTerno READ tarefaDoTerno CONSTANT)

public:
    explicit EmbarqueTernoModel(QObject *parent = nullptr);
    // `estado` none: the model keeps a loading state of its own; the check ticks on `temporizador`.
    EmbarqueTernoModel(const Servicos &servicos, EstadoEmbarque *estado, std::unique_ptr<Temporizador> temporizador,
                       QObject *parent = nullptr);

    [[nodiscard]] bool isInvalid() const override;
    [[nodiscard]] DropdownBusca *ternoDropdown() const { return m_tarefaDoTerno->ternoDropdown(); }
    [[nodiscard]] TarefaDoTerno *tarefaDoTerno() const { return m_tarefaDoTerno; }
    [[nodiscard]] const std::optional<ItemEmbarque> &itemCombinado() const { return m_itemCombinado; }
    [[nodiscard]] const QList<ItemEmbarque> &sequencias() const { return m_itensSequencia; }
    // Make an item the sequence being worked and fill its figures.
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(ItemEmbarque item);
    // Everything the task and its sequence filled, and the codes read; the gang and the task stay.
    void limparDadosEmbarque();

    [[nodiscard]] request::EmbarqueSubBloco montarPedidoEmbarque(const QStringList &codigos) const override;

protected:
    void setSelectedPorao(qint64) override { }
    void setSelectedTier(qint64) override { }
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64, std::optional<qint64>, GuardaResposta) override
    {
        co_return;
    }
    [[nodiscard]] bool cargaDoEmbarque() const override { return false; }
    [[nodiscard]] QString textoLidasRemovidas() const override;
    [[nodiscard]] QString motivoInvalido() const override;
    [[nodiscard]] QCoro::Task<bool> perguntarEmbarque() override;
    [[nodiscard]] QCoro::Task<bool> placaEDueConferidas(ItemEmbarque item) override;
    [[nodiscard]] QCoro::Task<> EmbarcarSubbloco(request::EmbarqueSubBloco pedido, ItemEmbarque item) override;
    [[nodiscard]] QCoro::Task<> EmbarcarColetaUnits(request::EmbarqueSubBloco pedido, ItemEmbarque item) override;

private:
    friend class TarefaDoTerno;

    [[nodiscard]] QCoro::Task<> mostrarAvisoSequenciaCombinada();
    void ligarListas();
    void embarcadoPorUnits();

    std::optional<ItemEmbarque> m_itemCombinado;
    TarefaDoTerno *m_tarefaDoTerno;
};

} // namespace dromik
