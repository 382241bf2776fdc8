/*
 * Ranks an invoice by its received units and derives from that single rank both the border colour
 * and the order of the vehicle lists. entradaVeiculo() packs the result, with plate and date, into
 * a dropdown entry.
 */
#include "veiculo_recebido.h"

#include "Interfaces/nfxml.h"
#include "theme/app_theme.h"
#include "theme/screen_colors.h"
#include "utils/iso_date_time.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The vehicle list's subtitle; a missing or unreadable date reads as the first day of year one.
QString dataDaLista(const QString &texto)
{
    const IsoDateTime data = IsoDateTime::parse(texto).value_or(IsoDateTime());
    return data.toQDateTime().toLocalTime().toString(u"dd/MM/yyyy - HH:mm"_s);
}

} // namespace

Recebimento recebimentoDe(const Nfxml &nf)
{
    if (nf.quantidadeunitrecebida == nf.quantidadeunit)
        return Recebimento::todo;
    return nf.quantidadeunitrecebida > 0 ? Recebimento::parte : Recebimento::nada;
}

QColor corDoRecebimento(const Nfxml &nf)
{
    switch (recebimentoDe(nf)) {
    case Recebimento::todo:
        return AppTheme::metColor();
    case Recebimento::parte:
        return ScreenColors::pending();
    case Recebimento::nada:
        break;
    }
    return AppTheme::unmetColor();
}

QList<Nfxml> ordenarPorRecebimento(QList<Nfxml> nfs)
{
    std::stable_sort(nfs.begin(), nfs.end(),
                     [](const Nfxml &a, const Nfxml &b) { return recebimentoDe(a) < recebimentoDe(b); });
    return nfs;
}

EntradaDropdown entradaVeiculo(const Nfxml &nf)
{
    EntradaDropdown entrada;
    entrada.chave = nf.toJson();
    entrada.titulo = nf.placaValida();
    entrada.subtitulo = dataDaLista(nf.dtenvioxml);
    entrada.vazia = nf.id == 0;
    entrada.textoFiltro = nf.toString();
    entrada.extras.insert(u"corBorda"_s, corDoRecebimento(nf));
    return entrada;
}

} // namespace dromik
