#pragma once

#include "Interfaces/equipamento.h"
#include "embarque_sequencia_base.h"

#include <optional>

namespace dromik {

// Manual sequence loading: the units go to the ship on an ITV (the terminal's internal transport vehicle)
// instead of a truck. The clerk chooses the operation, hold, tier and sequence, reads the units (each one
// validated by the loading service) and confirms a full sequence with the ITV that carries it; only the
// codes the server did not list yet are sent. The holds, tiers and counted codes live in a loading state of
// its own, shared by the manual screens of the session.
class EmbarqueManualModel : public dromik::EmbarqueSequenciaBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    // The ITV list, after the operation, hold, tier and sequence ones.
    Q_PROPERTY(dromik::DropdownBusca *itvDropdown READ itvDropdown CONSTANT)
    // The readings dialog's "Remover".
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)

public:
    explicit EmbarqueManualModel(QObject *parent = nullptr);
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueManualModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<Equipamento> &equipamentoSelecionado() const { return m_equipamento; }
    [[nodiscard]] DropdownBusca *itvDropdown() const { return m_itvs.controlador(); }
    [[nodiscard]] bool mostrarRemover() const;

    // The choices, in the screen's order; a hold or tier choice empties the sequence, its codes and the ITV.
    void setSelectedPorao(qint64 porao) override;
    void setSelectedTier(qint64 tier) override;
    void setSelectedEquipamento(const Equipamento &itv);
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(ItemEmbarque item);

    // "OK" when loaded, else the reason for the clerk.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamento();

    // The readings dialog.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();
    [[nodiscard]] QCoro::Task<QString> removerLeitura();

protected:
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                      GuardaResposta guarda) override;
    void mostrarOutrasEscolhas() override;
    // The dialog lists the codes counted on the screen.
    [[nodiscard]] qsizetype lidasNoDialogo() const override;
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas() override;
    [[nodiscard]] QCoro::Task<> doConfirmarLidas() override;
    [[nodiscard]] QCoro::Task<QString> pedirRemocao() override { return removerLeitura(); }
    // The field takes the focus back.
    void lidasRemovidas(const QStringList &codigos) override;
    [[nodiscard]] QString textoLidasRemovidas() const override;
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta escolha) override;

private:
    [[nodiscard]] QCoro::Task<> recarregarUnitsLidas();
    void ligarListas();
    void limparSequencia(); // a hold or tier choice: the sequence, its codes and texts, the ITV

    std::optional<Equipamento> m_equipamento;
    DropdownDe<Equipamento> m_itvs;
};

} // namespace dromik
