/*
 * Lets the clerk choose a path through a QFileDialog. abrir and salvar only set up the dialog and
 * hand it to escolher, which owns it, shows it and waits for its `finished` signal.
 */
#include "seletor_de_arquivos_do_sistema.h"

#include "utils/apagar_depois.h"
#include "utils/logging.h"

#include <QCoroSignal>
#include <QFileDialog>

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

// {"Imagem", {"jpg", "png"}} becomes "Imagem (*.jpg *.png)"; an empty list gives an empty list.
QStringList filtrosDoDialogo(const QList<FiltroDeArquivos> &filtros)
{
    QStringList lista;
    for (const FiltroDeArquivos &filtro : filtros) {
        QStringList padroes;
        for (const QString &extensao : filtro.extensoes)
            padroes << u"*."_s + extensao;
        lista << filtro.nome + u" ("_s + padroes.join(u' ') + u')';
    }
    return lista;
}

QCoro::Task<std::optional<QString>> SeletorDeArquivosDoSistema::abrir(QList<FiltroDeArquivos> filtros)
{
    // No parent: the program's window is a Qt Quick one.
    auto *dialogo = new QFileDialog;
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setNameFilters(filtrosDoDialogo(filtros));
    return escolher(dialogo);
}

QCoro::Task<std::optional<QString>> SeletorDeArquivosDoSistema::salvar(QString nomeSugerido,
                                                                       QList<FiltroDeArquivos> filtros)
{
    auto *dialogo = new QFileDialog;
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setNameFilters(filtrosDoDialogo(filtros));
    // With "xlsx" first, a typed "lista" comes back as "lista.xlsx". Without kinds or extensions
    // the name stays as typed.
    if (!filtros.isEmpty() && !filtros.first().extensoes.isEmpty())
        dialogo->setDefaultSuffix(filtros.first().extensoes.first());
    dialogo->selectFile(nomeSugerido);
    return escolher(dialogo);
}

QCoro::Task<std::optional<QString>> SeletorDeArquivosDoSistema::escolher(QFileDialog *dialogo)
{
    // The wait resumes inside the dialog's own signal, hence ApagarDepois in place of a plain
    // delete.
    const std::unique_ptr<QFileDialog, ApagarDepois> dono(dialogo);
    dialogo->show();
    const int resultado = co_await qCoro(dialogo, &QDialog::finished);
    const QStringList escolhidos = dialogo->selectedFiles();
    // Closing the window also counts as a rejection, so it ends here as cancelling does.
    if (resultado != QDialog::Accepted || escolhidos.isEmpty()) {
        qCInfo(lcPlataforma) << "no file chosen";
        co_return std::nullopt;
    }
    co_return escolhidos.first();
}

} // namespace dromik
