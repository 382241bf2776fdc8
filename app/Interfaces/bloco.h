#pragma once

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// A storage block of the yard or warehouse; in the bay screens a bay, and its sub-blocks the sub-bays.
// The block read from an empty map stands for "no block chosen".
struct Bloco {
    qint64 id = 0;
    QString descricao;
    qint64 idtipooperacao = 0;
    QString descricaotipooperacao;
    QString descricaoarmazem;
    qint64 idstatusoperacao = 0;
    QString descricaostatusoperacao;
    QString sigla;
    QString mascara;
    qint64 sequencia = 0;
    QString nome;
    qint64 bufferinfinalizado = 0; // 1 once the block's buffer-in is finished
    qint64 idlotebufferin = 0;
    QString identificacaolote;
    qint64 idarmazem = 0;
    qint64 qtdunits = 0;
    qint64 saldosobra = 0;
    qint64 capacidade = 0;
    qint64 idtipospreader = 0;
    qint64 operavelporponte = 0; // 1 when operated by bridge crane
    QString ip;
    QString tipospreader;
    qint64 porcentagemquebra = 0;
    std::optional<qint64> isheaparea;
    std::optional<qint64> isrestrito; // 0 means not restricted

    // "No block chosen" as the pick fields start and fall back to: id 0 with sequence 1.
    static const Bloco vazio;

    DROMIK_RECORD(Bloco)
};

} // namespace dromik
