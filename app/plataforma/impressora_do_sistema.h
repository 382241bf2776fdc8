#pragma once

#include "impressora.h"

class QPrinter;

namespace dromik {

// The system's printing: its print dialog (printer, copies), then the job on the printer chosen there.
class ImpressoraDoSistema : public Impressora
{
public:
    [[nodiscard]] QCoro::Task<> imprimir(QString trabalho, DocumentoImpresso documento) override;
};

// Paints the document on the printer as a job of that name, on the document's own page. Raises
// FalhaDeImpressao when the printer cannot be painted on.
void imprimirEm(QPrinter &impressora, const QString &trabalho, const DocumentoImpresso &documento);

} // namespace dromik
