#pragma once

#include "liberacao_de_units.h"

#include <QtQmlIntegration>

namespace dromik {

// The partner withdrawal: the codes are read as typed, without a lookup, and go in one request with no lot,
// in the name of the user's login.
class PelnorModel : public dromik::LiberacaoDeUnits
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PelnorModel(QObject *parent = nullptr);
    explicit PelnorModel(const Servicos &servicos, QObject *parent = nullptr);

private:
    [[nodiscard]] QString usuario() const override;
    [[nodiscard]] QString textoSucesso() const override;
};

} // namespace dromik
