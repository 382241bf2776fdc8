#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/unit.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/unit_input_controller.h"
#include "confirmacao_da_sequencia.h"
#include "figuras_da_sequencia.h"
#include "leituras_da_sequencia.h"
#include "lidas_da_sequencia.h"
#include "listas_da_escolha.h"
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

// What the sequence loading screens share: the choice of operation, hold, tier and sequence with one
// generation per level, the counted codes in a loading state shared between screens and the busy flag; over
// its parts: the lists of the choice, the sequence's figures, the reads, the readings dialog and the one
// confirmation of a sequence at a time. Each screen adds how a choice clears the form, how a code is
// validated and how a full sequence is loaded.
class EmbarqueSequenciaBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the sequence loading models")
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool carregandoDados READ carregandoDados NOTIFY changed)
    Q_PROPERTY(bool validacaoMascara READ validacaoMascara CONSTANT)
    Q_PROPERTY(dromik::FigurasDaSequencia *figuras READ figuras CONSTANT)
    Q_PROPERTY(dromik::LidasDaSequencia *lidas READ lidas CONSTANT)
    // The screen's lists: operation, hold, tier and sequence; read here, like each screen's other lists.
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poraoDropdown READ poraoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tierDropdown READ tierDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequenciaDropdown READ sequenciaDropdown CONSTANT)
    // The server's readings of the chosen sequence, failed to load: the reads and the confirmation wait for them.
    Q_PROPERTY(dromik::EstadoCarga *cargaLidas READ cargaLidas CONSTANT)
    // The runner of the screen's loading: while it is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // `estado` none: the model keeps a loading state of its own.
    EmbarqueSequenciaBase(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent);

    [[nodiscard]] UnitInputController *unitController() const { return m_leituras->tela()->unit(); }
    [[nodiscard]] FigurasDaSequencia *figuras() const { return m_figuras; }
    [[nodiscard]] LidasDaSequencia *lidas() const { return m_lidas; }
    [[nodiscard]] EstadoCarga *cargaLidas() const { return m_leituras->carga(); }
    [[nodiscard]] bool carregandoDados() const;
    [[nodiscard]] bool prontoParaLeitura() const { return m_leituras->pronta(); }
    [[nodiscard]] bool validacaoMascara() const { return m_validacaoMascara; }
    [[nodiscard]] bool embarqueDuasEtapas() const { return m_embarqueDuasEtapas; }
    // The confirmation of the sequence, unless the screen loads otherwise.
    [[nodiscard]] virtual AcaoOcupada *envio() const;

    [[nodiscard]] const QList<qint64> &poroes() const;
    [[nodiscard]] const QList<qint64> &tiers() const;
    [[nodiscard]] const QStringList &units() const;
    [[nodiscard]] const QList<Unit> &unitsItemEmbarque() const;
    [[nodiscard]] const EmbarqueOperacao &embarqueSelecionado() const { return m_embarqueSelecionado; }
    [[nodiscard]] qint64 poraoSelecionado() const { return m_poraoSelecionado; }
    [[nodiscard]] qint64 tierSelecionado() const { return m_tierSelecionado; }
    [[nodiscard]] const ItemEmbarque &itemSelecionado() const { return m_itemSelecionado; }
    [[nodiscard]] const QList<ItemEmbarque> &itensSequencia() const { return m_itensSequencia; }

    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_listas->embarques(); }
    [[nodiscard]] DropdownBusca *poraoDropdown() const { return m_listas->poroes(); }
    [[nodiscard]] DropdownBusca *tierDropdown() const { return m_listas->tiers(); }
    [[nodiscard]] DropdownBusca *sequenciaDropdown() const { return m_listas->sequencias().controlador(); }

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
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) { return m_leituras->tela()->ler(std::move(codigo)); }

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back.
    void focoNaUnit();

protected:
    friend class ConfirmacaoDaSequencia;
    friend class LeiturasDaSequencia;
    friend class LidasDaSequencia;
    friend class ListasDaEscolha;
    using Leitura = VarianteDeLeitura::Leitura;
    using Envio = VarianteDeLeitura::Envio;

    // The screen's own fields show the model's choice, after the hold, tier and sequence ones.
    virtual void mostrarOutrasEscolhas() { }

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
    // The units of the chosen sequence as the server gave them (none when they failed to load).
    virtual void unitsDaSequenciaLidas(const QList<Unit> &units) { Q_UNUSED(units) }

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

    // Runs a step with the busy flag up; the flag comes down however the step ends.
    [[nodiscard]] QCoro::Task<> ocupado(QString nome, std::function<QCoro::Task<>()> passo);
    // The busy flag up for a step already under way (a read), while the returned guard lives.
    [[nodiscard]] auto ocupar() { return m_carregamentos->passo(); }
    // Runs a step in its turn with the reads and the readings dialog's actions, one at a time in the order
    // they came; completes once it ran.
    [[nodiscard]] QCoro::Task<> naVez(FilaSerial::Trabalho passo)
    {
        return m_leituras->tela()->naVez(std::move(passo));
    }
    void notificar();
    // The checks of a read; by default the sequence's balance, then a code counted already.
    [[nodiscard]] virtual std::optional<QString> verificarLeitura(const Leitura &leitura)
    {
        return m_leituras->verificacaoPadrao(leitura);
    }
    // At the end of every read, refused or sent.
    virtual void aoTerminarLeitura() { }
    [[nodiscard]] QString usuario() const; // the session user's login name
    [[nodiscard]] QString nomeUsuario() const; // the session user's name
    [[nodiscard]] bool temRecurso(const QString &chave) const;
    void novaSequencia(); // the chosen sequence or its counted codes were replaced by a choice
    void contarLidas(qsizetype lidas);
    // A read or a confirmation that outlived the choice it began under: the clerk is told, nothing changes.
    void avisarEscolhaAlterada(const QString &texto);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    EstadoEmbarque *m_estado;
    ListasDaEscolha *m_listas;
    ConfirmacaoDaSequencia *m_confirmacao; // one confirmation of the sequence at a time
    FigurasDaSequencia *m_figuras;
    LeiturasDaSequencia *m_leituras;
    LidasDaSequencia *m_lidas;

    bool m_embarqueDuasEtapas = false;
    bool m_validacaoMascara = false;
    AcaoOcupada *m_atualizacaoLidas; // one refresh of the readings at a time

    EmbarqueOperacao m_embarqueSelecionado;
    qint64 m_poraoSelecionado = 0;
    qint64 m_tierSelecionado = 0;
    ItemEmbarque m_itemSelecionado;
    QList<ItemEmbarque> m_itensSequencia;

    // Answers for a choice the clerk has left are dropped: one generation per level of the choice.
    GeracaoEscolha m_escolhaEmbarque; // the holds
    GeracaoEscolha m_escolhaPorao; // the tiers
    GeracaoEscolha m_escolhaTier; // the sequences
    GeracaoEscolha m_escolhaSequencia; // the sequence and the counted codes (and the plate, where chosen)

private:
    [[nodiscard]] QCoro::Task<> carregarItens(GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> carregarSequencia(ItemEmbarque item, GuardaResposta guarda);
    AcaoOcupada *m_carregamentos; // lookups under way with the busy flag up: they may overlap
};

} // namespace dromik
