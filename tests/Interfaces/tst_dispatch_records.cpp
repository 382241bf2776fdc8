// The dispatch records: every reply field by its lenient rule (a value of the wrong kind reads as the neutral
// value, never a failure), the truck kind and dispatch state by their codes, the bay lots of any reply, and
// the two requests' bodies with their upper-case keys and truck number.
#include "Interfaces/despacho.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The rules for integers, texts and flags, in that order. They apply to each key of these records
// that is not given another rule in the registry.
constexpr Defaults leniente{"integer or zero", "text or empty", "integer-one flag"};

// What a record kept, written under the keys it came from; the enumerations as their codes.
template<class T> Json v(const T &value)
{
    // The general way for numbers, texts, flags and values that may be absent; the latter come out
    // as null.
    return record::toJsonValue(value);
}
// A plain function is preferred to a template when both match exactly, so the truck kind arrives
// here without a cast and is written as its code, such as "PORT TRUCK".
Json v(TipoCaminhao tipo)
{
    return wire::toUtf8(codigo(tipo));
}
// The dispatch state goes the same way, so a code the reader did not know shows up as the code of
// the state it fell back to.
Json v(EstadoDespacho estado)
{
    return wire::toUtf8(codigo(estado));
}

// The kept functions list by hand which member belongs to which key. The result is compared with
// the valid reply, so a key forgotten here or tied to the wrong member shows as a difference. A
// field added to a record needs its line here as well.
Json kept(const TurnoDespacho &t)
{
    return {{"id", v(t.id)}, {"nome", v(t.nome)}, {"inicio", v(t.inicio)}, {"fim", v(t.fim)}, {"ativo", v(t.ativo)}};
}

Json kept(const LinhaSeguinteDespacho &l)
{
    return {{"idsequenciadespacho", v(l.idsequenciadespacho)},
            {"lote", v(l.lote)},
            {"idbloco", v(l.idbloco)},
            {"bloco", v(l.bloco)},
            {"idsubbloco", v(l.idsubbloco)},
            {"subbloco", v(l.subbloco)},
            {"pendente", v(l.pendente)},
            {"idremessa", v(l.idremessa)},
            {"remessa", v(l.remessa)}};
}

Json kept(const GrupoDespacho &g)
{
    return {{"lote", v(g.lote)},
            {"idbloco", v(g.idbloco)},
            {"bloco", v(g.bloco)},
            {"idsubbloco", v(g.idsubbloco)},
            {"subbloco", v(g.subbloco)},
            {"qtdunit", v(g.qtdunit)},
            {"forasequencia", v(g.forasequencia)}};
}

// One turn line mixes all the kinds: numbers, texts, a date that may be absent, a flag and both
// enumerations. The type of each member picks the matching v.
Json kept(const LinhaTurnoDespacho &l)
{
    return {{"iddespacho", v(l.iddespacho)},
            {"dtdespacho", v(l.dtdespacho)},
            {"iditemembarque", v(l.iditemembarque)},
            {"porao", v(l.porao)},
            {"tier", v(l.tier)},
            {"sequencia", v(l.sequencia)},
            {"remessa", v(l.remessa)},
            {"lote", v(l.lote)},
            {"qtdunit", v(l.qtdunit)},
            {"idbloco", v(l.idbloco)},
            {"bloco", v(l.bloco)},
            {"idsubbloco", v(l.idsubbloco)},
            {"subbloco", v(l.subbloco)},
            {"numerocaminhao", v(l.numerocaminhao)},
            {"tipocaminhao", v(l.tipocaminhao)},
            {"forasequencia", v(l.forasequencia)},
            {"estado", v(l.estado)}};
}

Json kept(const TotalCaminhaoTurno &t)
{
    return {{"numerocaminhao", v(t.numerocaminhao)},
            {"tipo", v(t.tipo)},
            {"despachos", v(t.despachos)},
            {"units", v(t.units)}};
}

Json kept(const LoteVano &l)
{
    return {{"lote", v(l.lote)}, {"qtdunit", v(l.qtdunit)}};
}

// More specialized than the general template, so lists come here and each element passes through
// its own kept. The overloads for listed records must be declared above this point: their types do
// not lead the compiler to this unnamed namespace when the template is instantiated. The records
// that contain lists must follow it, or their lists would go to the general template.
template<class R> Json v(const QList<R> &list)
{
    // Starting from an explicit array makes an empty list come out as []. A default Json would
    // stay null when nothing is pushed into it.
    Json array = Json::array();
    for (const R &element : list)
        array.push_back(kept(element));
    return array;
}

