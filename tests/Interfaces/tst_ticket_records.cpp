// The weighing ticket and the schedules of the ticket screen: byte-exact round trips, each field by its rule,
// the gate times read as ISO-8601 text and written as whole milliseconds since the epoch (rounded down, also
// before it), the mixed-case keys read and lower-case keys written, the text forms with their own labels,
// and equality of gate times by instant and kind of time.
#include "Interfaces/gerar_ticket.h"
#include "Interfaces/lazy_load_ticket_agendamento.h"
#include "Interfaces/ticket_agendamento.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QDateTime>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The exact text expected of the ticket fixture. The gate times are written under other names than
// they are read by, and as numbers: 1714557600000 is 10:00:00.000 UTC on 1 May 2024, and
// 1714563015250 is 5,415,250 ms later, 11:30:15.250. The weights agree with each other: 48250 -
// 17120 = 31130 = 15565.5 + 15564.5.
const QByteArray ticketEscrito
    = R"({"id":8812,"placa":"ABC1D23","placaCarreta1":"XYZ9K87","placaCarreta2":"",)"
      R"("transportadora":"Transportes Três Lagoas","motorista":{"nome":"José da Silva","documento":"123.456.789-09"},)"
      R"("primeiraPesagem":48250,"dtPrimeiraPesagem":"01/05/2024 10:05","segundaPesagem":17120,)"
      R"("dtSegundaPesagem":"01/05/2024 11:20","pesoLiquido":31130,)"
      R"("notas":[{"id":3301,"numSerie":"000123456-1","codigoProduto":"CEL","peso":15565.5},)"
      R"({"id":3302,"numSerie":"000123457-1","codigoProduto":"CEL","peso":15564.5}],)"
      R"("dataEntradaPortaria":1714557600000,"dataSaidaPortaria":1714563015250})";

// A schedule as the server sends it, with mixed-case keys. It also serves as the element of the
// LazyLoad page, so both cases change with it.
const Json agendamento{{"idAgendamento", 12},
                       {"dtEntradaPortaria", "2024-05-01T10:00:00"},
                       {"dtSaidaPortaria", "2024-05-01T11:30:00"},
                       {"numViagem", "V-0412"}};
// The same schedule as it is written: only the case of the keys changes. The gate times are plain
// text in this record and go through untouched, unlike those of the ticket.
const QByteArray agendamentoEscrito = R"({"idagendamento":12,"dtentradaportaria":"2024-05-01T10:00:00",)"
                                      R"("dtsaidaportaria":"2024-05-01T11:30:00","numviagem":"V-0412"})";

// A third argument to reads() names the key under which the value is written when it is not the
// key it was read from. Such a record no longer writes its own sample back, so writes() gives the
// full text to expect; the page builds its own from agendamentoEscrito.
Registry registry()
{
    return {
        {u"MotoristaTicket"_s,
         caseOf<MotoristaTicket>({{"nome", "José da Silva"}, {"documento", "123.456.789-09"}}, lenient)},
        {u"NotaTicket"_s,
         caseOf<NotaTicket>({{"id", 3301}, {"numSerie", "000123456-1"}, {"codigoProduto", "CEL"}, {"peso", 15565.5}},
                            lenient)
             .reads("peso", u"real"_s)},
        {u"GerarTicketAgendamento"_s,
         caseOf<GerarTicketAgendamento>(fixtureJson(u"records/gerar_ticket_agendamento.json"_s), lenient)
             .reads("motorista", u"required record"_s)
             .reads("notas", u"required list of records"_s)
             .reads("dtEntradaPortaria", ownRule, "dataEntradaPortaria")
             .reads("dtSaidaPortaria", ownRule, "dataSaidaPortaria")
             .writes(ticketEscrito)},
        {u"TicketAgendamento"_s,
         caseOf<TicketAgendamento>(agendamento, lenient)
             .reads("idAgendamento", u"integer"_s, "idagendamento")
             .reads("dtEntradaPortaria", u"text"_s, "dtentradaportaria")
             .reads("dtSaidaPortaria", u"text"_s, "dtsaidaportaria")
             .reads("numViagem", u"text"_s, "numviagem")
             .writes(agendamentoEscrito)},
        {u"Metadata"_s, caseOf<Metadata>({{"index", 1}, {"size", 10}, {"hasMoreData", true}}, lenient)},
        {u"LazyLoad"_s,
         caseOf<LazyLoad>(
             {{"metadata", {{"index", 1}, {"size", 10}, {"hasMoreData", false}}}, {"data", Json::array({agendamento})}},
             lenient)
             .reads("metadata", u"required record"_s)
             .reads("data", u"required list of records"_s)
             .writes(R"({"metadata":{"index":1,"size":10,"hasMoreData":false},"data":[)" + agendamentoEscrito + "]}")},
    };
}

} // namespace

