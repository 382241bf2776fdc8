/*
 * Gives two kinds of transfer or damage destination their record operations, each from its own
 * table. The first takes all of them from the macros; the second takes reading, writing and
 * equality from them but builds its text by hand, because one separator differs.
 */
#include "sub_bloco_destino.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table subBlocoDestinoTable{
    "SubBlocoDestino",
    std::tuple{
        field<Integer>(&SubBlocoDestino::idbloco, "idbloco"),
        field<Text>(&SubBlocoDestino::bloco, "bloco"),
        field<Integer>(&SubBlocoDestino::idsubbloco, "idsubbloco"),
        field<Text>(&SubBlocoDestino::subbloco, "subbloco"),
        field<Integer>(&SubBlocoDestino::idproduto, "idproduto"),
        field<Text>(&SubBlocoDestino::siglaproduto, "siglaproduto"),
    },
};

// Not interchangeable with the table above: this record has an id of its own besides idsubbloco,
// and a nome key where the other has bloco. The id row must stay first, because toString() relies
// on an integer standing before the first separator.
constexpr record::Table subBlocoDestinoCargaSoltaTable{
    "SubBlocoDestinoCargaSolta",
    std::tuple{
        field<Integer>(&SubBlocoDestinoCargaSolta::id, "id"),
        field<Integer>(&SubBlocoDestinoCargaSolta::idbloco, "idbloco"),
        field<Text>(&SubBlocoDestinoCargaSolta::nome, "nome"),
        field<Integer>(&SubBlocoDestinoCargaSolta::idsubbloco, "idsubbloco"),
        field<Text>(&SubBlocoDestinoCargaSolta::subbloco, "subbloco"),
        field<Integer>(&SubBlocoDestinoCargaSolta::idproduto, "idproduto"),
        field<Text>(&SubBlocoDestinoCargaSolta::siglaproduto, "siglaproduto"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(SubBlocoDestino, subBlocoDestinoTable)
DROMIK_RECORD_DEFINE_IO(SubBlocoDestinoCargaSolta, subBlocoDestinoCargaSoltaTable)
DROMIK_RECORD_DEFINE_EQUALITY(SubBlocoDestinoCargaSolta, subBlocoDestinoCargaSoltaTable)

QString SubBlocoDestinoCargaSolta::toString() const
{
    // The usual form but for the first separator, which is " ," here. The id is an integer, so the
    // first ", " is always that separator.
    QString text = record::toText(*this, subBlocoDestinoCargaSoltaTable);
    // Only the first separator is swapped, so "id: 7, idbloco: 2, nome" becomes "id: 7 ,idbloco:
    // 2, nome". With seven fields there is always a separator to find, so indexOf does not give -1
    // here.
    text.replace(text.indexOf(QLatin1StringView(", ")), 2, QLatin1StringView(" ,"));
    return text;
}

} // namespace dromik
