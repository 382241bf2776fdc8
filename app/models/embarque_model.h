#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/porao_info.h"
#include "Interfaces/unit.h"
#include "components/dropdown_de.h"
#include "components/unit_input_controller.h"
#include "models/embarque_leituras_utils.h"
#include "utils/guarda_resposta.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class EstadoEmbarque;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Sequence loading: the clerk chooses a vessel loading operation, a hold, a tier, where required a truck
// plate, and a sequence (loading item), then reads its units one by one. The loading service validates
// every read; a read that fills the sequence asks whether to confirm it, and the confirmation checks the
// planner, other users' readings and the export declaration before the units are loaded. The holds, tiers,
// counted codes and readings live in the app's shared loading state, so a screen opened later sees them.
class EmbarqueModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool carregandoDados READ carregandoDados NOTIFY changed)
    Q_PROPERTY(bool prontoParaLeitura READ prontoParaLeitura NOTIFY changed)
    Q_PROPERTY(bool atualizandoLidas READ atualizandoLidas NOTIFY changed)
    Q_PROPERTY(qreal posicaoLista READ posicaoLista WRITE setPosicaoLista NOTIFY changed)
    Q_PROPERTY(bool validacaoMascara READ validacaoMascara CONSTANT)
    Q_PROPERTY(bool exigePlaca READ exigePlaca CONSTANT)
    Q_PROPERTY(QVariantList poroes READ poroesQml NOTIFY changed)
    Q_PROPERTY(QVariantList tiers READ tiersQml NOTIFY changed)
    Q_PROPERTY(qint64 poraoSelecionado READ poraoSelecionado NOTIFY changed)
    Q_PROPERTY(qint64 tierSelecionado READ tierSelecionado NOTIFY changed)
    Q_PROPERTY(QStringList unitsLidas READ unitsLidas NOTIFY changed)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    Q_PROPERTY(QString textoTerno READ textoTerno NOTIFY changed)
    Q_PROPERTY(QString textoTotalPorao READ textoTotalPorao NOTIFY changed)
    Q_PROPERTY(QString textoSaldoPorao READ textoSaldoPorao NOTIFY changed)
    Q_PROPERTY(QString textoTotalTier READ textoTotalTier NOTIFY changed)
    Q_PROPERTY(QString textoSaldoTier READ textoSaldoTier NOTIFY changed)
    Q_PROPERTY(QString textoRemessa READ textoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoProgRemessa READ textoProgRemessa NOTIFY changed)
    Q_PROPERTY(QString textoSaldoRemessa READ textoSaldoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoCarga READ textoCarga NOTIFY changed)
    Q_PROPERTY(QString textoDescricao READ textoDescricao NOTIFY changed)
    Q_PROPERTY(QString textoLingada READ textoLingada NOTIFY changed)
    Q_PROPERTY(QString textoLido READ textoLido NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSequencia READ textoSaldoSequencia NOTIFY changed)
    // The screen's lists: operation, hold, tier, sequence and plate.
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    // "Material" for users who name the product so, asked again at every change.
    Q_PROPERTY(QString rotuloDescricao READ rotuloDescricao NOTIFY changed)
    // The readings dialog's buttons.
    Q_PROPERTY(bool podeConfirmarLidas READ podeConfirmarLidas NOTIFY changed)
    Q_PROPERTY(bool mostrarRemover READ mostrarRemover NOTIFY changed)

