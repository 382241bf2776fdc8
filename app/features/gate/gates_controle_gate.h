#pragma once

#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "components/controles/dropdown_de.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

namespace dromik {

class Api;
class ControleGateModel;

// The geo-referenced gate a road vehicle passes through on the gate control screen: the gate list with its
// loader, and on the way out the rule of the gate it came in through (the gates of that area first, the
// others dimmed and not to be chosen), and the gate chosen.
class GatesControleGate : public QObject
{
    Q_OBJECT

public:
    using Gate = EntradaSaidaGeorreferenciamento;

    // Reads the trip and its passage `model` holds.
    GatesControleGate(Api &api, ControleGateModel *model);

    [[nodiscard]] DropdownBusca *dropdown() const { return m_gates.controlador(); }
    [[nodiscard]] const Gate &selectedGate() const { return m_selectedGate; }
    [[nodiscard]] std::optional<qint64> areaGateIn() const { return m_areaGateIn; }

    // The gate list: every gate, those that serve the flow first; sets the gate-in area on the way.
    [[nodiscard]] QCoro::Task<QList<Gate>> listaGates();
    // None: the picker empties too.
    void setSelectedGate(const std::optional<Gate> &gate);

    // The gate rule of the vehicle's way out, by the gate it came in through.
    void resolverAreaGateIn(const QList<Gate> &gates);
    [[nodiscard]] bool gateOutSelecionavel(const Gate &gate) const;
    [[nodiscard]] QList<Gate> ordenarGatesOut(const QList<Gate> &gates) const;
    // Another trip: its gate-in gate says nothing of the next one.
    void esquecerAreaGateIn() { m_areaGateIn.reset(); }

Q_SIGNALS:
    void changed();

private:
    Api &m_api;
    ControleGateModel *m_model;
    DropdownDe<Gate> m_gates;
    Gate m_selectedGate;
    std::optional<qint64> m_areaGateIn;
};

} // namespace dromik
