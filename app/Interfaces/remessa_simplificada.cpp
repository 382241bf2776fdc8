/*
 * Carries a planner shipment summary between a JSON object and its struct. One constant table
 * pairs each member with its key, and both directions hand that same table to the record helpers,
 * so reading and writing cannot drift apart.
 */
#include "remessa_simplificada.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A member without a row here is neither read nor written. The rule must fit the member's type:
// OptionalText for the four texts, OptionalWholeInteger for the six qint64 members. The optional
// members keep an absent quantity apart from a quantity of 0.
constexpr record::Table remessaSimplificadaTable{
    "RemessaSimplificada",
    std::tuple{
        field<OptionalText>(&RemessaSimplificada::nomenavio, "nomenavio"),
        field<OptionalText>(&RemessaSimplificada::numeroviagem, "numeroviagem"),
        field<OptionalText>(&RemessaSimplificada::remessa, "remessa"),
        field<OptionalWholeInteger>(&RemessaSimplificada::qtD_REMESSA, "qtD_REMESSA"),
        field<OptionalWholeInteger>(&RemessaSimplificada::unitS_EMBARCADAS, "unitS_EMBARCADAS"),
        field<OptionalWholeInteger>(&RemessaSimplificada::saldO_REMESSA, "saldO_REMESSA"),
        field<OptionalWholeInteger>(&RemessaSimplificada::qtD_SEQUENCIA, "qtD_SEQUENCIA"),
        field<OptionalWholeInteger>(&RemessaSimplificada::saldO_SEQUENCIA, "saldO_SEQUENCIA"),
        field<OptionalWholeInteger>(&RemessaSimplificada::sequencia, "sequencia"),
        field<OptionalText>(&RemessaSimplificada::produto, "produto"),
    },
};
} // namespace

RemessaSimplificada RemessaSimplificada::fromJson(const Json &map)
{
    return record::fromMap<RemessaSimplificada>(map, remessaSimplificadaTable);
}

Json RemessaSimplificada::toJson() const
{
    return record::toMap(*this, remessaSimplificadaTable);
}

} // namespace dromik
