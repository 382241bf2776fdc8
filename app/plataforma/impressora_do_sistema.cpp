#include "impressora_do_sistema.h"

#include "utils/apagar_depois.h"
#include "utils/logging.h"

#include <QCoroSignal>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace dromik {

namespace {

// The printer is a base so that it is made before the dialog that is handed it and outlives it.
struct ComImpressora {
    QPrinter impressora{QPrinter::HighResolution};
};

// The print dialog with the printer it sets up: the two go together.
class DialogoDeImpressao : private ComImpressora, public QPrintDialog
{
public:
    DialogoDeImpressao()
        : QPrintDialog(&impressora)
    { }
};

} // namespace

QCoro::Task<> ImpressoraDoSistema::imprimir(QString trabalho, DocumentoImpresso documento)
{
    // No parent: the program's window is a Qt Quick one.
    std::unique_ptr<DialogoDeImpressao, ApagarDepois> dialogo(new DialogoDeImpressao);
    dialogo->setWindowTitle(trabalho);
    dialogo->open();
    const int resultado = co_await qCoro(dialogo.get(), &QDialog::finished);
    if (resultado != QDialog::Accepted) {
        qCInfo(lcPlataforma) << "print job cancelled:" << trabalho;
        co_return;
    }
    imprimirEm(*dialogo->printer(), trabalho, documento);
}

void imprimirEm(QPrinter &impressora, const QString &trabalho, const DocumentoImpresso &documento)
{
    impressora.setDocName(trabalho);
    // The page the printer proposes gives way to the document's own.
    if (!impressora.setPageLayout(documento.pagina))
        qCWarning(lcPlataforma) << "the printer kept its page instead of" << documento.pagina;
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw FalhaDeImpressao("the printer could not be opened: " + trabalho.toStdString());
    documento.pintar(pintor);
    if (!pintor.end())
        throw FalhaDeImpressao("the print job did not finish: " + trabalho.toStdString());
    qCInfo(lcPlataforma) << "printed:" << trabalho;
}

} // namespace dromik
