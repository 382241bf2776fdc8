/*
 * Reads a rail berthing strictly and writes it, and the request that opens one, in two map shapes
 * each. The berthing's field rules are named constants so that two tables can list the same fields
 * in different orders: the first serves reading and toMap(), the second toJson(). The opening
 * request uses a table for toMap() alone, while its toJson() builds the map by hand with some
 * values fixed.
 */
#include "encoste.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The invoice ids of a berthing's wagons: an array of integers and nulls; [] when missing or null.
struct IdsDeNotas {
    using Value = QList<std::optional<qint64>>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return {};
        // Only a missing or null value counts as an empty list; an object or a text is refused.
        if (!value->is_array())
            fail("an array", value);
        Value ids;
        ids.reserve(qsizetype(value->size()));
        for (size_t i = 0; i < value->size(); ++i) {
            try {
                // A null element is kept as an empty optional, not dropped, so [12, null, 15]
                // gives three entries and positions still match the array.
                ids.append(NullableStrictInteger::read(&(*value)[i]));
            } catch (const std::exception &error) {
                // Adds the element's index, counted from 0, to the error: for [12, "x"] it points
                // at [1].
                throw RecordError::at("[" + std::to_string(i) + "]", error);
            }
        }
        return ids;
    }
};

using Notas = AlwaysRead<ListOf<NfxmlTallyViagemModel, Missing::Fails>>;

// Only written.
struct Ids {
    using Value = QList<qint64>;
};

using E = EncosteModel;

constexpr auto campoId = field<StrictInteger>(&E::id, "id");
constexpr auto campoDtinicio = field<StrictText>(&E::dtinicio, "dtinicio");
constexpr auto campoDtfim = field<NullableText>(&E::dtfim, "dtfim");
constexpr auto campoQtdauxiliar = field<StrictInteger>(&E::qtdauxiliar, "qtdauxiliar");
constexpr auto campoQtdmaQ16T = field<StrictInteger>(&E::qtdmaQ16T, "qtdmaQ16T");
constexpr auto campoQtdmaQ09T = field<StrictInteger>(&E::qtdmaQ09T, "qtdmaQ09T");
constexpr auto campoVistoriador = field<StrictText>(&E::vistoriador, "vistoriador");
constexpr auto campoResp = field<StrictText>(&E::respfechamentovagoes, "respfechamentovagoes");
constexpr auto campoUsuario = field<NullableText>(&E::usuario, "usuario");
constexpr auto campoIdequipe = field<StrictInteger>(&E::idequipe, "idequipe");
constexpr auto campoUltimo = field<StrictInteger>(&E::ultimoencoste, "ultimoencoste");
constexpr auto campoSeq = field<StrictInteger>(&E::seqencoste, "seqencoste");
constexpr auto campoIds = field<IdsDeNotas>(&E::idnotaplacavagao, "idnotaplacavagao");
constexpr auto campoNotas = field<Notas>(&E::notasvagoes, "notasvagoes");

constexpr record::Table encosteTable{
    "EncosteModel",
    std::tuple{campoId, campoDtinicio, campoDtfim, campoQtdauxiliar, campoQtdmaQ16T, campoQtdmaQ09T, campoVistoriador,
               campoResp, campoUsuario, campoIdequipe, campoUltimo, campoSeq, campoIds, campoNotas},
};

// The same fields in the order of the record's own map.
constexpr record::Table encosteMapaTable{
    "EncosteModel",
    std::tuple{campoId, campoQtdauxiliar, campoQtdmaQ16T, campoQtdmaQ09T, campoVistoriador, campoResp, campoUsuario,
               campoIdequipe, campoIds, campoDtinicio, campoUltimo, campoSeq, campoDtfim, campoNotas},
};

using C = CreateEncosteModel;

// notasvagoes has no entry because toMap() adds that key itself with a fixed value.
constexpr record::Table createEncosteTable{
    "CreateEncosteModel",
    std::tuple{
        field<Text>(&C::dtinicio, "dtinicio"),
        field<Text>(&C::vistoriador, "vistoriador"),
        field<Text>(&C::respfechamentovagoes, "respfechamentovagoes"),
        field<Text>(&C::usuario, "usuario"),
        field<Integer>(&C::idequipe, "idequipe"),
        field<Integer>(&C::ultimoencoste, "ultimoencoste"),
        field<Integer>(&C::seqencoste, "seqencoste"),
        field<Ids>(&C::idnotaplacavagao, "idnotaplacavagao"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_READ(EncosteModel, encosteTable)

Json EncosteModel::toMap() const
{
    Json map = record::toMap(*this, encosteTable);
    // An absent list would otherwise go out as null. toJson() has no such step, so the two maps
    // differ for a berthing built without invoices, not just in key order.
    if (!notasvagoes)
        map["notasvagoes"] = Json::array();
    return map;
}

Json EncosteModel::toJson() const
{
    return record::toMap(*this, encosteMapaTable);
}

// Unlike toJson(), this sends idequipe and ultimoencoste as the record holds them.
Json CreateEncosteModel::toMap() const
{
    Json map = record::toMap(*this, createEncosteTable);
    // The invoices never travel in this body, whatever the record holds.
    map["notasvagoes"] = Json::array();
    return map;
}

Json CreateEncosteModel::toJson() const
{
    // Fixed values replace the record's own: with idequipe 4 and ultimoencoste 1 the map still
    // holds 1 and 0, while seqencoste is taken from the record. notasvagoes is null here but [] in
    // toMap(), so one map cannot stand in for the other.
    return Json{
        {"vistoriador", record::toJsonValue(vistoriador)},
        {"respfechamentovagoes", record::toJsonValue(respfechamentovagoes)},
        {"usuario", record::toJsonValue(usuario)},
        {"idequipe", 1},
        {"idnotaplacavagao", record::toJsonValue(idnotaplacavagao)},
        {"dtinicio", record::toJsonValue(dtinicio)},
        {"ultimoencoste", 0},
        {"seqencoste", seqencoste},
        {"notasvagoes", nullptr},
    };
}

} // namespace dromik