Json kept(const CaminhaoDespacho &c)
{
    return {{"numerocaminhao", v(c.numerocaminhao)}, {"tipo", v(c.tipo)}};
}

// The current shift's id and day may be absent and then appear as null, which keeps no current
// shift apart from an id of 0.
Json kept(const TurnosDespacho &t)
{
    return {{"turnos", v(t.turnos)},
            {"idturnoatual", v(t.idturnoatual)},
            {"nometurnoatual", v(t.nometurnoatual)},
            {"diaturno", v(t.diaturno)}};
}

// The following lines in seguintes are written in full, so the comparison covers them as well as
// the line's own quantities.
Json kept(const LinhaSequenciaDespacho &l)
{
    return {{"iditemembarque", v(l.iditemembarque)},
            {"idsequenciadespacho", v(l.idsequenciadespacho)},
            {"idremessa", v(l.idremessa)},
            {"remessa", v(l.remessa)},
            {"lote", v(l.lote)},
            {"idbloco", v(l.idbloco)},
            {"bloco", v(l.bloco)},
            {"idsubbloco", v(l.idsubbloco)},
            {"subbloco", v(l.subbloco)},
            {"programado", v(l.programado)},
            {"despachado", v(l.despachado)},
            {"pendente", v(l.pendente)},
            {"falta", v(l.falta)},
            {"qtddespachar", v(l.qtddespachar)},
            {"seguintes", v(l.seguintes)}};
}

Json kept(const UnitValidadaDespacho &u)
{
    return {{"idunit", v(u.idunit)},    {"codigobarra", v(u.codigobarra)},
            {"lote", v(u.lote)},        {"idbloco", v(u.idbloco)},
            {"bloco", v(u.bloco)},      {"idsubbloco", v(u.idsubbloco)},
            {"subbloco", v(u.subbloco)}};
}

// Here idturno and the two dates can be null, while the other numbers and texts fall to 0 or empty
// text.
Json kept(const DespachoRegistrado &d)
{
    return {{"iddespacho", v(d.iddespacho)},
            {"dtdespacho", v(d.dtdespacho)},
            {"idturno", v(d.idturno)},
            {"nometurno", v(d.nometurno)},
            {"diaturno", v(d.diaturno)},
            {"numerocaminhao", v(d.numerocaminhao)},
            {"tipocaminhao", v(d.tipocaminhao)},
            {"iditemembarque", v(d.iditemembarque)},
            {"porao", v(d.porao)},
            {"tier", v(d.tier)},
            {"sequencia", v(d.sequencia)},
            {"remessa", v(d.remessa)},
            {"usuario", v(d.usuario)},
            {"estado", v(d.estado)},
            {"grupos", v(d.grupos)}};
}

Json kept(const ListaTurnoDespacho &l)
{
    return {{"linhas", v(l.linhas)},
            {"caminhoes", v(l.caminhoes)},
            {"totaldespachos", v(l.totaldespachos)},
            {"totalunits", v(l.totalunits)}};
}

// The server sends its flags as the number 1 or 0; a record keeps true or false.
Json flagsAsKept(Json value)
{
    // The value is taken as a copy, changed at every depth and returned, so the caller's valid
    // reply keeps its numbers.
    if (value.is_object()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            // Only these two keys are converted, and only when they hold an integer. With "tier":1
            // beside "forasequencia":1, the tier stays 1 and the flag becomes true. An integer
            // other than 1 becomes false.
            if ((member.key() == "ativo" || member.key() == "forasequencia") && member->is_number_integer())
                *member = member->get<qint64>() == 1;
            else
                *member = flagsAsKept(*member);
        }
    } else if (value.is_array()) {
        // Flags also occur inside lists, for example ativo within turnos and forasequencia within
        // linhas.
        for (Json &element : value)
            element = flagsAsKept(element);
    }
    // Texts, plain numbers and null come through unchanged, and this is where the recursion ends.
    return value;
}

// Makes a case out of a valid reply: it is read with fromMap, shown through kept, and expected to
// equal the reply with its flags as booleans. For a shift, "ativo":1 goes in and "ativo":true is
// expected. It stands below all the kept overloads because it can use only those declared before
// it.
template<class R> RecordCase casoLeniente(const std::string &valid)
{
    const Json json = wire::parse(valid);
    return RecordCase(opsFrom([](const Json &map) { return kept(R::fromMap(map)); }), json, leniente)
        .writes(dumped(flagsAsKept(json)));
}

