/*
 * Reads and writes a berthing of the multi-berth rail tally with its wagons, each record by its
 * own table. A wagon list that was left out is kept apart from an empty one.
 */
#include "encoste_multiencoste.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A list the service may leave out: absent then, and written back as null.
struct VagoesOuAusente {
    using Value = std::optional<QList<VagaoEncosteMultiencoste>>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return std::nullopt;
        // An empty array also comes this way, so [] gives a set optional holding no wagons, and
        // users of vagoes must test it before looking inside.
        return readRecordList<VagaoEncosteMultiencoste>(*value);
    }
};

// A wagon may lack its placa, but one without an integer idnota fails, and the berthing's read
// fails with it.
constexpr record::Table vagaoTable{
    "VagaoEncosteMultiencoste",
    std::tuple{
        field<Text>(&VagaoEncosteMultiencoste::placa, "placa"),
        field<StrictInteger>(&VagaoEncosteMultiencoste::idnota, "idnota"),
    },
};

constexpr record::Table encosteMultiencosteTable{
    "EncosteMultiencosteModel",
    std::tuple{
        field<StrictInteger>(&EncosteMultiencosteModel::id, "id"),
        field<StrictInteger>(&EncosteMultiencosteModel::idviagem, "idviagem"),
        field<StrictText>(&EncosteMultiencosteModel::dtencoste, "dtencoste"),
        field<StrictInteger>(&EncosteMultiencosteModel::ultimoencoste, "ultimoencoste"),
        field<StrictInteger>(&EncosteMultiencosteModel::seqencoste, "seqencoste"),
        field<VagoesOuAusente>(&EncosteMultiencosteModel::vagoes, "vagoes"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(VagaoEncosteMultiencoste, vagaoTable)
DROMIK_RECORD_DEFINE_IO(EncosteMultiencosteModel, encosteMultiencosteTable)

} // namespace dromik
