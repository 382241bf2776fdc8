#pragma once

#include "Interfaces/desembarque_importacao.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "http_client.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace dromik {

class Api;

// The import operations of break-bulk cargo: the voyages, the shipments and the discharge registration of the planner
// service (Importacao), the discharge into a bay and sub-bay (Desembarque) and the exit of an import invoice
// (SaidaImportacao) of the receiving service. The callers count "OK" as done. Made and owned by Api
// (Api::importacao()).
class ApiImportacao
{
public:
    explicit ApiImportacao(Api &api)
        : m_api(api)
    { }

    // The import voyages; `index` is a page number counted from 1, computed by the picker as for the shipments.
    [[nodiscard]] QCoro::Task<Carregado<QList<ViagemOperacaoSimplificada>>>
    CadastroViagemImportacaoGetLazyLoad(QString search, qint64 index, qint64 size);
    // The shipments of a voyage; the picker computes its page number and size.
    [[nodiscard]] QCoro::Task<Carregado<QList<RemessaImportacao>>>
    CadastroRemessaImportacaoGetByFiltro(qint64 idcadastroViagem, QString input, qint64 size, qint64 pagina);
    // "Erro" on every failure.
    [[nodiscard]] QCoro::Task<QString> DesembarcarCargaSolta(DesembarqueImportacao desembarque);
    // `id` is the shipment's.
    [[nodiscard]] QCoro::Task<QString> RegistraDescargaImportacao(qint64 id);
    // The same, the reply as it came: a refusal's reason may be an object, which the text form cannot carry.
    [[nodiscard]] QCoro::Task<RespostaHttp> RegistraDescargaImportacaoBruta(qint64 id);
    [[nodiscard]] QCoro::Task<QString> SaidaImportacaoPut(qint64 idnfxml, qint64 idsubvao, qint64 idvao,
                                                          QString usuario);

private:
    Api &m_api;
};

} // namespace dromik
