#pragma once

#include "Interfaces/agendamento_carga_solta.h"
#include "Interfaces/dromik_dados_embarque.h"
#include "Interfaces/dromik_embarque_carga_solta.h"
#include "Interfaces/embarque_sub_bloco.h"
#include "http_client.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik {

class Api;

// The loading of a vessel as the back end records it: the check of each unit read (DromikEmbarque,
// DromikEmbarqueSubBloco), the loading by sequence, by sub-bay and by gang, the clearing of readings, the
// item's confirmation and export-declaration check at the planner, and the break-bulk loading with its
// truck's gate-in. The callers count "OK" as done and show any other text as the reason. Made and owned
// by Api (Api::embarqueEscrita()).
class ApiEmbarqueEscrita
{
public:
    explicit ApiEmbarqueEscrita(Api &api)
        : m_api(api)
    { }

    // `usuario` is the session user's username, passed by the caller; `coletada` is 1 for a scanned code,
    // 0 for a typed one.
    [[nodiscard]] QCoro::Task<QString> ValidarUnitPermissoes(QString codigoBarra, qint64 idCarga, QString usuario);
    [[nodiscard]] QCoro::Task<QString> ValidarUnitPermissoesLeitura(QString codigoBarra, qint64 idCarga,
                                                                    qint64 iditemembarque, QString usuario,
                                                                    qint64 coletada);
    // Sends the session user of the moment of the call. An error body comes back as JSON text, so that a
    // refusal's code can be read from it.
    [[nodiscard]] QCoro::Task<QString> ValidarUnitSubBlocoPermissoes(QString codigoBarra, qint64 idCarga);

    [[nodiscard]] QCoro::Task<QString> RealizarEmbarque(DromikDadosEmbarque dados);
    // Loadings by sub-bay: a reply that is not text comes back as JSON text, "Erro." without a reply.
    [[nodiscard]] QCoro::Task<QString> PostEmbarqueSubBloco(request::EmbarqueSubBloco embarque);
    [[nodiscard]] QCoro::Task<QString> EmbarcarUnitsColeta(request::EmbarqueSubBloco embarque);
    [[nodiscard]] QCoro::Task<QString> PostEmbarqueTernoSubBloco(request::EmbarqueSubBloco embarque);

    [[nodiscard]] QCoro::Task<QString> LimparSelecionadas(QStringList units, QString usuario);
    // Quiet: nothing goes to the console; without a reply, the failure's message.
    [[nodiscard]] QCoro::Task<QString> removerLeituraEmbarqueManual(QStringList units, QString usuario);

    // "Erro" on any failure, logged as a warning: the screens do not wait for it, and a later one may tell
    // the clerk that the planner was not told.
    [[nodiscard]] QCoro::Task<QString> ConfirmarCarregamentoItemEmbarque(qint64 iditem);
    // The same call's reply as it came, for a caller that tells the clerk why it failed.
    [[nodiscard]] QCoro::Task<RespostaHttp> confirmarCarregamento(qint64 iditem);
    // The response itself on success and on 412 (no valid export declaration); nothing on any other failure.
    [[nodiscard]] QCoro::Task<std::optional<RespostaHttp>> ValidarDueEmbarque(qint64 iditem);

    // Quiet; an error body that is an object comes back as its JSON text, "Erro." without a reply.
    [[nodiscard]] QCoro::Task<QString> postEmbarqueCargaSolta(DromikEmbarqueCargaSolta embarque);
    // An error body as its readable form, the failure's message without a reply.
    [[nodiscard]] QCoro::Task<QString> GateInCargaSolta(AgendamentoCargaSolta agendamento);

private:
    [[nodiscard]] QCoro::Task<QString> embarcarSubBloco(QString caminho, request::EmbarqueSubBloco embarque);

    Api &m_api;
};

} // namespace dromik