public:
    // The text a confirmation gives when other users' readings stopped it; never sent anywhere.
    static inline const QString concorrenciaLeitura = QStringLiteral("CONCORRENCIA_LEITURA");

    explicit EmbarqueModel(QObject *parent = nullptr);
    // Without a shared loading state in the services the model keeps one of its own.
    explicit EmbarqueModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const { return m_unit; }
    [[nodiscard]] bool carregandoDados() const { return m_ocupacoes > 0; }
    [[nodiscard]] bool prontoParaLeitura() const { return m_prontoParaLeitura; }
    [[nodiscard]] bool atualizandoLidas() const { return m_atualizandoLidas; }
    [[nodiscard]] qreal posicaoLista() const { return m_posicaoLista; }
    void setPosicaoLista(qreal posicao);
    [[nodiscard]] bool validacaoMascara() const { return m_validacaoMascara; }
    [[nodiscard]] bool embarqueDuasEtapas() const { return m_embarqueDuasEtapas; }
    [[nodiscard]] bool exigePlaca() const { return m_exigePlaca; }
    [[nodiscard]] bool validaDue() const { return m_validaDue; }

    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;
    [[nodiscard]] QVariantList poroesQml() const;
    [[nodiscard]] QVariantList tiersQml() const;
    [[nodiscard]] const QStringList &units() const;
    [[nodiscard]] const QList<Unit> &unitsItemEmbarque() const;
    [[nodiscard]] const QStringList &unitsLidas() const;
    [[nodiscard]] const QStringList &unitsSelecionadas() const;
    [[nodiscard]] const QList<Unit> &unitsConhecidas() const { return m_unitsConhecidas; }
    [[nodiscard]] const EmbarqueOperacao &embarqueSelecionado() const { return m_embarqueSelecionado; }
    [[nodiscard]] qint64 poraoSelecionado() const { return m_poraoSelecionado; }
    [[nodiscard]] const PoraoInfo &poraoInfoSelecionado() const { return m_poraoInfoSelecionado; }
    [[nodiscard]] qint64 tierSelecionado() const { return m_tierSelecionado; }
    [[nodiscard]] const TierInfo &tierInfoSelecionado() const { return m_tierInfoSelecionado; }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &placaSelecionada() const { return m_placaSelecionada; }
    [[nodiscard]] const ItemEmbarque &itemSelecionado() const { return m_itemSelecionado; }
    [[nodiscard]] const QList<ItemEmbarque> &itensSequencia() const { return m_itensSequencia; }

    [[nodiscard]] QString textoTerno() const { return m_textoTerno; }
    [[nodiscard]] QString textoTotalPorao() const { return m_textoTotalPorao; }
    [[nodiscard]] QString textoSaldoPorao() const { return m_textoSaldoPorao; }
    [[nodiscard]] QString textoTotalTier() const { return m_textoTotalTier; }
    [[nodiscard]] QString textoSaldoTier() const { return m_textoSaldoTier; }
    [[nodiscard]] QString textoRemessa() const { return m_textoRemessa; }
    [[nodiscard]] QString textoProgRemessa() const { return m_textoProgRemessa; }
    [[nodiscard]] QString textoSaldoRemessa() const { return m_textoSaldoRemessa; }
    [[nodiscard]] QString textoCarga() const { return m_textoCarga; }
    [[nodiscard]] QString textoDescricao() const { return m_textoDescricao; }
    [[nodiscard]] QString textoLingada() const { return m_textoLingada; }
    [[nodiscard]] QString textoLido() const { return m_textoLido; }
    [[nodiscard]] QString textoSaldoSequencia() const { return m_textoSaldoSequencia; }

    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *poraoDropdown() const { return m_poroesLista.controlador(); }
    [[nodiscard]] DropdownBusca *tierDropdown() const { return m_tiersLista.controlador(); }
    [[nodiscard]] DropdownBusca *sequenciaDropdown() const { return m_sequencias.controlador(); }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] QString rotuloDescricao() const;
    [[nodiscard]] bool podeConfirmarLidas() const;
    [[nodiscard]] bool mostrarRemover() const;

    // The choices, in the screen's order: operation, its holds, a hold, its tiers, a tier, its sequences,
    // a plate at any point, a sequence. The loads complete once their answer was applied or dropped.
    void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] QCoro::Task<> getPoroes(EmbarqueOperacao embarque);
    [[nodiscard]] QCoro::Task<> getTiers(qint64 porao);
    Q_INVOKABLE void setSelectedPorao(qint64 porao);
    Q_INVOKABLE void setSelectedTier(qint64 tier);
    [[nodiscard]] QCoro::Task<> getItensEmbarque();
    void setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa);
    [[nodiscard]] QCoro::Task<> setSelectedItemEmbarque(std::optional<ItemEmbarque> item);

    // The unit field: every text for the read-time meter, every edit, and each confirmed code.
    void onTextChanged(const QString &texto);
    void setUnit(const QString &texto);
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);

    // Confirms the chosen sequence; "OK" when loaded, concorrenciaLeitura when other users' readings
    // stopped it (the clerk was told), else the reason for the clerk.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamento();

    // Takes the server's units as the sequence's new state.
    void aplicarRecarga(const QList<Unit> &units);
    [[nodiscard]] QCoro::Task<> recarregarSequencias();
    Q_INVOKABLE void resetCampos();
    Q_INVOKABLE void limparItemEmbarque();
    void camposAdicionaisClear();

    // The readings dialog.
    [[nodiscard]] QCoro::Task<> atualizarUnitsLidas();
    Q_INVOKABLE void selecionarUnits(const QString &codigo);
    [[nodiscard]] QCoro::Task<QString> limparSelecionadas();
    void removerUnitsLimpas(const QStringList &codigos);
    Q_INVOKABLE void limparCache();
    // The readings dialog: opened on the fresh list, its marks emptied however it closes.
    Q_INVOKABLE void abrirUnitsLidas();
    // Rows of loaded units cannot be marked.
    Q_INVOKABLE bool podeMarcar(const QString &codigo) const;
    Q_INVOKABLE bool estaMarcada(const QString &codigo) const { return unitsSelecionadas().contains(codigo); }
    // A long press on a row: the code is copied and, where it may be removed, marked or unmarked.
    Q_INVOKABLE void pressionarUnit(const QString &codigo);
    Q_INVOKABLE void confirmarLidas();
    Q_INVOKABLE void removerLidas();

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back.
    void focoNaUnit();
    // The sequence drop-down shows no choice any more.
    void escolhaSequenciaLimpa();

