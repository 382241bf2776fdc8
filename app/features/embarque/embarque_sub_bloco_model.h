#pragma once

#include "Interfaces/embarque_sub_bloco.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "embarque_sub_vao_base.h"

#include <QTimer>

#include <chrono>

namespace dromik {

// Sub-bay loading: the clerk chooses a vessel loading operation, hold, tier and sequence (and a truck plate
// where the user must give one), then loads the sequence by bay (one or two bay/sub-bay pairs, the server
// takes the units from there) or by reading every unit (each read validated at once, the codes sent
// together). With the occupancy-aware right the model knows which shipment each sub-bay feeds, derives the
// allowed mode from it and reads the server's structured replies. The holds, tiers and marks live in a
// loading state shared by the sub-bay screens of the session.
class EmbarqueSubBlocoModel : public dromik::EmbarqueSubVaoBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool embarqueDuasEtapas READ embarqueDuasEtapas CONSTANT)
    // The picked vessel became the current one (half a second after the pick).
    Q_PROPERTY(bool temEmbarque READ temEmbarque NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    // Where the sequence and plate lists were left, one position for both.
    Q_PROPERTY(qreal scrollOffset READ scrollOffset NOTIFY changed)

public:
    explicit EmbarqueSubBlocoModel(QObject *parent = nullptr);
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueSubBlocoModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent = nullptr);

    [[nodiscard]] std::optional<embarque::PendenciaSubVaos> pendenciaSegundoPar() const;
    [[nodiscard]] std::optional<embarque::PendenciaSubVaos> pendenciaBloqueante() const;
    [[nodiscard]] bool isInvalid() const override;
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] qreal scrollOffset() const { return m_scrollOffset; }
    [[nodiscard]] bool temEmbarque() const { return m_temEmbarque; }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &placaSelecionada() const { return m_placaSelecionada; }

    // A chosen vessel becomes the current one this long after the pick.
    void setAtrasoEmbarque(std::chrono::milliseconds atraso) { m_timerEmbarque.setInterval(atraso); }

    // The choices; a vessel clears everything below it at once.
    void setSelectedEmbarque(const EmbarqueOperacao &embarque) override;
    Q_INVOKABLE void setSelectedPorao(qint64 porao) override;
    Q_INVOKABLE void setSelectedTier(qint64 tier) override;
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(ItemEmbarque item);
    void setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa);

    // The mode and the pairs.
    Q_INVOKABLE void adicionarSegundoPar();
    Q_INVOKABLE void removerParSubVao(int indice);

    [[nodiscard]] request::EmbarqueSubBloco montarPedidoEmbarque(const QStringList &codigos) const override;

protected:
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                      GuardaResposta guarda) override;
    void mostrarOutrasEscolhas() override;
    [[nodiscard]] QString textoLidasRemovidas() const override;
    [[nodiscard]] QString motivoInvalido() const override;
    [[nodiscard]] QCoro::Task<bool> perguntarEmbarque() override;
    [[nodiscard]] QCoro::Task<bool> placaEDueConferidas(ItemEmbarque item) override;
    [[nodiscard]] QCoro::Task<> EmbarcarSubbloco(request::EmbarqueSubBloco pedido, ItemEmbarque item) override;
    [[nodiscard]] QCoro::Task<> EmbarcarColetaUnits(request::EmbarqueSubBloco pedido, ItemEmbarque item) override;

private:
    void ligarListas();
    [[nodiscard]] bool invalidoSemSegundoPar() const;
    void avisarFalhaCarregamento(const QString &erro);
    void embarcado(); // the sequences reloaded, the shipment and product texts emptied

    bool m_temEmbarque = false; // none for the pick's first 500 ms
    EmbarqueOperacao m_embarquePendente;
    QTimer m_timerEmbarque;
    PlacasSemirreboqueEmbarque m_placaSelecionada;
    qreal m_scrollOffset = 0;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
};

} // namespace dromik
