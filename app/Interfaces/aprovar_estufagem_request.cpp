#include "aprovar_estufagem_request.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

struct FotosEscritas {
    using Value = QList<FotoModel>;
};

constexpr record::Table fotoModelTable{
    "FotoModel",
    std::tuple{
        field<Text>(&FotoModel::foto1, "foto1"),
        field<Text>(&FotoModel::foto2, "foto2"),
        field<Text>(&FotoModel::foto3, "foto3"),
        field<Text>(&FotoModel::foto4, "foto4"),
        field<Text>(&FotoModel::foto5, "foto5"),
        field<Text>(&FotoModel::foto6, "foto6"),
    },
};

constexpr record::Table aprovarEstufagemRequestTable{
    "AprovarEstufagemRequest",
    std::tuple{
        field<Integer>(&AprovarEstufagemRequest::idBookingItem, "idBookingItem"),
        field<FotosEscritas>(&AprovarEstufagemRequest::fotos, "fotos"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(FotoModel, fotoModelTable)
DROMIK_RECORD_DEFINE_WRITE(AprovarEstufagemRequest, aprovarEstufagemRequestTable)

} // namespace dromik
