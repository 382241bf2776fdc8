/*
 * Reads and writes the positioning of a multi-berth trip, together with the id and description
 * pairs nested in it, and the person offered in the choice list. The pair's table serves both
 * responsavel and equipe. The moment has a rule of its own, which turns its text into an
 * IsoDateTime during the read.
 */
#include "posicionamento_multiencoste.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Absent when missing or null; otherwise a text that must read as an ISO-8601 date and time.
struct DataObrigatoriamenteLegivel {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value)
    {
        // Has to come first, since the next step dereferences the pointer.
        if (isMissing(value))
            return std::nullopt;
        std::optional<IsoDateTime> date = IsoDateTime::parse(text(*value));
        // Without this throw an unreadable text would come back as an empty optional, just like a
        // missing key. As it is, null gives an absent moment and "ontem" fails the read.
        if (!date)
            throw RecordError("expected an ISO-8601 date and time");
        return date;
    }
};

constexpr record::Table responsavelEquipeTable{
    "ResponsavelEquipeMultiencosteModel",
    std::tuple{
        field<NullableStrictInteger>(&ResponsavelEquipeMultiencosteModel::id, "id"),
        field<NullableText>(&ResponsavelEquipeMultiencosteModel::descricao, "descricao"),
    },
};

// Only the id keeps its Compared flag, so an entry with id 5 and a name equals one with id 5 and
// no name. A new field needs the same without(), or the chosen person may no longer be found in
// the list.
constexpr record::Table responsavelVagoesTable{
    "ResponsavelVagoesMultiencosteModel",
    std::tuple{
        field<NullableInteger>(&ResponsavelVagoesMultiencosteModel::id, "id"),
        field<NullableText>(&ResponsavelVagoesMultiencosteModel::responsavel, "responsavel").without(record::Compared),
        field<NullableInteger>(&ResponsavelVagoesMultiencosteModel::idtiporesponsavel, "idtiporesponsavel")
            .without(record::Compared),
        field<NullableText>(&ResponsavelVagoesMultiencosteModel::tiporesponsavel, "tiporesponsavel")
            .without(record::Compared),
    },
};

using ResponsavelEquipe = RecordOf<ResponsavelEquipeMultiencosteModel, Missing::Absent>;

// Missing::Absent leaves responsavel or equipe empty when its key is missing, instead of building
// a pair with empty fields. The two machine counts are written under other keys than they are read
// by, so a map written here and read back through this table loses them.
constexpr record::Table posicionamentoMultiencosteTable{
    "PosicionamentoMultiencosteModel",
    std::tuple{
        field<NullableStrictInteger>(&PosicionamentoMultiencosteModel::id, "id"),
        field<NullableStrictInteger>(&PosicionamentoMultiencosteModel::idviagem, "idviagem"),
        field<ResponsavelEquipe>(&PosicionamentoMultiencosteModel::responsavel, "responsavel"),
        field<ResponsavelEquipe>(&PosicionamentoMultiencosteModel::equipe, "equipe"),
        field<NullableStrictInteger>(&PosicionamentoMultiencosteModel::qtdauxiliar, "qtdauxiliar"),
        field<NullableStrictInteger>(&PosicionamentoMultiencosteModel::qtdmaQ16T, "qtdmaQ16T").writtenAs("qtdmaq16t"),
        field<NullableStrictInteger>(&PosicionamentoMultiencosteModel::qtdmaQ09T, "qtdmaQ09T").writtenAs("qtdmaq09t"),
        field<NullableText>(&PosicionamentoMultiencosteModel::vistoriador, "vistoriador"),
        field<NullableText>(&PosicionamentoMultiencosteModel::usuario, "usuario"),
        field<DataObrigatoriamenteLegivel>(&PosicionamentoMultiencosteModel::dtposicionamento, "dtposicionamento"),
    },
};
} // namespace

// Equality is defined for the choice list's person alone; the other two records have none.
DROMIK_RECORD_DEFINE_IO(ResponsavelEquipeMultiencosteModel, responsavelEquipeTable)
DROMIK_RECORD_DEFINE_IO(ResponsavelVagoesMultiencosteModel, responsavelVagoesTable)
DROMIK_RECORD_DEFINE_EQUALITY(ResponsavelVagoesMultiencosteModel, responsavelVagoesTable)
DROMIK_RECORD_DEFINE_IO(PosicionamentoMultiencosteModel, posicionamentoMultiencosteTable)

} // namespace dromik
