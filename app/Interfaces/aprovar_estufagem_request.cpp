/*
 * Writes the approval body, a booking item id and its list of photos, from a two-row table.
 */
#include "aprovar_estufagem_request.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// This rule only names the stored type; having no read function, it serves a table used for
// writing alone.
struct FotosEscritas {
    using Value = QList<FotoModel>;
};

// Both keys are in camel case.
constexpr record::Table aprovarEstufagemRequestTable{
    "AprovarEstufagemRequest",
    std::tuple{
        field<Integer>(&AprovarEstufagemRequest::idBookingItem, "idBookingItem"),
        field<FotosEscritas>(&AprovarEstufagemRequest::fotos, "fotos"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(AprovarEstufagemRequest, aprovarEstufagemRequestTable)

} // namespace dromik
