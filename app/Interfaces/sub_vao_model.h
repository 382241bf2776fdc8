#pragma once

// A sub-bay of a bay with the quantity of cargo and the product it holds, as the sub-bay lookups of the
// reversal, return and movement screens list it.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The product held in a sub-bay. Its text form is labelled "Produto". The empty product is the
// default-constructed one (id 0, empty texts).
struct ProdutoVao {
    qint64 id = 0;
    QString descricao;
    QString codigo;
    QString sigla;

    DROMIK_RECORD(ProdutoVao)
};

// "No sub-bay chosen" is the default-constructed sub-bay: an empty map cannot be read, since id, nome,
// descricao and idbloco are required.
struct SubVaoModel {
    qint64 id = 0;
    QString nome;
    QString descricao;
    qint64 idbloco = 0;
    qint64 qtdcarga = 0;
    ProdutoVao produto;

    DROMIK_RECORD(SubVaoModel)
};

} // namespace dromik
