/*
 * Prepares what the dispatch screen shows: the block for the current sequence line, the place
 * texts of lots and the truck suggestions. Everything here is computed from the arguments and the
 * current language, with no state kept between calls, so a language change needs the block built
 * again.
 */
#include "vista_despacho.h"

#include "localization/tr3.h"
#include "rotulos_despacho.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString pontoNaLinha()
{
    return u" \u00b7\u00a0"_s;
}

QString setaNaLinha()
{
    return u" \u203a\u00a0"_s;
}

QString localDoLote(const QString &lote, const QString &bloco, const QString &subbloco)
{
    return lote + pontoNaLinha() + bloco + setaNaLinha() + subbloco;
}

LinhaDespachoVista vistaDaLinha(const std::optional<LinhaSequenciaDespacho> &linha,
                                const std::optional<FalhaApiDespacho> &falha, std::optional<qint64> unitsLivres,
                                bool mostrarQuantidade)
{
    LinhaDespachoVista vista;
    // A refusal wins over a line given with it: temLinha stays false and no rows are filled. With
    // neither, the view stays blank.
    if (falha) {
        vista.recusa = textoDaFalha(*falha);
        return vista;
    }
    if (!linha)
        return vista;
    vista.temLinha = true;
    const auto numero = [](qint64 n) { return QString::number(n); };
    vista.campos = {
        {tr3(u"Lote"_s, u"Lote"_s, u"Batch"_s), linha->lote},
        {tr3(u"Vão › SubVão"_s, u"Bodega › Vano"_s, u"Bay › SubBay"_s), linha->bloco + setaNaLinha() + linha->subbloco},
        {tr3(u"Programado"_s, u"Programado"_s, u"Scheduled"_s), numero(linha->programado)},
        {tr3(u"Despachado"_s, u"Despachado"_s, u"Dispatched"_s), numero(linha->despachado)},
        {tr3(u"Pendente"_s, u"Pendiente"_s, u"Pending"_s), numero(linha->pendente)},
    };
    // A count of 0 is still shown as "0"; the row is left out when the count is unknown.
    if (unitsLivres)
        vista.campos.append(
            {tr3(u"Units livres no SubVão"_s, u"Units libres en el vano"_s, u"Free units in the SubBay"_s),
             numero(*unitsLivres)});
    if (mostrarQuantidade)
        vista.campos.append({tr3(u"Quantidade a despachar"_s, u"Cantidad a despachar"_s, u"Quantity to dispatch"_s),
                             numero(linha->qtddespachar)});
    const QString pendente = tr3(u"Pendente"_s, u"Pendiente"_s, u"Pending"_s);
    const QString remessa = tr3(u"Remessa"_s, u"Entrega"_s, u"Shipment"_s);
    // first() requires a count within the list's size, hence the minimum: one following line gives
    // 1, five give 2.
    for (const LinhaSeguinteDespacho &s : linha->seguintes.first(std::min(linha->seguintes.size(), seguintesMostradas)))
        vista.seguintes.append(
            {localDoLote(s.lote, s.bloco, s.subbloco),
             pendente + u": "_s + numero(s.pendente) + pontoNaLinha() + remessa + u": "_s + s.remessa});
    return vista;
}

QStringList sugestoesDeCaminhao(const QStringList &caminhoes, const QString &texto)
{
    const QString procurado = texto.trimmed().toUpper();
    QStringList sugestoes;
    for (const QString &caminhao : caminhoes) {
        // Matches anywhere in the number, whatever the case: " ab1 " finds "xAB12".
        if (caminhao.toUpper().contains(procurado))
            sugestoes.append(caminhao);
    }
    return sugestoes;
}

} // namespace dromik
