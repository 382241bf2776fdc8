#pragma once

#include "Interfaces/dromik_recebimento.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "recebimento_veiculo_base.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// Vehicle unit receiving: on the vehicle header (trip type, vehicle, lot, position, discharge buttons) the
// clerk reads the vehicle's units one by one into the lot. Reads take the reading screen's road
// (TelaDeLeitura), this model its variant, as in lot receiving.
class NovoRecebimentoModel : public dromik::RecebimentoVeiculoBase, public VarianteDeLeitura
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
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override { return cargaUnits(); }
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    // Refused by the server: the lot may be changed again.
    void aposRecusaDaLeitura(const Leitura &) override { setLeituraIniciada(); }
    void aoTerminarLeitura() override;
    [[nodiscard]] QCoro::Task<> registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                GuardaResposta guardaLote);

    TelaDeLeitura *m_tela; // its choice is the vehicle
    QStringList m_unitsLidas;
};

} // namespace dromik
