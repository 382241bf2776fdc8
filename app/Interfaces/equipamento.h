#pragma once

// A piece of handling equipment with its type, status and occupation, offered by the productivity panel and
// the manual loading screen.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The choice lists find the chosen equipment again by value equality; "none chosen" is the
// default-constructed one (integers 0, texts "").
struct Equipamento {
    qint64 id = 0;
    QString descricao;
    qint64 idstatusoperacao = 0;
    QString descricaostatusoperacao;
    QString identificador;
    qint64 idtipoequipamento = 0; // 1: an internal transport vehicle
    QString tipoequipamento;
    qint64 ativotipoequipamento = 0; // 1: active
    qint64 capacidade = 0;
    qint64 largura = 0;
    qint64 ocupado = 0; // 1: busy
    QString ultimatarefa;
    qint64 isnafila = 0; // 1: in the queue
    QString usuario;
    QString dtultimoportico; // the server's text, not parsed

    DROMIK_RECORD(Equipamento)
};

} // namespace dromik