// Adds the rows of the ticket screen's records to the shared checks. The slots work in pairs: the
// one ending in _data fills the table and its partner hands each row to the check of the base
// class, which finds the record in the registry by its name.
class TestTicketRecords : public RecordCases
{
    Q_OBJECT

public:
    TestTicketRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Reading what it wrote finds none of the keys the server sends.
        writeBackRow("schedule read from what it wrote", u"TicketAgendamento"_s, agendamentoEscrito,
                     R"({"idagendamento":0,"dtentradaportaria":"","dtsaidaportaria":"","numviagem":""})");
        // Only the gate times are lost, because the other keys are read and written under the same
        // names. The expected text is made from a copy, since replace changes the array it is
        // called on and ticketEscrito is const.
        writeBackRow("ticket read from what it wrote", u"GerarTicketAgendamento"_s, ticketEscrito,
                     QByteArray(ticketEscrito).replace("1714557600000", "null").replace("1714563015250", "null"));
        // The driver and the invoices are required, so the smallest ticket that can be read has to
        // send both, even if empty. The driver's own keys then fall back to "", and the gate times
        // to null.
        writeBackRow("ticket without invoices", u"GerarTicketAgendamento"_s, R"({"motorista":{},"notas":[]})",
                     R"({"id":0,"placa":"","placaCarreta1":"","placaCarreta2":"","transportadora":"",)"
                     R"("motorista":{"nome":"","documento":""},"primeiraPesagem":0,"dtPrimeiraPesagem":"",)"
                     R"("segundaPesagem":0,"dtSegundaPesagem":"","pesoLiquido":0,"notas":[],)"
                     R"("dataEntradaPortaria":null,"dataSaidaPortaria":null})");
        // A whole weight is sent as 1500 and must be written as 1500.0, or the text would no
        // longer match byte for byte.
        writeBackRow("invoice weight always a real", u"NotaTicket"_s, R"({"peso":1500})",
                     R"({"id":0,"numSerie":"","codigoProduto":"","peso":1500.0})");
    }

