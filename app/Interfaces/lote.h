#pragma once

// A storage lot of a block with its tier ranges, as the lot lookups of the receiving, reversal, movement and
// damage screens list it.

#include "record/json.h" // the raw cargo list holds JSON values, so users of the lot need the full type
#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// One tier of a lot and the first and last quadra (block section) the lot takes in it.
struct Lotetier {
    qint64 id = 0;
    qint64 idlote = 0;
    qint64 idtier = 0;
    qint64 sequenciatier = 0;
    QString nometier;
    qint64 idquadrainicial = 0;
    qint64 seqquadrainicial = 0;
    std::optional<QString> nomequadrainicial;
    qint64 idquadrafinal = 0;
    qint64 seqquadrafinal = 0;
    std::optional<QString> nomequadrafinal;

    DROMIK_RECORD(Lotetier)
};

struct Lote {
    qint64 id = 0;
    QString descricao;
    qint64 idtipooperacao = 0;
    QString descricaotipooperacao;
    qint64 idstatusoperacao = 0;
    QString descricaostatusoperacao;
    QString identificacao;
    qint64 idbloco = 0;
    QString nomebloco;
    qint64 idmodal = 0;
    QString nomemodal;
    qint64 idviagem = 0;
    QString numviagem;
    qint64 idembarque = 0;
    QString numeroviagem;
    qint64 idproduto = 0;
    QString codigoproduto;
    QString descricaoproduto;
    QList<Lotetier> lotetier;
    QList<Json> lotecarga; // the back end's cargo entries, carried as sent
    qint64 qtdunits = 0;
    qint64 qtdposicoes = 0;
    qint64 generico = 0; // 1: a generic lot, which takes any product

    // The positions still free, as the pick lists show them and the reads check them; not a wire field.
    [[nodiscard]] qint64 posicoesLivres() const { return qtdposicoes - qtdunits; }

    // "No lot chosen": the lot read from an empty map.
    static const Lote empty;

    DROMIK_RECORD(Lote)
};

} // namespace dromik
