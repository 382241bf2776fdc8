#pragma once

#include "Interfaces/unit.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "gate_do_veiculo.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

struct Servicos;

// The gate clerk's screen: a trip, one of its invoices as the vehicle, what is known of that vehicle (driver,
// plates, the cargo operation's start and end), and its gate-in and gate-out.
class GateModel : public dromik::GateDoVeiculo
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(bool viagemHabilitada READ viagemHabilitada NOTIFY changed)
    Q_PROPERTY(bool veiculoHabilitado READ veiculoHabilitado NOTIFY changed)
    Q_PROPERTY(bool ferroviaria READ ferroviaria NOTIFY changed)
    Q_PROPERTY(QString motorista READ motorista NOTIFY changed)
    Q_PROPERTY(QString placas READ placas NOTIFY changed)
    Q_PROPERTY(QString inicioOperacao READ inicioOperacao NOTIFY changed)
    Q_PROPERTY(QString fimOperacao READ fimOperacao NOTIFY changed)

public:
    // An operation time not yet known stays as it was.
    struct TemposOperacao {
        std::optional<QString> inicio;
        std::optional<QString> fim;
    };

    explicit GateModel(QObject *parent = nullptr);
    explicit GateModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] bool viagemHabilitada() const { return !processando(); }
    [[nodiscard]] bool veiculoHabilitado() const { return viagem().id != 0 && !processando(); }
    [[nodiscard]] bool ferroviaria() const { return viagem().idmodal == 1; }
    [[nodiscard]] QString motorista() const { return m_motorista; }
    [[nodiscard]] QString placas() const { return m_placas; }
    [[nodiscard]] QString inicioOperacao() const { return m_inicioOperacao; }
    [[nodiscard]] QString fimOperacao() const { return m_fimOperacao; }
    [[nodiscard]] bool gateInPronto() const override;
    [[nodiscard]] bool gateOutPronto() const override;

    // The trip picker's list: open trips, highest id first.
    [[nodiscard]] QCoro::Task<QList<Viagem>> listaViagens();
    [[nodiscard]] static QList<Viagem> ordenarViagens(QList<Viagem> viagens);

    // The start and end of the cargo operation as the invoice's units tell them; throws on a date it cannot read.
    [[nodiscard]] static TemposOperacao temposOperacao(const Nfxml &nf, QList<UnitsNF> units);

    // A trip picked: everything starts afresh under it.
    void changeViagem(const Viagem &viagem);
    void resetDados();

protected:
    [[nodiscard]] QCoro::Task<> carregarVeiculo(Nfxml nf) override;
    [[nodiscard]] bool podeSair() const override { return gateOutPronto(); }
    void descartarEscolhas() override;
    void limparVeiculo() override;

private:
    DropdownDe<Viagem> m_viagens;

    QString m_motorista;
    QString m_placas;
    QString m_inicioOperacao;
    QString m_fimOperacao;
};

} // namespace dromik