private Q_SLOTS:
    // The gate times: whole milliseconds since 1970-01-01T00:00:00Z, the one at or below the instant.
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // Fixes the record and its two key names, so a row gives only the value sent and the value
        // written. It captures this because the row is added through a member of the base class.
        const auto entrada = [this](const char *name, const QString &sent, const QString &written) {
            keyRowWrittenAs(name, u"GerarTicketAgendamento"_s, u"dtEntradaPortaria"_s, sent, u"dataEntradaPortaria"_s,
                            written);
        };
        entrada("gate-in in UTC", u"\"2024-05-01T10:00:00Z\""_s, u"1714557600000"_s);
        // 12:00 at two hours ahead of universal time is 10:00 UTC, the same instant as the row
        // above, so the number is the same and the offset is not kept in it.
        entrada("gate-in with an offset", u"\"2024-05-01T12:00:00+02:00\""_s, u"1714557600000"_s);
        // A time without a zone is the machine's local time, whichever zone that is.
        const auto local = [](QDate dia, QTime hora) {
            // The expected number is worked out on the machine that runs the test. A fixed one
            // would hold only in a single time zone.
            return QString::number(QDateTime(dia, hora, Qt::LocalTime).toMSecsSinceEpoch());
        };
        entrada("gate-in in local time", u"\"2024-05-01T10:00:00\""_s, local(QDate(2024, 5, 1), QTime(10, 0)));
        entrada("gate-in the epoch", u"\"1970-01-01T00:00:00Z\""_s, u"0"_s);
        // 0.9 ms after the epoch goes down to 0; rounding to the nearest would give 1.
        entrada("gate-in a fraction after the epoch", u"\"1970-01-01T00:00:00.0009Z\""_s, u"0"_s);
        // Half a millisecond before the epoch goes down to -1. Cutting the fraction off towards
        // zero would give 0, which is what this row guards against.
        entrada("gate-in half a millisecond before the epoch", u"\"1969-12-31T23:59:59.9995Z\""_s, u"-1"_s);
        // An instant that is exactly -1 ms stays -1: rounding down must not take one more from a
        // whole value.
        entrada("gate-in one millisecond before the epoch", u"\"1969-12-31T23:59:59.999Z\""_s, u"-1"_s);
        // -1.5 ms goes down to -2, where cutting off the fraction would give -1.
        entrada("gate-in 1.5 ms before the epoch", u"\"1969-12-31T23:59:59.9985Z\""_s, u"-2"_s);
        // A tenth of a millisecond after local midnight goes back to midnight itself. The number
        // is negative, so cutting towards zero would land one millisecond too late.
        entrada("gate-in a day before the epoch, local", u"\"1969-12-31T00:00:00.0001\""_s,
                local(QDate(1969, 12, 31), QTime(0, 0)));
        // Missing, null, empty and unreadable text all end as null under the written key, so a bad
        // date does not fail the ticket.
        entrada("gate-in missing", absent, u"null"_s);
        entrada("gate-in null", u"null"_s, u"null"_s);
        entrada("gate-in empty", u"\"\""_s, u"null"_s);
        entrada("gate-in not a date", u"\"01/05/2024 10:00\""_s, u"null"_s);
        // The number is the very form in which the time is written, yet it is refused on reading:
        // a value that is not text is an error, not an unreadable date.
        entrada("gate-in as a number", u"1714557600000"_s, fails);
        keyRowWrittenAs("gate-out missing", u"GerarTicketAgendamento"_s, u"dtSaidaPortaria"_s, absent,
                        u"dataSaidaPortaria"_s, u"null"_s);
        keyRowWrittenAs("gate-out as a flag", u"GerarTicketAgendamento"_s, u"dtSaidaPortaria"_s, u"true"_s,
                        u"dataSaidaPortaria"_s, fails);
        keyRow("invoice element not an object", u"GerarTicketAgendamento"_s, u"notas"_s, u"[\"3301\"]"_s, fails);
        // A weight sent as text is not converted, even when it spells a number, and the failure
        // reaches the ticket through its list.
        keyRow("invoice weight as text", u"GerarTicketAgendamento"_s, u"notas"_s, u"[{\"peso\":\"1500\"}]"_s, fails);
        keyRow("page schedule with a bad id", u"LazyLoad"_s, u"data"_s, u"[{\"idAgendamento\":\"12\"}]"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The label is shorter than the name of the type, and a missing document prints nothing
        // after its colon, because the lenient reading has made it an empty text.
        textRow("MotoristaTicket without a document", u"MotoristaTicket"_s, R"({"nome":"José da Silva"})",
                u"Motorista(nome: José da Silva, documento: )"_s);
        textRow("NotaTicket", u"NotaTicket"_s,
                R"({"id":3301,"numSerie":"000123456-1","codigoProduto":"CEL","peso":1500})",
                u"Nota(id: 3301, numSerie: 000123456-1, codigoProduto: CEL, peso: 1500.0)"_s);
        // The gate-out is taken away so that one row shows both forms: the gate-in as a date and
        // time with its Z, not as the milliseconds of the JSON, and the absent one as null. The
        // driver and the invoices print through their own text forms.
        textRow("GerarTicketAgendamento", u"GerarTicketAgendamento"_s,
                dumped(withKey(valid(u"GerarTicketAgendamento"_s), u"dtSaidaPortaria"_s, absent)),
                u"GerarTicketAgendamento(id: 8812, placa: ABC1D23, placaCarreta1: XYZ9K87, placaCarreta2: , "
                "transportadora: Transportes Três Lagoas, "
                "motorista: Motorista(nome: José da Silva, documento: 123.456.789-09), primeiraPesagem: 48250, "
                "dtPrimeiraPesagem: 01/05/2024 10:05, segundaPesagem: 17120, dtSegundaPesagem: 01/05/2024 11:20, "
                "pesoLiquido: 31130, notas: [Nota(id: 3301, numSerie: 000123456-1, codigoProduto: CEL, "
                "peso: 15565.5), Nota(id: 3302, numSerie: 000123457-1, codigoProduto: CEL, peso: 15564.5)], "
                "dataEntradaPortaria: 2024-05-01 10:00:00.000Z, dataSaidaPortaria: null)"_s);
        // The labels follow the lower-case keys that are written, not the mixed-case ones that
        // were read.
        textRow("TicketAgendamento", u"TicketAgendamento"_s, dumped(agendamento),
                u"TicketAgendamento(idagendamento: 12, dtentradaportaria: 2024-05-01T10:00:00, "
                "dtsaidaportaria: 2024-05-01T11:30:00, numviagem: V-0412)"_s);
        textRow("LazyLoad", u"LazyLoad"_s, dumped(valid(u"LazyLoad"_s)),
                u"LazyLoad(metadata: Metadata(index: 1, size: 10, hasMoreData: false), "
                "data: [TicketAgendamento(idagendamento: 12, dtentradaportaria: 2024-05-01T10:00:00, "
                "dtsaidaportaria: 2024-05-01T11:30:00, numviagem: V-0412)])"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // The fixture's gate-in is 10:00 in universal time.
        comparisonRow("gate-in the same instant with an offset", u"GerarTicketAgendamento"_s, u"dtEntradaPortaria"_s,
                      u"\"2024-05-01T07:00:00-03:00\""_s, true);
        // Not equal on any machine, even one whose local time is universal time: the instant may
        // then be the same, but the kind of time still differs.
        comparisonRow("gate-in the same clock time in local time", u"GerarTicketAgendamento"_s, u"dtEntradaPortaria"_s,
                      u"\"2024-05-01T10:00:00\""_s, false);
        // Both times would be written as 1714557600000, yet the tickets differ: the record keeps
        // the fraction it read, and rounding down happens only on writing.
        comparisonRow("gate-in a microsecond later", u"GerarTicketAgendamento"_s, u"dtEntradaPortaria"_s,
                      u"\"2024-05-01T10:00:00.000001Z\""_s, false);
        // The empty text reads as no gate-out at all, which differs from the time in the fixture.
        comparisonRow("gate-out absent", u"GerarTicketAgendamento"_s, u"dtSaidaPortaria"_s, u"\"\""_s, false);
        // The same two invoices change places, so the lists are compared element by element and
        // their order counts.
        comparisonRow("invoices in another order", u"GerarTicketAgendamento"_s, u"notas"_s,
                      uR"([{"id":3302,"numSerie":"000123457-1","codigoProduto":"CEL","peso":15564.5},)"
                      R"({"id":3301,"numSerie":"000123456-1","codigoProduto":"CEL","peso":15565.5}])"_s,
                      false);
        comparisonRow("driver's document", u"GerarTicketAgendamento"_s, u"motorista"_s,
                      uR"({"nome":"José da Silva","documento":"123.456.789-00"})"_s, false);
        comparisonRow("invoice weight", u"NotaTicket"_s, u"peso"_s, u"15565"_s, false);
        comparisonRow("schedule trip", u"TicketAgendamento"_s, u"numViagem"_s, u"\"V-0413\""_s, false);
        comparisonRow("page has more", u"LazyLoad"_s, u"metadata"_s, uR"({"index":1,"size":10,"hasMoreData":true})"_s,
                      false);
        comparisonRow("page without schedules", u"LazyLoad"_s, u"data"_s, u"[]"_s, false);
        // A lenient integer reads 10.0 as 10, so the two pages are equal although the texts sent
        // were not.
        comparisonRow("metadata read twice", u"Metadata"_s, u"size"_s, u"10.0"_s, true);
    }

    void comparesAndHashes() { checkComparisonRow(); }
};

// The moc output comes after the class because its Q_OBJECT stands in this source file and not in
// a header.
DROMIK_TEST_GUILESS_MAIN(TestTicketRecords)
#include "tst_ticket_records.moc"
