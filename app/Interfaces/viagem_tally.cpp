/*
 * Reads, writes, prints and compares the rail tally's trip, with a separate table wherever the key
 * order or the set of keys differs. Reading passes over the same map twice, once for the kept
 * fields and once only to check keys that are then dropped. Writing starts from toMap(), and the
 * end-of-operation forms shorten that map before it becomes text. A new field therefore has to be
 * added to the reading, writing and text tables alike.
 */
#include "viagem_tally.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using T = ViagemTallyModel;

// Reading, equality and hash. The gate times are read but not compared.
constexpr record::Table viagemTallyTable{
    "ViagemTallyModel",
    std::tuple{
        field<NullableInteger>(&T::id, "id"),
        field<NullableText>(&T::dtprevchegada, "dtprevchegada"),
        field<NullableText>(&T::dtiniciooperacao, "dtiniciooperacao"),
        field<NullableText>(&T::dtfinaloperacao, "dtfinaloperacao"),
        field<NullableInteger>(&T::qtdvagoes, "qtdvagoes"),
        field<NullableText>(&T::numviagem, "numviagem"),
        field<NullableText>(&T::dtentradaportaria, "dtentradaportaria").without(record::Compared),
        field<NullableText>(&T::dtsaidaportaria, "dtsaidaportaria").without(record::Compared),
    },
};

// The keys the trip lookups send along that the tally does not keep; they still must hold the right kind.
struct ChavesNaoGuardadas {
    std::optional<QString> descmodal;
    std::optional<QString> dtadd;
    std::optional<qint64> idmodal;
};

// Only fromMap uses this table, and it discards the record read.
constexpr record::Table chavesNaoGuardadasTable{
    "ViagemTallyModel",
    std::tuple{
        field<NullableText>(&ChavesNaoGuardadas::descmodal, "descmodal"),
        field<NullableText>(&ChavesNaoGuardadas::dtadd, "dtadd"),
        field<NullableInteger>(&ChavesNaoGuardadas::idmodal, "idmodal"),
    },
};

// The key order of the body sent: the gate times stand before qtdvagoes, exit ahead of entry,
// while the reading table has them last, entry first.
constexpr record::Table viagemTallyWriteTable{
    "ViagemTallyModel",
    std::tuple{
        field<NullableInteger>(&T::id, "id"),
        field<NullableText>(&T::dtprevchegada, "dtprevchegada"),
        field<NullableText>(&T::dtiniciooperacao, "dtiniciooperacao"),
        field<NullableText>(&T::dtfinaloperacao, "dtfinaloperacao"),
        field<NullableText>(&T::dtsaidaportaria, "dtsaidaportaria"),
        field<NullableText>(&T::dtentradaportaria, "dtentradaportaria"),
        field<NullableInteger>(&T::qtdvagoes, "qtdvagoes"),
        field<NullableText>(&T::numviagem, "numviagem"),
    },
};

// The style replaces the usual parentheses, so the text runs "ViagemTallyModel id: 7,
// dtprevchegada: ..." with nothing after the last value.
constexpr record::Table viagemTallyTextTable{
    "ViagemTallyModel",
    std::tuple{
        field<NullableInteger>(&T::id, "id"),
        field<NullableText>(&T::dtprevchegada, "dtprevchegada"),
        field<NullableText>(&T::dtiniciooperacao, "dtiniciooperacao"),
        field<NullableText>(&T::dtfinaloperacao, "dtfinaloperacao"),
        field<NullableInteger>(&T::qtdvagoes, "qtdvagoes"),
        field<NullableText>(&T::numviagem, "numviagem"),
        field<NullableText>(&T::dtsaidaportaria, "dtsaidaportaria"),
        field<NullableText>(&T::dtentradaportaria, "dtentradaportaria"),
    },
    record::TextStyle{.open = " ", .separator = ", ", .close = ""},
};
} // namespace

// "nfxml" is not read: the tally keeps nothing of a trip's invoices.
ViagemTallyModel ViagemTallyModel::fromMap(const Json &map)
{
    // The kept keys are read first, so when both groups hold a wrong value the failure comes from
    // this one. The second read matters only for the failure it can raise; removing it would
    // accept a trip whose idmodal is a text.
    ViagemTallyModel viagem = record::fromMap<ViagemTallyModel>(map, viagemTallyTable);
    (void)record::fromMap<ChavesNaoGuardadas>(map, chavesNaoGuardadasTable);
    return viagem;
}

ViagemTallyModel ViagemTallyModel::fromJson(std::string_view text)
{
    return record::fromJsonText<ViagemTallyModel>(text);
}

// The macros are chosen one by one because each works from a different table and fromMap is
// written by hand above.
DROMIK_RECORD_DEFINE_WRITE(ViagemTallyModel, viagemTallyWriteTable)
DROMIK_RECORD_DEFINE_TEXT(ViagemTallyModel, viagemTallyTextTable)
DROMIK_RECORD_DEFINE_EQUALITY(ViagemTallyModel, viagemTallyTable)

Json ViagemTallyModel::toMapFimOperacao() const
{
    // Works on its own copy: of the eight keys in the write table seven remain, and the trip
    // itself keeps its qtdvagoes.
    Json map = toMap();
    map.erase("qtdvagoes");
    return map;
}

QString ViagemTallyModel::toJsonFimOperacao() const
{
    return wire::dumpText(toMapFimOperacao());
}

} // namespace dromik
