#pragma once

#include "Interfaces/interrupcao_embarque.h"
#include "Interfaces/vessel.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/lista_simples_de.h"
#include "fonte_interrupcao_embarque_api.h"
#include "interrupcao_embarque_formulario.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <exception>
#include <functional>
#include <optional>

namespace dromik {

class SessaoUsuario;
class UiPort;
struct Servicos;

// What the chosen hold allows.
enum class SituacaoBodega {
    semBodega, // no hold chosen
    carregando, // its loading record and open interruption are being looked up
    livre, // it has a loading record and nothing open: a stoppage may start
    aberta, // a stoppage is open: it may be finished
    falha, // the lookup failed
    semPeriodo, // no loading record (no period data): nothing may be recorded
};

// Stoppages of loading on a hold of a vessel: the clerk picks the trip, the hold, the level, the crane and a
// cause from the grouped catalogue, and starts a stoppage; or finishes the one open on the hold. Lookups of
// a trip or hold that the clerk has since left are dropped (one request counter for both choices). The cause,
// time and remark and their send are the part `formulario`. Every action ends in a ResultadoAcao; the
// screen's runs show it as a toast.
class InterrupcaoEmbarqueModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::InterrupcaoEmbarqueFormulario *formulario READ formulario CONSTANT)
    // The trips and the cause catalogue, loaded at opening.
    Q_PROPERTY(dromik::EstadoCarga *cargaInicial READ cargaInicial CONSTANT)
    Q_PROPERTY(bool carregandoNavio READ carregandoNavio NOTIFY changed)
    Q_PROPERTY(dromik::ListaSimples *listaPoroes READ listaPoroes CONSTANT)
    Q_PROPERTY(int numeroPorao READ numeroPorao NOTIFY changed)
    Q_PROPERTY(dromik::ListaSimples *listaNiveis READ listaNiveis CONSTANT)
    // "No crane", then the vessel's cranes.
    Q_PROPERTY(dromik::ListaSimples *listaGruas READ listaGruas CONSTANT)
    // The hold's state, one flag each (QML enums need capitals the names here do not have).
    Q_PROPERTY(bool semBodega READ semBodega NOTIFY changed)
    Q_PROPERTY(bool carregandoBodega READ carregandoBodega NOTIFY changed)
    Q_PROPERTY(bool falhaBodega READ falhaBodega NOTIFY changed)
    Q_PROPERTY(bool semPeriodo READ semPeriodo NOTIFY changed)
    Q_PROPERTY(bool livre READ livre NOTIFY changed)
    Q_PROPERTY(bool aberta READ aberta NOTIFY changed)
    // The open stoppage: its start as "dd/MM HH:mm" and its cause as shown ("" when unknown).
    Q_PROPERTY(QString abertaDesde READ abertaDesde NOTIFY changed)
    Q_PROPERTY(QString textoCausaAberta READ textoCausaAberta NOTIFY changed)

