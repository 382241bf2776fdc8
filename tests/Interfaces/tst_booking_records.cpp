// The records of bookings, consolidation and stuffing: each field by its rule, the photos read from one key
// or another and as text or bytes, the lenient counts, the keys read under one spelling and written under
// another, the request bodies byte for byte (optional keys left out), text forms and equality.
#include "Interfaces/aprovar_estufagem_request.h"
#include "Interfaces/booking_agrupado.h"
#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "Interfaces/confirmar_estufagem_request.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/efetuar_estufagem.h"
#include "Interfaces/liberar_estufagem.h"
#include "Interfaces/retirada_vazio.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

#include <initializer_list>
#include <utility>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Wraps the wire parser so that the sample records below can be namespace constants. They are
// initialised in the order they are written, so this function must not depend on a constant
// defined further down.
Json objeto(std::string_view text)
{
    return wire::parse(text);
}

// The smallest sample. The equality rows further down change one of its keys at a time, so values
// such as BK-2024-001 must stay different from the ones those rows put in.
const Json bookingAgrupado
    = objeto(R"({"booking":"BK-2024-001","navio":"Navio Sul","armador":"Linha Azul","transportadora":"TransLog",)"
             R"("productdescription":"Celulose","productweight":250})");

// qntdporcntr is sent as the text "25" although it holds a number. The registry declares it as
// text of any value, and a later row sends 2.5 as a number and expects "2.5" back.
const Json containerPorNomeBooking
    = objeto(R"({"id":901,"idbooking":77,"idcontainer":3301,"remessa":"R-0007","container":"MSKU1234565","tara":2200,)"
             R"("tipo":"DRY","tamanho":"40","lacreexportacao":"SL-778812","retiradavazio":1,"qntdporcntr":"25",)"
             R"("productweight":250,"quantidadeunit":12})");

// As the server spells it; written back under the other spellings, without the pending change.
const Json bookingConsolidado
    = objeto(R"({"id":77,"vao":"V1","idSubVao":61,"subvao":"S2","qtcontainer":4,"qtunitporcontainer":24,"lote":"L-01",)"
             R"("entrega":"E-3","saldo":2,"cliente":"Celulose Sul","produto":"Celulose","siglaproduto":"CEL",)"
             R"("nomenavio":"Navio Sul","portodestino":"Roterdã","prioridade":1,"qtdUnit":96,"booking":"BK-2024-001",)"
             R"("tamanhO_CNTR":"40","tipO_CNTR":"DRY","qtdcontainerlido":2,"pesototalton":"105,6",)"
             R"("tipopendencia":"QUANTIDADE","dtpendencia":"2024-03-05T10:00:00"})");

// The values and key order are those of bookingConsolidado. What changes is the spelling of five
// keys, for example qtcontainer to qtContainer and tamanhO_CNTR to tamanhoCntr, and the loss of
// tipopendencia and dtpendencia at the end.
const QByteArray bookingConsolidadoEscrito
    = R"({"id":77,"vao":"V1","idSubVao":61,"subvao":"S2","qtContainer":4,"qtUnitPorContainer":24,"lote":"L-01",)"
      R"("entrega":"E-3","saldo":2,"cliente":"Celulose Sul","produto":"Celulose","siglaproduto":"CEL",)"
      R"("nomenavio":"Navio Sul","portodestino":"Roterdã","prioridade":1,"qtdUnit":96,"booking":"BK-2024-001",)"
      R"("tamanhoCntr":"40","tipoCntr":"DRY","qtdcontainerlido":2,"pesoTotalTon":"105,6"})";

// Photos 1 to 3 under each of their spellings; photos 4 to 6 not sent.
const Json itemConsolidado
    = objeto(R"({"id":901,"container":"MSKU1234565","tara":2200.5,"mgw":30480,"lacre":"SL-778812","foto1":"QUJD",)"
             R"("foto2B64":[1,2],"portafechadaB64":"eA==","meiacargainicialB64":"eHk=","estufagemAprovada":1,)"
             R"("dataestufagem":"2024-03-05T14:30:00","quantidadeunit":24})");

// What the read-only model kept, under the keys it came from: photos as base64, the flags as one list.
Json kept(const BookingItemConsolidadoModel &item)
{
    // Started as an explicit array so that an empty flag list would still be dumped as a list and
    // not as null.
    Json temFotos = Json::array();
    for (const bool tem : item.temFotos)
        temFotos.push_back(tem);
    // The keys are added in the same order as in itemConsolidadoLido, the text this object is
    // expected to match. A field added here needs its place in that text too.
    Json map = Json::object();
    map["id"] = item.id;
    map["container"] = wire::toUtf8(item.container);
    map["tara"] = item.tara;
    map["mgw"] = item.mgw;
    map["lacre"] = wire::toUtf8(item.lacre);
    // Pointers to the members of `item`, so no photo is copied. They stay valid because the
    // caller's object outlives this function. Position i in the array stands for the key foto(i +
    // 1), so the order matters.
    const std::optional<QByteArray> *fotos[]
        = {&item.foto1, &item.foto2, &item.foto3, &item.foto4, &item.foto5, &item.foto6};
    for (int i = 0; i < 6; ++i) {
        const std::optional<QByteArray> &foto = *fotos[i];
        // A photo that is not there becomes null, while one that is there but has no bytes would
        // become "". The rows that expect null rely on this difference.
        map["foto" + std::to_string(i + 1)] = foto ? Json(foto->toBase64().toStdString()) : Json(nullptr);
    }
    map["estufagemAprovada"] = item.estufagemAprovada;
    map["temFotos"] = temFotos;
    // The date comes back in the record's own output form: 2024-03-05T14:30:00 goes in and
    // 2024-03-05T14:30:00.000 is expected.
    map["dataestufagem"] = record::toJsonValue(item.dataestufagem);
    map["quantidadeunit"] = item.quantidadeunit;
    return map;
}

