#pragma once

#include "recebimento_unitario_base.h"

#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// The V58 customer's bay unit receiving: only a bay and a sub-bay are chosen; each unit read looks its
// invoice up by its code. The first read sets the current invoice; a unit of another invoice of the same
// product switches to it once the clerk says "Sim"; a unit of another product is refused.
class RecebimentoModelV58 : public dromik::RecebimentoUnitarioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nfeController READ nfeController NOTIFY changed)

public:
    explicit RecebimentoModelV58(QObject *parent = nullptr);
    explicit RecebimentoModelV58(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QString nfeController() const { return m_nfe; }

    // The current invoice, with its units as the server has them now.
    [[nodiscard]] QCoro::Task<> setNF(Nfxml nf);
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) override;
    // The clear button: everything back to the start, nothing sent.
    Q_INVOKABLE void clearForm();

protected:
    [[nodiscard]] QString textoSemSaldo() const override;
    // Before any read the dialog lists what the server gives for invoice 0.
    [[nodiscard]] bool abreUnitsSemNota() const override { return true; }
    [[nodiscard]] Politica politicaDeLeitura() const override;

private:
    QString m_nfe;
};

} // namespace dromik