public:
    explicit InterrupcaoEmbarqueModel(QObject *parent = nullptr);
    explicit InterrupcaoEmbarqueModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagensDropdown.controlador(); }
    [[nodiscard]] InterrupcaoEmbarqueFormulario *formulario() const { return m_formulario; }
    [[nodiscard]] EstadoCarga *cargaInicial() const { return m_cargaInicial; }
    [[nodiscard]] bool carregandoNavio() const;
    [[nodiscard]] ListaSimples *listaPoroes() const { return m_poroes.controlador(); }
    [[nodiscard]] int numeroPorao() const { return porao() ? static_cast<int>(porao()->numero) : 0; }
    [[nodiscard]] ListaSimples *listaNiveis() const { return m_niveis.controlador(); }
    [[nodiscard]] ListaSimples *listaGruas() const { return m_gruas.controlador(); }
    [[nodiscard]] QList<int> gruas() const;
    [[nodiscard]] bool semBodega() const { return m_situacao == SituacaoBodega::semBodega; }
    [[nodiscard]] bool carregandoBodega() const { return m_situacao == SituacaoBodega::carregando; }
    [[nodiscard]] bool falhaBodega() const { return m_situacao == SituacaoBodega::falha; }
    [[nodiscard]] bool semPeriodo() const { return m_situacao == SituacaoBodega::semPeriodo; }
    [[nodiscard]] bool livre() const { return m_situacao == SituacaoBodega::livre; }
    [[nodiscard]] bool aberta() const { return m_situacao == SituacaoBodega::aberta; }
    [[nodiscard]] QString abertaDesde() const;
    [[nodiscard]] QString textoCausaAberta() const;

    [[nodiscard]] const QList<ViagemOperacaoSimplificada> &viagens() const { return m_viagens; }
    [[nodiscard]] const std::optional<ViagemOperacaoSimplificada> &viagem() const { return m_viagem; }
    [[nodiscard]] const QList<Porao> &poroes() const { return m_poroes.itens(); }
    [[nodiscard]] const std::optional<Porao> &porao() const { return m_poroes.escolhido(); }
    [[nodiscard]] NivelInterrupcao nivel() const { return m_niveis.escolhido().value_or(NivelInterrupcao::bodega); }
    [[nodiscard]] std::optional<int> grua() const { return m_gruas.escolhido().value_or(std::nullopt); }
    [[nodiscard]] SituacaoBodega situacao() const { return m_situacao; }
    [[nodiscard]] std::optional<qint64> idApontamento() const { return m_idApontamento; }
    [[nodiscard]] const std::optional<FatoAberto> &fatoAberto() const { return m_fatoAberto; }
    [[nodiscard]] std::optional<CausaInterrupcao> causaDoFatoAberto() const;

    // The model's actions, as a test or the screen's runs await them. None of them raises but the initial
    // load, which cargaInicial runs.
    [[nodiscard]] QCoro::Task<ResultadoAcao> carregarInicial();
    [[nodiscard]] QCoro::Task<ResultadoAcao> selecionarViagem(ViagemOperacaoSimplificada viagem);
    [[nodiscard]] QCoro::Task<ResultadoAcao> selecionarBodega(Porao porao);
    void selecionarNivel(NivelInterrupcao nivel);
    void selecionarGrua(std::optional<int> grua);

    // What the screen's controls run; outcomes reach the clerk as toasts.
    Q_INVOKABLE void executarCarregarInicial();
    Q_INVOKABLE void tentarPoraoDeNovo();

    // For the form: the guard of the current trip and hold, taken before a send; the hold's open stoppage
    // read again after it (a failed read marks the hold, the send stands); and every binding told of a
    // change, the cause list redrawn.
    [[nodiscard]] GuardaResposta guardaDaEscolha() { return GuardaResposta(this, &m_pedido); }
    [[nodiscard]] QCoro::Task<> recarregarAposEnvio(GuardaResposta guarda);
    void notificar();

Q_SIGNALS:
    void changed();

private:
    // Runs the action to its end and shows its outcome as a toast: a failure in red, a success in green when
    // it has a text.
    void executar(QString nome, AcaoOcupada::TarefaComResultado acao,
                  std::optional<QString> textoSucesso = std::nullopt);
    // The open stoppage of m_idApontamento into fatoAberto and situacao, while `guarda` holds.
    [[nodiscard]] QCoro::Task<> carregarFatoAberto(GuardaResposta guarda);
    [[nodiscard]] static ResultadoAcao falhaDe(const std::exception_ptr &erro);
    void limparBodega();

    FonteInterrupcaoEmbarqueApi m_fonte;
    UiPort *m_ui;
    QPointer<SessaoUsuario> m_sessao;
    GeracaoEscolha m_pedido;

    DropdownDe<ViagemOperacaoSimplificada> m_viagensDropdown;

    QList<ViagemOperacaoSimplificada> m_viagens;
    std::optional<ViagemOperacaoSimplificada> m_viagem;
    ListaSimplesDe<Porao> m_poroes;
    ListaSimplesDe<NivelInterrupcao> m_niveis;
    ListaSimplesDe<std::optional<int>> m_gruas; // nullopt: no crane
    SituacaoBodega m_situacao = SituacaoBodega::semBodega;
    std::optional<qint64> m_idApontamento;
    std::optional<FatoAberto> m_fatoAberto;
    AcaoOcupada *m_acoes; // the screen's runs: they may overlap
    InterrupcaoEmbarqueFormulario *m_formulario;
    EstadoCarga *m_cargaInicial;
    EstadoCarga *m_cargaNavio; // the chosen trip's vessel: a newer trip leaves an older load behind
};

} // namespace dromik
