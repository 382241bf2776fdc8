#pragma once

#include "Interfaces/avaria.h"
#include "Interfaces/bloco.h"
#include "Interfaces/inventario.h"
#include "Interfaces/lote.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/ocupacao_sub_vao.h"
#include "Interfaces/sub_bloco_destino.h"
#include "Interfaces/sub_vao_model.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>

namespace dromik {

class Api;

// The registry read service: storage places (blocks, bays, sub-blocks, lots, block sections). Made and owned by Api
// (Api::cadastro()).
class ApiCadastro
{
public:
    explicit ApiCadastro(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> CarregarLotes();
    // A list holding the lot, empty when it is unknown or the call failed.
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> getLoteById(qint64 idLote);

    // Storage places. The lookups by id give a list too, holding the place when it is known. Sub-blocks
    // and sub-bays come as blocks where the method reads `Bloco`.
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarBlocos();
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> getBlocoById(qint64 idBloco);
    // Every operation type but loading.
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarBlocoByTipoOperacaoExceptEmbarque();
    // The bays that hold cargo, asked with "hasAvaria" false and true.
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarVaoPossuiCarga();
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> GetVaoPossuiCarga();
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> GetVaoAvariaByIdProduto(qint64 idProduto);
    // Twins: one request, one result.
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> GetVaoExcetoAvariaByFiltro(qint64 idProduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> getVaoExcetoAvariaByFiltro(qint64 idProduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> BlocosPossuiProdutoEstoque(qint64 idProduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarSubBlocosByBloco(qint64 idBloco);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarSubBlocosBySubBloco(qint64 idSubBloco);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> getSubBlocoById(qint64 idSubBloco);
    // One address read four ways; the first two send "idproduto", the last two "idProduto".
    [[nodiscard]] QCoro::Task<Carregado<QList<SubBlocoDestinoCargaSolta>>>
    CarregarSubVaoByBlocoByProduto(qint64 idVao, qint64 idproduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarSubVaoByBlocoByProdutos(qint64 idVao, qint64 idproduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<Bloco>>> CarregarSubBlocosByBlocoByProduto(qint64 idVao,
                                                                                         qint64 idProduto);
    [[nodiscard]] QCoro::Task<Carregado<QList<SubVaoModel>>> GetSubVaoByBlocoByProduto(qint64 idVao, qint64 idProduto);
    // The sub-bays of a bay that hold cargo, read two ways.
    [[nodiscard]] QCoro::Task<Carregado<QList<AvariaCargaSoltas>>> CarregarSubVaoPossuiCargaByVao(qint64 idVao);
    [[nodiscard]] QCoro::Task<Carregado<QList<SubVaoModel>>> GetSubVaoPossuiCargaByVao(qint64 idVao);
    [[nodiscard]] QCoro::Task<Carregado<QList<SubBlocoDestino>>> GetSubBlocosDestinoNF(qint64 idblocodestino,
                                                                                       qint64 idnfxml);
    // The sub-bays of a block taken during loading. Never fails: any error is one debug line and an empty list.
    [[nodiscard]] QCoro::Task<Carregado<QList<OcupacaoSubVao>>> CarregarOcupacaoSubBlocos(qint64 idBloco);
    // The invoices stored in a sub-block.
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> BlocosSubBlocosGetNotasByIdSubbloco(qint64 idsubbloco);
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> CarregarLoteByIdBloco(qint64 idBloco);
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> getLoteByIdProduto(qint64 idProduto);
    // Always sequence 10.
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> getLoteBySequenciaBloco();
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> getLoteByBlocoBufferInQuadra(qint64 idBloco,
                                                                                   qint64 sequenciaQuadra);
    [[nodiscard]] QCoro::Task<Carregado<QList<Lote>>> CarregarLotesByTipoOperacaoExceptEmbarque();
    // The block sections (quadras) of a block.
    [[nodiscard]] QCoro::Task<Carregado<QList<QuadraByBloco>>> QuadraGetByBloco(qint64 idBloco);

private:
    Api &m_api;
};

} // namespace dromik
