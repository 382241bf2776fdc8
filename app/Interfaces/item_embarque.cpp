/*
 * Maps a loading item to and from JSON through one table, from which the macro at the end also
 * derives its text form and equality. The same keys therefore serve for reading and for writing.
 */
#include "item_embarque.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// "estado" is the only flag. "embarcado" and "invertida" are yes/no answers kept as the server's
// letters, so code compares them as text. "dtadd" is likewise kept as text and not parsed as a
// date. "id", "iditem", "idsequenciamento" and "sequencia" are separate integers, and the compiler
// would not notice if two were exchanged in these rows.
constexpr record::Table itemEmbarqueTable{
    "ItemEmbarque",
    std::tuple{
        field<Integer>(&ItemEmbarque::id, "id"),
        field<Integer>(&ItemEmbarque::sequencia, "sequencia"),
        field<Integer>(&ItemEmbarque::porao, "porao"),
        field<Integer>(&ItemEmbarque::tierporao, "tierporao"),
        field<Text>(&ItemEmbarque::tipo, "tipo"),
        field<Text>(&ItemEmbarque::qttipo, "qttipo"),
        field<Integer>(&ItemEmbarque::quantidade, "quantidade"),
        field<Text>(&ItemEmbarque::invertida, "invertida"),
        field<Text>(&ItemEmbarque::produto, "produto"),
        field<Text>(&ItemEmbarque::descricaoproduto, "descricaoproduto"),
        field<Text>(&ItemEmbarque::siglaproduto, "siglaproduto"),
        field<Integer>(&ItemEmbarque::idembarque, "idembarque"),
        field<Integer>(&ItemEmbarque::itv, "itv"),
        field<Text>(&ItemEmbarque::descricaoitv, "descricaoitv"),
        field<Integer>(&ItemEmbarque::iditem, "iditem"),
        field<Text>(&ItemEmbarque::embarcado, "embarcado"),
        field<Flag>(&ItemEmbarque::estado, "estado"),
        field<Integer>(&ItemEmbarque::idplanoembarque, "idplanoembarque"),
        field<Integer>(&ItemEmbarque::idsequenciamento, "idsequenciamento"),
        field<Integer>(&ItemEmbarque::idcarga, "idcarga"),
        field<Text>(&ItemEmbarque::remessa, "remessa"),
        field<Text>(&ItemEmbarque::dtadd, "dtadd"),
        field<Integer>(&ItemEmbarque::idcombinada, "idcombinada"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(ItemEmbarque, itemEmbarqueTable)

} // namespace dromik
