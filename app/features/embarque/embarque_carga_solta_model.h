#pragma once

#include "Interfaces/agendamento_carga_solta.h"
#include "Interfaces/bloco.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/porto.h"
#include "components/dropdown_de.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Break-bulk loading: the clerk picks the voyage, its destination port and cargo line, the yard block and
// sub-block, and the truck by its plate; records the truck's gate-in at a gate, picks the gate-out gate and
// the quantity, and confirms. Each choice opens the next one; both balances on screen drop with every
// loading the server accepts.
class EmbarqueCargaSoltaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *portoDropdown READ portoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *usCargoDropdown READ usCargoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subQuadraDropdown READ subQuadraDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *gateInDropdown READ gateInDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *gateOutDropdown READ gateOutDropdown CONSTANT)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(QString totalController READ totalController NOTIFY changed)
    Q_PROPERTY(QString saldoCargaController READ saldoCargaController NOTIFY changed)
    Q_PROPERTY(QString saldoSubQuadraController READ saldoSubQuadraController NOTIFY changed)
    Q_PROPERTY(QString quantidadeController READ quantidadeController NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // What the chain has opened so far.
    Q_PROPERTY(bool portoHabilitado READ portoHabilitado NOTIFY changed)
    Q_PROPERTY(bool usCargoHabilitado READ usCargoHabilitado NOTIFY changed)
    Q_PROPERTY(bool quadraHabilitada READ quadraHabilitada NOTIFY changed)
    Q_PROPERTY(bool quadraEscolhida READ quadraEscolhida NOTIFY changed)
    Q_PROPERTY(bool subQuadraEscolhida READ subQuadraEscolhida NOTIFY changed)
    Q_PROPERTY(bool gateInHabilitado READ gateInHabilitado NOTIFY changed)
    Q_PROPERTY(bool gateOutHabilitado READ gateOutHabilitado NOTIFY changed)

public:
    explicit EmbarqueCargaSoltaModel(QObject *parent = nullptr);
    explicit EmbarqueCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *portoDropdown() const { return m_portos.controlador(); }
    [[nodiscard]] DropdownBusca *usCargoDropdown() const { return m_cargas.controlador(); }
    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] DropdownBusca *subQuadraDropdown() const { return m_subQuadrasDropdown.controlador(); }
    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] DropdownBusca *gateInDropdown() const { return m_gatesIn.controlador(); }
    [[nodiscard]] DropdownBusca *gateOutDropdown() const { return m_gatesOut.controlador(); }

    [[nodiscard]] QString produtoController() const { return m_produto; }
    [[nodiscard]] QString totalController() const { return m_total; }
    [[nodiscard]] QString saldoCargaController() const { return m_saldoCarga; }
    [[nodiscard]] QString saldoSubQuadraController() const { return m_saldoSubQuadra; }
    [[nodiscard]] QString quantidadeController() const { return m_quantidade; }
    [[nodiscard]] bool processando() const { return m_envio->ocupada(); }
    [[nodiscard]] bool portoHabilitado() const { return m_selectedViagem.id != 0; }
    [[nodiscard]] bool usCargoHabilitado() const { return !m_selectedPorto.isEmpty(); }
    [[nodiscard]] bool quadraHabilitada() const { return m_selectedUsCargo && m_selectedUsCargo->id != 0; }
    [[nodiscard]] bool quadraEscolhida() const { return m_selectedQuadra.has_value(); }
    [[nodiscard]] bool subQuadraEscolhida() const { return m_idsubbloco != 0; }
    [[nodiscard]] bool gateInHabilitado() const;
    [[nodiscard]] bool gateOutHabilitado() const;

    [[nodiscard]] const QList<Porto> &portos() const { return m_registroPortos; }
    [[nodiscard]] const QStringList &portosViagem() const { return m_portosViagem; }
    [[nodiscard]] const QString &selectedPorto() const { return m_selectedPorto; }
    [[nodiscard]] const EmbarqueOperacao &selectedViagem() const { return m_selectedViagem; }
    [[nodiscard]] const std::optional<Carga> &selectedUsCargo() const { return m_selectedUsCargo; }
    [[nodiscard]] const std::optional<Bloco> &selectedQuadra() const { return m_selectedQuadra; }
    [[nodiscard]] const QList<Bloco> &subQuadras() const { return m_subQuadras; }
    [[nodiscard]] const std::optional<Bloco> &selectedSubQuadra() const { return m_selectedSubQuadra; }
    [[nodiscard]] const PlacasSemirreboqueEmbarque &selectedPlaca() const { return m_selectedPlaca; }
    [[nodiscard]] const EntradaSaidaGeorreferenciamento &selectedGateIn() const { return m_selectedGateIn; }
    [[nodiscard]] const EntradaSaidaGeorreferenciamento &selectedGateOut() const { return m_selectedGateOut; }
    [[nodiscard]] qint64 idbloco() const { return m_idbloco; }
    [[nodiscard]] qint64 idsubbloco() const { return m_idsubbloco; }
    [[nodiscard]] qint64 idproduto() const { return m_idproduto; }
    [[nodiscard]] qint64 idGateInEvento() const { return m_idGateInEvento; }
    [[nodiscard]] qint64 idGateOutEvento() const { return m_idGateOutEvento; }
    [[nodiscard]] bool gateInRealizado() const { return m_gateInRealizado; }
    [[nodiscard]] bool veiculoNoTerminal() const { return m_veiculoNoTerminal; }

    // The clerk's choices, as the drop-downs make them: each one is the steps below it takes, in order.
    void escolherViagem(const EmbarqueOperacao &viagem);
    void escolherPorto(const QString &porto);
    void escolherUsCargo(const Carga &carga);
    // Completes once the block's sub-blocks are in.
    [[nodiscard]] QCoro::Task<> escolherQuadra(Bloco quadra);
    void escolherSubQuadra(const Bloco &subQuadra);

    // The chain's steps, in the clerk's order.
    void setSelectedViagem(const EmbarqueOperacao &viagem);
    void clearForm();
    void setSelectedPorto(const QString &porto);
    // The cargo lines of the chosen port: those whose port code holds the port's trigrama, in any case.
    [[nodiscard]] QList<Carga> cargasDoPorto() const;
    void setSelectedUsCargo(const Carga &carga);
    void setProduto(qint64 idproduto);
    void clearQuadraSubQuadraPlaca();
    void setSelectedQuadra(const Bloco &quadra);
    void setIdbloco(qint64 idbloco);
    [[nodiscard]] QCoro::Task<> getSubQuadras();
    void setSubQuadra(qint64 idsubbloco);
    void setSelectedSubQuadra(const Bloco &subQuadra);
    [[nodiscard]] QCoro::Task<> setSelectedPlaca(PlacasSemirreboqueEmbarque placa);
    // The truck's gate state as the server has it now.
    [[nodiscard]] QCoro::Task<> getAgendamentoEntradaSaida();
    void setSelectedGateIn(const EntradaSaidaGeorreferenciamento &gate);
    void setSelectedGateOut(const EntradaSaidaGeorreferenciamento &gate);

    [[nodiscard]] bool gateInSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const;
    [[nodiscard]] bool gateOutSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const;

    // Every edit of the quantity field: digits only, capped at the sub-block's balance.
    Q_INVOKABLE void setQuantidade(const QString &quantidade);
    void validarQuantidade();
    [[nodiscard]] bool isInvalid() const;
    [[nodiscard]] static bool isInvalidgateIn(const AgendamentoCargaSolta &agendamento);

    // CONFIRMAR: the checks, then the loading, one at a time.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> registraEmbarqueCargaSolta();
    void refreshSaldos();
    void clearEmbarqueCargaSolta();
    // GATE IN: the truck's gate-in at the chosen gate for the cargo line's shipment.
    Q_INVOKABLE void realizarGateIn();
    [[nodiscard]] QCoro::Task<> realizarGateInWithLoading();

