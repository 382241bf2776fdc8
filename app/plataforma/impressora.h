#pragma once

#include <QCoroTask>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <stdexcept>

class QPainter;

namespace dromik {

// A document to print: its own page, kept whatever page the printer proposes (a ticket's roll page is as
// tall as its content), and the painting of its content, run anew each time a printer needs it.
struct DocumentoImpresso {
    QPageLayout pagina;
    std::function<void(QPainter &)> pintar;
};

// A print job that could not run: no printer took it, or the document could not be painted on it.
class FalhaDeImpressao : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How a screen prints: the application hands the system's printing in, tests a recording fake.
class Impressora
{
public:
    virtual ~Impressora() = default;

    // Sends the document to a print job of that name, once the clerk has confirmed the printer; nothing is
    // printed when the clerk cancels. Raises FalhaDeImpressao when the job cannot run.
    [[nodiscard]] virtual QCoro::Task<> imprimir(QString trabalho, DocumentoImpresso documento) = 0;
};

} // namespace dromik
