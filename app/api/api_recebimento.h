#pragma once

#include "Interfaces/avaria.h"
#include "Interfaces/buffer_recebimento.h"
#include "Interfaces/consulta_unit.h"
#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/estorno.h"
#include "Interfaces/movimentacao.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/produto.h"
#include "Interfaces/record/json_fwd.h"
#include "Interfaces/unit.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik {

class Api;

// The receiving controllers: units into lots and what changes where stored units are (reversals, returns,
// movements, damage) (DromikRecebimento), invoices (Nfxml) and the unit and buffer lookups (Dromik) of the
// receiving services. Made and owned by Api (Api::recebimento()).
class ApiRecebimento
{
public:
    explicit ApiRecebimento(Api &api)
        : m_api(api)
    { }

    // `coletada` is "S" for a scanned unit, "N" for a typed one. "OK" is the only success.
    [[nodiscard]] QCoro::Task<QString> ColetarUnit(DromikRecebimento recebimento, QString coletada);
    [[nodiscard]] QCoro::Task<QString> ColetarUnitsMassa(DromikRecebimentoMassa recebimento);
    [[nodiscard]] QCoro::Task<QString> LimparUnitArmazenada(QString codigoBarraUnit, QString usuario);
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> getNFXMLById(qint64 id);
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> getNFXMLByIdLight(qint64 id);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> getNfXmlByCodigoBarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<Carregado<std::optional<NfxmlComUnits>>> GetNfxmlByDANFEComUnits(QString danfe);
    [[nodiscard]] QCoro::Task<Carregado<QList<UnitsNF>>> UnitNotaByNfxml(qint64 idNFXML);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<Carregado<QList<ConsultaUnit>>> getConsultaUnit(QString codigobarra);
    // Never nothing: a failed lookup gives product 0 with the localized error text as its description, marked as
    // a failure; a 404 (the service's "no such unit") gives the same, unmarked.
    [[nodiscard]] QCoro::Task<Carregado<DetalhesUnit>> getDadosUnitByCodigobarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<Carregado<std::optional<ProdutoSimplesUnit>>>
    ProdutoByCodigoBarraUnit(QString codigobarra);
    // The invoices whose plate contains `placa` (in capitals), among all, those in operation, or those in
    // rail operation.
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> PesquisarNFs(QString placa);
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> PesquisarNFsEmOperacao(QString placa);
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfxml>>> PesquisarNFsEmOperacaoFerro(QString placa);
    // The buffer positions of a block.
    [[nodiscard]] QCoro::Task<Carregado<QList<BufferRecebimento>>> getBufferInBloco(qint64 bloco);

    // Reversals from a lot, and into a buffer position.
    [[nodiscard]] QCoro::Task<QString> RealizarEstorno(EstornoUnit estorno);
    [[nodiscard]] QCoro::Task<QString> RealizarEstornoBrask(EstornoUnit estorno);
    // Return of units against a manual invoice; the bar codes travel as a JSON array.
    [[nodiscard]] QCoro::Task<QString> putDevolucao(qint64 idNotaFiscal, QString observacao, QString usuario,
                                                    QStringList units);
    // Return of a quantity of break-bulk cargo into a bay and sub-bay. "Erro." when no response came.
    [[nodiscard]] QCoro::Task<QString> ColetarCargaSoltaDevolucao(qint64 idCarga, qint64 qtdDevolucao, qint64 idVao,
                                                                  qint64 idSubvao, QString usuario);
    // Lot changes; the user is the session's: its username here, its display name (nome) for the mass change.
    [[nodiscard]] QCoro::Task<QString> RealizarMovimentacao(QString codigoBarraUnit, qint64 idLoteDestino);
    [[nodiscard]] QCoro::Task<QString> RealizarMovimentacaoBrask(QString codigoBarraUnit, qint64 idLoteDestino,
                                                                 qint64 idbloco);
    // The per-unit results as the server wrote them (a JSON array), from a success or an error alike; an
    // empty array when no response came.
    [[nodiscard]] QCoro::Task<Json> RealizarMovimentacaoEmMassa(QStringList units, qint64 idLoteDestino);
    // The per-unit results, from a success or an error alike; an empty list when no response came.
    [[nodiscard]] QCoro::Task<QList<RetornoMovimentacao>>
    MovimentacaoCargaSolta(MovimentacaoCargaSoltaInterface movimentacao);
    // Damage of a unit, and of a quantity of break-bulk cargo.
    [[nodiscard]] QCoro::Task<QString> CadastrarAvaria(AvariaUnit avaria);
    [[nodiscard]] QCoro::Task<QString> CadastrarAvariaCargaSolta(DromikAvariaUnitCargaSolta avaria);

private:
    Api &m_api;
};

} // namespace dromik