// Follows from itemConsolidado. The list [1,2] under foto2B64 becomes the bytes 01 02, which are
// AQI= in base64. Photo 3 comes from meiacargainicialB64. The value eA== of portafechadaB64 does
// not show, because foto1 already holds QUJD. The whole number 30480 is kept as a real and so
// dumps as 30480.0.
const QByteArray itemConsolidadoLido
    = R"({"id":901,"container":"MSKU1234565","tara":2200.5,"mgw":30480.0,"lacre":"SL-778812","foto1":"QUJD",)"
      R"("foto2":"AQI=","foto3":"eHk=","foto4":null,"foto5":null,"foto6":null,"estufagemAprovada":1,)"
      R"("temFotos":[true,true,true,false,false,false],"dataestufagem":"2024-03-05T14:30:00.000",)"
      R"("quantidadeunit":24})";

// Ties each record name to its sample and its field rules. The rows further down pick a record by
// these names through valid() or a row helper, so renaming an entry here means renaming it there.
Registry registry()
{
    // A third argument to reads() is the key the field is written under when it differs from the
    // one read. Fields marked ownRule have their behaviour pinned by rows in this class: the
    // photos in readsKeysAsSent, quantidadeunit in readsTheLenientCount, temFotos in
    // tellsWhichPhotosWereTaken. BookingItemConsolidadoModel has its operations built from a
    // lambda, so what counts as its output is the object made by kept().
    return {
        {u"BookingAgrupado"_s,
         caseOf<BookingAgrupado>(bookingAgrupado, lenient)
             .reads("productdescription", u"nullable text"_s)
             .reads("productweight", u"nullable integer"_s)},
        {u"ContainerPorNomeBooking"_s,
         caseOf<ContainerPorNomeBooking>(containerPorNomeBooking, lenient)
             .reads("lacreexportacao", u"nullable text"_s)
             .reads("retiradavazio", u"nullable integer"_s)
             .reads("qntdporcntr", u"text of any value"_s)
             .reads("productweight", u"nullable integer"_s)},
        {u"BookingItem"_s,
         caseOf<BookingItem>(fixtureJson(u"records/booking_item.json"_s), lenient)
             .reads("portafechadaB64", ownRule)
             .reads("containerfechadoB64", ownRule)
             .reads("meiacargainicialB64", ownRule)
             .reads("foto4", ownRule)
             .reads("foto5", ownRule)
             .reads("foto6", ownRule)
             .reads("units", u"required list of records"_s)},
        {u"BookingConsolidado"_s,
         caseOf<BookingConsolidado>(bookingConsolidado, lenient)
             .reads("qtcontainer", u"integer"_s, "qtContainer")
             .reads("qtunitporcontainer", u"integer"_s, "qtUnitPorContainer")
             .reads("prioridade", u"nullable integer"_s)
             .reads("tamanhO_CNTR", u"text"_s, "tamanhoCntr")
             .reads("tipO_CNTR", u"text"_s, "tipoCntr")
             .reads("pesototalton", u"text"_s, "pesoTotalTon")
             .writes(bookingConsolidadoEscrito)},
        {u"BookingItemConsolidadoModel"_s,
         RecordCase(opsFrom([](const Json &json) { return kept(BookingItemConsolidadoModel::fromMap(json)); }),
                    itemConsolidado, lenient)
             .reads("tara", u"real"_s)
             .reads("mgw", u"real"_s)
             .reads("foto1", ownRule)
             .reads("foto2", ownRule)
             .reads("foto3", ownRule)
             .reads("foto4", ownRule)
             .reads("foto5", ownRule)
             .reads("foto6", ownRule)
             .reads("temFotos", ownRule)
             .reads("dataestufagem", u"date"_s)
             .reads("quantidadeunit", ownRule)
             .writes(itemConsolidadoLido)},
    };
}

// `base` with each key set to the JSON text given, or removed for `absent`.
QByteArray com(const Json &base, std::initializer_list<std::pair<const char *, QString>> keys)
{
    // Works on a copy, so the shared samples are never changed and the rows stay independent of
    // each other.
    Json json = base;
    // Pairs are applied in the order given, each on the result of the one before. The value is
    // JSON text, not a plain string: "12" sets a number, while a text needs its own quotes inside
    // the literal.
    for (const auto &[key, sent] : keys)
        json = withKey(json, QString::fromLatin1(key), sent);
    return dumped(json);
}

// Photos 2, 4, 5 and 6 are left unset on purpose of the expected body: there they appear as "" and
// are not dropped.
const FotosConfirmacaoEstufagem fotosConfirmacao{.foto1 = u"QUJD"_s, .foto3 = u"eHk="_s};

} // namespace