// The texts from here to totalJson are used twice, each as the valid reply of its own record and
// as the element of a list in a larger one. Changing one therefore changes two cases.
const char *const turnoJson = R"({"id":2,"nome":"Turno B","inicio":"14:00","fim":"22:00","ativo":1})";
const char *const seguinteJson = R"({"idsequenciadespacho":42,"lote":"L-7","idbloco":3,"bloco":"Armazém 3",)"
                                 R"("idsubbloco":31,"subbloco":"S-31","pendente":12,"idremessa":9,"remessa":"R-9"})";
// Its forasequencia is 0 and that of the turn line below is 1, so both values of the flag are
// read.
const char *const grupoJson = R"({"lote":"L-7","idbloco":3,"bloco":"Armazém 3","idsubbloco":31,"subbloco":"S-31",)"
                              R"("qtdunit":6,"forasequencia":0})";
const char *const linhaTurnoJson
    = R"({"iddespacho":501,"dtdespacho":"2024-05-01T10:15:00.000","iditemembarque":907,"porao":2,"tier":1,)"
      R"("sequencia":3,"remessa":"R-9","lote":"L-7","qtdunit":6,"idbloco":3,"bloco":"Armazém 3","idsubbloco":31,)"
      R"("subbloco":"S-31","numerocaminhao":"ABC1D23","tipocaminhao":"PORT TRUCK","forasequencia":1,)"
      R"("estado":"EMBARCADO"})";
const char *const totalJson = R"({"numerocaminhao":"ABC1D23","tipo":"EXTERNO","despachos":4,"units":24})";

Registry registry()
{
    // The reads calls mark the keys that leave the three general rules: lists keep only objects,
    // dates and the current shift may be absent, and the enumerations follow a rule of their own,
    // tested row by row further down. The first piece of each joined text is a std::string because
    // two character pointers cannot be added.
    return {
        {u"CaminhaoDespacho"_s,
         casoLeniente<CaminhaoDespacho>(R"({"numerocaminhao":"ABC1D23","tipo":"EXTERNO"})").reads("tipo", ownRule)},
        {u"TurnoDespacho"_s, casoLeniente<TurnoDespacho>(turnoJson)},
        {u"TurnosDespacho"_s,
         casoLeniente<TurnosDespacho>((std::string(R"({"turnos":[)") + turnoJson
                                       + R"(],"idturnoatual":2,"nometurnoatual":"Turno B",)"
                                         R"("diaturno":"2024-05-01T00:00:00.000"})"))
             .reads("turnos", u"list of objects only"_s)
             .reads("idturnoatual", u"integer or absent"_s)
             .reads("diaturno", u"date or absent"_s)},
        {u"LoteVano"_s, casoLeniente<LoteVano>(R"({"lote":"L-7","qtdunit":12})")},
        {u"LinhaSeguinteDespacho"_s, casoLeniente<LinhaSeguinteDespacho>(seguinteJson)},
        {u"LinhaSequenciaDespacho"_s,
         casoLeniente<LinhaSequenciaDespacho>(
             (std::string(R"({"iditemembarque":907,"idsequenciadespacho":41,"idremessa":9,"remessa":"R-9",)"
                          R"("lote":"L-6","idbloco":3,"bloco":"Armazém 3","idsubbloco":30,"subbloco":"S-30",)"
                          R"("programado":40,"despachado":22,"pendente":18,"falta":0,"qtddespachar":6,"seguintes":[)")
              + seguinteJson + "]}"))
             .reads("seguintes", u"list of objects only"_s)},
        {u"UnitValidadaDespacho"_s,
         casoLeniente<UnitValidadaDespacho>(R"({"idunit":77,"codigobarra":"SBX0000001","lote":"L-7","idbloco":3,)"
                                            R"("bloco":"Armazém 3","idsubbloco":31,"subbloco":"S-31"})")},
        {u"GrupoDespacho"_s, casoLeniente<GrupoDespacho>(grupoJson)},
        {u"DespachoRegistrado"_s,
         casoLeniente<DespachoRegistrado>(
             (std::string(R"({"iddespacho":501,"dtdespacho":"2024-05-01T10:15:00.000","idturno":2,)"
                          R"("nometurno":"Turno B","diaturno":"2024-05-01T00:00:00.000","numerocaminhao":"ABC1D23",)"
                          R"("tipocaminhao":"PORT TRUCK","iditemembarque":907,"porao":2,"tier":1,"sequencia":3,)"
                          R"("remessa":"R-9","usuario":"Ana","estado":"ESTORNADO","grupos":[)")
              + grupoJson + "]}"))
             .reads("dtdespacho", u"date or absent"_s)
             .reads("idturno", u"integer or absent"_s)
             .reads("diaturno", u"date or absent"_s)
             .reads("tipocaminhao", ownRule)
             .reads("estado", ownRule)
             .reads("grupos", u"list of objects only"_s)},
        {u"LinhaTurnoDespacho"_s,
         casoLeniente<LinhaTurnoDespacho>(linhaTurnoJson)
             .reads("dtdespacho", u"date or absent"_s)
             .reads("tipocaminhao", ownRule)
             .reads("estado", ownRule)},
        {u"TotalCaminhaoTurno"_s, casoLeniente<TotalCaminhaoTurno>(totalJson).reads("tipo", ownRule)},
        {u"ListaTurnoDespacho"_s,
         casoLeniente<ListaTurnoDespacho>((std::string(R"({"linhas":[)") + linhaTurnoJson + R"(],"caminhoes":[)"
                                           + totalJson + R"(],"totaldespachos":1,"totalunits":6})"))
             .reads("linhas", u"list of objects only"_s)
             .reads("caminhoes", u"list of objects only"_s)},
    };
}

} // namespace

