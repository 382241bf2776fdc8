#pragma once

#include "Interfaces/dromik_recebimento.h"
#include "components/leitura_units.h"
#include "components/tela_de_leitura.h"
#include "components/unit_input_controller.h"
#include "recebimento_veiculo_base.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// Vehicle unit receiving: on the vehicle header (trip type, vehicle, lot, position, discharge buttons) the
// clerk reads the vehicle's units one by one into the lot. Reads take the shared reading road
// (LeituraUnits), as in lot receiving.
class NovoRecebimentoModel : public dromik::RecebimentoVeiculoBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)

public:
    explicit NovoRecebimentoModel(QObject *parent = nullptr);
    // The services' clock times the reads.
    explicit NovoRecebimentoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] bool unitHabilitada() const;
    [[nodiscard]] const QStringList &unitsLidas() const { return m_unitsLidas; }

    void setLeituraIniciada();

    // One read of a confirmed code; completes once it was refused here or its send has run.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    void aoEscolherNota() override;
    void pedirFoco() override;
    void unitLimpa(const QString &codigo) override;

private:
    [[nodiscard]] LeituraUnits::Envio prepararEnvio(const LeituraUnits::Leitura &leitura);
    [[nodiscard]] QCoro::Task<> registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                GuardaResposta guardaLote);
    [[nodiscard]] static LeituraUnits::Textos textosLeitura();

    TelaDeLeitura *m_tela;
    LeituraUnits *m_leituraUnits; // the reading road of m_tela; its choice is the vehicle
    QStringList m_unitsLidas;
};

} // namespace dromik
