/*
 * Builds one consolidated container from the server's JSON. The fields that have a single key go
 * through the table; fromMap then reads by hand the ones with several spellings, the photos and
 * the lenient count. The photos have to be stored before the flags are worked out, because a flag
 * the server leaves out is derived from the photo itself. Nothing is kept between calls.
 */
#include "booking_item_consolidado_model.h"

#include "record/json.h"
#include "record/record.h"
#include "utils/json_utils.h"

#include <cstdint>

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using Model = BookingItemConsolidadoModel;

// The fields read from one key of their own; the others are read below.
constexpr record::Table simplesTable{
    "BookingItemConsolidadoModel",
    std::tuple{
        field<Integer>(&Model::id, "id"),
        field<Text>(&Model::container, "container"),
        field<FractionalNumber>(&Model::tara, "tara"),
        field<Text>(&Model::lacre, "lacre"),
        field<Date>(&Model::dataestufagem, "dataestufagem"),
    },
};

// The server sends counts as numbers or as texts, some with a decimal comma: never fails, 0 when the
// value says no number.
qint64 inteiroTolerante(const Json *value)
{
    // A missing value or a JSON number is left to the integer rule; the other kinds of value go
    // through the text parsing below.
    if (isMissing(value) || value->is_number())
        return IntegerOfAnyValue::read(value);
    const QString text = TextOfAnyValue::read(value).trimmed().replace(u',', u'.');
    bool ok = false;
    // Tried before the real so that long integers keep all their digits: through a double,
    // 9007199254740993 would come back as 9007199254740992.
    const qint64 integer = text.toLongLong(&ok, 10);
    if (ok)
        return integer;
    // A text such as "inf" parses as a double too, so the answer of truncateToInteger is checked
    // as well before its result is used.
    const double real = text.toDouble(&ok);
    qint64 truncated = 0;
    return ok && truncateToInteger(real, truncated) ? truncated : 0;
}

// Base64 text, or a list of byte values (each an integer, its low eight bits taken); anything else, or a
// text that is not base64, is no photo.
std::optional<QByteArray> fotoBytes(const Json &map, std::initializer_list<std::string_view> chaves)
{
    const std::optional<Json> value = valorJson(map, chaves);
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        // By default Qt skips the characters outside the base64 alphabet and decodes the rest, so
        // a damaged text would pass for a photo. Aborting on the first error keeps the two apart.
        const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(value->get<std::string>()),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        // An empty text decodes without error: the photo is then set but holds no bytes, which is
        // why fromMap also tests isEmpty().
        return decoded ? std::optional(decoded.decoded) : std::nullopt;
    }
    if (!value->is_array())
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(value->size()));
    for (const Json &element : *value) {
        // One element that is no integer, such as 1.5, fails the whole read, unlike a text that
        // does not decode.
        if (!element.is_number_integer())
            fail("an array of integers", &element);
        // The library stores signed and unsigned integers apart, so each is read as its own type.
        // Going through the unsigned type makes the mask well defined for negatives: -1 gives 0xFF
        // and 300 gives 44.
        const auto byte
            = element.is_number_unsigned() ? element.get<std::uint64_t>() : std::uint64_t(element.get<std::int64_t>());
        bytes.append(char(byte & 0xFF));
    }
    return bytes;
}

// Runs one hand-written read and returns its result; an exception is rethrown as a RecordError
// that names the record and the field, which the original error may not know.
template<class Read> auto lerCampo(std::string_view campo, Read read)
{
    try {
        return read();
    } catch (const std::exception &error) {
        throw RecordError::at(record::detail::where(simplesTable.label, campo), error);
    }
}

} // namespace

BookingItemConsolidadoModel BookingItemConsolidadoModel::fromMap(const Json &map)
{
    // Comes first because it creates the whole item; the assignments below fill in only fields
    // that are not in the table.
    Model item = record::fromMap<Model>(map, simplesTable);
    item.mgw = lerCampo("mgw", [&] { return FractionalNumber::read(primeiroPresente(map, {"mgw", "MGW", "Mgw"})); });
    // The order of the keys is their priority. The first one with a value decides alone: if it
    // does not decode, the later spellings are not tried.
    item.foto1 = lerCampo("foto1", [&] { return fotoBytes(map, {"foto1", "foto1B64", "portafechadaB64"}); });
    item.foto2 = lerCampo("foto2", [&] { return fotoBytes(map, {"foto2", "foto2B64", "containerfechadoB64"}); });
    item.foto3 = lerCampo("foto3", [&] { return fotoBytes(map, {"foto3", "foto3B64", "meiacargainicialB64"}); });
    item.foto4 = lerCampo("foto4", [&] { return fotoBytes(map, {"foto4", "foto4B64"}); });
    item.foto5 = lerCampo("foto5", [&] { return fotoBytes(map, {"foto5", "foto5B64"}); });
    item.foto6 = lerCampo("foto6", [&] { return fotoBytes(map, {"foto6", "foto6B64"}); });
    item.estufagemAprovada = lerCampo("estufagemAprovada", [&] {
        return Integer::read(primeiroPresente(map, {"estufagemAprovada", "estufagemaprovada"}));
    });

    // A flag the server sends decides; without one, whether the photo came with bytes.
    const std::array<const std::optional<QByteArray> *, 6> fotos{&item.foto1, &item.foto2, &item.foto3,
                                                                 &item.foto4, &item.foto5, &item.foto6};
    for (size_t i = 0; i < fotos.size(); ++i) {
        // Keys count from 1 and the array from 0: "temFoto1" fills temFotos[0].
        const std::string chave = "temFoto" + std::to_string(i + 1);
        const std::optional<Json> flag = valorJson(map, {std::string_view(chave)});
        // A flag that is present wins even over a photo with bytes, and only 1 means taken: 1, "1"
        // and "1,0" give true, 0 and 2 give false.
        item.temFotos[i] = flag ? inteiroTolerante(&*flag) == 1 : (*fotos[i] && !(*fotos[i])->isEmpty());
    }

    // Needs no lerCampo, since an unreadable count becomes 0 instead of an exception.
    item.quantidadeunit = inteiroTolerante(primeiroPresente(map, {"quantidadeunit", "quantidadeUnit"}));
    return item;
}

BookingItemConsolidadoModel BookingItemConsolidadoModel::fromJson(std::string_view text)
{
    return record::fromJsonText<Model>(text);
}

} // namespace dromik