class TestDispatchRecords : public RecordCases
{
    Q_OBJECT

public:
    TestDispatchRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Neutral is not the same for all fields. A missing dtdespacho, idturno or diaturno is
        // null, a missing truck kind has the empty code, and a missing state reads as EN_TRANSITO.
        writeBackRow("an empty object: every field neutral", u"DespachoRegistrado"_s, "{}",
                     R"({"iddespacho":0,"dtdespacho":null,"idturno":null,"nometurno":"","diaturno":null,)"
                     R"("numerocaminhao":"","tipocaminhao":"","iditemembarque":0,"porao":0,"tier":0,"sequencia":0,)"
                     R"("remessa":"","usuario":"","estado":"EN_TRANSITO","grupos":[]})");
        // The 7 and the "B" are skipped without failing the reply, and the shifts around them keep
        // their order. The last shift sends ativo as true, which is not the integer 1, so it reads
        // as false.
        writeBackRow("shifts among other elements: only the objects, in order", u"TurnosDespacho"_s,
                     R"({"turnos":[{"id":1,"nome":"A"},7,"B",{"id":3,"nome":"C","ativo":true}]})",
                     R"({"turnos":[{"id":1,"nome":"A","inicio":"","fim":"","ativo":false},)"
                     R"({"id":3,"nome":"C","inicio":"","fim":"","ativo":false}],"idturnoatual":null,)"
                     R"("nometurnoatual":"","diaturno":null})");
    }

