/*
 * Lists the fields of a shipment once, in a compile-time table, and builds three things from it:
 * the JSON writers, the text form and equality. Each row joins a member, its key and a rule that
 * fits the member's type. The nested product has a row of its own and is handled as a record, so
 * its own operations decide how it is written, printed and compared. The two date members are
 * plain texts here, so they are written as they are held, with no date conversion.
 */
#include "remessa.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Written only; the rules name the kind of each value.
constexpr record::Table remessaTable{
    "Remessa",
    std::tuple{
        field<Integer>(&Remessa::id, "id"),
        field<Integer>(&Remessa::idviagem, "idviagem"),
        field<Text>(&Remessa::descricaoviagem, "descricaoviagem"),
        field<Text>(&Remessa::descricaoporto, "descricaoporto"),
        field<Text>(&Remessa::descricaoproduto, "descricaoproduto"),
        field<Integer>(&Remessa::idproduto, "idproduto"),
        field<Integer>(&Remessa::idprodutoarmazem, "idprodutoarmazem"),
        field<Integer>(&Remessa::idporto, "idporto"),
        field<Integer>(&Remessa::quantidade, "quantidade"),
        field<Integer>(&Remessa::pesoproduto, "pesoproduto"),
        field<Text>(&Remessa::remessa, "remessa"),
        field<Text>(&Remessa::complemento, "complemento"),
        field<Text>(&Remessa::usuario, "usuario"),
        field<Integer>(&Remessa::tonelagem, "tonelagem"),
        field<Text>(&Remessa::viagemarmador, "viagemarmador"),
        field<Text>(&Remessa::datainicioviagem, "datainicioviagem"),
        field<Text>(&Remessa::nomenavio, "nomenavio"),
        field<RecordOf<Produto>>(&Remessa::produto, "produto"),
        field<Integer>(&Remessa::quantidadeunit, "quantidadeunit"),
        field<Integer>(&Remessa::qtdunitsplanejadas, "qtdunitsplanejadas"),
        field<Integer>(&Remessa::tonunitsplanejadas, "tonunitsplanejadas"),
        field<Text>(&Remessa::classificacoes, "classificacoes"),
        field<Text>(&Remessa::due, "due"),
        field<Text>(&Remessa::status, "status"),
        field<Text>(&Remessa::statussap, "statussap"),
        field<Text>(&Remessa::dataintegracao, "dataintegracao"),
        field<Flag>(&Remessa::statusintegracao, "statusintegracao"),
        field<Flag>(&Remessa::statusconfirmacaointegracao, "statusconfirmacaointegracao"),
        field<Flag>(&Remessa::statusdue, "statusdue"),
        field<Integer>(&Remessa::unitsembarcadas, "unitsembarcadas"),
        field<Text>(&Remessa::bl, "bl"),
        field<Text>(&Remessa::fabrica, "fabrica"),
        field<Text>(&Remessa::cemercante, "cemercante"),
        field<Text>(&Remessa::remark, "remark"),
        field<Text>(&Remessa::viagemterminal, "viagemterminal"),
        field<Text>(&Remessa::rap, "rap"),
        field<Text>(&Remessa::produtosap, "produtosap"),
        field<Integer>(&Remessa::totalembarcado, "totalembarcado"),
        field<Integer>(&Remessa::idembdesembnaviosrecintos, "idembdesembnaviosrecintos"),
        field<Text>(&Remessa::empresa, "empresa"),
        field<Text>(&Remessa::tipoembarqueshipment, "tipoembarqueshipment"),
    },
};
} // namespace

// All three definitions share the table, so its rows decide what counts: two shipments that differ
// only in "due" are unequal because "due" has a row. A member without one would be missing from
// the JSON and the text, and a difference in it would go unnoticed by the comparison.
DROMIK_RECORD_DEFINE_WRITE(Remessa, remessaTable)
DROMIK_RECORD_DEFINE_TEXT(Remessa, remessaTable)
DROMIK_RECORD_DEFINE_EQUALITY(Remessa, remessaTable)

} // namespace dromik
