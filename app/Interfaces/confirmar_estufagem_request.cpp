/*
 * Turns a stuffing confirmation into the JSON body that is sent. The table writes every field,
 * toMap then removes the optional ones that hold nothing, and toJson gives the text of that
 * trimmed map.
 */
#include "confirmar_estufagem_request.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A rule with a stored type and no read function, which is enough for a field that is only
// written. Reading the request would need a real rule here.
struct FotosEscritas {
    using Value = QList<FotosConfirmacaoEstufagem>;
};

constexpr record::Table fotosConfirmacaoEstufagemTable{
    "FotosConfirmacaoEstufagem",
    std::tuple{
        field<Text>(&FotosConfirmacaoEstufagem::foto1, "foto1"),
        field<Text>(&FotosConfirmacaoEstufagem::foto2, "foto2"),
        field<Text>(&FotosConfirmacaoEstufagem::foto3, "foto3"),
        field<Text>(&FotosConfirmacaoEstufagem::foto4, "foto4"),
        field<Text>(&FotosConfirmacaoEstufagem::foto5, "foto5"),
        field<Text>(&FotosConfirmacaoEstufagem::foto6, "foto6"),
    },
};

// The keys of the three optional fields are repeated in toMap, so renaming one here means renaming
// it there.
constexpr record::Table confirmarEstufagemRequestTable{
    "ConfirmarEstufagemRequest",
    std::tuple{
        field<Integer>(&ConfirmarEstufagemRequest::idBooking, "idBooking"),
        field<Integer>(&ConfirmarEstufagemRequest::idSubVao, "idSubVao"),
        field<Text>(&ConfirmarEstufagemRequest::numeroContainer, "numeroContainer"),
        field<Text>(&ConfirmarEstufagemRequest::seloExportacao, "seloExportacao"),
        field<FractionalNumber>(&ConfirmarEstufagemRequest::tara, "tara"),
        field<FractionalNumber>(&ConfirmarEstufagemRequest::mgw, "mgw"),
        field<Integer>(&ConfirmarEstufagemRequest::quantidade, "quantidade"),
        field<OptionalInteger>(&ConfirmarEstufagemRequest::idBookingItem, "idBookingItem"),
        field<OptionalInteger>(&ConfirmarEstufagemRequest::etapa, "etapa"),
        field<OptionalText>(&ConfirmarEstufagemRequest::dataEstufagem, "dataEstufagem"),
        field<FotosEscritas>(&ConfirmarEstufagemRequest::fotos, "fotos"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(FotosConfirmacaoEstufagem, fotosConfirmacaoEstufagemTable)

Json ConfirmarEstufagemRequest::toMap() const
{
    Json map = record::toMap(*this, confirmarEstufagemRequestTable);
    // An absent optional arrives here as null. With etapa 2 and no idBookingItem, "etapa" stays
    // and "idBookingItem" goes. A dataEstufagem set to "" is not null and is still sent.
    for (const char *opcional : {"idBookingItem", "etapa", "dataEstufagem"}) {
        if (map[opcional].is_null())
            map.erase(opcional);
    }
    return map;
}

QString ConfirmarEstufagemRequest::toJson() const
{
    // Dumps toMap() rather than the table, so the text leaves out the same keys.
    return wire::dumpText(toMap());
}

} // namespace dromik
