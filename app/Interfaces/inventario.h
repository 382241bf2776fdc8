#pragma once

// The stock-count records: the count line sent, the product offered for counting with its system quantity,
// and the quadra (block section) of a block.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// The count line. Sent only.
struct Inventario {
    qint64 idbloco = 0;
    std::optional<qint64> idquadra; // none in the count by block, sent as null
    qint64 idproduto = 0;
    qint64 qtdsistematica = 0; // the units of the chosen product
    qint64 qtdfisica = 0;
    qint64 desvio = 0; // as the stock-count screen computes it
    QString observacao; // "" in the count by block
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(Inventario)
    DROMIK_RECORD_TEXT(Inventario)
    DROMIK_RECORD_EQUALITY(Inventario)
};

// A product of the chosen block or quadra. Prints under the label "Inventario"; all zero stands for no
// chosen product.
struct InventarioProduto {
    qint64 idbloco = 0;
    QString sigla;
    QString bloco;
    qint64 idproduto = 0;
    QString produto;
    qint64 units = 0; // the system quantity

    DROMIK_RECORD(InventarioProduto)
};

// A quadra of a block. Prints under the label "Inventarioquadra"; all zero stands for no chosen quadra.
struct QuadraByBloco {
    qint64 id = 0;
    qint64 idlote = 0;
    qint64 idbloco = 0;
    QString nomebloco;
    qint64 idtier = 0;
    QString descricao;
    qint64 eixox = 0;
    qint64 eixoy = 0;
    qint64 idstatusoperacao = 0;
    QString descricaostatusoperacao;
    QString nometier;
    QString nome;
    QString sigla;
    QString mascara;
    qint64 sequencia = 0;
    QString codigo;
    QString siglabloco;
    QString siglatier;
    qint64 quantidade = 0;
    qint64 idproduto = 0;
    QString codigoproduto;

    DROMIK_RECORD(QuadraByBloco)
};

} // namespace dromik