Q_SIGNALS:
    void changed();

private:
    static constexpr int s_duracaoToast = 4000; // the toasts of this screen

    void ligarDropdowns();
    void ligarGates(DropdownDe<EntradaSaidaGeorreferenciamento> &gates, bool paraGateIn);
    [[nodiscard]] QCoro::Task<QList<EntradaSaidaGeorreferenciamento>> carregarGates(bool paraGateIn);
    [[nodiscard]] QCoro::Task<> carregarPortos();
    // The chosen records as the drop-downs show them, then the change told to the screen.
    void notificar();
    void mostrarEscolhas();
    void limparTextos();
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;

    DropdownDe<EmbarqueOperacao> m_viagens;
    DropdownDe<QString> m_portos;
    DropdownDe<Carga> m_cargas;
    DropdownDe<Bloco> m_quadras;
    DropdownDe<Bloco> m_subQuadrasDropdown;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
    DropdownDe<EntradaSaidaGeorreferenciamento> m_gatesIn;
    DropdownDe<EntradaSaidaGeorreferenciamento> m_gatesOut;
    bool m_mostrando = false; // the drop-downs are being told the model's choices: not a clerk's choice

    AcaoOcupada *m_envio; // one loading sent at a time
    QString m_produto;
    QString m_total;
    QString m_saldoCarga;
    QString m_saldoSubQuadra;
    QString m_quantidade;
    qint64 m_idbloco = 0;
    qint64 m_idsubbloco = 0;
    qint64 m_idproduto = 0;
    qint64 m_idGateInEvento = 0;
    qint64 m_idGateOutEvento = 0;
    bool m_gateInRealizado = false;
    bool m_veiculoNoTerminal = false;
    QList<Porto> m_registroPortos;
    QStringList m_portosViagem;
    QString m_selectedPorto;
    EmbarqueOperacao m_selectedViagem;
    QList<Carga> m_cargasViagem;
    std::optional<Carga> m_selectedUsCargo;
    std::optional<Bloco> m_selectedQuadra;
    QList<Bloco> m_subQuadras;
    std::optional<Bloco> m_selectedSubQuadra;
    PlacasSemirreboqueEmbarque m_selectedPlaca;
    EntradaSaidaGeorreferenciamento m_selectedGateIn;
    EntradaSaidaGeorreferenciamento m_selectedGateOut;

    // Answers for a block, a truck or a cargo line the clerk has left are dropped.
    GeracaoEscolha m_escolhaQuadra;
    GeracaoEscolha m_escolhaPlaca;
    GeracaoEscolha m_escolhaCarga;
};

} // namespace dromik
