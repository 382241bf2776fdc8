#pragma once

// The productivity summary of one train trip being unloaded, as the productivity panel shows it: targets,
// wagons, times and moves. Not the productivity screen, which shares the name.

#include "record/json_number.h"
#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// The lifts made are read from "pegaS_REALIZADOS", the server's spelling, and written and shown as
// "pegas_realizados". The numbers keep the form they came in (7 or 7.5).
struct Produtividade {
    qint64 id = 0;
    QString viagem;
    JsonNumber meta;
    QString prefixo;
    QString dtprevchegada;
    qint64 qtdvagoes = 0;
    qint64 descarregados = 0;
    QString vagoesdescarregados;
    QString chegada;
    QString posicionamento;
    std::optional<QString> dtsaidaportaria;
    QString inicio;
    QString termino;
    JsonNumber vagoeshora;
    QString metatermino;
    JsonNumber produtividade;
    QString previatermino;
    QString tempoutilizado;
    QString temporestante;
    QString metaajustada;
    JsonNumber movh;
    qint64 saldomovimentos = 0;
    qint64 pegas = 0;
    qint64 pegas_realizados = 0;

    DROMIK_RECORD(Produtividade)
};

} // namespace dromik
