#pragma once

// The shipments of an import voyage as the planner lists them, and the request that records a discharged
// quantity of one into a bay and sub-bay. Quantities, weights and tonnages are integers: a real from the
// server is truncated toward zero.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct ProdutoImportacao {
    qint64 id = 0;
    qint64 idprodutoarmazem = 0;
    QString descricao;
    QString sigla;
    QString comcapa;
    qint64 altura = 0;
    qint64 largura = 0;
    qint64 comprimento = 0;
    qint64 peso = 0;
    QString codigo;
    QString tipo;
    QString usuario;
    qint64 idclientearmazem = 0;
    QString fabrica;
    qint64 idfabrica = 0;

    DROMIK_RECORD(ProdutoImportacao)
};

// The discharge screen picks a shipment by equality; id 0 means no shipment.
struct RemessaImportacao {
    qint64 id = 0;
    qint64 idviagemimportacao = 0;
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
    ProdutoImportacao produto;
    qint64 quantidadeunit = 0;
    qint64 qtdunitsplanejadas = 0;
    qint64 tonunitsplanejadas = 0;
    QString di;
    QString status;
    QString statussap;
    QString dataintegracao;
    bool statusintegracao = false;
    bool statusconfirmacaointegracao = false;
    bool statusdue = false;
    qint64 unitsembarcadas = 0;
    QString bl;
    qint64 idbl = 0;
    QString fabrica;
    QString cemercante;
    QString remark;
    QString viagemterminal;
    QString rap;
    QString produtosap;
    qint64 totalembarcado = 0;
    qint64 idembdesembnaviosrecintos = 0;
    QString importador;
    QString consignatario;
    QString despachante;
    QString dtexpedicao;
    QString descargaimportacao;

    DROMIK_RECORD(RemessaImportacao)
};

// Sent only.
struct DesembarqueImportacao {
    qint64 idvao = 0;
    qint64 idsubvao = 0;
    qint64 idremessaplanner = 0;
    qint64 quantidade = 0;
    QString placaveiculo;
    QString placacarreta;
    QString usuario;

    DROMIK_RECORD_WRITE(DesembarqueImportacao)
    DROMIK_RECORD_TEXT(DesembarqueImportacao)
    DROMIK_RECORD_EQUALITY(DesembarqueImportacao)
};

} // namespace dromik
