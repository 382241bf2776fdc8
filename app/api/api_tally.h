#pragma once

#include "Interfaces/descarga.h"
#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/motorista.h"
#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/paralisacao.h"
#include "Interfaces/posicionamento.h"
#include "Interfaces/viagem_tally.h"
#include "components/controles/item_dropdown.h"
#include "http_client.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

class Api;
class AppLocalizations;

// The single-berth rail tally and the screens around it, on the receiving service: trips and their wagons
// (Viagem, Nfxml), berthings (Encoste), positioning, stoppages and their reasons (Posicionamento,
// Paralisacao, MotivoParalisacao), the discharge of a trip (Descarga) and a driver by id (Motorista). Writes
// send their record as an array of one. Made and owned by Api (Api::tally()).
class ApiTally
{
public:
    explicit ApiTally(Api &api)
        : m_api(api)
    { }

    // The trips of a transport mode; one trip by id, as a list.
    [[nodiscard]] QCoro::Task<Carregado<QList<ViagemTallyModel>>> getViagens(qint64 idmodal);
    [[nodiscard]] QCoro::Task<Carregado<QList<ViagemTallyModel>>> getViagembyID(qint64 idViagem);
    // The invoices of the trip's wagons that have no berthing yet.
    [[nodiscard]] QCoro::Task<Carregado<QList<NfxmlTallyViagemModel>>> getVagoes(qint64 idviagem);
    // The trip's berthings in the service's order; the last is the current one.
    [[nodiscard]] QCoro::Task<Carregado<QList<EncosteModel>>> getEncostes(qint64 idviagem);
    // Opens a berthing and gives the reply; a failed call raises ApiException with the error response as
    // text, so the tally knows the berthing was not opened.
    [[nodiscard]] QCoro::Task<RespostaHttp> postAddEncoste(CreateEncosteModel encoste);
    // Updates or closes a berthing: the reply, the error response, or the failure's message
    // (Api::textoDaResposta reads either).
    [[nodiscard]] QCoro::Task<RespostaHttp> putUpdateEncoste(EncosteModel encoste);
    // Records the start or end of the trip's operation: the reply's text; the error response as text; the
    // failure's message.
    [[nodiscard]] QCoro::Task<QString> setDataOperacao(ViagemTallyModel viagem);

    // The trip's latest positioning; none when the call failed. The trip id goes as the caller's text.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<PosicionamentoModel>>> getRecentDataPosicionamento(QString id);
    // "OK" on success; the error response as text on an error status; "Erro." without a reply.
    [[nodiscard]] QCoro::Task<QString> postPosicionamentoModel(PosicionamentoModel posicionamento);

    // The tally's stoppage reasons labelled with their descriptions, after an item without a value that asks
    // for a choice in the language of `textos`. Empty, without that item, when the call failed.
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getMotivosParalisacao(const AppLocalizations &textos);
    // The trip's latest stoppage (open while its end is ""); none when the call failed.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<ParalisacaoGetModel>>> getRecentParalisacao(QString idViagem);
    // Stoppage writes give the whole response, success or error; textoDaRespostaCompleta reads it.
    [[nodiscard]] QCoro::Task<RespostaHttp> postParalisacaoModel(ParalisacaoPostModel paralisacao);
    [[nodiscard]] QCoro::Task<RespostaHttp> putParalisacaoModelGet(ParalisacaoGetModel paralisacao);
    [[nodiscard]] QCoro::Task<RespostaHttp> postParalisacaoSimultaneaModel(ParalisacaoPostModel paralisacao);
    // The operational reasons and one vehicle's operational stoppages, for the stoppage screen.
    [[nodiscard]] QCoro::Task<Carregado<QList<MotivoParalisacaoModel>>> getParalisacaoByOperacional();
    [[nodiscard]] QCoro::Task<Carregado<QList<ParalisacaoGetModel>>> getRecentParalisacaoByOperacional(qint64 idViagem,
                                                                                                       qint64 idNfxml);

    // Three ways to post the same discharge. From the tally: the discharges the service answers; a failed
    // call raises ApiException, so a tally never goes on as if its discharge had started.
    [[nodiscard]] QCoro::Task<QList<DescargaModelPost>> addDescarga(DescargaModelPost descarga);
    // From the receiving screens: the whole response, success or error.
    [[nodiscard]] QCoro::Task<RespostaHttp> postDescarga(DescargaModelPost descarga);
    // From the productivity panel: the reply's text; the error response as text; the failure's message.
    [[nodiscard]] QCoro::Task<QString> postDescargaProdutividade(DescargaModelPost descarga);
    // The trip's latest discharge; none when the call failed.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<DescargaModel>>> getRecentDescarga(qint64 idViagem);
    [[nodiscard]] QCoro::Task<RespostaHttp> updDescarga(DescargaModel descarga);

    // "OK" when the mark is set; the server's text otherwise.
    [[nodiscard]] QCoro::Task<QString> ViagemPortariaUpdPreDescarga(qint64 idviagem, QString predescarga,
                                                                    QString usuario);
    [[nodiscard]] QCoro::Task<Carregado<QList<Motorista>>> getMotoristaById(qint64 id);

    // A whole response read as text: an object body as its JSON text, any other body in its readable form,
    // success or error; without a reply the failure's message, or none when it has none.
    [[nodiscard]] static std::optional<QString> textoDaRespostaCompleta(const RespostaHttp &r);

private:
    Api &m_api;
};

} // namespace dromik
