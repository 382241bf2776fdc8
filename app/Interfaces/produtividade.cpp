/*
 * Maps the productivity figures of a train trip to Produtividade, with one table behind all that
 * the closing macro defines. Most entries use one key for every purpose; the last one has separate
 * names for reading and for output.
 */
#include "produtividade.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The rule follows the kind of value: counts are WholeInteger, while meta, vagoeshora,
// produtividade and movh are Number. metaajustada is a text although meta is a number, so the two
// cannot be compared directly. dtsaidaportaria is the one Optional entry. pegas_realizados is
// looked up as "pegaS_REALIZADOS"; writtenAs and printedAs each replace that spelling in one
// output, so dropping either changes only that one.
constexpr record::Table produtividadeTable{
    "Produtividade",
    std::tuple{
        field<WholeInteger>(&Produtividade::id, "id"),
        field<Text>(&Produtividade::viagem, "viagem"),
        field<Number>(&Produtividade::meta, "meta"),
        field<Text>(&Produtividade::prefixo, "prefixo"),
        field<Text>(&Produtividade::dtprevchegada, "dtprevchegada"),
        field<WholeInteger>(&Produtividade::qtdvagoes, "qtdvagoes"),
        field<WholeInteger>(&Produtividade::descarregados, "descarregados"),
        field<Text>(&Produtividade::vagoesdescarregados, "vagoesdescarregados"),
        field<Text>(&Produtividade::chegada, "chegada"),
        field<Text>(&Produtividade::posicionamento, "posicionamento"),
        field<OptionalText>(&Produtividade::dtsaidaportaria, "dtsaidaportaria"),
        field<Text>(&Produtividade::inicio, "inicio"),
        field<Text>(&Produtividade::termino, "termino"),
        field<Number>(&Produtividade::vagoeshora, "vagoeshora"),
        field<Text>(&Produtividade::metatermino, "metatermino"),
        field<Number>(&Produtividade::produtividade, "produtividade"),
        field<Text>(&Produtividade::previatermino, "previatermino"),
        field<Text>(&Produtividade::tempoutilizado, "tempoutilizado"),
        field<Text>(&Produtividade::temporestante, "temporestante"),
        field<Text>(&Produtividade::metaajustada, "metaajustada"),
        field<Number>(&Produtividade::movh, "movh"),
        field<WholeInteger>(&Produtividade::saldomovimentos, "saldomovimentos"),
        field<WholeInteger>(&Produtividade::pegas, "pegas"),
        field<WholeInteger>(&Produtividade::pegas_realizados, "pegaS_REALIZADOS")
            .writtenAs("pegas_realizados")
            .printedAs("pegas_realizados"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Produtividade, produtividadeTable)

} // namespace dromik
