#pragma once

// The positions of a block's buffer-in area as the server lists them for the automatic receiving and the
// buffer reversal.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// One position. Its text form is labelled "Bufferin". The section id is read as "idquadra" but written
// (and printed) as "idQuadra".
struct PosicaoBuffer {
    QString nomeposicao; // identifies the position in the collection request and the buffer reversal
    qint64 idunit = 0; // 0 when the position is free
    QString codigobarra;
    qint64 naooperavelponte = 0; // non-zero: the bridge crane cannot work it; carried unchanged
    qint64 bloco = 0;
    qint64 quadra = 0; // the section's sequence
    qint64 idQuadra = 0;
    QString lastro; // carried unchanged
    qint64 tier = 0;
    QString lado;

    DROMIK_RECORD(PosicaoBuffer)
};

// A position with its kind: idTipoPosicao 2 is a position of the buffer in, any other one of the buffer out.
struct BufferRecebimento {
    PosicaoBuffer posicao;
    qint64 idTipoPosicao = 0;

    DROMIK_RECORD(BufferRecebimento)
};

// A buffer-in position as a type of its own. Nothing creates, reads or writes one; it carries no fields.
struct PosicaoBufferIn {
};

} // namespace dromik
