/*
 * Reads the hold and tier replies in both their shapes. The two tables serve the summaries with
 * totals, and numeroDoItem takes one element of a reply that holds bare numbers.
 */
#include "porao_info.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table poraoInfoTable{
    "PoraoInfo",
    std::tuple{
        field<WholeInteger>(&PoraoInfo::porao, "porao"),
        field<WholeInteger>(&PoraoInfo::total, "total"),
        field<WholeInteger>(&PoraoInfo::saldo, "saldo"),
        field<Text>(&PoraoInfo::descricaoterno, "descricaoterno"),
        field<Text>(&PoraoInfo::siglaterno, "siglaterno"),
    },
};

constexpr record::Table tierInfoTable{
    "TierInfo",
    std::tuple{
        field<WholeInteger>(&TierInfo::tier, "tier"),
        field<WholeInteger>(&TierInfo::total, "total"),
        field<WholeInteger>(&TierInfo::saldo, "saldo"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(PoraoInfo, poraoInfoTable)
DROMIK_RECORD_DEFINE_IO(TierInfo, tierInfoTable)

qint64 numeroDoItem(const Json &item, std::string_view key)
{
    // Truncation drops the fraction: 3.7 gives 3 and -3.7 gives -3.
    if (item.is_number())
        return record::rule::truncatedInteger(item);
    // With the key "porao", {"porao": 2} gives 2; a missing key, a null or the text "2" falls
    // through to the error below.
    if (item.is_object()) {
        const auto value = item.find(key);
        if (value != item.end() && value->is_number())
            return record::rule::truncatedInteger(*value);
    }
    // Hold and tier replies hold only numbers, nothing personal, so the item is quoted in full.
    QString message
        = QLatin1StringView("Item de ") + record::detail::latin1(key) + QLatin1StringView(" inesperado na resposta: ");
    wire::appendReadable(message, item);
    // Throwing keeps an unexpected element from passing as hold or tier 0.
    throw RecordError(wire::toUtf8(message));
}

} // namespace dromik
