#pragma once

#include "recebimento_veiculo_base.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

struct Servicos;

// Whole-invoice receiving: on the vehicle header (trip type, vehicle, lot, position, discharge buttons)
// "PROCESSAR" receives every unit of the vehicle's invoice into the lot in one request, then reloads the
// invoice's balance and the lot. It shares the form's busy flag with the discharge buttons.
class RecebimentoMassaModel : public dromik::RecebimentoVeiculoBase
{
    Q_OBJECT
    QML_ELEMENT
    // "PROCESSAR" is green while this holds; a grey one stays tappable.
    Q_PROPERTY(bool processarPronto READ processarPronto NOTIFY changed)

public:
    explicit RecebimentoMassaModel(QObject *parent = nullptr);
    explicit RecebimentoMassaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] bool processarPronto() const;
    // Here the start of discharge follows the reading time, not the balance.
    [[nodiscard]] bool inicioDescargaPronta() const override;

    void setLeituraIniciada(bool iniciada);

    // "PROCESSAR"; a tap while any button of the form works does nothing.
    Q_INVOKABLE void processar();
    [[nodiscard]] QCoro::Task<> processarNota();

protected:
    [[nodiscard]] QString prefixoErroBotao() const override;

private:
    [[nodiscard]] bool viagemPronta() const;
    void falhaAoColetarNota(const QString &texto);
};

} // namespace dromik
