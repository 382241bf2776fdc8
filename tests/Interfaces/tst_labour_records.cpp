// The productivity summary and the labour records: byte-exact round trips, each field by its rule (whole
// integers, numbers kept as read, dates that default to the year 1), the lifts made read from the server's
// spelling and written under another, the text forms with the unit's own label, and value equality.
#include "Interfaces/mao_de_obra.h"
#include "Interfaces/produtividade.h"
#include "Interfaces/relatorio_mao_de_obra.h"
#include "Interfaces/ua_mao_de_obra.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Runs four record types through the shared record checks: a productivity summary, a worker's
// assignment, a report line and a unit. registry() gives each one a name, a valid example and the
// fields that depart from its default rule, and the data slots find the examples by those names
// and change or remove a key. The constant below is the exact text the summary must write, needed
// because one key is spelled differently on the way out. Each data slot fills the table that its
// namesake then checks row by row.
const QByteArray produtividadeEscrita
    = R"({"id":7,"viagem":"T-0412","meta":7.5,"prefixo":"K42","dtprevchegada":"05/03/2024 06:00","qtdvagoes":80,)"
      R"("descarregados":24,"vagoesdescarregados":"24 de 80","chegada":"05/03/2024 06:40",)"
      R"("posicionamento":"05/03/2024 07:05","dtsaidaportaria":null,"inicio":"05/03/2024 07:20","termino":"",)"
      R"("vagoeshora":6,"metatermino":"05/03/2024 18:00","produtividade":92.25,"previatermino":"05/03/2024 18:45",)"
      R"("tempoutilizado":"04:00","temporestante":"09:20","metaajustada":"7,1","movh":11.0,"saldomovimentos":112,)"
      R"("pegas":2,"pegas_realizados":48})";

// Each reads() names a key whose rule differs from the case's default. With a third argument the
// first key is the one read and the third the one written, as for pegaS_REALIZADOS and
// pegas_realizados. A case without writes() expects its valid example back unchanged.
Registry registry()
{
    // Fields with the rule "number" keep whole and real values apart in the text: the constant
    // above has 6 for vagoeshora and 11.0 for movh. The inline report gives its dates with three
    // digits of milliseconds, the form in which the record writes dates, so what goes in can be
    // compared directly with what comes out.
    return {
        {u"Produtividade"_s,
         caseOf<Produtividade>(fixtureJson(u"records/produtividade.json"_s), plain)
             .reads("meta", u"number"_s)
             .reads("dtsaidaportaria", u"nullable text"_s)
             .reads("vagoeshora", u"number"_s)
             .reads("produtividade", u"number"_s)
             .reads("movh", u"number"_s)
             .reads("pegaS_REALIZADOS", u"plain integer"_s, "pegas_realizados")
             .writes(produtividadeEscrita)},
        {u"ColaboradorMaoDeObra"_s,
         caseOf<ColaboradorMaoDeObra>(fixtureJson(u"records/colaborador_mao_de_obra.json"_s), lenient)
             .reads("idUsuario", u"nullable integer"_s)
             .reads("idMaoDeObra", u"nullable integer"_s)
             .reads("idUAOrigem", u"nullable integer"_s)
             .reads("idUAMaoDeObra", u"nullable integer"_s)
             .reads("userAdd", u"nullable integer"_s)
             .reads("ativo", u"nullable integer"_s)
             .reads("ua", u"nullable integer"_s)
             .reads("dtinicio", u"date or year one"_s)
             .reads("dtfim", u"date or year one"_s)},
        {u"RelatorioMaoDeObraInterface"_s,
         caseOf<RelatorioMaoDeObraInterface>({{"id", 88},
                                              {"nome", "João Pereira"},
                                              {"uaorigem", "Armazém Sul"},
                                              {"nomemaodeobra", "Pátio Norte"},
                                              {"re", "004512"},
                                              {"uamaodeobra", "PN"},
                                              {"cargo", "Conferente"},
                                              {"dtinicio", "2024-05-01T07:30:00.000"},
                                              {"dtfim", "2024-05-01T16:00:00.000"},
                                              {"tempoutilizado", "08:30"},
                                              {"equipe", "Turno A"}},
                                             lenient)
             .reads("id", u"strict integer"_s)
             .reads("dtinicio", u"date or year one"_s)
             .reads("dtfim", u"date or year one"_s)},
        {u"UaMaoDeObraModel"_s, caseOf<UaMaoDeObraModel>({{"id", 3}, {"nome", "Porto"}, {"ua", "P1"}}, lenient)},
    };
}

} // namespace

