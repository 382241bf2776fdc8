/*
 * Turns the error text of a refused loading into a record: fromResposta() tries it as JSON and
 * hands an object to fromMap(), while other text becomes the message.
 */
#include "erro_embarque.h"

#include "record/json.h"
#include "record/record.h"

#include <optional>

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table erroEmbarqueTable{
    "ErroEmbarque",
    std::tuple{
        field<TextOfAnyValue>(&ErroEmbarque::codigo, "codigo"),
        field<TextOfAnyValue>(&ErroEmbarque::remessa, "remessa"),
        field<TextOfAnyValue>(&ErroEmbarque::mensagem, "mensagem"),
        field<IntegerOfAnyValue>(&ErroEmbarque::idSubBloco, "idSubBloco"),
        field<TextOfAnyValue>(&ErroEmbarque::subVao, "subVao"),
    },
};

// The pointer refers into map, so it must not outlive it; null stands for a missing key, which
// isMissing() accepts.
const Json *valueAt(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}
} // namespace

ErroEmbarque ErroEmbarque::fromMap(const Json &map)
{
    ErroEmbarque erro = record::fromMap<ErroEmbarque>(map, erroEmbarqueTable);
    // Some of the service's errors carry their message under the English key.
    if (isMissing(valueAt(map, "mensagem")))
        erro.mensagem = TextOfAnyValue::read(valueAt(map, "message"));
    return erro;
}

ErroEmbarque ErroEmbarque::fromResposta(const QString &resposta)
{
    std::optional<Json> decoded;
    try {
        decoded = wire::parse(resposta);
    } catch (const RecordError &) {
        // plain text, read below as the message
    }
    // JSON such as 42 or "x" parses but is no object, so the raw text, quotes included, becomes
    // the message and codigo stays empty.
    if (decoded && decoded->is_object())
        return fromMap(*decoded);
    ErroEmbarque erro;
    erro.mensagem = resposta;
    return erro;
}

} // namespace dromik
