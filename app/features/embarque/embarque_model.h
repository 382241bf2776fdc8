#pragma once

#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/porao_info.h"
#include "embarque_leituras_utils.h"
#include "embarque_sequencia_base.h"
#include "envio_do_embarque.h"
#include "escolha_de_sequencia.h"
#include "leitura_unitaria.h"
#include "placa_do_embarque.h"
#include "resumo_porao_tier.h"

#include <QVariantList>

#include <memory>

namespace dromik {

// Sequence loading: the clerk chooses a vessel loading operation, a hold, a tier, where required a truck
// plate, and a sequence (loading item), then reads its units one by one. The loading service validates
// every read; a read that fills the sequence asks whether to confirm it, and the confirmation checks the
// planner, other users' readings and the export declaration before the units are loaded. The holds, tiers,
// counted codes and readings live in the app's shared loading state, so a screen opened later sees them.
class EmbarqueModel : public dromik::EmbarqueSequenciaBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool prontoParaLeitura READ prontoParaLeitura NOTIFY changed)
    Q_PROPERTY(bool atualizandoLidas READ atualizandoLidas NOTIFY changed)
    Q_PROPERTY(qreal posicaoLista READ posicaoLista WRITE setPosicaoLista NOTIFY changed)
    Q_PROPERTY(bool exigePlaca READ exigePlaca CONSTANT)
    Q_PROPERTY(QVariantList poroes READ poroesQml NOTIFY changed)
    Q_PROPERTY(QVariantList tiers READ tiersQml NOTIFY changed)
    Q_PROPERTY(qint64 poraoSelecionado READ poraoSelecionado NOTIFY changed)
    Q_PROPERTY(qint64 tierSelecionado READ tierSelecionado NOTIFY changed)
    Q_PROPERTY(QStringList unitsLidas READ unitsLidas NOTIFY changed)
    // The figures of the chosen hold and tier.
    Q_PROPERTY(dromik::ResumoPoraoTier *resumo READ resumo CONSTANT)
    // The plate list, after the operation, hold, tier and sequence ones.
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    // "Material" for users who name the product so, asked again at every change.
    Q_PROPERTY(QString rotuloDescricao READ rotuloDescricao NOTIFY changed)
    // The readings dialog's "Remover".
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)

public:
    // The text a confirmation gives when other users' readings stopped it; never sent anywhere.
    static inline const QString concorrenciaLeitura = QStringLiteral("CONCORRENCIA_LEITURA");

    explicit EmbarqueModel(QObject *parent = nullptr);
    // Without a shared loading state in the services the model keeps one of its own.
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent = nullptr);

    [[nodiscard]] bool atualizandoLidas() const { return m_atualizacaoLidas->ocupada(); }
    [[nodiscard]] qreal posicaoLista() const { return m_posicaoLista; }
    void setPosicaoLista(qreal posicao);
    [[nodiscard]] bool exigePlaca() const { return m_placa->exigida(); }
    [[nodiscard]] bool validaDue() const { return m_envio->validaDue(); }

    [[nodiscard]] QVariantList poroesQml() const;
    [[nodiscard]] QVariantList tiersQml() const;
    [[nodiscard]] const QStringList &unitsLidas() const;
    [[nodiscard]] const QList<Unit> &unitsConhecidas() const { return m_unitsConhecidas; }
    [[nodiscard]] ResumoPoraoTier *resumo() const { return m_resumo; }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &placaSelecionada() const { return m_placa->selecionada(); }

    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placa->dropdown(); }
    [[nodiscard]] QString rotuloDescricao() const;
    [[nodiscard]] bool mostrarRemover() const;

    // The choices, in the screen's order: operation, its holds, a hold, its tiers, a tier, its sequences,
    // a plate at any point, a sequence. A plate chosen with a sequence counts again the sequence's readings
    // on the server, and the reads wait for them.
    void setSelectedEmbarque(const EmbarqueOperacao &embarque) override;
    Q_INVOKABLE void setSelectedPorao(qint64 porao) override;
    Q_INVOKABLE void setSelectedTier(qint64 tier) override;
    void setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa) { m_placa->escolher(placa); }
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(std::optional<ItemEmbarque> item)
    {
        return m_escolhaDeSequencia->escolher(std::move(item));
    }

    // Confirms the chosen sequence; "OK" when loaded, concorrenciaLeitura when other users' readings
    // stopped it (the clerk was told), else the reason for the clerk.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamento() { return m_envio->ConfirmarCarregamento(); }

    // Takes the server's units as the sequence's new state.
    void aplicarRecarga(const QList<Unit> &units);
    [[nodiscard]] QCoro::Task<> recarregarSequencias();
    Q_INVOKABLE void resetCampos();
    Q_INVOKABLE void limparItemEmbarque();

    // The readings dialog.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();
    [[nodiscard]] QCoro::Task<QString> limparSelecionadas();
    void removerUnitsLimpas(const QStringList &codigos);
    Q_INVOKABLE void limparCache();
    // Rows of loaded units cannot be marked.
    Q_INVOKABLE bool podeMarcar(const QString &codigo) const;
    // A long press on a row: the code is copied and, where it may be removed, marked or unmarked.
    Q_INVOKABLE void pressionarUnit(const QString &codigo);

Q_SIGNALS:
    // The sequence drop-down shows no choice any more.
    void escolhaSequenciaLimpa();

protected:
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                      GuardaResposta guarda) override
    {
        return m_resumo->carregar(idEmbarque, porao, std::move(guarda));
    }
    void unitsDaSequenciaLidas(const QList<Unit> &units) override { m_unitsConhecidas = units; }
    void mostrarOutrasEscolhas() override { m_placa->mostrarEscolha(); }
    // With the right to read units one by one: the validation of the read, which may remove a reading of
    // the code elsewhere, at the clerk's word, and validate it again.
    [[nodiscard]] Envio validacao(const QString &codigo, bool digitada, const ItemEmbarque &item) override;
    // A sequence another user finished: the list is read again and the clerk chooses anew.
    [[nodiscard]] QCoro::Task<bool> leituraRecusada(QString resposta) override;
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta guarda) override
    {
        return m_envio->confirmarNaLeitura(std::move(guarda));
    }
    // The dialog lists the codes the server holds for the sequence.
    [[nodiscard]] qsizetype lidasNoDialogo() const override;
    // The readings dialog: opened on the fresh list, its marks emptied however it closes.
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas() override;
    [[nodiscard]] QCoro::Task<> doConfirmarLidas() override { return m_envio->confirmarDasLidas(); }
    [[nodiscard]] QCoro::Task<QString> pedirRemocao() override { return limparSelecionadas(); }
    // Also out of the dialog's list and of the readings known to the confirmation.
    void lidasRemovidas(const QStringList &codigos) override;
    [[nodiscard]] QString textoLidasRemovidas() const override;

private:
    friend class EnvioDoEmbarque;
    friend class EscolhaDeSequencia;
    friend class PlacaDoEmbarque;

    void ligarListas();

    [[nodiscard]] QCoro::Task<> recarregarLidas(qint64 idItem, GuardaResposta guarda);

    ResumoPoraoTier *m_resumo;
    PlacaDoEmbarque *m_placa;
    LeituraUnitaria *m_leituraUnitaria;
    EscolhaDeSequencia *m_escolhaDeSequencia; // a pick of a sequence, in the hold's order where required
    EnvioDoEmbarque *m_envio; // the confirmation's send and its outcome

    qreal m_posicaoLista = 0;

    QList<Unit> m_unitsConhecidas;
};

} // namespace dromik
