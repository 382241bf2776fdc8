#pragma once

#include "avaria_base.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "components/terminal/cadeia_sub_blocos.h"

#include <QtQmlIntegration>

namespace dromik {

// The bay damage report: one unit at a time, placed by bay and the sub-bay chosen last at any level. The
// code stays in its field until the clerk confirms; after an accepted report only the field empties, so the
// next unit of the same place is read and confirmed at once.
class AvariaSubBlocoModel : public dromik::AvariaBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::CadeiaSubBlocos *cadeia READ cadeia CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)

public:
    explicit AvariaSubBlocoModel(QObject *parent = nullptr);
    explicit AvariaSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] CadeiaSubBlocos *cadeia() const { return m_cadeia; }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }

    // The non-conformity, the party or the unit code is missing.
    [[nodiscard]] bool isInvalid() const;

    // The check comes first, so an incomplete form is told even while a report goes out.
    void confirmar() override;
    [[nodiscard]] QCoro::Task<> registrar() override;

private:
    // Tells the clerk an incomplete form; true when the report may go.
    bool validar();
    [[nodiscard]] QCoro::Task<> registrarAvaria();

    CadeiaSubBlocos *m_cadeia;
    CodigoDoFormulario m_codigo; // made before its screen, which reads its policy
    // No confirmation of its own: Enter only tidies the field, and the code is read from it at CONFIRMAR.
    TelaDeLeitura *m_tela;
};

} // namespace dromik
