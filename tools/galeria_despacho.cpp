/*
 * Fills one dispatch record with fixed values and hands it out in a QVariant, which QML reads
 * through a constant property.
 */
#include "galeria_despacho.h"

#include "despacho_registrado_model.h"

using namespace Qt::StringLiterals;

namespace dromik::galeria {

QVariant GaleriaDespacho::registrado()
{
    DespachoRegistrado r;
    r.iddespacho = 5012;
    r.dtdespacho = IsoDateTime::parse(u"2026-12-15T14:32:00"_s);
    r.porao = 2;
    r.tier = 4;
    r.sequencia = 17;
    r.remessa = u"RM-2026-0441"_s;
    r.numerocaminhao = u"QRT4F21"_s;
    r.usuario = u"operador"_s;
    r.estado = EstadoDespacho::estornado;
    const QStringList blocos{u"B1"_s, u"B2"_s, u"B3"_s};
    // For i = 0, 1, 2 the quantities are 12, 7 and 2 and the sub-blocks 02, 03 and 04; a fourth
    // block would make the quantity -3.
    for (int i = 0; i < blocos.size(); ++i) {
        GrupoDespacho g;
        g.lote = u"L-600-%1"_s.arg(i + 1);
        g.bloco = blocos.at(i);
        g.subbloco = u"0%1"_s.arg(i + 2);
        g.qtdunit = 12 - i * 5;
        g.forasequencia = i == 2;
        r.grupos << g;
    }
    return QVariant::fromValue(r);
}

} // namespace dromik::galeria
