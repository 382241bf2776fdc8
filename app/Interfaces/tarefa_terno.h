#pragma once

// A loading job the back end has given a gang: one loading item of a hold, with the internal transport
// vehicle and the forklift assigned to it and the times of each phase. Dates and times stay the server's text.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct TarefaTerno {
    qint64 id = 0; // sent as "idtarefaterno" with the loading
    qint64 iditemembarque = 0;
    qint64 idterno = 0;
    QString terno;
    QString viagem;
    QString nomenavio;
    qint64 idstatustarefa = 0;
    QString statustarefa;
    QString datainiciotarefa;
    QString datafimtarefa;
    qint64 idembarque = 0;
    qint64 idsequenciamento = 0;
    qint64 subvaoorigem = 0;
    QString produto;
    QString porao; // the hold as text: a number fails the read
    qint64 quantidade = 0;
    qint64 peso = 0;
    qint64 idequipamentoitv = 0;
    QString equipamentoitv; // sent as the loading's "placa"
    qint64 idequipamentoempilhadeira = 0;
    QString equipamentoempilhadeira;
    QString datainicioposicionamentoarmazem;
    QString datafimposicionamentoarmazem;
    QString datainiciocarregamento;
    QString datafimcarregamento;
    QString datainiciooperacaoempilhadeira;
    QString datafimoperacaoempilhadeira;
    QString datainiciotransporte;
    QString datafimtransporte;
    QString datainiciodescarga;
    QString datafimdescarga;
    QString combinada; // the combined sequence

    DROMIK_RECORD(TarefaTerno)
};

} // namespace dromik
