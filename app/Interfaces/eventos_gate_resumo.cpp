#include "eventos_gate_resumo.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using T = EventosGateResumo;

constexpr record::Table eventosGateResumoTable{
    "EventosGateResumo",
    std::tuple{
        field<Integer>(&T::idgeorreferenciamentogatein, "idgeorreferenciamentogatein"),
        field<Integer>(&T::idgeorreferenciamentogateout, "idgeorreferenciamentogateout"),
        field<NullableText>(&T::ultimadirecao, "ultimadirecao"),
    },
};

// Each field's upper-case key, looked up only when the lower-case one is missing or null.
constexpr std::pair<std::string_view, std::string_view> chaves[] = {
    {"idgeorreferenciamentogatein", "IDGEORREFERENCIAMENTOGATEIN"},
    {"idgeorreferenciamentogateout", "IDGEORREFERENCIAMENTOGATEOUT"},
    {"ultimadirecao", "ULTIMADIRECAO"},
};

const Json *procurar(const Json &map, std::string_view key)
{
    const auto found = map.find(std::string(key));
    return found == map.end() ? nullptr : &*found;
}
} // namespace

EventosGateResumo EventosGateResumo::fromMap(const Json &map)
{
    if (!map.is_object())
        throw RecordError("EventosGateResumo: expected an object");
    // The value each field reads, under its lower-case key; the table's rules then apply to it.
    Json valores = Json::object();
    for (const auto &[minuscula, maiuscula] : chaves) {
        const Json *valor = procurar(map, minuscula);
        if (isMissing(valor))
            valor = procurar(map, maiuscula);
        if (valor != nullptr)
            valores[std::string(minuscula)] = *valor;
    }
    return record::fromMap<EventosGateResumo>(valores, eventosGateResumoTable);
}

EventosGateResumo EventosGateResumo::fromJson(std::string_view text)
{
    return record::fromJsonText<EventosGateResumo>(text);
}

} // namespace dromik
