#pragma once

#include "Interfaces/embarque_sub_bloco.h"
#include "Interfaces/tarefa_terno.h"
#include "Interfaces/terno.h"
#include "embarque_sub_vao_base.h"
#include "utils/temporizador.h"

#include <chrono>
#include <memory>

namespace dromik {

// Gang loading: the clerk chooses a gang and the gang's first active task on the server names the vessel
// loading and the sequence being worked; the clerk loads it by bay (one bay/sub-bay pair) or by reading its
// units. Every 15 s the task is looked up again: another task re-applies the gang and clears the clerk's
// work. A sequence combined with another moves on to its partner once loaded.
class EmbarqueTernoModel : public dromik::EmbarqueSubVaoBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *ternoDropdown READ ternoDropdown CONSTANT)
    Q_PROPERTY(QString textoNavio READ textoNavio NOTIFY changed)
    Q_PROPERTY(QString textoPorao READ textoPorao NOTIFY changed)
    Q_PROPERTY(QString textoTier READ textoTier NOTIFY changed)
    Q_PROPERTY(QString textoPlaca READ textoPlaca NOTIFY changed)
    Q_PROPERTY(QString textoCombinada READ textoCombinada NOTIFY changed)

public:
    static constexpr std::chrono::seconds periodoVerificacao{15};

    explicit EmbarqueTernoModel(QObject *parent = nullptr);
    // `estado` none: the model keeps a loading state of its own; the check ticks on `temporizador`.
    EmbarqueTernoModel(const Servicos &servicos, EstadoEmbarque *estado, std::unique_ptr<Temporizador> temporizador,
                       QObject *parent = nullptr);
    ~EmbarqueTernoModel() override;

    [[nodiscard]] bool isInvalid() const override;
    [[nodiscard]] DropdownBusca *ternoDropdown() const { return m_ternos.controlador(); }
    [[nodiscard]] QString textoNavio() const { return m_textoNavio; }
    [[nodiscard]] QString textoPorao() const { return m_textoPorao; }
    [[nodiscard]] QString textoTier() const { return m_textoTier; }
    [[nodiscard]] QString textoPlaca() const { return m_textoPlaca; }
    [[nodiscard]] QString textoCombinada() const { return m_textoCombinada; }
    [[nodiscard]] const std::optional<Terno> &terno() const { return m_terno; }
    [[nodiscard]] const std::optional<TarefaTerno> &tarefa() const { return m_tarefa; }
    [[nodiscard]] const std::optional<ItemEmbarque> &itemCombinado() const { return m_itemCombinado; }
    [[nodiscard]] const QList<ItemEmbarque> &sequencias() const { return m_itensSequencia; }
    [[nodiscard]] bool buscandoTarefas() const;

    // The gangs as the list offers them: by the number the first character of the description makes (a
    // letter, or nothing, counts 0), in the server's order among equals.
    [[nodiscard]] static QList<Terno> ordenarTernos(QList<Terno> ternos);

    // Choose a gang and show its first active task; completes once the task was applied.
    [[nodiscard]] QCoro::Task<> setSelectedTerno(Terno terno);
    // Look the gang's active tasks up; a first task other than the one applied is applied, none clears.
    [[nodiscard]] QCoro::Task<> carregarTarefas();
    // Make an item the sequence being worked and fill its figures.
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(ItemEmbarque item);
    // Everything the task and its sequence filled, and the codes read; the gang and the task stay.
    void limparDadosEmbarque();

    // The periodic check's tick: with a gang and no check under way, one lookup.
    void verificarTarefa();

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
    [[nodiscard]] QCoro::Task<> buscarTarefas(GuardaResposta gangue);
    [[nodiscard]] QCoro::Task<> aplicarTarefa(TarefaTerno tarefa, GuardaResposta escolha);
    [[nodiscard]] QCoro::Task<> mostrarAvisoSequenciaCombinada();
    void ligarListas();
    void embarcadoPorUnits(ItemEmbarque item);

    std::optional<Terno> m_terno;
    std::optional<TarefaTerno> m_tarefa;
    std::optional<ItemEmbarque> m_itemCombinado;
    QString m_textoNavio;
    QString m_textoPorao;
    QString m_textoTier;
    QString m_textoPlaca;
    QString m_textoCombinada;
    // One check of the gang's tasks at a time; a timer tick while one runs is dropped.
    AcaoOcupada *m_buscaTarefas;

    // Answers for a gang the clerk has left, or for a task another lookup replaced, are dropped.
    GeracaoEscolha m_escolhaTerno;
    GeracaoEscolha m_escolhaTarefa;
    std::unique_ptr<Temporizador> m_temporizador;
    DropdownDe<Terno> m_ternos;
};

} // namespace dromik
