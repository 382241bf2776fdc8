/*
 * Reads and writes one line of the consolidation plan, where the incoming and outgoing keys partly
 * differ. The table handles most fields; fromMap then fills the two that may arrive under either
 * of two keys, and fromJson relies on the same path. Two local rules turn the pending change into
 * optional values without failing the whole line.
 */
#include "booking_consolidado.h"

#include "record/record.h"
#include "utils/json_utils.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Any value by its text form, trimmed; none when that is empty. Never fails.
struct TextoPendente {
    using Value = std::optional<QString>;
    static Value read(const Json *value)
    {
        // Trimming comes before the test, so "  x " gives "x" and a text of blanks gives no value.
        const QString text = TextOfAnyValue::read(value).trimmed();
        return text.isEmpty() ? std::nullopt : Value(text);
    }
};

// Any value by its text form, as an ISO-8601 date and time; none when it does not parse. Never fails.
struct DataDeQualquerValor {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value)
    {
        // Tested first, so that a missing value is never turned into text and handed to the date
        // parser.
        if (isMissing(value))
            return std::nullopt;
        return IsoDateTime::parse(TextOfAnyValue::read(value));
    }
};

// Read apart (fromMap below), from the first of two keys.
constexpr auto lidaAParte = record::Read;
// The flag names what is taken away: without Written, a row is read but not sent.
constexpr auto soLida = record::Written;

// The key in field is the one read, and writtenAs gives the one sent. The output therefore does
// not read back in full: a qtContainer of 12 leaves as "qtContainer", while reading looks for
// "qtcontainer" and would give 0.
constexpr record::Table bookingConsolidadoTable{
    "BookingConsolidado",
    std::tuple{
        field<Integer>(&BookingConsolidado::id, "id"),
        field<Text>(&BookingConsolidado::vao, "vao"),
        field<Integer>(&BookingConsolidado::idSubVao, "idSubVao").without(lidaAParte),
        field<Text>(&BookingConsolidado::subvao, "subvao"),
        field<Integer>(&BookingConsolidado::qtContainer, "qtcontainer").writtenAs("qtContainer"),
        field<Integer>(&BookingConsolidado::qtUnitPorContainer, "qtunitporcontainer").writtenAs("qtUnitPorContainer"),
        field<Text>(&BookingConsolidado::lote, "lote"),
        field<Text>(&BookingConsolidado::entrega, "entrega"),
        field<Integer>(&BookingConsolidado::saldo, "saldo"),
        field<Text>(&BookingConsolidado::cliente, "cliente"),
        field<Text>(&BookingConsolidado::produto, "produto"),
        field<Text>(&BookingConsolidado::siglaproduto, "siglaproduto"),
        field<Text>(&BookingConsolidado::nomenavio, "nomenavio"),
        field<Text>(&BookingConsolidado::portodestino, "portodestino"),
        field<OptionalInteger>(&BookingConsolidado::prioridade, "prioridade"),
        field<Integer>(&BookingConsolidado::qtdUnit, "qtdUnit").without(lidaAParte),
        field<Text>(&BookingConsolidado::booking, "booking"),
        field<Text>(&BookingConsolidado::tamanhoCntr, "tamanhO_CNTR").writtenAs("tamanhoCntr"),
        field<Text>(&BookingConsolidado::tipoCntr, "tipO_CNTR").writtenAs("tipoCntr"),
        field<Integer>(&BookingConsolidado::qtdcontainerlido, "qtdcontainerlido"),
        field<Text>(&BookingConsolidado::pesoTotalTon, "pesototalton").writtenAs("pesoTotalTon"),
        field<TextoPendente>(&BookingConsolidado::tipopendencia, "tipopendencia").without(soLida),
        field<DataDeQualquerValor>(&BookingConsolidado::dtpendencia, "dtpendencia").without(soLida),
    },
};

// Takes the value from the first of the two keys that is present and converts it by the table's
// Integer rule.
qint64 inteiroDeUmaDasChaves(const Json &map, std::string_view chave, std::string_view outraChave)
{
    try {
        return Integer::read(primeiroPresente(map, {chave, outraChave}));
    } catch (const std::exception &error) {
        // Reading outside the table has to add the error location itself. It names the first key,
        // even when the bad value came from the second.
        throw RecordError::at(record::detail::where(bookingConsolidadoTable.label, chave), error);
    }
}

} // namespace

bool BookingConsolidado::temPendencia() const
{
    // The member is public and may be set without the reading rule, so blanks are trimmed again
    // here. A dtpendencia alone does not count as a pending change.
    return tipopendencia && !tipopendencia->trimmed().isEmpty();
}

BookingConsolidado BookingConsolidado::fromMap(const Json &map)
{
    // Comes first because it creates the whole line; the two fields excluded from reading are
    // still 0 until the next statements.
    BookingConsolidado linha = record::fromMap<BookingConsolidado>(map, bookingConsolidadoTable);
    // With only "idsubvao": 7 in the map, the result is 7.
    linha.idSubVao = inteiroDeUmaDasChaves(map, "idSubVao", "idsubvao");
    linha.qtdUnit = inteiroDeUmaDasChaves(map, "qtdUnit", "qtdunit");
    return linha;
}

BookingConsolidado BookingConsolidado::fromJson(std::string_view text)
{
    // No table is passed, so the two-key handling has its single place in fromMap.
    return record::fromJsonText<BookingConsolidado>(text);
}

// Only writing is generated, since fromMap and fromJson are defined by hand above.
DROMIK_RECORD_DEFINE_WRITE(BookingConsolidado, bookingConsolidadoTable)

} // namespace dromik
