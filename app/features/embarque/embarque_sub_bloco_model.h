#pragma once

#include "Interfaces/embarque_sub_bloco.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "embarque_sequencia_base.h"
#include "listas_par_sub_vao.h"
#include "pares_sub_vao.h"
#include "textos_sub_vao_qml.h"

#include <QTimer>

#include <chrono>

namespace dromik {

// Sub-bay loading: the clerk chooses a vessel loading operation, hold, tier and sequence (and a truck plate
// where the user must give one), then loads the sequence by bay (one or two bay/sub-bay pairs, the server
// takes the units from there) or by reading every unit (each read validated at once, the codes sent
// together). With the occupancy-aware right the model knows which shipment each sub-bay feeds, derives the
// allowed mode from it and reads the server's structured replies. The holds, tiers and marks live in a
// loading state shared by the sub-bay screens of the session.
class EmbarqueSubBlocoModel : public dromik::EmbarqueSequenciaBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool multiSubVao READ multiSubVao CONSTANT)
    Q_PROPERTY(bool embarqueDuasEtapas READ embarqueDuasEtapas CONSTANT)
    Q_PROPERTY(int embarqueModo READ embarqueModo NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The picked vessel became the current one (half a second after the pick).
    Q_PROPERTY(bool temEmbarque READ temEmbarque NOTIFY changed)
    Q_PROPERTY(dromik::embarque::ParesSubVao *pares READ pares CONSTANT)
    Q_PROPERTY(dromik::embarque::ParSubVao *primeiroPar READ primeiroPar NOTIFY changed)
    Q_PROPERTY(dromik::embarque::TextosSubVao::Situacao situacaoSubVao READ situacaoSubVaoQml NOTIFY changed)
    Q_PROPERTY(QString nomeSubVao READ nomeSubVao NOTIFY changed)
    Q_PROPERTY(QString remessaOcupante READ remessaOcupante NOTIFY changed)
    Q_PROPERTY(bool isInvalid READ isInvalid NOTIFY changed)
    // The mode cards: enabled where the sub-bay allows their mode; the one the sub-bay's shipment chose, or -1.
    Q_PROPERTY(bool vaoPermitido READ vaoPermitido NOTIFY changed)
    Q_PROPERTY(bool unitsPermitido READ unitsPermitido NOTIFY changed)
    Q_PROPERTY(int modoAutomatico READ modoAutomatico NOTIFY changed)
    Q_PROPERTY(QStringList unitsLidas READ unitsLidas NOTIFY changed)
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)
    Q_PROPERTY(bool mostrarCartaoVao READ mostrarCartaoVao CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(QString rotuloDescricao READ rotuloDescricao NOTIFY changed)
    // Where the sequence and plate lists were left, one position for both.
    Q_PROPERTY(qreal scrollOffset READ scrollOffset NOTIFY changed)

public:
    enum EMBARQUEMODO { SUBVAO, COLETA, ESCOLHA };
    Q_ENUM(EMBARQUEMODO)

    explicit EmbarqueSubBlocoModel(QObject *parent = nullptr);
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueSubBlocoModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent = nullptr);

    [[nodiscard]] bool multiSubVao() const { return m_multiSubVao; }
    [[nodiscard]] int embarqueModo() const { return m_modo; }
    [[nodiscard]] bool loading() const;
    [[nodiscard]] embarque::ParesSubVao *pares() const { return m_pares; }
    [[nodiscard]] embarque::ParSubVao *primeiroPar() const { return m_pares->primeiro(); }
    [[nodiscard]] std::optional<embarque::SituacaoSubVao> situacaoSubVao() const;
    [[nodiscard]] embarque::TextosSubVao::Situacao situacaoSubVaoQml() const;
    [[nodiscard]] QString nomeSubVao() const { return m_pares->primeiro()->nomeSubVao(); }
    [[nodiscard]] QString remessaOcupante() const { return m_pares->primeiro()->remessaOcupante(); }
    [[nodiscard]] std::optional<embarque::PendenciaSubVaos> pendenciaSegundoPar() const;
    [[nodiscard]] std::optional<embarque::PendenciaSubVaos> pendenciaBloqueante() const;
    [[nodiscard]] bool isInvalid() const;
    [[nodiscard]] const QStringList &unitsLidas() const { return units(); }
    [[nodiscard]] bool mostrarRemover() const;
    [[nodiscard]] bool mostrarCartaoVao() const { return m_cartaoVao; }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] QString rotuloDescricao() const;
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
    Q_INVOKABLE void setEmbarqueModo(int modo);
    [[nodiscard]] Q_INVOKABLE bool modoPermitido(int modo) const;
    [[nodiscard]] bool vaoPermitido() const { return modoPermitido(SUBVAO); }
    [[nodiscard]] bool unitsPermitido() const { return modoPermitido(COLETA); }
    // With the occupancy right, the mode a sub-bay fed by a shipment allows alone; -1 otherwise.
    [[nodiscard]] int modoAutomatico() const;
    Q_INVOKABLE void adicionarSegundoPar();
    Q_INVOKABLE void removerParSubVao(int indice);
    [[nodiscard]] Q_INVOKABLE dromik::embarque::ListasParSubVao *listasDoPar(dromik::embarque::ParSubVao *par);
    void setBloco(qint64 idBloco, int indice);
    [[nodiscard]] QCoro::Task<> getSubvaos(int indice);
    void setSubBloco(qint64 idSubBloco, bool isFirstSubBloco, const QString &nome, int indice);
    [[nodiscard]] QCoro::Task<> getSubvaosByIdSubBloco(int indice);
    [[nodiscard]] QCoro::Task<> carregarOcupacao(QPointer<embarque::ParSubVao> par);

    // The server's units of the sequence merged into the counted codes.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();

    // The confirm button: blocked -> why, in a dialog; free -> asked, and loaded on "Sim"; busy -> nothing.
    Q_INVOKABLE void confirmar();
    // The checks of the plate and the export declaration, then the loading; one at a time.
    [[nodiscard]] QCoro::Task<> Embarcar();
    [[nodiscard]] request::EmbarqueSubBloco montarPedidoEmbarque(const QStringList &codigos) const;

    // The readings dialog: a long press copies the code and marks or unmarks it.
    Q_INVOKABLE void pressionarUnit(const QString &codigo);
    Q_INVOKABLE void limparCache();

