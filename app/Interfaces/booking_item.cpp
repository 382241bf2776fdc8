/*
 * Reads a booking's container in two passes: the table fills all fields but the photos, then
 * fromMap fetches each photo from its two possible keys. Writing, text form and equality are
 * generated from the same table, photos included, so those rows must stay although the table does
 * not read them.
 */
#include "booking_item.h"

#include "record/record.h"
#include "utils/json_utils.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The photos are read apart (fromMap below), each from two keys.
constexpr auto lidaAParte = record::Read;

// A new photo needs both a row here and a line in fromMap; with the row alone it would be written
// but stay "" after reading. RequiredListOf makes an item without "units" fail, whereas an absent
// retiradavazio gives 0.
constexpr record::Table bookingItemTable{
    "BookingItem",
    std::tuple{
        field<Integer>(&BookingItem::id, "id"),
        field<Text>(&BookingItem::container, "container"),
        field<Text>(&BookingItem::mgw, "mgw"),
        field<Integer>(&BookingItem::vgm, "vgm"),
        field<Integer>(&BookingItem::tara, "tara"),
        field<Text>(&BookingItem::tipo, "tipo"),
        field<Text>(&BookingItem::tamanho, "tamanho"),
        field<Integer>(&BookingItem::qtdvolumeestufado, "qtdvolumeestufado"),
        field<Integer>(&BookingItem::pesoliquidoestufado, "pesoliquidoestufado"),
        field<Text>(&BookingItem::lacreexportacao, "lacreexportacao"),
        field<Text>(&BookingItem::dataretirada, "dataretirada"),
        field<Text>(&BookingItem::dataestufagem, "dataestufagem"),
        field<Text>(&BookingItem::useradd, "useradd"),
        field<Text>(&BookingItem::userupd, "userupd"),
        field<Text>(&BookingItem::userdel, "userdel"),
        field<Text>(&BookingItem::dtadd, "dtadd"),
        field<Text>(&BookingItem::dtupd, "dtupd"),
        field<Text>(&BookingItem::dtdel, "dtdel"),
        field<Text>(&BookingItem::portafechadaB64, "portafechadaB64").without(lidaAParte),
        field<Text>(&BookingItem::containerfechadoB64, "containerfechadoB64").without(lidaAParte),
        field<Text>(&BookingItem::meiacargainicialB64, "meiacargainicialB64").without(lidaAParte),
        field<Text>(&BookingItem::foto4, "foto4").without(lidaAParte),
        field<Text>(&BookingItem::foto5, "foto5").without(lidaAParte),
        field<Text>(&BookingItem::foto6, "foto6").without(lidaAParte),
        field<Integer>(&BookingItem::ativo, "ativo"),
        field<Integer>(&BookingItem::idbooking, "idbooking"),
        field<Integer>(&BookingItem::idcontainer, "idcontainer"),
        field<Integer>(&BookingItem::retiradavazio, "retiradavazio"),
        field<Integer>(&BookingItem::quantidadeunit, "quantidadeunit"),
        field<RequiredListOf<Unit>>(&BookingItem::units, "units"),
    },
};

// Tries chave before outraChave; campo serves only to locate an error. It is separate because the
// preferred key is not always the field's own: a bad photo 4 is looked up as "foto4B64" but
// reported as "foto4".
QString fotoTexto(const Json &map, std::string_view chave, std::string_view outraChave, std::string_view campo)
{
    try {
        return base64Json(map, {chave, outraChave});
    } catch (const std::exception &error) {
        // Wraps the failure so that it carries the record label and field, which the table would
        // otherwise supply.
        throw RecordError::at(record::detail::where(bookingItemTable.label, campo), error);
    }
}

} // namespace

BookingItem BookingItem::fromMap(const Json &map)
{
    // A failure here, such as missing units, ends the reading before any photo is looked up.
    BookingItem item = record::fromMap<BookingItem>(map, bookingItemTable);
    // For the first three photos the preferred key is also the one written, so the key and the
    // field name coincide.
    item.portafechadaB64 = fotoTexto(map, "portafechadaB64", "portafechada", "portafechadaB64");
    item.containerfechadoB64 = fotoTexto(map, "containerfechadoB64", "containerfechado", "containerfechadoB64");
    item.meiacargainicialB64 = fotoTexto(map, "meiacargainicialB64", "meiacargainicial", "meiacargainicialB64");
    // From here the order is reversed: the preferred key carries the suffix, and the second is the
    // one this record writes. An item written with "foto4" thus still reads back through the
    // second key.
    item.foto4 = fotoTexto(map, "foto4B64", "foto4", "foto4");
    item.foto5 = fotoTexto(map, "foto5B64", "foto5", "foto5");
    item.foto6 = fotoTexto(map, "foto6B64", "foto6", "foto6");
    return item;
}

BookingItem BookingItem::fromJson(std::string_view text)
{
    // Passes only the type, so text input gets its photos through the fromMap above.
    return record::fromJsonText<BookingItem>(text);
}

// Reading is left out of this list because it is written by hand; DROMIK_RECORD_DEFINE would cover
// it as well and clash with those definitions.
DROMIK_RECORD_DEFINE_WRITE(BookingItem, bookingItemTable)
DROMIK_RECORD_DEFINE_TEXT(BookingItem, bookingItemTable)
DROMIK_RECORD_DEFINE_EQUALITY(BookingItem, bookingItemTable)

} // namespace dromik
