#pragma once

#include "Interfaces/agendamento_carga_solta.h"
#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class EstadoCarga;
class UiPort;
struct Servicos;

// The truck the break-bulk cargo goes onto, by its plate: its gate state as the scheduling service has it
// (whether its gate-in is done, whether it is inside the terminal, the gates of its last passage), which
// gates may be chosen for its gate-in and gate-out, and the gate-in itself. An answer for a truck the clerk
// has left is dropped.
class EmbarqueCargaSoltaCaminhao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the break-bulk loading screen")
    Q_PROPERTY(dromik::DropdownBusca *placaDropdown READ placaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *gateInDropdown READ gateInDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *gateOutDropdown READ gateOutDropdown CONSTANT)
    // The truck's gate state on its way or failed to load: the gate-in waits for it.
    Q_PROPERTY(dromik::EstadoCarga *cargaGate READ cargaGate CONSTANT)

public:
    // The shipment of the cargo line chosen, which the gate-in is for; none before a line is chosen.
    using Remessa = std::function<std::optional<QString>()>;

    EmbarqueCargaSoltaCaminhao(const Servicos &servicos, Remessa remessa, QObject *parent);

    [[nodiscard]] DropdownBusca *placaDropdown() const { return m_placas.controlador(); }
    [[nodiscard]] DropdownBusca *gateInDropdown() const { return m_gatesIn.controlador(); }
    [[nodiscard]] DropdownBusca *gateOutDropdown() const { return m_gatesOut.controlador(); }

    [[nodiscard]] const PlacasSemirreboqueEmbarque &selectedPlaca() const { return m_selectedPlaca; }
    [[nodiscard]] const EntradaSaidaGeorreferenciamento &selectedGateIn() const { return m_selectedGateIn; }
    [[nodiscard]] const EntradaSaidaGeorreferenciamento &selectedGateOut() const { return m_selectedGateOut; }
    [[nodiscard]] qint64 idGateInEvento() const { return m_idGateInEvento; }
    [[nodiscard]] qint64 idGateOutEvento() const { return m_idGateOutEvento; }
    [[nodiscard]] bool gateInRealizado() const { return m_gateInRealizado; }
    [[nodiscard]] bool veiculoNoTerminal() const { return m_veiculoNoTerminal; }
    [[nodiscard]] EstadoCarga *cargaGate() const { return m_cargaGate; }
    // The truck's gate state loaded: whether its gate-in is done can be told.
    [[nodiscard]] bool estadoConhecido() const;

    // The truck, then its gate state; completes once that is in.
    [[nodiscard]] QCoro::Task<> setSelectedPlaca(PlacasSemirreboqueEmbarque placa);
    // The truck's gate state as the server has it now, under the load state cargaGate.
    [[nodiscard]] QCoro::Task<> getAgendamentoEntradaSaida();
    void setSelectedGateIn(const EntradaSaidaGeorreferenciamento &gate);
    void setSelectedGateOut(const EntradaSaidaGeorreferenciamento &gate);

    [[nodiscard]] bool gateInSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const;
    [[nodiscard]] bool gateOutSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const;
    [[nodiscard]] static bool isInvalidgateIn(const AgendamentoCargaSolta &agendamento);

    // GATE IN: the truck's gate-in at the chosen gate for the cargo line's shipment.
    Q_INVOKABLE void realizarGateIn();
    [[nodiscard]] QCoro::Task<> realizarGateInWithLoading();

    // After a loading: the truck is to be chosen again; its gate-in and the gates chosen stay.
    void esquecerPlaca();
    // Another voyage: the truck and its gate-in go; the gates chosen stay.
    void esquecerPlacaEGateIn();

    // The chosen records as the drop-downs show them.
    void mostrarEscolhas();

Q_SIGNALS:
    void changed();

private:
    static constexpr int s_duracaoToast = 4000; // the toasts of this screen

    void ligarGates(DropdownDe<EntradaSaidaGeorreferenciamento> &gates, bool paraGateIn);
    [[nodiscard]] QCoro::Task<QList<EntradaSaidaGeorreferenciamento>> carregarGates(bool paraGateIn);
    void notificar();
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerEstadoGate(qint64 idAgendamento, GuardaResposta guarda);

    Api &m_api;
    UiPort *m_ui;
    Remessa m_remessa;
    DropdownDe<PlacasSemirreboqueEmbarque> m_placas;
    DropdownDe<EntradaSaidaGeorreferenciamento> m_gatesIn;
    DropdownDe<EntradaSaidaGeorreferenciamento> m_gatesOut;
    bool m_mostrando = false; // the drop-downs are being told the choices: not a clerk's choice

    PlacasSemirreboqueEmbarque m_selectedPlaca;
    EntradaSaidaGeorreferenciamento m_selectedGateIn;
    EntradaSaidaGeorreferenciamento m_selectedGateOut;
    qint64 m_idGateInEvento = 0;
    qint64 m_idGateOutEvento = 0;
    bool m_gateInRealizado = false;
    bool m_veiculoNoTerminal = false;
    EstadoCarga *m_cargaGate;
    GeracaoEscolha m_escolhaPlaca; // the gate state of a truck the clerk has left is dropped
};

} // namespace dromik
