// The loading interruption records: the causes read leniently with their trimmed group and display text, the
// open interruption (absent without an id, a failure without a start), and the two requests' bodies with their
// upper-case keys and the API's date format.
#include "Interfaces/interrupcao_embarque.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The fallbacks for keys without a rule of their own: a number becomes 0 and a text becomes empty.
constexpr Defaults leniente{"integer or zero", "text or empty"};

// Lays the fields out as JSON under their own names, so the key rows can look up what was read. A
// missing group comes out as null, not as an empty text.
Json kept(const CausaInterrupcao &c)
{
    return {{"grupo", record::toJsonValue(c.grupo)},
            {"id", c.id},
            {"codigo", record::toJsonValue(c.codigo)},
            {"descricao", record::toJsonValue(c.descricao)},
            {"descricaoes", record::toJsonValue(c.descricaoes)},
            {"tipo", record::toJsonValue(c.tipo)}};
}

// Nothing (JSON null) when there is no open interruption.
Json kept(const std::optional<FatoAberto> &f)
{
    if (!f)
        return nullptr;
    // The rows without a usable id expect `absent`, because the null returned above has no keys to
    // look up.
    return {{"idfato", f->idfato},
            {"idapontamento", f->idapontamento},
            {"idtipoevento", f->idtipoevento},
            {"de", record::toJsonValue(f->de)},
            {"observacao", record::toJsonValue(f->observacao)}};
}

// The keys marked ownRule do not follow the defaults; readsItsOwnFields_data has their rows. The
// interruption is read with tentarDeMap, whose result may be empty, while a cause is always a
// value.
Registry registry()
{
    return {
        {u"CausaInterrupcao"_s,
         RecordCase(opsFrom([](const Json &json) { return kept(CausaInterrupcao::fromMap(json)); }),
                    wire::parse(std::string_view(R"({"grupo":"Clima","id":4,"codigo":"CHV","descricao":"Chuva",)"
                                                 R"("descricaoes":"Lluvia","tipo":"EXTERNA"})")),
                    leniente)
             .reads("grupo", ownRule)},
        {u"FatoAberto"_s,
         RecordCase(opsFrom([](const Json &json) { return kept(FatoAberto::tentarDeMap(json)); }),
                    wire::parse(std::string_view(R"({"idfato":12,"idapontamento":88,"idtipoevento":4,)"
                                                 R"("de":"2024-05-01T07:05:09.000","observacao":"Chuva forte"})")),
                    leniente)
             .reads("idfato", ownRule)
             .reads("de", ownRule)},
    };
}

// The day is fixed at 1 May 2024 and the time is local unless a row asks for UTC, so the expected
// texts do not depend on the zone of the machine.
QDateTime momento(int hora, int minuto, int segundo, int ms, Qt::TimeSpec spec = Qt::LocalTime)
{
    return QDateTime(QDate(2024, 5, 1), QTime(hora, minuto, segundo, ms), spec);
}

} // namespace

