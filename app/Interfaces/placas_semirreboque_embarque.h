#pragma once

// A truck with its semi-trailer, scheduled for loading, as the loading screens offer it.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// "No truck chosen" is the default-constructed one (ids 0, texts ""), which equals the one read from an
// empty map. The screens find the chosen truck again by value equality.
struct PlacasSemirreboqueEmbarque {
    qint64 id = 0; // the vehicle schedule's id
    qint64 idcadastroveiculo = 0;
    QString placaveiculo;
    QString placacarreta;
    QString tipoveiculo;
    QString terminal;
    QString dthrinicio; // the server's text, never parsed
    QString dthrfim; // the server's text, never parsed

    DROMIK_RECORD(PlacasSemirreboqueEmbarque)
};

} // namespace dromik
