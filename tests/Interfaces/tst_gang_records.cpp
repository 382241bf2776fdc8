// Gangs and their tasks: byte-exact round trips, each field by its rule (the hold is text, a number fails),
// the text forms with every field in order, and value equality, by which the gang picker finds its choice.
#include "Interfaces/tarefa_terno.h"
#include "Interfaces/terno.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The names given here are the ones the rows below pass to pick a type, so renaming an entry means
// changing its rows too. The sample of each type comes from a JSON fixture, whose values the
// expected texts in printsTextForm_data repeat.
Registry registry()
{
    return {
        {u"Terno"_s, caseOf<Terno>(fixtureJson(u"records/terno.json"_s), lenient)},
        {u"TarefaTerno"_s, caseOf<TarefaTerno>(fixtureJson(u"records/tarefa_terno.json"_s), lenient)},
    };
}

} // namespace

// The registry goes to the base class in the constructor. Qt Test runs a slot ending in _data
// before the slot of the same name: the first fills the table, the second runs once for each row
// and hands over to a check from the base class.
class TestGangRecords : public RecordCases
{
    Q_OBJECT

public:
    TestGangRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Missing keys are written back as 0 or an empty text, with every key present and in the
        // fixed order of the type.
        writeBackRow("gang from an empty object", u"Terno"_s, "{}",
                     R"({"id":0,"descricao":"","useradd":"","dtadd":"","userupd":"","dtupd":"","userdel":"",)"
                     R"("dtdel":"","sigla":""})");
        // The input mixes the cases: peso 1250.7 loses its fraction and becomes 1250 (rounding
        // would give 1251), the two null dates become empty texts, and porao "2" stays a text. The
        // keys that were not sent are filled in with 0 or "".
        writeBackRow(
            "task with open phases null and a real weight", u"TarefaTerno"_s,
            R"({"id":882,"iditemembarque":908,"idterno":3,"porao":"2","peso":1250.7,"datafimtarefa":null,)"
            R"("datainiciodescarga":null,"combinada":"N"})",
            R"({"id":882,"iditemembarque":908,"idterno":3,"terno":"","viagem":"","nomenavio":"","idstatustarefa":0,)"
            R"("statustarefa":"","datainiciotarefa":"","datafimtarefa":"","idembarque":0,"idsequenciamento":0,)"
            R"("subvaoorigem":0,"produto":"","porao":"2","quantidade":0,"peso":1250,"idequipamentoitv":0,)"
            R"("equipamentoitv":"","idequipamentoempilhadeira":0,"equipamentoempilhadeira":"",)"
            R"("datainicioposicionamentoarmazem":"","datafimposicionamentoarmazem":"","datainiciocarregamento":"",)"
            R"("datafimcarregamento":"","datainiciooperacaoempilhadeira":"","datafimoperacaoempilhadeira":"",)"
            R"("datainiciotransporte":"","datafimtransporte":"","datainiciodescarga":"","datafimdescarga":"",)"
            R"("combinada":"N"})");
    }

private Q_SLOTS:
    void printsTextForm_data()
    {
        addTextColumns();
        // An empty text prints nothing after its colon, so "userupd: , dtupd: ," is the expected
        // form of two unset fields.
        textRow("Terno", u"Terno"_s, dumped(valid(u"Terno"_s)),
                u"Terno(id: 3, descricao: Terno Azul, useradd: planner, dtadd: 2024-02-28T17:45:12.5, userupd: , "
                "dtupd: , userdel: , dtdel: , sigla: TAZ)"_s);
        // The phases that have not ended yet, such as datafimtarefa, print as empty, never as
        // null. The non-ASCII letters in "São Jorge" and "Bobina de aço" must come through
        // unchanged.
        textRow("TarefaTerno", u"TarefaTerno"_s, dumped(valid(u"TarefaTerno"_s)),
                u"TarefaTerno(id: 881, iditemembarque: 907, idterno: 3, terno: Terno Azul, viagem: V-104, "
                "nomenavio: São Jorge, idstatustarefa: 2, statustarefa: EM ANDAMENTO, "
                "datainiciotarefa: 2024-03-05T07:10:00, datafimtarefa: , idembarque: 77, idsequenciamento: 5120, "
                "subvaoorigem: 61, produto: Bobina de aço, porao: 3, quantidade: 24, peso: 1250, "
                "idequipamentoitv: 15, equipamentoitv: ITV-07, idequipamentoempilhadeira: 22, "
                "equipamentoempilhadeira: EMP-02, datainicioposicionamentoarmazem: 2024-03-05T07:12:00, "
                "datafimposicionamentoarmazem: 2024-03-05T07:20:00, datainiciocarregamento: 2024-03-05T07:21:00, "
                "datafimcarregamento: , datainiciooperacaoempilhadeira: 2024-03-05T07:15:00, "
                "datafimoperacaoempilhadeira: , datainiciotransporte: , datafimtransporte: , datainiciodescarga: , "
                "datafimdescarga: , combinada: S)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // The arguments are the type, the field to change, its new value as JSON text, and whether
        // the changed record must still equal the sample. Here 3.0 reads as the integer 3, so the
        // records stay equal.
        comparisonRow("Terno read twice", u"Terno"_s, u"id"_s, u"3.0"_s, true);
        comparisonRow("Terno descricao", u"Terno"_s, u"descricao"_s, u"\"Terno Verde\""_s, false);
        // Only the case differs from the sample's TAZ, which is enough to make the gangs unequal.
        comparisonRow("Terno sigla case", u"Terno"_s, u"sigla"_s, u"\"taz\""_s, false);
        // 1250.7 is cut to 1250, the weight the sample prints, so equality works on the value read
        // and not on the number sent.
        comparisonRow("TarefaTerno read twice", u"TarefaTerno"_s, u"peso"_s, u"1250.7"_s, true);
        // combinada is the last field written, so a comparison that stopped early would show here.
        comparisonRow("TarefaTerno last field", u"TarefaTerno"_s, u"combinada"_s, u"\"N\""_s, false);
        comparisonRow("TarefaTerno vehicle", u"TarefaTerno"_s, u"equipamentoitv"_s, u"\"ITV-08\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }
};

DROMIK_TEST_GUILESS_MAIN(TestGangRecords)
#include "tst_gang_records.moc"
