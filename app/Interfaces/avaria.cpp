/*
 * Holds the tables for the damage catalogues, the break-bulk sub-bay with its nested product, and
 * the two damage reports. Catalogues and sub-bays are read from the server and their ids end up in
 * the reports, which are only written. The rules differ from table to table, so a row copied from
 * one to another can change how absent or null input is treated. The macros at the end decide
 * which functions each type gets, and they have to agree with those in its struct.
 */
#include "avaria.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The first argument is a label, not the C++ type name: here it is "Tipoavaria" for TipoAvaria. It
// shows in the text form and in error locations, so changing it changes both.
constexpr record::Table tipoAvariaTable{
    "Tipoavaria",
    std::tuple{
        field<RequiredInteger>(&TipoAvaria::id, "id"),
        field<StrictText>(&TipoAvaria::descricao, "descricao"),
    },
};

// Uses the plain Integer rule for the id, unlike the damage type above: an entry sent without an
// id reads as 0, the value that stands for no choice.
constexpr record::Table tipoNaoConformidadeTable{
    "TipoNaoConformidade",
    std::tuple{
        field<Integer>(&TipoNaoConformidade::id, "id"),
        field<Text>(&TipoNaoConformidade::descricao, "descricao"),
        field<Text>(&TipoNaoConformidade::codigonc, "codigonc"),
    },
};

// With optional members, a level whose id was not given stays distinct from one with id 0.
constexpr record::Table tipoNivelAvariaTable{
    "TipoNivelAvaria",
    std::tuple{
        field<NullableStrictInteger>(&TipoNivelAvaria::id, "id"),
        field<NullableText>(&TipoNivelAvaria::descricao, "descricao"),
        field<NullableText>(&TipoNivelAvaria::useradd, "useradd"),
        field<NullableText>(&TipoNivelAvaria::dtadd, "dtadd"),
    },
};

// Four rows use the required or strict rules, while modalidade uses plain Text, so the rows are
// not interchangeable even though four of the members are QString.
constexpr record::Table responsavelAvariaTable{
    "Responsavelavaria",
    std::tuple{
        field<RequiredInteger>(&ResponsavelAvaria::id, "id"),
        field<StrictText>(&ResponsavelAvaria::responsavel, "responsavel"),
        field<StrictText>(&ResponsavelAvaria::descricao, "descricao"),
        field<StrictText>(&ResponsavelAvaria::sigla, "sigla"),
        field<Text>(&ResponsavelAvaria::modalidade, "modalidade"),
    },
};

// The label "Produto" is shorter than the type name. This record is also read as a part of the
// sub-bay below.
constexpr record::Table produtoCargaSoltaTable{
    "Produto",
    std::tuple{
        field<RequiredInteger>(&ProdutoCargaSolta::id, "id"),
        field<Text>(&ProdutoCargaSolta::descricao, "descricao"),
        field<Text>(&ProdutoCargaSolta::sigla, "sigla"),
        field<Text>(&ProdutoCargaSolta::codigo, "codigo"),
    },
};

// The product is a nested record, and Missing::Fails makes it mandatory: a sub-bay with id 3 but
// no "produto" is rejected rather than given a product with id 0. The outer and inner "descricao"
// lie at different levels and do not clash.
constexpr record::Table avariaCargaSoltasTable{
    "AvariaCargaSolta",
    std::tuple{
        field<RequiredInteger>(&AvariaCargaSoltas::id, "id"),
        field<Text>(&AvariaCargaSoltas::descricao, "descricao"),
        field<Text>(&AvariaCargaSoltas::nome, "nome"),
        field<RequiredInteger>(&AvariaCargaSoltas::idbloco, "idbloco"),
        field<RequiredInteger>(&AvariaCargaSoltas::qtdcarga, "qtdcarga"),
        field<RecordOf<ProdutoCargaSolta, Missing::Fails>>(&AvariaCargaSoltas::produto, "produto"),
    },
};

