#pragma once

#include "Interfaces/modal_model.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "gate_do_veiculo.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

struct Servicos;

// The road and rail gate: the clerk picks the transport modal first, then a trip of that modal (rail trips
// still open, or road trips with schedules), then one of its invoices as the vehicle. A road vehicle shows
// its schedule's slot and may only be let in on a schedule; a rail wagon needs none.
class NovoGateModel : public dromik::GateDoVeiculo
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *tipoViagemDropdown READ tipoViagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(bool tipoViagemHabilitado READ tipoViagemHabilitado NOTIFY changed)
    Q_PROPERTY(bool viagemHabilitada READ viagemHabilitada NOTIFY changed)
    Q_PROPERTY(bool veiculoHabilitado READ veiculoHabilitado NOTIFY changed)
    Q_PROPERTY(bool isFerro READ isFerro NOTIFY changed)
    Q_PROPERTY(QString dataHoraAgenda READ dataHoraAgenda NOTIFY changed)

public:
    explicit NovoGateModel(QObject *parent = nullptr);
    explicit NovoGateModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *tipoViagemDropdown() const { return m_tiposViagem.controlador(); }
    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    // No choice changes while a gate operation waits: its answer belongs to the vehicle it was sent for.
    [[nodiscard]] bool tipoViagemHabilitado() const { return !processando(); }
    [[nodiscard]] bool viagemHabilitada() const { return m_tipoViagem.id != 0 && !processando(); }
    [[nodiscard]] bool veiculoHabilitado() const { return viagem().id != 0 && !processando(); }
    [[nodiscard]] bool isFerro() const { return m_isFerro; }
    [[nodiscard]] QString dataHoraAgenda() const { return m_dataHoraAgenda; }
    [[nodiscard]] const ModalModel &selectedTipoViagem() const { return m_tipoViagem; }
    [[nodiscard]] bool gateInPronto() const override;
    [[nodiscard]] bool gateOutPronto() const override;

    // The pickers' lists, in the server's order; the sea modal has no gate: the modal list never offers it.
    [[nodiscard]] QCoro::Task<QList<ModalModel>> listaTiposViagem();
    [[nodiscard]] QCoro::Task<QList<Viagem>> listaViagens();

    // A modal picked: trip and vehicle go.
    void setSelectedTipoViagem(const ModalModel &modal);
    void setIsFerro(bool ferro);
    // A trip picked: the vehicle goes.
    void changeViagem(const Viagem &viagem);
    void setViagem(const Viagem &viagem);
    void resetDadosParcial();
    void resetDadosTotal();

protected:
    [[nodiscard]] QCoro::Task<> carregarVeiculo(Nfxml nf) override;
    [[nodiscard]] bool podeSair() const override;
    void descartarEscolhas() override { resetDadosTotal(); }
    void limparVeiculo() override;

private:
    DropdownDe<ModalModel> m_tiposViagem;
    DropdownDe<Viagem> m_viagens;

    ModalModel m_tipoViagem;
    bool m_isFerro = false;
    QString m_dataHoraAgenda;
};

} // namespace dromik
