/*
 * Words an invoice's exit status in Portuguese, Spanish or English, and decides whether the
 * readings of a return may be confirmed. Both functions keep no state and judge by their arguments
 * alone.
 */
#include "devolucao_utils.h"

#include "Interfaces/nfmanual.h"
#include "localization/app_localizations.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

QString statusSaidaNFLabel(const AppLocalizations &textos, const Item &item)
{
    const QString idioma = textos.localeName();
    const auto texto = [&idioma](const QString &pt, const QString &es, const QString &en) {
        return idioma == u"pt" ? pt : idioma == u"es" ? es : en;
    };
    const QString codigo = item.statusSaidaCodigo();
    if (codigo == u"FINALIZADA_AGUARDANDO_GATE_OUT")
        return texto(u"Finalizada, aguardando gate out"_s, u"Finalizada, esperando gate out"_s,
                     u"Finalized, awaiting gate out"_s);
    // Collected over total: 3 of 10 units in Portuguese gives "Em coleta (3/10)".
    if (codigo == u"EM_COLETA")
        return texto(u"Em coleta"_s, u"En recolección"_s, u"In collection"_s) + u" ("_s
            + QString::number(item.quantidadecoletada) + u'/' + QString::number(item.quantidade) + u')';
    // Any other code, an empty one too, reads as open.
    return texto(u"Em aberto"_s, u"Abierta"_s, u"Open"_s);
}

bool podeConfirmarDevolucao(const QStringList &lidas, const QString &motivo, qint64 quantidade,
                            const QStringList &coletadas)
{
    // With A and B read for a quantity of 2, A collected before passes because of B; both
    // collected before does not. No readings for a quantity of 0 is refused too, as any_of over an
    // empty list is false.
    return !motivo.isEmpty() && lidas.size() == quantidade
        && std::any_of(lidas.begin(), lidas.end(), [&coletadas](const QString &c) { return !coletadas.contains(c); });
}

} // namespace dromik
