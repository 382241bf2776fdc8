#pragma once

#include "Interfaces/mao_de_obra.h"
#include "Interfaces/produtividade.h"
#include "Interfaces/relatorio_mao_de_obra.h"
#include "Interfaces/ua_mao_de_obra.h"
#include "http_client.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

class Api;

// The reports service: the productivity summary of a train trip, and the labour calls (assignments in
// use, by date range, pending and finished by unit, the units, the search of a worker, and the request,
// change and removal of an assignment). Made and owned by Api (Api::relatorios()).
class ApiRelatorios
{
public:
    explicit ApiRelatorios(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<std::optional<Produtividade>>> getProdutividade(qint64 idViagem);

    [[nodiscard]] QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> listaMaoDeObra();
    // Dates as the screen chose them ("yyyy-MM-dd").
    [[nodiscard]] QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> listMaoDeObraByData(QString dtInicial,
                                                                                          QString dtFinal);
    [[nodiscard]] QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>>
    reportMaoDeObraByIntervalo(QString dtInicial, QString dtFinal);
    // The one day as both start and end of the range.
    [[nodiscard]] QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>> reportMaoDeObraByData(QString dia);
    [[nodiscard]] QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>>
    listaMaoDeObraPendentes(qint64 idua, qint64 iduamaodeobra);
    [[nodiscard]] QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>>
    listaMaoDeObraFinalizados(qint64 idua, qint64 iduamaodeobra);
    [[nodiscard]] QCoro::Task<Carregado<QList<UaMaoDeObraModel>>> GetAllUAMaoDeObra();

    // The workers with that R.E or tax number. Any failure gives an empty list, one second later.
    [[nodiscard]] QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> GetAllMaoDeObraBtCPFRE(QString RECPF);

    // Request and change give the reply's body as it came, of whatever kind, from a success or an error
    // alike; without a reply the network failure's message (empty when there is none). The callers take the
    // text "OK" as done. The requesting user is the session's, taken at the call.
    [[nodiscard]] QCoro::Task<Corpo> solicitarMaoDeObra(QString re, QString horario, qint64 idua, qint64 idmaodeobra,
                                                        qint64 idequipe);
    // `campos` is sent as it is, e.g. {"startAt": "2024-05-01T07:30", "endAt": "2024-05-01T16:00"}.
    [[nodiscard]] QCoro::Task<Corpo> atualizarMaoDeObra(qint64 id, Json campos);
    [[nodiscard]] QCoro::Task<QString> deletarMaoDeObra(qint64 id);

private:
    Api &m_api;
};

} // namespace dromik
