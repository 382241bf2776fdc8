/*
 * Maps a break-bulk loading operation and its cargo lines to and from JSON, with text form and
 * equality, from one table for each struct. Both sit in a namespace of their own, so this Carga
 * and its table can exist beside the plain loading operation's Carga without a clash.
 */
#include "embarque_operacao_carga_solta.h"

#include "record/record.h"

namespace dromik::carga_solta {

namespace {
using namespace record::rule;
using record::field;

// saldo is read as a value of its own and not worked out from quantidade and qtdembarcado, so the
// three are kept as they come: 10, 4 and 5 would stay 10, 4 and 5.
constexpr record::Table cargaTable{
    "Carga",
    std::tuple{
        field<Integer>(&Carga::id, "id"),
        field<Text>(&Carga::descricaoporto, "descricaoporto"),
        field<Integer>(&Carga::idproduto, "idproduto"),
        field<Integer>(&Carga::quantidade, "quantidade"),
        field<Integer>(&Carga::idembarque, "idembarque"),
        field<Integer>(&Carga::porao, "porao"),
        field<Text>(&Carga::porto, "porto"),
        field<Text>(&Carga::remessa, "remessa"),
        field<Text>(&Carga::bigrama, "bigrama"),
        field<Text>(&Carga::codigoproduto, "codigoproduto"),
        field<Text>(&Carga::complemento, "complemento"),
        field<Integer>(&Carga::qtdembarcado, "qtdembarcado"),
        field<Text>(&Carga::descricao, "descricao"),
        field<Integer>(&Carga::saldo, "saldo"),
    },
};

// The first argument is a label, independent of the struct's name, so renaming the struct leaves
// the printed text as it is.
constexpr record::Table embarqueTable{
    "Embarqueoperacaocargasolta",
    std::tuple{
        field<Integer>(&EmbarqueOperacaoCargaSolta::id, "id"),
        field<Integer>(&EmbarqueOperacaoCargaSolta::imonavio, "imonavio"),
        field<Text>(&EmbarqueOperacaoCargaSolta::documento, "documento"),
        field<Text>(&EmbarqueOperacaoCargaSolta::terminal, "terminal"),
        field<Text>(&EmbarqueOperacaoCargaSolta::cnpj, "cnpj"),
        field<Text>(&EmbarqueOperacaoCargaSolta::numeroviagem, "numeroviagem"),
        field<Text>(&EmbarqueOperacaoCargaSolta::berco, "berco"),
        field<Text>(&EmbarqueOperacaoCargaSolta::dtiniciooperacao, "dtiniciooperacao"),
        field<Text>(&EmbarqueOperacaoCargaSolta::dtfinaloperacao, "dtfinaloperacao"),
        field<Integer>(&EmbarqueOperacaoCargaSolta::idplanoembarque, "idplanoembarque"),
        field<Text>(&EmbarqueOperacaoCargaSolta::datahorarecebeembarque, "datahorarecebeembarque"),
        field<Text>(&EmbarqueOperacaoCargaSolta::mark, "mark"),
        field<Text>(&EmbarqueOperacaoCargaSolta::nomenavio, "nomenavio"),
        field<Integer>(&EmbarqueOperacaoCargaSolta::quantidade, "quantidade"),
        field<ListOf<Carga, Missing::Fails>>(&EmbarqueOperacaoCargaSolta::cargas, "cargas"),
    },
};
} // namespace

// Carga takes its text form straight from the table here, so its saldo follows the ordinary
// separator, without the extra blank the other Carga prints.
DROMIK_RECORD_DEFINE(Carga, cargaTable)
DROMIK_RECORD_DEFINE(EmbarqueOperacaoCargaSolta, embarqueTable)

} // namespace dromik::carga_solta
