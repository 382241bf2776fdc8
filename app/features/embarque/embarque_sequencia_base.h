#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/unit.h"
#include "components/dropdown_de.h"
#include "components/tela_de_leitura.h"
#include "components/unit_input_controller.h"
#include "utils/acao_ocupada.h"
#include "utils/fila_serial.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class EstadoEmbarque;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the two sequence loading screens (by truck and manual, on an ITV) share: the choice of operation,
// hold, tier and sequence with one generation per level, the sequence's shipment and cargo texts, the
// counted codes in a loading state shared between screens, the busy flag, the reads (through the reading
// road, checked in their turn with the readings dialog's actions, a full sequence offered for confirmation),
// and the one confirmation of a sequence at a time. Each screen adds how a choice clears the form, how a code
// is validated and how a full sequence is loaded.
class EmbarqueSequenciaBase : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the sequence loading models")
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool carregandoDados READ carregandoDados NOTIFY changed)
    Q_PROPERTY(bool validacaoMascara READ validacaoMascara CONSTANT)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    Q_PROPERTY(QString textoRemessa READ textoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoProgRemessa READ textoProgRemessa NOTIFY changed)
    Q_PROPERTY(QString textoSaldoRemessa READ textoSaldoRemessa NOTIFY changed)
    Q_PROPERTY(QString textoCarga READ textoCarga NOTIFY changed)
    Q_PROPERTY(QString textoDescricao READ textoDescricao NOTIFY changed)
    Q_PROPERTY(QString textoLingada READ textoLingada NOTIFY changed)
    Q_PROPERTY(QString textoLido READ textoLido NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSequencia READ textoSaldoSequencia NOTIFY changed)
    // The readings dialog's "Confirmar".
    Q_PROPERTY(bool podeConfirmarLidas READ podeConfirmarLidas NOTIFY changed)
    // The screen's lists: operation, hold, tier and sequence.
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)

public:
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueSequenciaBase(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent);

    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] bool carregandoDados() const;
    [[nodiscard]] bool prontoParaLeitura() const { return m_prontoParaLeitura; }
    [[nodiscard]] bool validacaoMascara() const { return m_validacaoMascara; }
    [[nodiscard]] bool embarqueDuasEtapas() const { return m_embarqueDuasEtapas; }

    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;
    [[nodiscard]] const QStringList &units() const;
    [[nodiscard]] const QList<Unit> &unitsItemEmbarque() const;
    [[nodiscard]] const QStringList &unitsSelecionadas() const;
    [[nodiscard]] const EmbarqueOperacao &embarqueSelecionado() const { return m_embarqueSelecionado; }
    [[nodiscard]] qint64 poraoSelecionado() const { return m_poraoSelecionado; }
    [[nodiscard]] qint64 tierSelecionado() const { return m_tierSelecionado; }
    [[nodiscard]] const ItemEmbarque &itemSelecionado() const { return m_itemSelecionado; }
    [[nodiscard]] const QList<ItemEmbarque> &itensSequencia() const { return m_itensSequencia; }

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

    // A sequence is chosen, the dialog lists as many codes as it takes, it is not loaded, and no
    // confirmation of it is under way: another would load its codes twice.
    [[nodiscard]] bool podeConfirmarLidas() const;
    // A confirmation of the chosen sequence, from a read or from the readings dialog, is under way.
    [[nodiscard]] bool confirmando() const;

    // The choices, in the screen's order; the loads complete once their answer was applied or dropped.
    // A new operation empties the choices below it; the screens add what else it clears.
    virtual void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] QCoro::Task<> getPoroes(EmbarqueOperacao embarque);
    [[nodiscard]] QCoro::Task<> getTiers(qint64 porao);
    virtual void setSelectedPorao(qint64 porao) = 0;
    virtual void setSelectedTier(qint64 tier) = 0;
    [[nodiscard]] QCoro::Task<> getItensEmbarque();

    // Each confirmed code, read with the flag of a read up; one that comes while another runs, or before a
    // choice or an edit readied the screen, is refused as a read the screen was not ready for.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) { return m_tela->ler(std::move(codigo)); }

    // The readings dialog: a long press marks or unmarks a code; one dialog, and one confirmation or
    // removal from it, at a time. A confirmation or removal takes its turn with the reads: a code read
    // meanwhile waits for it, its questions and errors included, and it waits for the read under way.
    Q_INVOKABLE void selecionarUnits(const QString &codigo);
    Q_INVOKABLE bool estaMarcada(const QString &codigo) const { return unitsSelecionadas().contains(codigo); }
    Q_INVOKABLE void abrirUnitsLidas();
    Q_INVOKABLE void confirmarLidas();
    Q_INVOKABLE void removerLidas();

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back.
    void focoNaUnit();

