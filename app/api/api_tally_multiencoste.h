#pragma once

#include "Interfaces/encoste_multiencoste.h"
#include "Interfaces/paralisacao_multiencoste.h"
#include "Interfaces/posicionamento_multiencoste.h"
#include "Interfaces/record/json_fwd.h"
#include "components/controles/item_dropdown.h"
#include "http_client.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

class Api;

// The multi-berth rail tally (TallyMultiencoste of the receiving service, and the tally's stoppage reasons):
// a trip's berthings, its one positioning, its stoppages looked up open per reason, and its occurrences. The
// bodies are plain JSON objects. The writes answer "OK" on success; those that give the reply give the error
// response on an error status and the failure's message without one (Api::textoDaResposta reads either).
// Made and owned by Api (Api::tallyMultiencoste()).
class ApiTallyMultiencoste
{
public:
    explicit ApiTallyMultiencoste(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<EncosteMultiencosteModel>>> getEncostesMultiencoste(qint64 idviagem);
    // The berthing screen's own map, sent as it is.
    [[nodiscard]] QCoro::Task<RespostaHttp> postAddEncosteMultiencoste(Json encoste);
    [[nodiscard]] QCoro::Task<RespostaHttp> putUpdateEncosteMultiencoste(Json encoste);

    // None when the trip has no positioning (an empty reply) or the call failed.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<PosicionamentoMultiencosteModel>>>
    getPosicionamentoMultiencosteByViagem(QString idViagem);
    // The positioning writes build their own flat body from the record; a record without the id of its person
    // responsible or of its crew throws std::invalid_argument before anything is sent. They give the reply's
    // text, or a text of their own on failure (textoDaFalhaDoPosicionamento).
    [[nodiscard]] QCoro::Task<QString> postPosicionamentMultiEncoste(PosicionamentoMultiencosteModel posicionamento);
    [[nodiscard]] QCoro::Task<QString> updPosicionamentMultiEncoste(PosicionamentoMultiencosteModel posicionamento);

    // The tally's stoppage reasons labelled with their descriptions, without a prompt item.
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getMotivosParalisacaoMultiencoste();
    // The trip's open stoppage for the reason; none on 204 or a failed call.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<ParalisacaoMultiencosteGetModel>>>
    getParalisacaMultiencosteAbertaByViagemMotivo(qint64 idViagem, qint64 idMotivoParalisacao);
    [[nodiscard]] QCoro::Task<RespostaHttp>
    postAddParalisacaoMultiencoste(ParalisacaoMultiencostePostModel paralisacao);
    [[nodiscard]] QCoro::Task<RespostaHttp> putUpdParalisacaoMultiencoste(ParalisacaoMultiencostePutModel paralisacao);

    // The occurrence screen's own map, sent as it is.
    [[nodiscard]] QCoro::Task<RespostaHttp> postAddOcorrenciaMultiencoste(Json ocorrencia);

    // What a positioning write gives for a failed call: the error body's "detalhe" (else the error body as
    // text); without a reply "Erro: " and the failure's message, or a text of the current language when the
    // failure has none.
    enum class Escrita { Registro, Atualizacao };
    [[nodiscard]] static QString textoDaFalhaDoPosicionamento(const RespostaHttp &r, Escrita escrita);

private:
    [[nodiscard]] QCoro::Task<QString> enviarPosicionamento(Escrita escrita,
                                                            PosicionamentoMultiencosteModel posicionamento);

    Api &m_api;
};

} // namespace dromik
