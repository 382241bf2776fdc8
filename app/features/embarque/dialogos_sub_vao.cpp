/*
 * Builds the texts for the dialogs of loading by sub-bay, opens them through the UI port and waits
 * for them to close. Both functions use the port without a test, so it must not be null.
 */
#include "dialogos_sub_vao.h"

#include "components/porta/dialogo_de.h"
#include "textos_sub_vao.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

namespace {
const QUrl dialogoErro(u"qrc:/Dromik/Embarque/DialogoErroEmbarque.qml"_s);
const QUrl dialogoSucesso(u"qrc:/Dromik/Embarque/DialogoSucessoPorSubVao.qml"_s);
} // namespace

QCoro::Task<> mostrarErroEmbarque(UiPort *ui, ErroEmbarque erro, std::function<void()> onEmbarcarUnits)
{
    // An empty function counts as false here, and calling one would throw; the same flag therefore
    // governs both the offer and the call after the dialog.
    const bool oferecerUnits = erro.isSubVaoOcupado() && onEmbarcarUnits;
    const QVariantMap propriedades{
        {u"titulo"_s, texto::tituloErroEmbarque(erro)},
        {u"texto"_s, texto::conteudoErroEmbarque(erro)},
        {u"oferecerEmbarcarUnits"_s, oferecerUnits},
    };
    // The dialog answers true from "Embarcar Units" only, and is closed by then.
    const std::optional<bool> resposta = co_await abrirDialogoDe<bool>(*ui, dialogoErro, propriedades);
    if (oferecerUnits && resposta.value_or(false))
        onEmbarcarUnits();
}

QCoro::Task<> mostrarSucessoPorSubVao(UiPort *ui, QList<SubVaoEmbarcado> subvaos)
{
    QStringList linhas;
    // The three-text arg fills all places in one pass, so a "%3" inside a bay's name stays as it
    // is. Bay 04, sub-bay B and 12 units give "04 / B: 12".
    for (const SubVaoEmbarcado &subvao : std::as_const(subvaos))
        linhas << u"%1 / %2: %3"_s.arg(subvao.vao, subvao.subVao, QString::number(subvao.quantidade));
    const QVariantMap propriedades{{u"linhas"_s, linhas}};
    co_await ui->abrirDialogo(dialogoSucesso, propriedades);
}

} // namespace dromik::embarque