// Reading and writing are tested apart. Causes and open interruptions are read through the
// registry and laid out by kept(), while the two requests are built in code and compared as JSON
// bytes. The cause's display text, the date format and the level's text form have slots of their
// own.
class TestInterruptionRecords : public RecordCases
{
    Q_OBJECT

public:
    TestInterruptionRecords()
        : RecordCases(registry())
    { }

private Q_SLOTS:
    void readsItsOwnFields_data()
    {
        addKeyColumns();
        // The value is JSON text, so the inner quotes make it a text of two blanks. Trimming
        // leaves nothing, and the group reads as null.
        keyRow("group of blanks", u"CausaInterrupcao"_s, u"grupo"_s, u"\"  \""_s, u"null"_s);
        keyRow("group with blanks around", u"CausaInterrupcao"_s, u"grupo"_s, u"\" Clima \""_s, u"\"Clima\""_s);
        keyRow("group missing", u"CausaInterrupcao"_s, u"grupo"_s, absent, u"null"_s);
        // A number is taken as no group; unlike a bad start date, it does not fail the read.
        keyRow("group of another kind", u"CausaInterrupcao"_s, u"grupo"_s, u"7"_s, u"null"_s);

        keyRow("id 12.0", u"FatoAberto"_s, u"idfato"_s, u"12.0"_s, u"12"_s);
        // Without an id nothing is read, whatever the start holds.
        keyRow("id 0", u"FatoAberto"_s, u"idfato"_s, u"0"_s, absent);
        keyRow("id missing", u"FatoAberto"_s, u"idfato"_s, absent, absent);
        keyRow("id null", u"FatoAberto"_s, u"idfato"_s, u"null"_s, absent);
        // A quoted 12 is not a usable id, so it means no open interruption and not an error.
        keyRow("id as text", u"FatoAberto"_s, u"idfato"_s, u"\"12\""_s, absent);
        // The id is looked at before the start. With a usable id the missing start would fail, but
        // with id 0 the record is simply absent.
        inputRow("id 0 and no start", u"FatoAberto"_s, R"({"idfato":0,"idapontamento":88})", u"idapontamento"_s,
                 absent);
        // The object inside the array is not searched for; an input that is not an object gives no
        // interruption.
        inputRow("an array", u"FatoAberto"_s, R"([{"idfato":12}])", u"idfato"_s, absent);

        // The zone is kept and the milliseconds are written in full, so 10:05:09Z comes back as
        // 10:05:09.000Z.
        keyRow("start with zone", u"FatoAberto"_s, u"de"_s, u"\"2024-05-01T10:05:09Z\""_s,
               u"\"2024-05-01T10:05:09.000Z\""_s);
        // The sample has id 12, so there is an open interruption and its start is required.
        keyRow("start missing", u"FatoAberto"_s, u"de"_s, absent, fails);
        keyRow("start null", u"FatoAberto"_s, u"de"_s, u"null"_s, fails);
        keyRow("start day-first", u"FatoAberto"_s, u"de"_s, u"\"01/05/2024 07:05\""_s, fails);
        // The digits look like a compact date, but a start has to be a text.
        keyRow("start a number", u"FatoAberto"_s, u"de"_s, u"20240501"_s, fails);
    }
    void readsItsOwnFields() { checkKeyRow(); }

