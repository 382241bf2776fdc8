#pragma once

#include "Interfaces/consulta_unit.h"
#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/produto.h"
#include "Interfaces/unit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

class Api;

// The receiving controllers: units into lots (DromikRecebimento), invoices (Nfxml) and the unit lookups
// (Dromik) of the receiving services. Made and owned by Api (Api::recebimento()).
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
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNFXMLById(qint64 id);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNFXMLByIdLight(qint64 id);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<QList<Nfxml>> getNfXmlByCodigoBarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<std::optional<NfxmlComUnits>> GetNfxmlByDANFEComUnits(QString danfe);
    [[nodiscard]] QCoro::Task<QList<UnitsNF>> UnitNotaByNfxml(qint64 idNFXML);
    // A 401 answer raises ApiException with the localized text.
    [[nodiscard]] QCoro::Task<QList<ConsultaUnit>> getConsultaUnit(QString codigobarra);
    // Never nothing: a failed lookup gives product 0 with the localized error text as its description.
    [[nodiscard]] QCoro::Task<DetalhesUnit> getDadosUnitByCodigobarra(QString codigobarra);
    [[nodiscard]] QCoro::Task<std::optional<ProdutoSimplesUnit>> ProdutoByCodigoBarraUnit(QString codigobarra);
    // The invoices whose plate contains `placa` (in capitals), among all, those in operation, or those in
    // rail operation.
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFs(QString placa);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFsEmOperacao(QString placa);
    [[nodiscard]] QCoro::Task<QList<Nfxml>> PesquisarNFsEmOperacaoFerro(QString placa);

private:
    Api &m_api;
};

} // namespace dromik
