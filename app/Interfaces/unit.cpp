/*
 * Derives the record operations of two views of a cargo unit, each from its own table. They share
 * fifteen keys but not their types: the links to product, invoice and unloading block are integers
 * in the first and texts in the second.
 */
#include "unit.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The last four rows, idlote to leu, have no counterpart in the invoice view, so a Unit cannot be
// filled completely from a UnitsNF.
constexpr record::Table unitTable{
    "Unit",
    std::tuple{
        field<Integer>(&Unit::id, "id"),
        field<Text>(&Unit::codigobarra, "codigobarra"),
        field<Text>(&Unit::status, "status"),
        field<Integer>(&Unit::idproduto, "idproduto"),
        field<Integer>(&Unit::idnfxml, "idnfxml"),
        field<Integer>(&Unit::idblocodescarga, "idblocodescarga"),
        field<Text>(&Unit::dtdescarga, "dtdescarga"),
        field<Integer>(&Unit::idnfitens, "idnfitens"),
        field<Text>(&Unit::dtadd, "dtadd"),
        field<Text>(&Unit::useradd, "useradd"),
        field<Text>(&Unit::dtupd, "dtupd"),
        field<Text>(&Unit::userupd, "userupd"),
        field<Text>(&Unit::dtdel, "dtdel"),
        field<Text>(&Unit::userdel, "userdel"),
        field<Integer>(&Unit::ativo, "ativo"),
        field<Integer>(&Unit::idlote, "idlote"),
        field<Integer>(&Unit::iditemembarque, "iditemembarque"),
        field<Text>(&Unit::dtembarque, "dtembarque"),
        field<Text>(&Unit::leu, "leu"),
    },
};

// Only id is an integer here. The other ids and ativo are compared as characters, so "07" and "7"
// differ, and they need converting before they are matched with a Unit's numbers.
constexpr record::Table unitsNfTable{
    "UnitsNF",
    std::tuple{
        field<Integer>(&UnitsNF::id, "id"),
        field<Text>(&UnitsNF::codigobarra, "codigobarra"),
        field<Text>(&UnitsNF::status, "status"),
        field<Text>(&UnitsNF::idproduto, "idproduto"),
        field<Text>(&UnitsNF::idnfxml, "idnfxml"),
        field<Text>(&UnitsNF::idblocodescarga, "idblocodescarga"),
        field<Text>(&UnitsNF::dtdescarga, "dtdescarga"),
        field<Text>(&UnitsNF::idnfitens, "idnfitens"),
        field<Text>(&UnitsNF::dtadd, "dtadd"),
        field<Text>(&UnitsNF::useradd, "useradd"),
        field<Text>(&UnitsNF::dtupd, "dtupd"),
        field<Text>(&UnitsNF::userupd, "userupd"),
        field<Text>(&UnitsNF::dtdel, "dtdel"),
        field<Text>(&UnitsNF::userdel, "userdel"),
        field<Text>(&UnitsNF::ativo, "ativo"),
    },
};
} // namespace

// Each type is tied to its own table; a key added to one view does not reach the other.
DROMIK_RECORD_DEFINE(Unit, unitTable)
DROMIK_RECORD_DEFINE(UnitsNF, unitsNfTable)

} // namespace dromik
