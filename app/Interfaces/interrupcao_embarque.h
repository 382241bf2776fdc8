#pragma once

// Records of loading interruptions (stoppages against one hold of a vessel being loaded), and the failure
// their endpoints raise. The replies are read leniently, as the dispatch replies are; the two requests are
// only written, as maps with upper-case keys.

#include "falha_api.h"
#include "record/record_decl.h"
#include "utils/iso_date_time.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dromik {

// Raised by the loading-interruption endpoints; their screens catch it and show its message.
class FalhaApiInterrupcao : public FalhaApi
{
public:
    explicit FalhaApiInterrupcao(std::optional<QString> mensagem = std::nullopt)
        : FalhaApi("FalhaApiInterrupcao", std::move(mensagem))
    { }

    // Where the failed requests of the family are logged.
    static constexpr QMessageLogger::CategoryFunction categoriaLog = &lcInterrupcaoEmbarque;

    [[nodiscard]] static FalhaApiInterrupcao deResposta(const std::optional<Json> &body)
    {
        return FalhaApiInterrupcao(mensagemDeResposta(body));
    }
};

// Where an interruption applies: the hold itself or its deck.
enum class NivelInterrupcao { bodega, cubierta };

// "BODEGA", "CUBIERTA": what the requests send.
[[nodiscard]] QString codigo(NivelInterrupcao nivel);
// "NivelInterrupcao.bodega", "NivelInterrupcao.cubierta".
[[nodiscard]] QString toString(NivelInterrupcao nivel);

// A date and time as "yyyy-MM-dd'T'HH:mm:ss" from its own fields: no zone conversion, no fraction, no zone.
[[nodiscard]] QString formatarDataHoraApi(const QDateTime &momento);

// One cause of the catalogue.
struct CausaInterrupcao {
    std::optional<QString> grupo; // trimmed; absent when nothing is left
    qint64 id = 0;
    QString codigo; // unused
    QString descricao;
    QString descricaoes; // the Spanish description
    QString tipo; // unused

    DROMIK_RECORD_READ(CausaInterrupcao)

    // What the screens show in every language: the Spanish description as read when it is not blank, else
    // "descricao".
    [[nodiscard]] QString textoExibicao() const;
};

// The interruption open on a hold's loading record.
struct FatoAberto {
    qint64 idfato = 0;
    qint64 idapontamento = 0;
    qint64 idtipoevento = 0; // the cause's id
    IsoDateTime de; // the start
    QString observacao;

    // Nothing when `value` is no object or its "idfato" reads 0 (missing, null, not a number). A start that is
    // not an ISO-8601 text fails with RecordError.
    [[nodiscard]] static std::optional<FatoAberto> tentarDeMap(const Json &value);
};

// Start of an interruption.
struct IniciarInterrupcaoRequest {
    qint64 idapontamento = 0;
    qint64 idviagem = 0;
    qint64 idporao = 0;
    qint64 idtipoevento = 0;
    NivelInterrupcao nivel = NivelInterrupcao::bodega;
    std::optional<qint64> crane;
    QDateTime de;
    QString observacao;
    QString usuario;

    [[nodiscard]] Json toMap() const;
};

// End of the open interruption.
struct FinalizarInterrupcaoRequest {
    qint64 id = 0;
    qint64 idapontamento = 0;
    qint64 idtipoevento = 0;
    QDateTime para;
    QString observacao;
    QString usuario;

    // The open interruption's id, loading record, cause and remark, with the end and user given.
    [[nodiscard]] static FinalizarInterrupcaoRequest doFato(const FatoAberto &fato, const QDateTime &para,
                                                            const QString &usuario);

    [[nodiscard]] Json toMap() const;
};

} // namespace dromik