private Q_SLOTS:
    void readsTheKindAndStateByCode_data()
    {
        addKeyColumns();
        // The code as written back: "" is semTipo's.
        keyRow("EXTERNO", u"CaminhaoDespacho"_s, u"tipo"_s, u"\"EXTERNO\""_s, u"\"EXTERNO\""_s);
        keyRow("PORT TRUCK", u"TotalCaminhaoTurno"_s, u"tipo"_s, u"\"PORT TRUCK\""_s, u"\"PORT TRUCK\""_s);
        // Codes match only in their exact case, so "externo" is no kind at all.
        keyRow("lower case", u"CaminhaoDespacho"_s, u"tipo"_s, u"\"externo\""_s, u"\"\""_s);
        keyRow("port truck in lower case", u"LinhaTurnoDespacho"_s, u"tipocaminhao"_s, u"\"port truck\""_s, u"\"\""_s);
        // A short form is not a code either; it reads as no kind and is not completed to PORT
        // TRUCK.
        keyRow("short form PT", u"DespachoRegistrado"_s, u"tipocaminhao"_s, u"\"PT\""_s, u"\"\""_s);
        keyRow("kind missing", u"CaminhaoDespacho"_s, u"tipo"_s, absent, u"\"\""_s);
        // A number where a text belongs gives the neutral kind, without a failure.
        keyRow("kind of another type", u"TotalCaminhaoTurno"_s, u"tipo"_s, u"1"_s, u"\"\""_s);
        keyRow("EMBARCADO", u"LinhaTurnoDespacho"_s, u"estado"_s, u"\"EMBARCADO\""_s, u"\"EMBARCADO\""_s);
        // The state has no empty member to fall back on as the kind has. Whether it is missing,
        // unlisted or in the wrong case, it becomes EN_TRANSITO, so that state alone does not
        // prove that the server sent it.
        keyRow("state missing", u"LinhaTurnoDespacho"_s, u"estado"_s, absent, u"\"EN_TRANSITO\""_s);
        keyRow("state not in the table", u"DespachoRegistrado"_s, u"estado"_s, u"\"CANCELADO\""_s,
               u"\"EN_TRANSITO\""_s);
        keyRow("state in lower case", u"DespachoRegistrado"_s, u"estado"_s, u"\"estornado\""_s, u"\"EN_TRANSITO\""_s);
    }
    void readsTheKindAndStateByCode() { checkKeyRow(); }

    void printsTheEnumerations()
    {
        // The printed form uses the enumerator's name, not the code of the wire: portTruck here,
        // "PORT TRUCK" in a reply.
        QCOMPARE(toString(TipoCaminhao::portTruck), u"TipoCaminhao.portTruck"_s);
        QCOMPARE(toString(TipoCaminhao::semTipo), u"TipoCaminhao.semTipo"_s);
        QCOMPARE(toString(EstadoDespacho::enTransito), u"EstadoDespacho.enTransito"_s);
        QCOMPARE(toString(EstadoDespacho::estornado), u"EstadoDespacho.estornado"_s);
    }

    void readsBayLotsFromAnyReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("lots");
        // The object is a well-formed lot, but it is not in a list. It gives no lots, not a list
        // of one.
        QTest::newRow("an object") << QByteArray(R"({"lote":"L-7","qtdunit":12})") << QStringList{};
        QTest::newRow("an empty object") << QByteArray("{}") << QStringList{};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
        // Of six elements two are objects and remain, in order. The number, the bare text "L-8",
        // the null and the inner list are skipped. The quantity of L-9 is the text "4", so it
        // reads as 0 while the lot itself is kept.
        QTest::newRow("objects among others")
            << QByteArray(R"([{"lote":"L-7","qtdunit":12},3,"L-8",null,[],{"lote":"L-9","qtdunit":"4"}])")
            << QStringList{u"L-7: 12"_s, u"L-9: 0"_s};
    }
    void readsBayLotsFromAnyReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, lots);
        QStringList read;
        // Lot and quantity are joined in one text, such as "L-7: 12", so a single comparison
        // covers the number of lots, their order and both fields.
        for (const LoteVano &lote : LoteVano::listaDe(wire::parse(reply)))
            read << lote.lote + u": "_s + QString::number(lote.qtdunit);
        QCOMPARE(read, lots);
    }

    void writesTheRequestBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // The truck number is put in upper case but not trimmed: " abc1d23 " keeps its blank at
        // each end. The bar codes go out in the order given, 0002 before 0001, without sorting,
        // and the user's name keeps its case.
        QTest::newRow("units, truck typed in lower case with blanks")
            << dumped(PedidoDespachoUnits{.iditemembarque = 907,
                                          .idsequenciadespacho = 41,
                                          .codigobarraunits = {u"SBX0000002"_s, u"SBX0000001"_s},
                                          .numerocaminhao = u" abc1d23 "_s,
                                          .usuario = u"Ana"_s}
                          .toMap())
            << QByteArray(R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,)"
                          R"("CODIGOBARRAUNITS":["SBX0000002","SBX0000001"],"NUMEROCAMINHAO":" ABC1D23 ",)"
                          R"("USUARIO":"Ana"})");
        // Members left out are still sent, as 0, an empty list or empty text, so the body has the
        // same keys whatever was filled in. The truck number shows that accented letters are
        // raised too: "ção-1" becomes "ÇÃO-1".
        QTest::newRow("units, none read")
            << dumped(PedidoDespachoUnits{.numerocaminhao = u"ção-1"_s}.toMap())
            << QByteArray(R"({"IDITEMEMBARQUE":0,"IDSEQUENCIADESPACHO":0,"CODIGOBARRAUNITS":[],)"
                          R"("NUMEROCAMINHAO":"ÇÃO-1","USUARIO":""})");
        // Only the truck number changes case. The lot stays "l-7" as it was given, and the accent
        // in the user's name reaches the body as UTF-8.
        QTest::newRow("bay") << dumped(PedidoDespachoVano{.iditemembarque = 907,
                                                          .idsequenciadespacho = 41,
                                                          .idbloco = 3,
                                                          .idsubbloco = 31,
                                                          .lote = u"l-7"_s,
                                                          .numerocaminhao = u"xyz9a87"_s,
                                                          .usuario = u"María"_s}
                                           .toMap())
                             << QByteArray(
                                    R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"IDBLOCO":3,"IDSUBBLOCO":31,)"
                                    R"("LOTE":"l-7","NUMEROCAMINHAO":"XYZ9A87","USUARIO":"María"})");
    }
    void writesTheRequestBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        // The comparison is of bytes, so the order of the keys and their upper-case spelling are
        // fixed along with the values.
        DROMIK_COMPARE_GOLDEN(body, expected);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDispatchRecords)
#include "tst_dispatch_records.moc"
