#pragma once

// A sub-bay that the planned receiving suggests for an invoice, with its capacity, occupation and how well
// it fits the invoice's product and lot.

#include "record/json_number.h"
#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Two suggestions are the same when they name the same sub-bay, whatever the rest says.
struct SugestaoSubVao {
    qint64 idSubVao = 0;
    QString subVao;
    qint64 idBloco = 0;
    QString vao;
    JsonNumber capacidade; // integer or real, as sent
    JsonNumber ocupado;
    JsonNumber ocupadoBloco;
    qint64 idProdutoSub = 0;
    QString loteSub;
    QString lotesSub; // comma-separated
    bool compativel = false;
    qint64 grauCompatibilidade = 1;
    qint64 codigoCompatibilidade = 0; // picks the badge the screen shows
    bool matchProduto = false;
    bool matchLote = false;
    bool seguroProdutoRestrito = false;
    bool superlotado = false; // asks the clerk for a second confirmation

    DROMIK_RECORD(SugestaoSubVao)
};

} // namespace dromik