// Qt Test runs each slot once for every row that the function of the same name ending in _data has
// added. The rows therefore hold the cases, and the slot body holds the single check applied to
// them. The input, body, text and comparison checks come from RecordCases.
class TestBookingRecords : public RecordCases
{
    Q_OBJECT

public:
    // The base class receives the complete registry here, before any row function asks it for a
    // sample with valid().
    TestBookingRecords()
        : RecordCases(registry())
    { }

protected:
    // Adds whole-record cases: the name, the record, the JSON sent and the exact text expected
    // back.
    void addWriteBackRows() override
    {
        // Every key missing from the input is written with a default: "" for texts and photos, 0
        // for numbers. The list of units is sent even though it is empty, because the registry
        // declares it as required.
        writeBackRow("BookingItem with units [] and no photo keys", u"BookingItem"_s, R"({"id":5,"units":[]})",
                     R"({"id":5,"container":"","mgw":"","vgm":0,"tara":0,"tipo":"","tamanho":"",)"
                     R"("qtdvolumeestufado":0,"pesoliquidoestufado":0,"lacreexportacao":"","dataretirada":"",)"
                     R"("dataestufagem":"","useradd":"","userupd":"","userdel":"","dtadd":"","dtupd":"","dtdel":"",)"
                     R"("portafechadaB64":"","containerfechadoB64":"","meiacargainicialB64":"","foto4":"","foto5":"",)"
                     R"("foto6":"","ativo":0,"idbooking":0,"idcontainer":0,"retiradavazio":0,"quantidadeunit":0,)"
                     R"("units":[]})");
        // Here a missing key has two outcomes. The nullable fields lacreexportacao, retiradavazio
        // and productweight come back as null, the others as "" or 0. The number 2.5 comes back as
        // the text "2.5".
        writeBackRow("ContainerPorNomeBooking without the optional keys", u"ContainerPorNomeBooking"_s,
                     R"({"id":901,"qntdporcntr":2.5})",
                     R"({"id":901,"idbooking":0,"idcontainer":0,"remessa":"","container":"","tara":0,"tipo":"",)"
                     R"("tamanho":"","lacreexportacao":null,"retiradavazio":null,"qntdporcntr":"2.5",)"
                     R"("productweight":null,"quantidadeunit":0})");
    }

private Q_SLOTS:
    // Each row gives the JSON sent, the key to look up in what the record writes, and the JSON
    // text expected there. `absent` means that the key must not be written, `fails` that the read
    // itself must fail.
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString item = u"BookingItem"_s;
        // The sample comes from a fixture file, and some rows below depend on its content: where
        // foto4B64 is empty, the expected "QUJD" is the fixture's own foto4.
        const Json itemJson = valid(item);
        // Photos of the booking item: the first key that holds something, then any spelling of the keys.
        inputRow("portafechadaB64 blank, the other spelling holds the photo", item,
                 com(itemJson, {{"portafechadaB64", u"\"  \""_s}, {"portafechada", u"\"QUJD\""_s}}),
                 u"portafechadaB64"_s, u"\"QUJD\""_s);
        // The usual key has to be removed first, so that the value can come from nowhere but the
        // spelling in capitals.
        inputRow("PORTAFECHADAB64 in capitals only", item,
                 com(itemJson, {{"portafechadaB64", absent}, {"PORTAFECHADAB64", u"\"QUJD\""_s}}), u"portafechadaB64"_s,
                 u"\"QUJD\""_s);
        // The bytes 65, 66, 67 are the letters ABC, which are QUJD in base64. This record keeps a
        // photo as base64 text, so a list of bytes is encoded while reading.
        inputRow("foto4 as bytes", item, com(itemJson, {{"foto4", u"[65,66,67]"_s}}), u"foto4"_s, u"\"QUJD\""_s);
        // In this record the B64 spelling wins over the plain one. The consolidated model does the
        // opposite and looks at foto1 before foto1B64.
        inputRow("foto4B64 before foto4", item, com(itemJson, {{"foto4B64", u"\"eHk=\""_s}}), u"foto4"_s,
                 u"\"eHk=\""_s);
        // An empty list counts as holding nothing, just like a blank text, so the search goes on
        // to the next key.
        inputRow("foto4B64 empty list, foto4 taken", item, com(itemJson, {{"foto4B64", u"[]"_s}}), u"foto4"_s,
                 u"\"QUJD\""_s);
        inputRow("foto4B64 not written", item, com(itemJson, {{"foto4B64", u"\"eHk=\""_s}}), u"foto4B64"_s, absent);
        inputRow("foto5 a number, by its text form", item, com(itemJson, {{"foto5", u"12"_s}}), u"foto5"_s,
                 u"\"12\""_s);
        // The text is not decoded here, so invalid base64 passes through unchanged. The same text
        // gives no photo at all in the consolidated model.
        inputRow("foto6 not base64, held as sent", item, com(itemJson, {{"foto6", u"\"não é foto\""_s}}), u"foto6"_s,
                 u"\"não é foto\""_s);
        // A list is taken as bytes or not at all: one element of another kind makes the whole read
        // fail instead of being skipped.
        inputRow("foto6 bytes that are not all integers", item, com(itemJson, {{"foto6", uR"([65,"B"])"_s}}),
                 u"foto6"_s, fails);
        // A missing photo is written as "", not as null and not left out.
        inputRow("containerfechadoB64 missing", item, com(itemJson, {{"containerfechadoB64", absent}}),
                 u"containerfechadoB64"_s, u"\"\""_s);

        // The plan line: two spellings of two keys, and keys written under other names.
        const QString linha = u"BookingConsolidado"_s;
        const Json linhaJson = valid(linha);
        // A null counts as not sent, so the second spelling is tried.
        inputRow("idSubVao null, idsubvao taken", linha,
                 com(linhaJson, {{"idSubVao", u"null"_s}, {"idsubvao", u"7"_s}}), u"idSubVao"_s, u"7"_s);
        inputRow("idSubVao before idsubvao", linha, com(linhaJson, {{"idsubvao", u"7"_s}}), u"idSubVao"_s, u"61"_s);
        // Falling back is for null or missing keys, not for wrong types. The text "61" is found
        // first and makes the read fail, although idsubvao holds a usable 7.
        inputRow("idSubVao a text", linha, com(linhaJson, {{"idSubVao", u"\"61\""_s}, {"idsubvao", u"7"_s}}),
                 u"idSubVao"_s, fails);
        // The fraction is cut off, not rounded: 95.9 gives 95.
        inputRow("qtdUnit missing, qtdunit a real", linha,
                 com(linhaJson, {{"qtdUnit", absent}, {"qtdunit", u"95.9"_s}}), u"qtdUnit"_s, u"95"_s);
        inputRow("tamanhO_CNTR not written under its own spelling", linha, dumped(linhaJson), u"tamanhO_CNTR"_s,
                 absent);
        // The record does not read back its own output for this field. The 9 under qtContainer is
        // ignored, and the count falls to 0 because qtcontainer is missing.
        inputRow("qtContainer not read under the written spelling", linha,
                 com(linhaJson, {{"qtcontainer", absent}, {"qtContainer", u"9"_s}}), u"qtContainer"_s, u"0"_s);
        inputRow("tipopendencia not written", linha, dumped(linhaJson), u"tipopendencia"_s, absent);