// Hands the registry to RecordCases and adds the cases that depend on particular values: defaults,
// the renamed key, time zones, printed text and equality.
class TestLabourRecords : public RecordCases
{
    Q_OBJECT

public:
    TestLabourRecords()
        : RecordCases(registry())
    { }

protected:
    // Each row pairs an input with the exact text written after reading it, so key order and the
    // choice between null, 0 and empty text all count.
    void addWriteBackRows() override
    {
        // What it wrote reads back the same: the lifts made are only ever read from the server's spelling.
        writeBackRow("productivity from an empty object", u"Produtividade"_s, "{}",
                     R"({"id":0,"viagem":"","meta":0,"prefixo":"","dtprevchegada":"","qtdvagoes":0,)"
                     R"("descarregados":0,"vagoesdescarregados":"","chegada":"","posicionamento":"",)"
                     R"("dtsaidaportaria":null,"inicio":"","termino":"","vagoeshora":0,"metatermino":"",)"
                     R"("produtividade":0,"previatermino":"","tempoutilizado":"","temporestante":"","metaajustada":"",)"
                     R"("movh":0,"saldomovimentos":0,"pegas":0,"pegas_realizados":0})");
        // Three defaults meet in one record: a missing id is written as null, a missing text as
        // empty, and a missing date as the first of January of the year 1. A caller testing for
        // "no date" has to look for that day, not for null.
        writeBackRow("assignment without dates", u"ColaboradorMaoDeObra"_s, R"({"id":311})",
                     R"({"id":311,"idUsuario":null,"idMaoDeObra":null,"idUAOrigem":null,"idUAMaoDeObra":null,)"
                     R"("userAdd":null,"ativo":null,"re":"","nome":"","cargo":"","uanome":"","ua":null,)"
                     R"("dtinicio":"0001-01-01T00:00:00.000","dtfim":"0001-01-01T00:00:00.000","equipe":""})");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // Only the server's spelling counts: the key as written is not read.
        Json soEscrita = valid(u"Produtividade"_s);
        // The server's key has to go, not just gain a sibling: if it stayed, its own count would
        // be read and the row couldn't show that the 12 under the written key is ignored.
        soEscrita.erase("pegaS_REALIZADOS");
        soEscrita["pegas_realizados"] = 12;
        // Two keys change at once, so the whole input text is passed instead of a single
        // replacement. The expected 0 is the default for a missing count.
        inputRow("Produtividade lifts made under the written key", u"Produtividade"_s, dumped(soEscrita),
                 u"pegas_realizados"_s, u"0"_s);
        // The value goes in under one key and is looked for under another, so this row names both.
        keyRowWrittenAs("Produtividade lifts made 12", u"Produtividade"_s, u"pegaS_REALIZADOS"_s, u"12"_s,
                        u"pegas_realizados"_s, u"12"_s);
        // An offset is converted to UTC and marked with Z: 16:00 at -03:00 becomes 19:00. The
        // dates in the registry have no offset and are expected back without a Z.
        keyRow("ColaboradorMaoDeObra end in UTC", u"ColaboradorMaoDeObra"_s, u"dtfim"_s,
               u"\"2024-05-01T16:00:00-03:00\""_s, u"\"2024-05-01T19:00:00.000Z\""_s);
        // A report without an id can't be read at all, whereas Produtividade takes a missing id as
        // 0.
        keyRow("RelatorioMaoDeObraInterface id missing", u"RelatorioMaoDeObraInterface"_s, u"id"_s, absent, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The empty termino prints nothing after its colon while the null dtsaidaportaria prints
        // the word null. metaajustada is text and brings its own comma, so this form can't be
        // split at commas.
        textRow("Produtividade", u"Produtividade"_s, dumped(valid(u"Produtividade"_s)),
                u"Produtividade(id: 7, viagem: T-0412, meta: 7.5, prefixo: K42, dtprevchegada: 05/03/2024 06:00, "
                "qtdvagoes: 80, descarregados: 24, vagoesdescarregados: 24 de 80, chegada: 05/03/2024 06:40, "
                "posicionamento: 05/03/2024 07:05, dtsaidaportaria: null, inicio: 05/03/2024 07:20, termino: , "
                "vagoeshora: 6, metatermino: 05/03/2024 18:00, produtividade: 92.25, "
                "previatermino: 05/03/2024 18:45, tempoutilizado: 04:00, temporestante: 09:20, metaajustada: 7,1, "
                "movh: 11.0, saldomovimentos: 112, pegas: 2, pegas_realizados: 48)"_s);
        // Passing `absent` takes the key out of the valid record. The missing end then prints as
        // the year 1, with a blank between day and time where the JSON has a T.
        textRow("ColaboradorMaoDeObra without an end", u"ColaboradorMaoDeObra"_s,
                dumped(withKey(valid(u"ColaboradorMaoDeObra"_s), u"dtfim"_s, absent)),
                u"ColaboradorMaoDeObra(id: 311, idUsuario: 52, idMaoDeObra: 904, idUAOrigem: 3, idUAMaoDeObra: 5, "
                "userAdd: 52, ativo: 1, re: 004512, nome: João Pereira, cargo: Operador de empilhadeira, "
                "uanome: Armazém Sul, ua: 5, dtinicio: 2024-05-01 07:30:00.000, dtfim: 0001-01-01 00:00:00.000, "
                "equipe: Turno A)"_s);
        // The printed label is Unit, not the class name, and has to stay so even if the class is
        // renamed.
        textRow("UaMaoDeObraModel", u"UaMaoDeObraModel"_s, R"({"id":3,"nome":"Porto","ua":"P1"})",
                u"Unit(id: 3, nome: Porto, ua: P1)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // Numbers compare by value: 6 and 6.0 are equal whichever way they were sent, and equal
        // records must also hash alike.
        comparisonRow("Produtividade wagons per hour as an integral real", u"Produtividade"_s, u"vagoeshora"_s,
                      u"6.0"_s, true);
        // 7.25 and the valid 7.5 share their whole part, so the row would fail if meta were read
        // as an integer.
        comparisonRow("Produtividade meta", u"Produtividade"_s, u"meta"_s, u"7.25"_s, false);
        comparisonRow("Produtividade lifts made", u"Produtividade"_s, u"pegaS_REALIZADOS"_s, u"49"_s, false);
        // The valid record has null here, and an empty text is not the same value.
        comparisonRow("Produtividade gate exit", u"Produtividade"_s, u"dtsaidaportaria"_s, u"\"\""_s, false);
        // The id is cut, not rounded: 311.9 becomes 311 and matches, while rounding would give
        // 312.
        comparisonRow("ColaboradorMaoDeObra id truncated", u"ColaboradorMaoDeObra"_s, u"id"_s, u"311.9"_s, true);
        // A text that isn't a date doesn't fail the read. It gives a record that differs from the
        // valid one in its end, as does the null in the next row.
        comparisonRow("ColaboradorMaoDeObra end absent", u"ColaboradorMaoDeObra"_s, u"dtfim"_s, u"\"no date\""_s,
                      false);
        comparisonRow("ColaboradorMaoDeObra end of the year 1", u"ColaboradorMaoDeObra"_s, u"dtfim"_s, u"null"_s,
                      false);
        comparisonRow("ColaboradorMaoDeObra team", u"ColaboradorMaoDeObra"_s, u"equipe"_s, u"\"Turno B\""_s, false);
        comparisonRow("UaMaoDeObraModel code", u"UaMaoDeObraModel"_s, u"ua"_s, u"\"P2\""_s, false);
        // Names are compared with their case, so "porto" is not "Porto".
        comparisonRow("UaMaoDeObraModel name", u"UaMaoDeObraModel"_s, u"nome"_s, u"\"porto\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }
};

DROMIK_TEST_GUILESS_MAIN(TestLabourRecords)
#include "tst_labour_records.moc"
