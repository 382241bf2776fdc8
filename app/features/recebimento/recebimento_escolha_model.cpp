/*
 * Holds the chooser's mode and page title in one object that C++ and every QML engine share. The
 * card methods and voltarParaEscolha set the mode first and the title second, each through its own
 * setter, so a listener to the mode's signal may still see the old title.
 */
#include "recebimento_escolha_model.h"

#include "localization/tr3.h"
#include "utils/propriedade.h"

#include <QJSEngine>

using namespace Qt::StringLiterals;

namespace dromik {

RecebimentoEscolhaModel::RecebimentoEscolhaModel()
    : QObject(nullptr)
{ }

// The static is initialized once, even if threads race for the first call.
RecebimentoEscolhaModel *RecebimentoEscolhaModel::instance()
{
    // Never dropped: the mode outlives every opening of the chooser.
    static RecebimentoEscolhaModel *const modelo = new RecebimentoEscolhaModel;
    return modelo;
}

RecebimentoEscolhaModel *RecebimentoEscolhaModel::create(QQmlEngine *, QJSEngine *)
{
    RecebimentoEscolhaModel *modelo = instance();
    // Without this the QML engine would take ownership and delete the object with itself, leaving
    // instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(modelo, QJSEngine::CppOwnership);
    return modelo;
}

void RecebimentoEscolhaModel::setPageTitle(const QString &pageTitle)
{
    definirPropriedade(this, m_pageTitle, pageTitle, &RecebimentoEscolhaModel::pageTitleChanged);
}

void RecebimentoEscolhaModel::setRecebimentoModo(RECEBIMENTOMODOS modo)
{
    definirPropriedade(this, m_recebimentoModo, modo, &RecebimentoEscolhaModel::recebimentoModoChanged);
}

void RecebimentoEscolhaModel::initPageTitle()
{
    // The title keeps the language it was set in until the next change of mode.
    if (m_pageTitle.isEmpty())
        setPageTitle(tr3(u"RECEBIMENTO"_s, u"RECEPCIÓN"_s, u"RECEIPT"_s));
}

// The title is translated here, at the tap, and stored as plain text.
void RecebimentoEscolhaModel::selecionarNota()
{
    setRecebimentoModo(RECEBIMENTOMASSA);
    setPageTitle(tr3(u"RECEBIMENTO NOTA"_s, u"RECEPCIÓN GUÍA"_s, u"NOTE RECEIPT"_s));
}

void RecebimentoEscolhaModel::coletarUnit()
{
    setRecebimentoModo(RECEBIMENTOUNIT);
    setPageTitle(tr3(u"RECEBIMENTO UNIT"_s, u"RECEPCIÓN UNIT"_s, u"UNIT RECEIPT"_s));
}

void RecebimentoEscolhaModel::voltarParaEscolha(const QString &titulo)
{
    setRecebimentoModo(ESCOLHA);
    setPageTitle(titulo);
}

} // namespace dromik

#include "moc_recebimento_escolha_model.cpp"
