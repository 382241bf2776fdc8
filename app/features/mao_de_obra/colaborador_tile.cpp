/*
 * Turns worker records into the ready-made texts a tile displays, so that QML needs no formatting
 * or empty checks of its own.
 */
#include "colaborador_tile.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString ouTraco(const QString &valor)
{
    return valor.isEmpty() ? u"-"_s : valor;
}

// The default date stands for a worker without that date.
QString dataHora(const std::optional<IsoDateTime> &data)
{
    // A missing date and a default one both give the placeholder.
    if (!data || *data == IsoDateTime())
        return ColaboradorTile::semDataHora;
    return data->toQDateTime().toString(u"dd/MM/yyyy HH:mm"_s);
}

} // namespace

ColaboradorTile ColaboradorTile::de(const ColaboradorMaoDeObra &colaborador)
{
    // Without an end date, fim is empty and temFim false. A default end date still sets temFim,
    // and fim then holds the placeholder.
    return ColaboradorTile{
        .nome = ouTraco(colaborador.nome),
        .cargo = ouTraco(colaborador.cargo),
        .equipe = ouTraco(colaborador.equipe),
        .re = ouTraco(colaborador.re),
        .inicio = dataHora(colaborador.dtinicio),
        .fim = colaborador.dtfim ? dataHora(colaborador.dtfim) : QString(),
        .temFim = colaborador.dtfim.has_value(),
    };
}

QList<ColaboradorTile> ColaboradorTile::deLista(const QList<ColaboradorMaoDeObra> &colaboradores)
{
    QList<ColaboradorTile> tiles;
    tiles.reserve(colaboradores.size());
    for (const ColaboradorMaoDeObra &colaborador : colaboradores)
        tiles << de(colaborador);
    return tiles;
}

} // namespace dromik