    void showsTheCause_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("descricaoes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Spanish") << u"Chuva"_s << u"Lluvia"_s << u"Lluvia"_s;
        // Trimming serves only to decide whether the Spanish text is blank. The text shown keeps
        // its blanks, while the blank one in the next row gives way to descricao.
        QTest::newRow("Spanish with blanks, as read") << u"Chuva"_s << u" Lluvia "_s << u" Lluvia "_s;
        QTest::newRow("Spanish blank") << u"Chuva"_s << u"   "_s << u"Chuva"_s;
        QTest::newRow("Spanish empty") << u"Chuva"_s << u""_s << u"Chuva"_s;
    }
    void showsTheCause()
    {
        QFETCH(QString, descricao);
        QFETCH(QString, descricaoes);
        QFETCH(QString, shown);
        // Going through fromMap, instead of setting the fields, also checks that the descriptions
        // are read untrimmed.
        const Json json{{"descricao", wire::toUtf8(descricao)}, {"descricaoes", wire::toUtf8(descricaoes)}};
        QCOMPARE(CausaInterrupcao::fromMap(json).textoExibicao(), shown);
    }

    void startFailureIsADateError()
    {
        try {
            (void)FatoAberto::tentarDeMap(wire::parse(std::string_view(R"({"idfato":12,"de":"ontem"})")));
            // QFAIL marks the test as failed and returns, so this line is reached only if the bad
            // date was accepted.
            QFAIL("an open interruption without a start date must not read");
        } catch (const RecordError &error) {
            // The message names the type and the field, which lets a log show which value was
            // wrong.
            QCOMPARE(QString::fromUtf8(error.what()), u"FatoAberto.de: expected an ISO-8601 date and time"_s);
        }
    }

    void formatsTheApiDate_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("milliseconds dropped") << momento(7, 5, 9, 250) << u"2024-05-01T07:05:09"_s;
        // Milliseconds are cut, not rounded: 23:30:00.999 stays at 23:30:00. The hour is the local
        // one, with no shift to UTC.
        QTest::newRow("late evening, local fields") << momento(23, 30, 0, 999) << u"2024-05-01T23:30:00"_s;
        // A UTC moment prints its own hour and no zone mark, so the text alone does not tell the
        // two kinds apart.
        QTest::newRow("UTC, its own fields") << momento(0, 0, 1, 0, Qt::UTC) << u"2024-05-01T00:00:01"_s;
    }
    void formatsTheApiDate()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(formatarDataHoraApi(moment), text);
    }

    // The bodies are already turned into bytes here, so one slot can compare requests of different
    // types. The expected texts also fix the order of the keys.
    void writesTheRequestBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        // DE comes first in the body although .de is set near the end of the initialiser: toMap
        // decides the key order, not the order of the members. The 250 ms of the start are
        // dropped.
        QTest::newRow("start on the deck with a crane")
            << dumped(IniciarInterrupcaoRequest{.idapontamento = 88,
                                                .idviagem = 31,
                                                .idporao = 5,
                                                .idtipoevento = 4,
                                                .nivel = NivelInterrupcao::cubierta,
                                                .crane = 2,
                                                .de = momento(7, 5, 9, 250),
                                                .observacao = u"Chuva"_s,
                                                .usuario = u"Ana"_s}
                          .toMap())
            << QByteArray(R"({"DE":"2024-05-01T07:05:09","IDAPONTAMENTO":88,"IDVIAGEM":31,"IDPORAO":5,)"
                          R"("IDTIPOEVENTO":4,"NIVEL":"CUBIERTA","CRANE":2,"OBSERVACAO":"Chuva","USUARIO":"Ana"})");
        // Fields left unset are sent as 0 or an empty text, but a missing crane is sent as null.
        QTest::newRow("start in the hold without a crane")
            << dumped(IniciarInterrupcaoRequest{.nivel = NivelInterrupcao::bodega, .de = momento(23, 30, 0, 0)}.toMap())
            << QByteArray(R"({"DE":"2024-05-01T23:30:00","IDAPONTAMENTO":0,"IDVIAGEM":0,"IDPORAO":0,)"
                          R"("IDTIPOEVENTO":0,"NIVEL":"BODEGA","CRANE":null,"OBSERVACAO":"","USUARIO":""})");
        // The start is left as an invalid date on purpose of the row below: the end request does
        // not send it.
        const FatoAberto fato{
            .idfato = 12, .idapontamento = 88, .idtipoevento = 4, .de = {}, .observacao = u"Chuva forte"_s};
        // doFato takes the ids and the remark from the open interruption, with idfato 12 sent as
        // ID. The end time and the user come from the arguments, and the 5 ms are dropped.
        QTest::newRow("end of the open interruption")
            << dumped(FinalizarInterrupcaoRequest::doFato(fato, momento(9, 40, 0, 5), u"Bruno"_s).toMap())
            << QByteArray(R"({"ID":12,"PARA":"2024-05-01T09:40:00","IDAPONTAMENTO":88,"IDTIPOEVENTO":4,)"
                          R"("OBSERVACAO":"Chuva forte","USUARIO":"Bruno"})");
    }
    void writesTheRequestBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        DROMIK_COMPARE_GOLDEN(body, expected);
    }

    void printsTheLevel()
    {
        // The text form uses the enumerator's name, whereas the request body sends the level in
        // capitals, as BODEGA.
        QCOMPARE(toString(NivelInterrupcao::bodega), u"NivelInterrupcao.bodega"_s);
        QCOMPARE(toString(NivelInterrupcao::cubierta), u"NivelInterrupcao.cubierta"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestInterruptionRecords)
#include "tst_interruption_records.moc"
