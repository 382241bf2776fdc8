#include "campo_de_leitura.h"

#include "localization/app_localizations.h"
#include "utils/idioma.h"

#include <QQuickWindow>

namespace dromik {

namespace {

bool ehCampo(const QQuickItem *item)
{
    return item->property("leituraDeUnits").toBool();
}

// The first unit field in tree order under `item`, but for the branch `visto` (searched already) and
// for what is hidden. A field that is off or read-only takes no code: the search goes on past it.
QQuickItem *procurar(QQuickItem *item, const QQuickItem *visto)
{
    if (item == visto || !item->isVisible())
        return nullptr;
    if (ehCampo(item))
        return item->isEnabled() && !item->property("readOnly").toBool() ? item : nullptr;
    const QList<QQuickItem *> filhos = item->childItems();
    for (QQuickItem *filho : filhos) {
        if (QQuickItem *campo = procurar(filho, visto))
            return campo;
    }
    return nullptr;
}

// The nearest value of `propriedade` on `item` or around it; invalid when none declares it.
QVariant acima(const QQuickItem *item, const char *propriedade)
{
    for (; item; item = item->parentItem()) {
        QVariant valor = item->property(propriedade);
        if (valor.isValid())
            return valor;
    }
    return {};
}

} // namespace

bool CampoDeLeitura::campoDeTexto(const QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool CampoDeLeitura::recebeCodigo(const QQuickItem *item)
{
    return contem(item) || acima(item, "recebeLeitura").toBool();
}

bool CampoDeLeitura::retido(const QQuickItem *item)
{
    return acima(item, "retido").toBool();
}

bool CampoDeLeitura::naPaginaAtiva(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        const QQuickItem *pai = item->parentItem();
        if (pai && pai->inherits("QQuickStackView") && pai->property("currentItem").value<QQuickItem *>() != item)
            return false;
    }
    return true;
}

bool CampoDeLeitura::contem(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (ehCampo(item))
            return true;
    }
    return false;
}

QQuickItem *CampoDeLeitura::maisProximo(QQuickItem *origem)
{
    const QQuickItem *visto = nullptr;
    for (QQuickItem *nivel = origem; nivel; visto = nivel, nivel = nivel->parentItem()) {
        if (QQuickItem *campo = procurar(nivel, visto))
            return campo;
        if (nivel->inherits("QQuickPopupItem"))
            break;
    }
    return nullptr;
}

bool CampoDeLeitura::tecladoLivre(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || item->inherits("QQuickPopupItem"))
            return false;
    }
    return true;
}

void CampoDeLeitura::focarSeLivre(QQuickItem *campo)
{
    // A page sliding out, or one the next page slides over, is no longer where the clerk reads, whatever it
    // finishes loading meanwhile.
    if (campo && campo->window() && naPaginaAtiva(campo) && tecladoLivre(campo->window()->activeFocusItem()))
        campo->forceActiveFocus(Qt::OtherFocusReason);
}

void CampoDeLeitura::focarNaPaginaAtiva(QQuickItem *campo)
{
    if (campo && campo->window() && naPaginaAtiva(campo))
        campo->forceActiveFocus(Qt::OtherFocusReason);
}

bool CampoDeLeitura::focarPerto(QQuickItem *origem)
{
    QQuickItem *campo = origem ? maisProximo(origem) : nullptr;
    if (!campo)
        return false;
    campo->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

QString CampoDeLeitura::textoAguardeEnvio(const QString &idioma)
{
    return lookupAppLocalizations(normalizarIdioma(idioma).value_or(QStringLiteral("pt")))
        .scanNotTakenWaitForSendMessage();
}

} // namespace dromik

#include "moc_campo_de_leitura.cpp"