protected:
    // The operation, hold and tier lists and the sequence list's items; the screen gives the sequence
    // list its rows' text and its choice.
    void ligarListasDeEscolha();
    // The hold, tier and sequence fields show the model's choice, also one the model made; the screen's
    // own fields follow in mostrarOutrasEscolhas.
    void mostrarEscolhas();
    virtual void mostrarOutrasEscolhas() { }
    // A field shows `valor` unless it shows it already.
    template<class Lista, class Valor> static void mostrar(Lista &lista, const Valor &valor)
    {
        const auto atual = lista.escolhido();
        if (!atual || !(*atual == valor))
            lista.escolher(valor);
    }

    // `porao` none: the holds of the operation; else the tiers of that hold.
    [[nodiscard]] virtual QCoro::Task<> carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                              GuardaResposta guarda)
        = 0;
    // Takes `item` as the chosen sequence and loads its texts and units; false when another choice came
    // meanwhile.
    [[nodiscard]] QCoro::Task<bool> escolherSequencia(ItemEmbarque item);
    // Whether a chosen sequence's cargo and product texts come from the chosen operation's cargo line and
    // its product; a screen without an operation fills them itself.
    [[nodiscard]] virtual bool cargaDoEmbarque() const { return true; }
    // The units of the chosen sequence as the server gave them (none when unreadable).
    virtual void unitsDaSequenciaLidas(const QList<Unit> &units) { Q_UNUSED(units) }

    // The screen's texts of a read, in the current language.
    struct TextosDeLeitura {
        TelaDeLeitura::Texto saldoAtingido; // the checks: the sequence's balance, then a code counted already
        TelaDeLeitura::Texto unitRepetida;
        TelaDeLeitura::Texto processandoAnterior; // a read the screen was not ready for
        TelaDeLeitura::Texto confirmarSequencia; // the question after a read that fills the sequence
        TelaDeLeitura::Texto desejaConfirmar;
    };
    void setTextosDeLeitura(TextosDeLeitura textos);
    // The request of a read of `codigo` into `item` (the send, and what may send it again); by default the
    // validation of the user's rights on the cargo.
    [[nodiscard]] virtual Envio validacao(const QString &codigo, bool digitada, const ItemEmbarque &item);
    [[nodiscard]] QCoro::Task<QString> validarPermissoes(QString codigo, qint64 idcarga, QString quem);
    // After a refused read was shown: false when it leaves the screen not ready for the next one (and no
    // confirmation is offered).
    [[nodiscard]] virtual QCoro::Task<bool> leituraRecusada(QString resposta)
    {
        Q_UNUSED(resposta)
        co_return true;
    }
    // Whether a read that fills the sequence asks the clerk to confirm it.
    [[nodiscard]] virtual bool confirmaAoCompletar() const { return true; }
    // The confirmation of a full sequence, as the clerk accepted it after a read.
    [[nodiscard]] virtual QCoro::Task<> confirmarNaLeitura(GuardaResposta escolha) = 0;

    // How many codes the readings dialog counts for the sequence.
    [[nodiscard]] virtual qsizetype lidasNoDialogo() const = 0;
    [[nodiscard]] virtual QCoro::Task<> doAbrirUnitsLidas() = 0;
    [[nodiscard]] virtual QCoro::Task<> doConfirmarLidas() = 0;
    // The removal of the marked codes from the dialog: the screen's request ("OK" when done), what else of the
    // screen drops the removed codes, and the clerk's confirmation.
    [[nodiscard]] virtual QCoro::Task<QString> pedirRemocao() = 0;
    virtual void lidasRemovidas(const QStringList &codigos) { Q_UNUSED(codigos) }
    [[nodiscard]] virtual QString textoLidasRemovidas() const = 0;
    [[nodiscard]] QCoro::Task<> mostrarErro(QString texto);
    // The readings dialog `dialogo`, given this model as `modelo`, opened once `atualizar` refreshed its list;
    // completes when it closed. With `limparMarcas` no mark outlives it, however it closed.
    [[nodiscard]] QCoro::Task<> abrirDialogoDeLidas(QUrl dialogo, std::function<QCoro::Task<>()> atualizar,
                                                    bool limparMarcas);
    // The lists open where any of them was left; `guardar` keeps the position.
    void compartilharRolagem(QList<DropdownBusca *> listas, std::function<void(qreal)> guardar);

    // Runs a step with the busy flag up; the flag comes down however the step ends.
    [[nodiscard]] QCoro::Task<> ocupado(QString nome, std::function<QCoro::Task<>()> passo);
    // The busy flag up for a step already under way (a read), while the returned guard lives.
    [[nodiscard]] auto ocupar() { return m_carregamentos->passo(); }
    // Runs a step in its turn with the reads and the readings dialog's actions, one at a time in the order
    // they came; completes once it ran.
    [[nodiscard]] QCoro::Task<> naVez(FilaSerial::Trabalho passo) { return m_tela->naVez(std::move(passo)); }
    // Runs a confirmation of the sequence; false, and nothing run, while another is under way.
    [[nodiscard]] QCoro::Task<bool> emConfirmacao(std::function<QCoro::Task<>()> passo);
    void notificar();
    // The checks of a read: the sequence's balance, then a code counted already.
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] QString usuario() const; // the session user's login name
    [[nodiscard]] QString nomeUsuario() const; // the session user's name
    [[nodiscard]] bool temRecurso(const QString &chave) const;
    void novaSequencia(); // the chosen sequence or its counted codes were replaced by a choice
    void contarLidas(qsizetype lidas);
    void camposAdicionaisClear(); // the shipment and count texts
    void limparTextos(); // those and the cargo texts
    // The sequence `enviada` was loaded: it shows loaded, unless the clerk has chosen another since `escolha`.
    void marcarCarregado(const ItemEmbarque &enviada, const GuardaResposta &escolha);
    // A read or a confirmation that outlived the choice it began under: the clerk is told, nothing changes.
    void avisarEscolhaAlterada(const QString &texto);
    // The planner's confirmation of a loaded sequence: nobody waits for it and its answer is not used.
    [[nodiscard]] static QCoro::Task<> confirmarNoPlanejador(Api *api, qint64 iditem);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    EstadoEmbarque *m_estado;
    TelaDeLeitura *m_tela; // the unit field, the flag of a read under way and the reading road

    bool m_embarqueDuasEtapas = false;
    bool m_validacaoMascara = false;
    bool m_prontoParaLeitura = false;
    AcaoOcupada *m_atualizacaoLidas; // one refresh of the readings at a time

    EmbarqueOperacao m_embarqueSelecionado;
    qint64 m_poraoSelecionado = 0;
    qint64 m_tierSelecionado = 0;
    ItemEmbarque m_itemSelecionado;
    QList<ItemEmbarque> m_itensSequencia;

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
    GeracaoEscolha m_escolhaSequencia; // the sequence and the counted codes (and the plate, where chosen)

    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<qint64> m_poroesLista;
    DropdownDe<qint64> m_tiersLista;
    DropdownDe<ItemEmbarque> m_sequencias;
    bool m_mostrandoEscolha = false; // the fields take the model's choice: their handlers stay out

