/*
 * Reads the causes and the open interruption of a loading hold, and writes the requests that start
 * and end one. Causes go through the record framework with lenient rules, so missing texts become
 * "" and missing numbers 0. An open interruption goes through tentarDeMap, which first decides
 * whether there is one at all and then insists on a valid start. Its fields feed doFato, whose
 * result toMap turns into the closing request.
 */
#include "interrupcao_embarque.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The lenient text trimmed, absent when nothing is left.
struct TextoAparado {
    using Value = std::optional<QString>;
    static Value read(const Json *value)
    {
        // TextOrEmpty turns a missing or null value into "", so absent, null and all-space groups
        // end up the same: no group.
        QString texto = TextOrEmpty::read(value).trimmed();
        if (texto.isEmpty())
            return std::nullopt;
        return texto;
    }
};

// The start of an open interruption must be a date: the lenient text parsed, failing when it does not parse.
struct DataObrigatoria {
    using Value = IsoDateTime;
    static Value read(const Json *value)
    {
        // A missing "de" is read as "" first, which does not parse either, so it fails in the same
        // way as a malformed date.
        const std::optional<IsoDateTime> data = IsoDateTime::parse(TextOrEmpty::read(value));
        if (!data)
            throw RecordError("expected an ISO-8601 date and time");
        return *data;
    }
};

// Only "grupo" distinguishes absent from present; the other texts fall back to "" and the id to 0,
// so an incomplete cause still reads.
constexpr record::Table causaInterrupcaoTable{
    "CausaInterrupcao",
    std::tuple{
        field<TextoAparado>(&CausaInterrupcao::grupo, "grupo"),
        field<IntegerOrZero>(&CausaInterrupcao::id, "id"),
        field<TextOrEmpty>(&CausaInterrupcao::codigo, "codigo"),
        field<TextOrEmpty>(&CausaInterrupcao::descricao, "descricao"),
        field<TextOrEmpty>(&CausaInterrupcao::descricaoes, "descricaoes"),
        field<TextOrEmpty>(&CausaInterrupcao::tipo, "tipo"),
    },
};

// Used by tentarDeMap alone. "de" is the one strict row; the others fall back to 0 or "".
constexpr record::Table fatoAbertoTable{
    "FatoAberto",
    std::tuple{
        field<IntegerOrZero>(&FatoAberto::idfato, "idfato"),
        field<IntegerOrZero>(&FatoAberto::idapontamento, "idapontamento"),
        field<IntegerOrZero>(&FatoAberto::idtipoevento, "idtipoevento"),
        field<DataObrigatoria>(&FatoAberto::de, "de"),
        field<TextOrEmpty>(&FatoAberto::observacao, "observacao"),
    },
};
} // namespace

// These words are part of the request format, unlike those of toString below. Any level other than
// cubierta is sent as "BODEGA".
QString codigo(NivelInterrupcao nivel)
{
    return nivel == NivelInterrupcao::cubierta ? QStringLiteral("CUBIERTA") : QStringLiteral("BODEGA");
}

QString toString(NivelInterrupcao nivel)
{
    return nivel == NivelInterrupcao::cubierta ? QStringLiteral("NivelInterrupcao.cubierta")
                                               : QStringLiteral("NivelInterrupcao.bodega");
}

// The fields are printed as they stand, so the caller chooses the zone: 14:07:09.850 on 5 March
// 2024 gives "2024-03-05T14:07:09" whether the value is local or UTC. An invalid QDateTime gives
// an empty text.
QString formatarDataHoraApi(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

DROMIK_RECORD_DEFINE_READ(CausaInterrupcao, causaInterrupcaoTable)

QString CausaInterrupcao::textoExibicao() const
{
    // The blank test uses a trimmed copy, but the description is returned as read: "  " falls back
    // to descricao, while " Lluvia" keeps its space.
    return descricaoes.trimmed().isEmpty() ? descricao : descricaoes;
}

std::optional<FatoAberto> FatoAberto::tentarDeMap(const Json &value)
{
    if (!value.is_object())
        return std::nullopt;
    const auto idfato = value.find("idfato");
    // This test must come before the full read. A reply that stands for no open interruption may
    // carry no start date, and the strict "de" rule would then throw instead of giving nothing.
    if (IntegerOrZero::read(idfato == value.end() ? nullptr : &*idfato) == 0)
        return std::nullopt;
    // From here on an interruption exists, so a start that does not parse raises RecordError
    // rather than passing for "none open".
    return record::fromMap<FatoAberto>(value, fatoAbertoTable);
}

Json IniciarInterrupcaoRequest::toMap() const
{
    Json map = Json::object();
    map["DE"] = wire::toUtf8(formatarDataHoraApi(de));
    map["IDAPONTAMENTO"] = idapontamento;
    map["IDVIAGEM"] = idviagem;
    map["IDPORAO"] = idporao;
    map["IDTIPOEVENTO"] = idtipoevento;
    map["NIVEL"] = wire::toUtf8(codigo(nivel));
    // The key is present even without a crane, with an explicit null as its value.
    map["CRANE"] = crane ? Json(*crane) : Json(nullptr);
    map["OBSERVACAO"] = wire::toUtf8(observacao);
    map["USUARIO"] = wire::toUtf8(usuario);
    return map;
}

// The fact's idfato becomes the request's id, sent as "ID". The start is not carried over, and the
// remark is the one recorded at the start, not a new one.
FinalizarInterrupcaoRequest FinalizarInterrupcaoRequest::doFato(const FatoAberto &fato, const QDateTime &para,
                                                                const QString &usuario)
{
    return FinalizarInterrupcaoRequest{.id = fato.idfato,
                                       .idapontamento = fato.idapontamento,
                                       .idtipoevento = fato.idtipoevento,
                                       .para = para,
                                       .observacao = fato.observacao,
                                       .usuario = usuario};
}

Json FinalizarInterrupcaoRequest::toMap() const
{
    // Only the end goes out, under "PARA"; the open interruption is identified by "ID" together
    // with its loading record and cause.
    Json map = Json::object();
    map["ID"] = id;
    map["PARA"] = wire::toUtf8(formatarDataHoraApi(para));
    map["IDAPONTAMENTO"] = idapontamento;
    map["IDTIPOEVENTO"] = idtipoevento;
    map["OBSERVACAO"] = wire::toUtf8(observacao);
    map["USUARIO"] = wire::toUtf8(usuario);
    return map;
}

} // namespace dromik
