/*
 * Reads, writes, prints and compares a vessel loading operation and its cargo lines, driven by one
 * table per record. The operation's table names Carga in its list rule, so the lines are read as
 * records of their own inside the operation. Carga's text form alone needs a manual touch after
 * the table has produced it.
 */
#include "embarque_operacao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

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
        field<Text>(&Carga::descricao, "descricao"),
        field<Integer>(&Carga::saldo, "saldo"),
    },
};

// An empty cargas array is a valid operation without cargo lines; a body that lacks the list is
// not taken for one.
constexpr record::Table embarqueOperacaoTable{
    "EmbarqueOperacao",
    std::tuple{
        field<Integer>(&EmbarqueOperacao::id, "id"),
        field<Integer>(&EmbarqueOperacao::imonavio, "imonavio"),
        field<Text>(&EmbarqueOperacao::documento, "documento"),
        field<Text>(&EmbarqueOperacao::terminal, "terminal"),
        field<Text>(&EmbarqueOperacao::cnpj, "cnpj"),
        field<Text>(&EmbarqueOperacao::numeroviagem, "numeroviagem"),
        field<Text>(&EmbarqueOperacao::berco, "berco"),
        field<Text>(&EmbarqueOperacao::dtiniciooperacao, "dtiniciooperacao"),
        field<Text>(&EmbarqueOperacao::dtfinaloperacao, "dtfinaloperacao"),
        field<Integer>(&EmbarqueOperacao::idplanoembarque, "idplanoembarque"),
        field<Text>(&EmbarqueOperacao::datahorarecebeembarque, "datahorarecebeembarque"),
        field<Text>(&EmbarqueOperacao::mark, "mark"),
        field<Text>(&EmbarqueOperacao::nomenavio, "nomenavio"),
        field<Integer>(&EmbarqueOperacao::quantidade, "quantidade"),
        field<RequiredListOf<Carga>>(&EmbarqueOperacao::cargas, "cargas"),
    },
};
} // namespace

// The text form is not generated here because Carga::toString() below adjusts it.
DROMIK_RECORD_DEFINE_IO(Carga, cargaTable)
DROMIK_RECORD_DEFINE_EQUALITY(Carga, cargaTable)

QString Carga::toString() const
{
    // The usual form but for the separator ahead of saldo, which is " , ". Saldo is printed last and is a
    // number, so the last ", saldo: " is that separator whatever the texts before it hold.
    QString text = record::toText(*this, cargaTable);
    // The position found is that of the comma, so the blank lands ahead of it: "descricao: X,
    // saldo: 5" becomes "descricao: X , saldo: 5". This relies on saldo staying the last field of
    // cargaTable.
    text.insert(text.lastIndexOf(QLatin1StringView(", saldo: ")), QLatin1Char(' '));
    return text;
}

DROMIK_RECORD_DEFINE_IO(EmbarqueOperacao, embarqueOperacaoTable)
DROMIK_RECORD_DEFINE_TEXT(EmbarqueOperacao, embarqueOperacaoTable)

bool operator==(const EmbarqueOperacao &a, const EmbarqueOperacao &b)
{
    // No field of the table is excluded from the comparison, so two operations with the same id
    // but another quantidade are different. A picker looking up its choice after a reload finds it
    // only if nothing in the table has changed.
    return record::equal(a, b, embarqueOperacaoTable);
}

} // namespace dromik
