#pragma once

// An export shipment: one product on one voyage with its customs and integration states. The loading models
// hold an empty one (or an empty list); nothing is read into it and no request carries it.

#include "produto.h"
#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Remessa{} is the models' empty shipment: its product is the one read from an empty map.
struct Remessa {
    qint64 id = 0;
    qint64 idviagem = 0;
    QString descricaoviagem;
    QString descricaoporto;
    QString descricaoproduto;
    qint64 idproduto = 0;
    qint64 idprodutoarmazem = 0;
    qint64 idporto = 0;
    qint64 quantidade = 0;
    qint64 pesoproduto = 0;
    QString remessa;
    QString complemento;
    QString usuario;
    qint64 tonelagem = 0;
    QString viagemarmador;
    QString datainicioviagem;
    QString nomenavio;
    Produto produto;
    qint64 quantidadeunit = 0;
    qint64 qtdunitsplanejadas = 0;
    qint64 tonunitsplanejadas = 0;
    QString classificacoes;
    QString due;
    QString status;
    QString statussap;
    QString dataintegracao;
    bool statusintegracao = false;
    bool statusconfirmacaointegracao = false;
    bool statusdue = false;
    qint64 unitsembarcadas = 0;
    QString bl;
    QString fabrica;
    QString cemercante;
    QString remark;
    QString viagemterminal;
    QString rap;
    QString produtosap;
    qint64 totalembarcado = 0;
    qint64 idembdesembnaviosrecintos = 0;
    QString empresa;
    QString tipoembarqueshipment;

    DROMIK_RECORD_WRITE(Remessa)
    DROMIK_RECORD_TEXT(Remessa)
    DROMIK_RECORD_EQUALITY(Remessa)
};

} // namespace dromik