        // The consolidated container's photos: bytes, or nothing when they do not decode.
        const QString model = u"BookingItemConsolidadoModel"_s;
        // This sample already holds foto1, foto2B64, portafechadaB64 and meiacargainicialB64. A
        // row about photo 1 therefore has to remove or override the keys that could supply it.
        const Json modelJson = valid(model);
        inputRow("foto1 not base64: no photo, the read goes on", model,
                 com(modelJson, {{"foto1", u"\"não é foto\""_s}}), u"foto1"_s, u"null"_s);
        // The first key that holds something decides, even if its text cannot be decoded. The good
        // photo under foto1B64 is not looked at.
        inputRow("foto1 not base64 does not fall back", model,
                 com(modelJson, {{"foto1", u"\"@@\""_s}, {"foto1B64", u"\"QUJD\""_s}}), u"foto1"_s, u"null"_s);
        inputRow("foto1 blank, foto1B64 taken", model,
                 com(modelJson, {{"foto1", u"\" \""_s}, {"foto1B64", u"\"eHk=\""_s}}), u"foto1"_s, u"\"eHk=\""_s);
        // With foto1 removed, the value eA== that the sample carries under portafechadaB64 comes
        // through.
        inputRow("foto1 only under portafechadaB64", model, com(modelJson, {{"foto1", absent}}), u"foto1"_s,
                 u"\"eA==\""_s);
        // portafechadaB64 is removed as well, since the sample's value there could otherwise
        // supply photo 1, as in the row above.
        inputRow("FOTO1 in capitals, no exact key", model,
                 com(modelJson, {{"foto1", absent}, {"portafechadaB64", absent}, {"FOTO1", u"\"eHk=\""_s}}), u"foto1"_s,
                 u"\"eHk=\""_s);
        inputRow("foto1 bytes [65, 66, 67]", model, com(modelJson, {{"foto1", u"[65,66,67]"_s}}), u"foto1"_s,
                 u"\"QUJD\""_s);
        // 321 is 256 + 65, so its low eight bits are 65 (hex 41), and -1 becomes hex FF. The two
        // bytes 41 FF are Qf8= in base64.
        inputRow("foto1 bytes beyond eight bits keep their low eight", model,
                 com(modelJson, {{"foto1", u"[321,-1]"_s}}), u"foto1"_s, u"\"Qf8=\""_s);
        // A list holding something other than integers fails the read, whereas the number and the
        // object in the next two rows just give no photo. BookingItem differs again: it keeps a
        // number by its text form.
        inputRow("foto1 bytes holding a real", model, com(modelJson, {{"foto1", u"[65,1.5]"_s}}), u"foto1"_s, fails);
        inputRow("foto1 a number", model, com(modelJson, {{"foto1", u"5"_s}}), u"foto1"_s, u"null"_s);
        inputRow("foto1 an object", model, com(modelJson, {{"foto1", u"{}"_s}}), u"foto1"_s, u"null"_s);
        inputRow("foto6 missing", model, dumped(modelJson), u"foto6"_s, u"null"_s);
        inputRow("foto6 under foto6B64", model, com(modelJson, {{"foto6B64", u"\"QUJD\""_s}}), u"foto6"_s,
                 u"\"QUJD\""_s);
        // Three spellings are tried for this weight. This row and the next show that a missing or
        // null key passes the search on, through mgw and MGW to Mgw.
        inputRow("mgw missing, MGW taken", model, com(modelJson, {{"mgw", absent}, {"MGW", u"21500.5"_s}}), u"mgw"_s,
                 u"21500.5"_s);
        // The integer 3 is expected as 3.0 because the field is a real.
        inputRow("mgw and MGW null, Mgw taken", model,
                 com(modelJson, {{"mgw", u"null"_s}, {"MGW", u"null"_s}, {"Mgw", u"3"_s}}), u"mgw"_s, u"3.0"_s);
        // As with idSubVao, a text where a number belongs fails the read. The lenient reading of
        // quantidadeunit does not apply here.
        inputRow("MGW a text", model, com(modelJson, {{"mgw", absent}, {"MGW", u"\"3\""_s}}), u"mgw"_s, fails);
        // A real without a fraction is accepted for this integer field: 1.0 is written back as 1.
        inputRow("estufagemAprovada missing, estufagemaprovada taken", model,
                 com(modelJson, {{"estufagemAprovada", absent}, {"estufagemaprovada", u"1.0"_s}}),
                 u"estufagemAprovada"_s, u"1"_s);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    // The container's unit count: a number truncated, a text with a decimal comma read as a point, 0 for
    // anything that says no number; never a failed read.
    void readsTheLenientCount_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("quantidadeunit");
        // Each row starts from itemConsolidado, whose count is 24. An expected value of 24 thus
        // means that the sample's own key was used.
        const auto row = [](const char *name, std::initializer_list<std::pair<const char *, QString>> keys,
                            qint64 expected) { QTest::newRow(name) << com(itemConsolidado, keys) << expected; };
        row("an integer", {{"quantidadeunit", u"24"_s}}, 24);
        row("a real", {{"quantidadeunit", u"7.9"_s}}, 7);
        // Truncation goes towards zero, so -7.9 gives -7. Rounding down would give -8.
        row("a negative real", {{"quantidadeunit", u"-7.9"_s}}, -7);
        // Converting a real that does not fit into a 64-bit integer is undefined in C++, so the
        // size has to be checked before the conversion. The result is 0, not the largest integer.
        row("a real beyond 64 bits", {{"quantidadeunit", u"1e300"_s}}, 0);
        row("a text", {{"quantidadeunit", u"\"12\""_s}}, 12);
        row("a text with blanks", {{"quantidadeunit", u"\" 12 \""_s}}, 12);
        // The comma is read as a point, giving 12.7, and the fraction is then cut off.
        row("a decimal comma", {{"quantidadeunit", u"\"12,7\""_s}}, 12);
        row("a decimal point", {{"quantidadeunit", u"\"12.7\""_s}}, 12);
        row("a negative decimal comma", {{"quantidadeunit", u"\"-3,9\""_s}}, -3);
        // Only the comma is treated, so the text turns into 1.000.5, which is not a number, and
        // the count is 0 and not 1000.
        row("thousands point and decimal comma", {{"quantidadeunit", u"\"1.000,5\""_s}}, 0);
        row("a word", {{"quantidadeunit", u"\"doze\""_s}}, 0);
        row("an empty text", {{"quantidadeunit", u"\"\""_s}}, 0);
        // A flag is not a number here: true gives 0, not 1.
        row("a flag", {{"quantidadeunit", u"true"_s}}, 0);
        row("a list", {{"quantidadeunit", u"[5]"_s}}, 0);
        row("missing", {{"quantidadeunit", absent}}, 0);
        // A null hands over to the second spelling, whose text 5,2 is read by the same lenient
        // rule and gives 5.
        row("null, quantidadeUnit taken", {{"quantidadeunit", u"null"_s}, {"quantidadeUnit", u"\"5,2\""_s}}, 5);
        row("quantidadeunit before quantidadeUnit", {{"quantidadeUnit", u"5"_s}}, 24);
    }

    void readsTheLenientCount()
    {
        // `input` has to stay alive while it is read, because fromJson receives a view of it. As a
        // local variable it lasts until the slot ends.
        QFETCH(QByteArray, input);
        QTEST(BookingItemConsolidadoModel::fromJson(view(input)).quantidadeunit, "quantidadeunit");
    }

    // A flag the server sends decides by its lenient count being 1; without one, whether the photo came.
    void tellsWhichPhotosWereTaken_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("temFotos");
        // The changes are applied to itemConsolidado, which brings photos 1 to 3 and no flag, so
        // each expected list differs from true, true, true, false, false, false by the effect of
        // its own row.
        const auto row = [](const char *name, std::initializer_list<std::pair<const char *, QString>> keys,
                            const QString &expected) { QTest::newRow(name) << com(itemConsolidado, keys) << expected; };
        row("no flags: photos 1 to 3 came", {}, u"[true,true,true,false,false,false]"_s);
        // The flag wins over the photo: photo 4 did not come, yet it counts as taken.
        row("temFoto4 the number 1", {{"temFoto4", u"1"_s}}, u"[true,true,true,true,false,false]"_s);
        // The count is truncated before it is compared, so 1.9 becomes 1 and the flag holds.
        row("temFoto4 1.9", {{"temFoto4", u"1.9"_s}}, u"[true,true,true,true,false,false]"_s);
        row("temFoto4 the text 1", {{"temFoto4", u"\"1\""_s}}, u"[true,true,true,true,false,false]"_s);
        row("temFoto4 the text 1,0", {{"temFoto4", u"\"1,0\""_s}}, u"[true,true,true,true,false,false]"_s);
        // A JSON true turns the flag off, although photo 1 came: the lenient count of a flag is 0,
        // and 0 is not 1.
        row("temFoto1 true", {{"temFoto1", u"true"_s}}, u"[false,true,true,false,false,false]"_s);
        row("temFoto1 0", {{"temFoto1", u"0"_s}}, u"[false,true,true,false,false,false]"_s);
        // The count must be exactly 1. Another number, such as 2, means not taken.
        row("temFoto1 the text 2", {{"temFoto1", u"\"2\""_s}}, u"[false,true,true,false,false,false]"_s);
        row("temFoto1 a word", {{"temFoto1", u"\"sim\""_s}}, u"[false,true,true,false,false,false]"_s);
        row("TEMFOTO1 in capitals", {{"TEMFOTO1", u"0"_s}}, u"[false,true,true,false,false,false]"_s);
        // Null counts as no flag sent, so the presence of the photo decides again.
        row("temFoto1 null: the photo decides", {{"temFoto1", u"null"_s}}, u"[true,true,true,false,false,false]"_s);
        row("temFoto2 missing, photo 2 missing", {{"foto2B64", absent}}, u"[true,false,true,false,false,false]"_s);
        // What decides is the decoded photo, not the key: a text that is not base64 leaves no
        // photo, so the flag is false.
        row("photo 1 not base64", {{"foto1", u"\"@@\""_s}}, u"[false,true,true,false,false,false]"_s);
    }

    void tellsWhichPhotosWereTaken()
    {
        QFETCH(QByteArray, input);
        // The flags are compared as the dumped JSON list, so a failing row shows all six at once.
        QTEST(wire::dumpText(kept(BookingItemConsolidadoModel::fromJson(view(input)))["temFotos"]), "temFotos");
    }

    // The pending change of a delivery: read from any value's text form, never failing, never written.
    void readsThePendingChange_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("temPendencia");
        QTest::addColumn<QString>("tipopendencia");
        QTest::addColumn<QString>("dtpendencia");
        // In the two text columns `absent` means that the optional holds no value, which is not
        // the same as an empty text.
        const auto row = [](const char *name, std::initializer_list<std::pair<const char *, QString>> keys, bool tem,
                            const QString &tipo, const QString &data) {
            QTest::newRow(name) << com(bookingConsolidado, keys) << tem << tipo << data;
        };
        row("a word", {}, true, u"QUANTIDADE"_s, u"2024-03-05T10:00:00.000"_s);
        // The blanks around the word are removed while reading, so the stored text is PRODUTO.
        row("a word between blanks", {{"tipopendencia", u"\"  PRODUTO \""_s}}, true, u"PRODUTO"_s,
            u"2024-03-05T10:00:00.000"_s);
        // A blank text is stored as no value. The date is still read, which shows that
        // temPendencia() does not depend on it.
        row("blanks only", {{"tipopendencia", u"\"   \""_s}}, false, absent, u"2024-03-05T10:00:00.000"_s);
        row("a number", {{"tipopendencia", u"2"_s}}, true, u"2"_s, u"2024-03-05T10:00:00.000"_s);
        row("null", {{"tipopendencia", u"null"_s}, {"dtpendencia", u"null"_s}}, false, absent, absent);
        row("missing", {{"tipopendencia", absent}, {"dtpendencia", absent}}, false, absent, absent);
        // A date in another format is dropped without failing the read, and the change stays
        // pending because its type is there.
        row("a date that does not parse", {{"dtpendencia", u"\"05/03/2024\""_s}}, true, u"QUANTIDADE"_s, absent);
        row("a date of another kind", {{"dtpendencia", u"true"_s}}, true, u"QUANTIDADE"_s, absent);
    }

    void readsThePendingChange()
    {
        QFETCH(QByteArray, input);
        const BookingConsolidado linha = BookingConsolidado::fromJson(view(input));
        QTEST(linha.temPendencia(), "temPendencia");
        QTEST(linha.tipopendencia.value_or(absent), "tipopendencia");
        // The date is compared in its ISO form with milliseconds, so 10:00:00 in the input is
        // expected as 10:00:00.000.
        QTEST(linha.dtpendencia ? linha.dtpendencia->toIsoString() : absent, "dtpendencia");
    }

    void pendingChangeIsNotBlank()
    {
        // Sets the field directly and so bypasses the trimming done while reading. temPendencia()
        // has to disregard blanks by itself: a space and a tab are not a pending change.
        BookingConsolidado linha;
        QVERIFY(!linha.temPendencia());
        linha.tipopendencia = u" \t"_s;
        QVERIFY(!linha.temPendencia());
        linha.tipopendencia = u"X"_s;
        QVERIFY(linha.temPendencia());
    }

    void writesTheRequestBodies_data()
    {
        addBodyColumns();
        // idBookingItem, etapa and dataEstufagem are not set, and the expected body has no key for
        // them. The list of photos is also unset but is still written, as []. The designated
        // initialisers must follow the order in which the members are declared.
        const ConfirmarEstufagemRequest confirmacao{.idBooking = 77,
                                                    .idSubVao = 61,
                                                    .numeroContainer = u"MSKU1234565"_s,
                                                    .seloExportacao = u"SL-778812"_s,
                                                    .tara = 2200,
                                                    .mgw = 30480.5,
                                                    .quantidade = 24};
        bodyRow("ConfirmarEstufagemRequest without step, item or date", confirmacao,
                R"({"idBooking":77,"idSubVao":61,"numeroContainer":"MSKU1234565","seloExportacao":"SL-778812",)"
                R"("tara":2200.0,"mgw":30480.5,"quantidade":24,"fotos":[]})");
        // A copy with a step and an item. Both keys go between quantidade and fotos, and a photo
        // set is written with its six keys, "" for those not set.
        ConfirmarEstufagemRequest passo = confirmacao;
        passo.idBookingItem = 901;
        passo.etapa = 2;
        passo.fotos = {fotosConfirmacao};
        bodyRow("ConfirmarEstufagemRequest of a step", passo,
                R"({"idBooking":77,"idSubVao":61,"numeroContainer":"MSKU1234565","seloExportacao":"SL-778812",)"
                R"("tara":2200.0,"mgw":30480.5,"quantidade":24,"idBookingItem":901,"etapa":2,)"
                R"("fotos":[{"foto1":"QUJD","foto2":"","foto3":"eHk=","foto4":"","foto5":"","foto6":""}]})");
        ConfirmarEstufagemRequest datada = confirmacao;
        datada.dataEstufagem = u"2024-03-05T14:30:00"_s;
        // Step 0 must still be written. Whether the key appears depends on a value having been
        // set, not on its being different from zero.
        datada.etapa = 0;
        bodyRow("ConfirmarEstufagemRequest with a date and step 0", datada,
                R"({"idBooking":77,"idSubVao":61,"numeroContainer":"MSKU1234565","seloExportacao":"SL-778812",)"
                R"("tara":2200.0,"mgw":30480.5,"quantidade":24,"etapa":0,"dataEstufagem":"2024-03-05T14:30:00",)"
                R"("fotos":[]})");

        // Two photos are set, and the other four are still written as "".
        bodyRow(
            "AprovarEstufagemRequest",
            AprovarEstufagemRequest{.idBookingItem = 901, .fotos = {FotoModel{.foto2 = u"QUJD"_s, .foto6 = u"eA=="_s}}},
            R"({"idBookingItem":901,"fotos":[{"foto1":"","foto2":"QUJD","foto3":"","foto4":"","foto5":"",)"
            R"("foto6":"eA=="}]})");
        bodyRow("AprovarEstufagemRequest without photos", AprovarEstufagemRequest{.idBookingItem = 901},
                R"({"idBookingItem":901,"fotos":[]})");

        // The seal keeps its surrounding blanks and the unit codes keep the order given, as
        // nothing is trimmed or sorted. idRemessa and tara are not set and go out as 0, unlike the
        // optional keys of ConfirmarEstufagemRequest, which are left out.
        bodyRow("EfetuarEstufagem",
                EfetuarEstufagem{.idBooking = 77,
                                 .idContainer = 3301,
                                 .retiradavazio = codigoDe(RetiradaVazio::free_Pool),
                                 .lacreExportacao = u" SL-778812 "_s,
                                 .unitsCodigoBarra = {u"SBX0000002"_s, u"SBX0000001"_s}},
                R"({"idBooking":77,"idContainer":3301,"idRemessa":0,"tara":0,"retiradavazio":3,)"
                R"("lacreExportacao":" SL-778812 ","unitsCodigoBarra":["SBX0000002","SBX0000001"]})");
        bodyRow("EfetuarEstufagem without units", EfetuarEstufagem{.idBooking = 77, .idContainer = 3301},
                R"({"idBooking":77,"idContainer":3301,"idRemessa":0,"tara":0,"retiradavazio":0,)"
                R"("lacreExportacao":"","unitsCodigoBarra":[]})");

        bodyRow(
            "LiberarEstufagem",
            LiberarEstufagem{
                .idlocalestufagem = 1, .idLote = 41, .codigosbarraunits = {u"SBX0000001"_s}, .usuario = u"asilva"_s},
            R"({"idlocalestufagem":1,"idLote":41,"codigosbarraunits":["SBX0000001"],"usuario":"asilva"})");
        // A lot that was not set is sent as 0, and an empty list of codes as [].
        bodyRow("LiberarEstufagem without codes", LiberarEstufagem{.idlocalestufagem = 1, .usuario = u"asilva"_s},
                R"({"idlocalestufagem":1,"idLote":0,"codigosbarraunits":[],"usuario":"asilva"})");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The text form tells the two kinds of missing value apart: a missing plain text prints as
        // nothing after the colon, a missing nullable one as null.
        textRow("BookingAgrupado", u"BookingAgrupado"_s, R"({"booking":"BK-1","productweight":250})",
                u"BookingAgrupado(booking: BK-1, navio: , armador: , transportadora: , productdescription: null, "
                "productweight: 250)"_s);
        textRow("ContainerPorNomeBooking", u"ContainerPorNomeBooking"_s, dumped(containerPorNomeBooking),
                u"ContainerPorNomeBooking(id: 901, idbooking: 77, idcontainer: 3301, remessa: R-0007, "
                "container: MSKU1234565, tara: 2200, tipo: DRY, tamanho: 40, lacreexportacao: SL-778812, "
                "retiradavazio: 1, qntdporcntr: 25, productweight: 250, quantidadeunit: 12)"_s);
        // The photo was sent under foto4B64 but prints as foto4, and the unit inside the list
        // prints by its own text form with its defaults.
        textRow("BookingItem", u"BookingItem"_s, R"({"id":5,"foto4B64":"QUJD","units":[{"codigobarra":"A1"}]})",
                u"BookingItem(id: 5, container: , mgw: , vgm: 0, tara: 0, tipo: , tamanho: , qtdvolumeestufado: 0, "
                "pesoliquidoestufado: 0, lacreexportacao: , dataretirada: , dataestufagem: , useradd: , userupd: , "
                "userdel: , dtadd: , dtupd: , dtdel: , portafechadaB64: , containerfechadoB64: , "
                "meiacargainicialB64: , foto4: QUJD, foto5: , foto6: , ativo: 0, idbooking: 0, idcontainer: 0, "
                "retiradavazio: 0, quantidadeunit: 0, units: [Unit(id: 0, codigobarra: A1, status: , idproduto: 0, "
                "idnfxml: 0, idblocodescarga: 0, dtdescarga: , idnfitens: 0, dtadd: , useradd: , dtupd: , "
                "userupd: , dtdel: , userdel: , ativo: 0, idlote: 0, iditemembarque: 0, dtembarque: , leu: )])"_s);
        // The request types are not in the registry, so these rows pass a finished text where the
        // ones above give a record name and JSON.
        textRow("EfetuarEstufagem",
                EfetuarEstufagem{.idBooking = 77,
                                 .idContainer = 3301,
                                 .retiradavazio = 1,
                                 .lacreExportacao = u"SL-1"_s,
                                 .unitsCodigoBarra = {u"A1"_s, u"A2"_s}}
                    .toString(),
                u"EfetuarEstufagem(idBooking: 77, idContainer: 3301, idRemessa: 0, tara: 0, retiradavazio: 1, "
                "lacreExportacao: SL-1, unitsCodigoBarra: [A1, A2])"_s);
        textRow("LiberarEstufagem",
                LiberarEstufagem{.idlocalestufagem = 1, .codigosbarraunits = {u"A1"_s}, .usuario = u"ana"_s}.toString(),
                u"LiberarEstufagem(idlocalestufagem: 1, idLote: 0, codigosbarraunits: [A1], usuario: ana)"_s);
        // The codes print in the order they were given: A2 stays before A1.
        textRow("LiberarEstufagem two codes",
                LiberarEstufagem{
                    .idlocalestufagem = 1, .idLote = 61, .codigosbarraunits = {u"A2"_s, u"A1"_s}, .usuario = u"ana"_s}
                    .toString(),
                u"LiberarEstufagem(idlocalestufagem: 1, idLote: 61, codigosbarraunits: [A2, A1], usuario: ana)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        // Each row changes one key of the sample, and the last argument says whether the changed
        // record must still equal the unchanged one.
        addComparisonColumns();
        const QString agrupado = u"BookingAgrupado"_s;
        // A different vessel or product leaves the record equal, while a different booking does
        // not. Such records can therefore be equal and still show different data.
        comparisonRow("BookingAgrupado another vessel", agrupado, u"navio"_s, u"\"Navio Norte\""_s, true);
        comparisonRow("BookingAgrupado no product", agrupado, u"productdescription"_s, u"null"_s, true);
        comparisonRow("BookingAgrupado another booking", agrupado, u"booking"_s, u"\"BK-2024-002\""_s, false);
        const QString container = u"ContainerPorNomeBooking"_s;
        // Here the id tells records apart. The container number and the count do not.
        comparisonRow("ContainerPorNomeBooking another container", container, u"container"_s, u"\"X\""_s, true);
        comparisonRow("ContainerPorNomeBooking another count", container, u"qntdporcntr"_s, u"26"_s, true);
        comparisonRow("ContainerPorNomeBooking another id", container, u"id"_s, u"902"_s, false);
        const QString item = u"BookingItem"_s;
        // The id sent as 901.0 is read as the same integer, so the records are equal. The rows
        // below show that BookingItem, unlike the two records above, also compares its photos,
        // dates, codes and units.
        comparisonRow("BookingItem id as a real", item, u"id"_s, u"901.0"_s, true);
        comparisonRow("BookingItem foto6", item, u"foto6"_s, u"\"QUJD\""_s, false);
        comparisonRow("BookingItem dtdel", item, u"dtdel"_s, u"\"x\""_s, false);
        comparisonRow("BookingItem retiradavazio", item, u"retiradavazio"_s, u"3"_s, false);
        comparisonRow("BookingItem units of another unit", item, u"units"_s, uR"([{"id":90018}])"_s, false);
        comparisonRow("BookingItem no units", item, u"units"_s, u"[]"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void comparesTheStuffingRequests()
    {
        const EfetuarEstufagem estufagem{.idBooking = 77,
                                         .idContainer = 3301,
                                         .retiradavazio = 2,
                                         .lacreExportacao = u"SL-1"_s,
                                         .unitsCodigoBarra = {u"A1"_s, u"A2"_s}};
        EfetuarEstufagem outra = estufagem;
        // idRemessa and tara take no part in equality. The hash must ignore them as well, since
        // equal objects with different hashes would break a QSet or QHash.
        outra.idRemessa = 9;
        outra.tara = 2200;
        QCOMPARE(outra, estufagem);
        QCOMPARE(qHash(outra), qHash(estufagem));
        // The same two codes in another order make a different request.
        outra.unitsCodigoBarra = {u"A2"_s, u"A1"_s};
        QVERIFY(!(outra == estufagem));
        // Goes back to the original before the next change, so that each check tests one
        // difference alone.
        outra = estufagem;
        outra.retiradavazio = 0;
        QVERIFY(!(outra == estufagem));
        outra = estufagem;
        // A single trailing blank in the seal is enough to make the requests differ.
        outra.lacreExportacao = u"SL-1 "_s;
        QVERIFY(!(outra == estufagem));

        const LiberarEstufagem liberacao{.idlocalestufagem = 1, .codigosbarraunits = {u"A1"_s}, .usuario = u"ana"_s};
        LiberarEstufagem transferencia = liberacao;
        QCOMPARE(transferencia, liberacao);
        // The lot is part of equality here, unlike idRemessa and tara in EfetuarEstufagem.
        transferencia.idLote = 41;
        QVERIFY(!(transferencia == liberacao));
        LiberarEstufagem duas = liberacao;
        duas.codigosbarraunits = {u"A1"_s, u"A2"_s};
        LiberarEstufagem invertida = liberacao;
        invertida.codigosbarraunits = {u"A2"_s, u"A1"_s};
        QVERIFY(!(duas == invertida));
        // With the codes in the same order the two are equal again, and their hashes must then
        // agree.
        invertida.codigosbarraunits = duas.codigosbarraunits;
        QCOMPARE(invertida, duas);
        QCOMPARE(qHash(invertida), qHash(duas));
        // The copy of liberacao falls together with the original, and transferencia stays apart
        // because of its lot, which leaves two of the three. This needs == and qHash to agree.
        QCOMPARE(QSet<LiberarEstufagem>({liberacao, LiberarEstufagem(liberacao), transferencia}).size(), 2);
    }

    void namesTheEmptyContainerPickUp_data()
    {
        // The codes 0 to 3 have a name. The values just outside, 4 and -1, must give no value
        // rather than some default.
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << qint64(0) << u"RetiradaVazio.depot"_s;
        QTest::newRow("1") << qint64(1) << u"RetiradaVazio.entre_Margem"_s;
        QTest::newRow("2") << qint64(2) << u"RetiradaVazio.mesma_Margem"_s;
        QTest::newRow("3") << qint64(3) << u"RetiradaVazio.free_Pool"_s;
        QTest::newRow("4") << qint64(4) << absent;
        QTest::newRow("-1") << qint64(-1) << absent;
    }

    void namesTheEmptyContainerPickUp()
    {
        QFETCH(qint64, codigo);
        const std::optional<RetiradaVazio> valor = retiradaVazioDe(codigo);
        QTEST(valor ? toString(*valor) : absent, "texto");
        if (valor) {
            QCOMPARE(codigoDe(*valor), codigo);
            // The position in the list must equal the code, so a new value cannot be inserted
            // between the existing ones without breaking the match.
            QCOMPARE(valoresRetiradaVazio().indexOf(*valor), codigo);
        }
    }

    void bookingItemWithoutARetiradaVazioIsDepot()
    {
        // The missing key is read as 0, which is the code of depot. ContainerPorNomeBooking
        // instead keeps a missing retiradavazio as null.
        const BookingItem item = BookingItem::fromJson(R"({"units":[]})");
        QVERIFY(retiradaVazioDe(item.retiradavazio) == RetiradaVazio::depot);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestBookingRecords)
#include "tst_booking_records.moc"