// The requests are never read: their rules only name the stored types.
constexpr record::Table avariaUnitTable{
    "AvariaUnit",
    std::tuple{
        field<NullableInteger>(&AvariaUnit::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&AvariaUnit::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Text>(&AvariaUnit::codigobarraunit, "codigobarraunit"),
        field<Integer>(&AvariaUnit::idtipomotivoavaria, "idtipomotivoavaria"),
        field<Integer>(&AvariaUnit::idresponsavelavaria, "idresponsavelavaria"),
        field<Integer>(&AvariaUnit::idnaoconformidadeunit, "idnaoconformidadeunit"),
        field<Flag>(&AvariaUnit::mudarPosicao, "mudarPosicao"),
        field<Text>(&AvariaUnit::usuario, "usuario"),
        field<Text>(&AvariaUnit::dtavaria, "dtavaria"),
        field<NullableInteger>(&AvariaUnit::idtipooperacao, "idtipooperacao"),
        field<NullableInteger>(&AvariaUnit::idviagem, "idviagem"),
        field<NullableInteger>(&AvariaUnit::idembarque, "idembarque"),
        field<NullableInteger>(&AvariaUnit::idtiponivelavaria, "idtiponivelavaria"),
        field<NullableText>(&AvariaUnit::observacao, "observacao"),
    },
};

// The keys mix their capitals: "idvaoOrigem" has a capital O, while "idsubvaoorigem" and
// "idvaodestino" have none. Keep them as they are when adding rows. Unlike in AvariaUnit,
// idtiponivelavaria is a plain integer, so a level that was not set goes out as 0 and not as null.
constexpr record::Table dromikAvariaUnitCargaSoltaTable{
    "DromikAvariaUnitCargaSolta",
    std::tuple{
        field<Integer>(&DromikAvariaUnitCargaSolta::idvaoOrigem, "idvaoOrigem"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idnaoconformidade, "idnaoconformidade"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idresponsavelavaria, "idresponsavelavaria"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idsubvaoorigem, "idsubvaoorigem"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idvaodestino, "idvaodestino"),
        field<Text>(&DromikAvariaUnitCargaSolta::usuario, "usuario"),
        field<Text>(&DromikAvariaUnitCargaSolta::dtavaria, "dtavaria"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idsubvaodestino, "idsubvaodestino"),
        field<Integer>(&DromikAvariaUnitCargaSolta::quantidadeavariada, "quantidadeavariada"),
        field<Integer>(&DromikAvariaUnitCargaSolta::idtiponivelavaria, "idtiponivelavaria"),
    },
};
} // namespace

// The sets of functions differ: TipoNivelAvaria gets reading, writing and equality but no text
// form, and the two reports get no reading.
DROMIK_RECORD_DEFINE(TipoAvaria, tipoAvariaTable)
DROMIK_RECORD_DEFINE(TipoNaoConformidade, tipoNaoConformidadeTable)
DROMIK_RECORD_DEFINE_IO(TipoNivelAvaria, tipoNivelAvariaTable)
DROMIK_RECORD_DEFINE_EQUALITY(TipoNivelAvaria, tipoNivelAvariaTable)
DROMIK_RECORD_DEFINE(ResponsavelAvaria, responsavelAvariaTable)
DROMIK_RECORD_DEFINE(ProdutoCargaSolta, produtoCargaSoltaTable)
DROMIK_RECORD_DEFINE(AvariaCargaSoltas, avariaCargaSoltasTable)
DROMIK_RECORD_DEFINE_WRITE(AvariaUnit, avariaUnitTable)
DROMIK_RECORD_DEFINE_TEXT(AvariaUnit, avariaUnitTable)
DROMIK_RECORD_DEFINE_EQUALITY(AvariaUnit, avariaUnitTable)
DROMIK_RECORD_DEFINE_WRITE(DromikAvariaUnitCargaSolta, dromikAvariaUnitCargaSoltaTable)
DROMIK_RECORD_DEFINE_TEXT(DromikAvariaUnitCargaSolta, dromikAvariaUnitCargaSoltaTable)
DROMIK_RECORD_DEFINE_EQUALITY(DromikAvariaUnitCargaSolta, dromikAvariaUnitCargaSoltaTable)

} // namespace dromik