private:
    // The reading screen's variant: checked and sent in their turn (a removal or a recount from the readings
    // dialog before them counts), each read belonging to the sequence (and plate) chosen as its turn came;
    // refusals in toasts, nothing on acceptance.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] const GeracaoEscolha *escolhaDaLeitura() const override { return &m_escolhaSequencia; }
    void leituraLargada(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return lerUnit(std::move(codigo));
    }
    void aoEditarUnit() override { unitEditada(); }
    void aoRecusarOcupada(const QString &codigo) override { recusarLeitura(codigo); }
    void unitEditada();
    [[nodiscard]] QCoro::Task<> lerUnit(QString codigo);
    void recusarLeitura(const QString &codigo);
    [[nodiscard]] QCoro::Task<> lida(QString codigo, ItemEmbarque item, GuardaResposta escolha);
    [[nodiscard]] QCoro::Task<> recusada(QString resposta, ItemEmbarque item, GuardaResposta escolha);
    // A read that filled the sequence: the clerk is asked to confirm it, unless a confirmation is under way.
    [[nodiscard]] QCoro::Task<> oferecerConfirmacao(ItemEmbarque item, GuardaResposta escolha);

    [[nodiscard]] QCoro::Task<> carregarItens(GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarSequencia(ItemEmbarque item, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> confirmarDasLidas();
    [[nodiscard]] QCoro::Task<> removerMarcadas();

    AcaoOcupada *m_dialogoLidas; // one readings dialog at a time
    AcaoOcupada *m_acaoLidas; // one confirmation or removal from it at a time
    AcaoOcupada *m_confirmacao; // one confirmation of the sequence at a time, from a read or the dialog
    AcaoOcupada *m_carregamentos; // lookups under way with the busy flag up: they may overlap
    TextosDeLeitura m_textosDeLeitura;
    bool m_prontoAposLeitura = true; // the read under way leaves the screen ready for the next
};

} // namespace dromik
