/*
 * Keeps a vehicle's three unloading times as display text and sends a new one to the server on
 * request. mostrar() fills them from an invoice; registrar() lets enviar() make the call that fits
 * the moment and, on "OK", sets the matching field. The guard passed in travels through both
 * coroutines and tells whether the answer still has an object and a vehicle to go to.
 */
#include "descarga_do_veiculo.h"

#include "Interfaces/descarga.h"
#include "api/api.h"
#include "api/api_tally.h"
#include "utils/carregado.h"
#include "utils/iso_date_time.h"
#include "utils/resultado_acao.h"
#include "utils/string_utils.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The times the buttons send: local, ISO 8601 without a zone.
QString agoraIso()
{
    return IsoDateTime::fromQDateTime(QDateTime::currentDateTime()).toIsoString();
}

} // namespace

DescargaDoVeiculo::DescargaDoVeiculo(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
{ }

void DescargaDoVeiculo::mostrar(const Nfxml &nf)
{
    m_preDescarga = StringUtils::formatIsoDateTime(nf.predescarga.value_or(QString()));
    m_inicio = StringUtils::formatIsoDateTime(nf.dtiniciodescarga.value_or(QString()));
    m_fim = StringUtils::formatIsoDateTime(nf.dtfimdescarga.value_or(QString()));
}

void DescargaDoVeiculo::limpar()
{
    m_preDescarga.clear();
    m_inicio.clear();
    m_fim.clear();
}

// Returns a reference so that registrar() can assign to the field directly; fim leaves the switch
// and takes the final return.
QString &DescargaDoVeiculo::hora(Momento momento)
{
    switch (momento) {
    case Momento::preDescarga:
        return m_preDescarga;
    case Momento::inicio:
        return m_inicio;
    case Momento::fim:
        break;
    }
    return m_fim;
}

// The result is the text of a refusal. nullopt means there is nothing to tell: the time was
// registered, the answer was dropped, or there was no discharge to end.
QCoro::Task<std::optional<QString>> DescargaDoVeiculo::registrar(Momento momento, qint64 idviagem, QString usuario,
                                                                 GuardaResposta guarda)
{
    const std::optional<QString> resposta = co_await enviar(momento, idviagem, std::move(usuario), guarda);
    // Tested before any member is touched, since the object may be gone after the await.
    if (!resposta || !guarda.vivo())
        co_return std::nullopt;
    if (*resposta != u"OK")
        co_return resposta;
    // A vehicle left meanwhile keeps its own times.
    if (guarda.atual()) {
        // The field gets the local time of the answer, not the one sent: a request stamped
        // 10:59:58 may be shown from 11:00:01.
        hora(momento) = StringUtils::formatDateTime(QDateTime::currentDateTime());
        Q_EMIT changed();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> DescargaDoVeiculo::enviar(Momento momento, qint64 idviagem, QString usuario,
                                                              GuardaResposta guarda)
{
    Api &api = m_api;
    if (momento == Momento::preDescarga)
        co_return co_await api.tally().ViagemPortariaUpdPreDescarga(idviagem, agoraIso(), usuario);
    if (momento == Momento::inicio) {
        DescargaModelPost descarga;
        descarga.idviagem = idviagem;
        descarga.dtinicio = agoraIso();
        descarga.usuario = usuario;
        const RespostaHttp r = co_await api.tally().postDescarga(descarga);
        // A response that yields no text becomes an empty string, because nullopt would make
        // registrar() end as if there were nothing to tell.
        co_return ApiTally::textoDaRespostaCompleta(r).value_or(QString());
    }
    // Ending a discharge updates an existing record, so the most recent one is read first for its
    // id and start.
    const Carregado<std::optional<DescargaModel>> recente = co_await api.tally().getRecentDescarga(idviagem);
    if (!guarda)
        co_return std::nullopt;
    // Refused as the failure it is: the discharge may well be on record.
    if (recente.falhou())
        co_return textoFalhaAoCarregar();
    // Without a discharge on record there is nothing to end.
    if (!recente)
        co_return std::nullopt;
    DescargaModel descarga;
    descarga.id = recente->id;
    descarga.idviagem = recente->idviagem;
    // The recorded start is sent back unchanged along with the new end.
    descarga.dtinicio = recente->dtinicio;
    descarga.dtfim = agoraIso();
    descarga.usuario = usuario;
    const RespostaHttp r = co_await api.tally().updDescarga(descarga);
    co_return ApiTally::textoDaRespostaCompleta(r).value_or(QString());
}

} // namespace dromik

#include "moc_descarga_do_veiculo.cpp"
