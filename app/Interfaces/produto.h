#pragma once

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// A product of the warehouse. The product read from an empty map stands for "no product".
struct Produto {
    qint64 id = 0;
    QString descricao;
    QString sigla;
    qint64 altura = 0;
    qint64 largura = 0;
    qint64 comprimento = 0;
    qint64 peso = 0;
    QString codigo; // the import exit screen matches products by it
    QString tipo;

    DROMIK_RECORD(Produto)
};

// The product of one unit, as the lookup by bar code gives it. It has no text form or equality.
struct ProdutoSimplesUnit {
    qint64 idproduto = 0;
    QString descricao;
    QString sigla;

    DROMIK_RECORD_IO(ProdutoSimplesUnit)
};

} // namespace dromik
