#include "entrada_saida.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table entradaSaidaTable{
    "EntradaSaida",
    std::tuple{
        field<Integer>(&EntradaSaida::id, "id"),
        field<Integer>(&EntradaSaida::idagendamento, "idagendamento"),
        field<AlwaysRead<Integer>>(&EntradaSaida::idgeorreferenciamentogatein, "idgeorreferenciamentogatein"),
        field<AlwaysRead<Integer>>(&EntradaSaida::idgeorreferenciamentogateout, "idgeorreferenciamentogateout"),
        field<AlwaysRead<Integer>>(&EntradaSaida::idsentido, "idsentido"),
        field<Text>(&EntradaSaida::pesoentrada, "pesoentrada"),
        field<Text>(&EntradaSaida::taraentrada, "taraentrada"),
        field<Text>(&EntradaSaida::pesosaida, "pesosaida"),
        field<Text>(&EntradaSaida::tarasaida, "tarasaida"),
        field<NullableText>(&EntradaSaida::horaentrada, "horaentrada"),
        field<NullableText>(&EntradaSaida::horasaida, "horasaida"),
        field<Text>(&EntradaSaida::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(EntradaSaida, entradaSaidaTable)
DROMIK_RECORD_DEFINE_EQUALITY(EntradaSaida, entradaSaidaTable)

QString EntradaSaida::toString() const
{
    // The usual form but for two blanks ahead of the weight on entry. Only numbers and nulls are printed
    // before it, so the first ", pesoentrada: " is that separator.
    QString text = record::toText(*this, entradaSaidaTable);
    text.insert(text.indexOf(QLatin1StringView(", pesoentrada: ")) + 1, QLatin1Char(' '));
    return text;
}

} // namespace dromik