protected:
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                      GuardaResposta guarda) override;
    void mostrarOutrasEscolhas() override;
    [[nodiscard]] LeituraUnits::Envio validacao(const QString &codigo, bool digitada,
                                                const ItemEmbarque &item) override;
    // A full sequence waits for the clerk's confirm button.
    [[nodiscard]] bool confirmaAoCompletar() const override { return false; }
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta) override { co_return; }
    [[nodiscard]] qsizetype lidasNoDialogo() const override { return units().size(); }
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas() override;
    [[nodiscard]] QCoro::Task<> doConfirmarLidas() override { co_return; }
    [[nodiscard]] QCoro::Task<QString> pedirRemocao() override;
    [[nodiscard]] QString textoLidasRemovidas() const override;

private:
    void ligarListas();
    void ligarPar(embarque::ParSubVao *par);
    void preSelecionarModo();
    [[nodiscard]] bool invalidoSemSegundoPar() const;
    void avisarFalhaCarregamento(const QString &erro);
    [[nodiscard]] embarque::ParSubVao *par(int indice) const;
    void recarregarOcupacoes(const QList<QPointer<embarque::ParSubVao>> &pares);
    [[nodiscard]] QCoro::Task<> doAtualizarUnitsLidas(qint64 idItem, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> doEmbarcar();
    [[nodiscard]] QCoro::Task<bool> placaEDueConferidas(ItemEmbarque item);
    [[nodiscard]] QCoro::Task<> EmbarcarSubbloco(request::EmbarqueSubBloco pedido, qint64 iditem);
    [[nodiscard]] QCoro::Task<> EmbarcarColetaUnits(request::EmbarqueSubBloco pedido);
    [[nodiscard]] QCoro::Task<> perguntarEEmbarcar();
    void embarcado(); // the sequences reloaded, the shipment and product texts emptied

    bool m_multiSubVao = false;
    bool m_exigePlaca = false;
    bool m_cartaoVao = true;
    int m_modo = ESCOLHA;
    bool m_temEmbarque = false; // none for the pick's first 500 ms
    EmbarqueOperacao m_embarquePendente;
    QTimer m_timerEmbarque;
    PlacasSemirreboqueEmbarque m_placaSelecionada;
    qreal m_scrollOffset = 0;
    embarque::ParesSubVao *m_pares;
    AcaoOcupada *m_embarque; // one loading at a time, from the first question to the reply
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
};

} // namespace dromik
