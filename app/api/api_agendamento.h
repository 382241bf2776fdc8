#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/agendamento_pessoa.h"
#include "Interfaces/controle_gate.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "Interfaces/eventos_gate_resumo.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace dromik {

class Api;

// The vehicle-scheduling service: schedules (AgendamentoVeiculo) and their people (Pessoa), the passages of
// a scheduled vehicle through the gate and the geo-referenced gates (EntradaSaida), and the gate events
// (OcrAutomatico). Made and owned by Api (Api::agendamento()).
class ApiAgendamento
{
public:
    explicit ApiAgendamento(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<Agendamento>>> getAgendamento(QString placa, QString documento);
    [[nodiscard]] QCoro::Task<Carregado<QList<Agendamento>>> getAgendamentoCargaSolta(QString placa, QString documento);
    [[nodiscard]] QCoro::Task<Carregado<QList<AgendamentoPessoa>>> getAgendamentoPessoa(qint64 idpessoa);

    [[nodiscard]] QCoro::Task<Carregado<QList<EntradaSaida>>> getEntradaSaidaByTicket(qint64 agendamentoId);
    // The last passage; the empty passage on 204 or an empty reply. Any failure of the call is raised.
    [[nodiscard]] QCoro::Task<EntradaSaida> entradaSaidaGetLastByIdAgendamento(qint64 idAgendamentoVeiculo);
    // The summary of the last gate events; the empty summary on 204, an empty reply or a failed call.
    [[nodiscard]] QCoro::Task<Carregado<EventosGateResumo>> entradaSaidaGetUltimoEventoGate(qint64 idAgendamento);
    [[nodiscard]] QCoro::Task<Carregado<QList<EntradaSaidaGeorreferenciamento>>> getEntradaSaidaGeorreferenciamento();

    // The writes answer the server's text; "OK" is success.
    [[nodiscard]] QCoro::Task<QString> postEntradaSaida(EntradaSaida entradaSaida);
    [[nodiscard]] QCoro::Task<QString> putEntradaSaida(EntradaSaida entradaSaida);
    [[nodiscard]] QCoro::Task<QString> putControleGate(ControleGateInterface controleGate);

private:
    Api &m_api;
};

} // namespace dromik