private:
    void ligarListas();
    // The hold, tier, sequence and plate fields show the model's choice, also one the model made.
    void mostrarEscolhas();
    void compartilharRolagem(DropdownBusca *origem);
    [[nodiscard]] QCoro::Task<> doAbrirUnitsLidas();
    [[nodiscard]] QCoro::Task<> doConfirmarLidas();
    [[nodiscard]] QCoro::Task<> doRemoverLidas();
    [[nodiscard]] QCoro::Task<> mostrarErro(QString texto);
    // Runs a step with the busy flag up; the flag comes down however the step ends.
    [[nodiscard]] QCoro::Task<> ocupado(QString nome, std::function<QCoro::Task<>()> passo);
    void notificar();
    [[nodiscard]] QString usuario() const; // the session user's login name
    [[nodiscard]] QString nomeUsuario() const; // the session user's name
    [[nodiscard]] bool temRecurso(const QString &chave) const;
    void falhaPoraoTier(const QString &erro);
    void novaSequencia(); // the chosen sequence, plate or counted codes were replaced by a choice
    void contarLidas(qsizetype lidas);

    // `porao` none: the holds of the operation; else the tiers of that hold.
    [[nodiscard]] QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                      GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarItens(GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarSequencia(ItemEmbarque item, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> recarregarLidas(qint64 idItem, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> avisarContinuidadeLeitura(embarque::MapaDeLeitores leitores);
    // One read; false when it leaves the model not ready.
    [[nodiscard]] QCoro::Task<bool> ler(QString codigo, bool digitada);
    [[nodiscard]] QCoro::Task<QString> validar(QString codigo, bool digitada, ItemEmbarque item);
    [[nodiscard]] QCoro::Task<bool> removerLeituraAntiga(QString resposta, QString codigo);
    [[nodiscard]] QCoro::Task<> confirmarNaLeitura(GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<bool> pucomexErrorDueDialog(QString texto);
    [[nodiscard]] QCoro::Task<QString> carregar(ItemEmbarque item, QStringList codigos, QString placa,
                                                qint64 idEmbarque, qint64 porao);
    void marcarCarregado(qint64 idItem);
    void avisarEscolhaAlterada(const QString &texto);

    QPointer<Api> m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    EstadoEmbarque *m_estado;
    UnitInputController *m_unit;
    MedidorLeituraUnit m_medidor;

    bool m_embarqueDuasEtapas = false;
    bool m_exigePlaca = false;
    bool m_validaDue = false;
    bool m_validacaoMascara = false;

    int m_ocupacoes = 0; // steps under way with the busy flag up
    bool m_prontoParaLeitura = false;
    bool m_atualizandoLidas = false;
    int m_leiturasEmCurso = 0;
    qreal m_posicaoLista = 0;

    EmbarqueOperacao m_embarqueSelecionado;
    qint64 m_poraoSelecionado = 0;
    PoraoInfo m_poraoInfoSelecionado;
    qint64 m_tierSelecionado = 0;
    TierInfo m_tierInfoSelecionado;
    PlacasSemirreboqueEmbarque m_placaSelecionada;
    ItemEmbarque m_itemSelecionado;
    QList<ItemEmbarque> m_itensSequencia;
    QList<Unit> m_unitsConhecidas;

    QString m_textoTerno;
    QString m_textoTotalPorao;
    QString m_textoSaldoPorao;
    QString m_textoTotalTier;
    QString m_textoSaldoTier;
    QString m_textoRemessa;
    QString m_textoProgRemessa;
    QString m_textoSaldoRemessa;
    QString m_textoCarga;
    QString m_textoDescricao;
    QString m_textoLingada;
    QString m_textoLido;
    QString m_textoSaldoSequencia;

    // Answers for a choice the clerk has left are dropped: one generation per level of the choice.
    GeracaoEscolha m_escolhaEmbarque; // the holds
    GeracaoEscolha m_escolhaPorao; // the tiers
    GeracaoEscolha m_escolhaTier; // the sequences
    GeracaoEscolha m_escolhaSequencia; // the sequence, the plate and the counted codes

    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroesLista;
    DropdownDe<qint64> m_tiersLista;
    DropdownDe<ItemEmbarque> m_sequencias;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
    bool m_mostrandoEscolha = false; // the fields take the model's choice: their handlers stay out
    AcaoOcupada *m_dialogoLidas; // one readings dialog at a time
    AcaoOcupada *m_acaoLidas; // one confirmation or removal at a time
};

} // namespace dromik
