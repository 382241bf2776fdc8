// People responsible for stoppages, crews and equipment: byte-exact round trips (absent values as null), each
// field by its rule (the person's id a whole integer, the crew's truncated), the equipment's text form, and
// equality: the crew by its id alone, the others by every field.
#include "Interfaces/equipamento.h"
#include "Interfaces/equipe_model.h"
#include "Interfaces/responsavel.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Two rule sets meet here: nullable fields keep a missing value as absent, lenient ones replace it
// with a default. The id of EquipeModel is set apart because it truncates a real, while that of
// Responsavel follows the nullable set unchanged.
Registry registry()
{
    return {
        {u"Responsavel"_s,
         caseOf<Responsavel>(
             {{"id", 4}, {"responsavel", "Armador"}, {"useradd", "admin"}, {"dtadd", "2024-01-10T08:00:00"}},
             nullable)},
        {u"EquipeModel"_s,
         caseOf<EquipeModel>({{"id", 7}, {"nome", "Equipe Alfa"}}, nullable).reads("id", u"nullable integer"_s)},
        {u"Equipamento"_s, caseOf<Equipamento>(fixtureJson(u"records/equipamento.json"_s), lenient)},
    };
}

} // namespace

class TestPeopleRecords : public RecordCases
{
    Q_OBJECT

public:
    TestPeopleRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Absence stays visible: the nullable records write null under each key instead of "" or
        // 0.
        writeBackRow("Responsavel from an empty map", u"Responsavel"_s, "{}",
                     R"({"id":null,"responsavel":null,"useradd":null,"dtadd":null})");
        writeBackRow("EquipeModel from an empty map", u"EquipeModel"_s, "{}", R"({"id":null,"nome":null})");
        // An empty map gives a complete Equipamento with 0 and "" in place of what is missing. The
        // raw literals join into a single JSON text.
        writeBackRow("no equipment chosen: an empty map", u"Equipamento"_s, "{}",
                     R"({"id":0,"descricao":"","idstatusoperacao":0,"descricaostatusoperacao":"","identificador":"",)"
                     R"("idtipoequipamento":0,"tipoequipamento":"","ativotipoequipamento":0,"capacidade":0,)"
                     R"("largura":0,"ocupado":0,"ultimatarefa":"","isnafila":0,"usuario":"","dtultimoportico":""})");
    }

private Q_SLOTS:
    void printsTextForm_data()
    {
        addTextColumns();
        // ocupado and isnafila are numbers in this record and print as 1 and 0, not as true and
        // false.
        textRow(
            "Equipamento", u"Equipamento"_s, dumped(valid(u"Equipamento"_s)),
            u"Equipamento(id: 41, descricao: Pórtico MHC 02, idstatusoperacao: 1, "
            "descricaostatusoperacao: OPERANDO, identificador: MHC-02, idtipoequipamento: 4, "
            "tipoequipamento: PORTICO, ativotipoequipamento: 1, capacidade: 100, largura: 3, ocupado: 1, "
            "ultimatarefa: Descarga V-912, isnafila: 0, usuario: operador, dtultimoportico: 2024-03-05T07:40:00)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        comparisonRow("Responsavel read twice", u"Responsavel"_s, u"id"_s, u"4"_s, true);
        comparisonRow("Responsavel dtadd", u"Responsavel"_s, u"dtadd"_s, u"\"2024-01-10T08:00:01\""_s, false);
        comparisonRow("Responsavel absent and empty name", u"Responsavel"_s, u"responsavel"_s, u"null"_s, false);
        // Equality ignores nome, so another name and no name at all both count as the same crew.
        comparisonRow("EquipeModel another name", u"EquipeModel"_s, u"nome"_s, u"\"Equipe Beta\""_s, true);
        comparisonRow("EquipeModel without a name", u"EquipeModel"_s, u"nome"_s, u"null"_s, true);
        // 7.9 is cut to 7, the sample's id. Rounding would give 8 and make the row fail.
        comparisonRow("EquipeModel id truncated", u"EquipeModel"_s, u"id"_s, u"7.9"_s, true);
        comparisonRow("EquipeModel another id", u"EquipeModel"_s, u"id"_s, u"8"_s, false);
        comparisonRow("EquipeModel without an id", u"EquipeModel"_s, u"id"_s, u"null"_s, false);
        // 1.9 is cut to the sample's 1, so ocupado stays equal.
        comparisonRow("Equipamento read twice", u"Equipamento"_s, u"ocupado"_s, u"1.9"_s, true);
        comparisonRow("Equipamento ocupado", u"Equipamento"_s, u"ocupado"_s, u"0"_s, false);
        comparisonRow("Equipamento last field", u"Equipamento"_s, u"dtultimoportico"_s, u"\"\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    // The crew lists find the chosen crew by its id, so the named and the unnamed one are the same choice.
    void findsTheCrewByItsId()
    {
        const EquipeModel alfa{.id = 7, .nome = u"Equipe Alfa"_s};
        const EquipeModel semNome{.id = 7, .nome = std::nullopt};
        const EquipeModel beta{.id = 8, .nome = u"Equipe Alfa"_s};
        // alfa and semNome share id 7 and fall together; beta has alfa's name but id 8 and stays.
        // This needs a hash that leaves out nome, or the two equal crews could land in different
        // places of the set.
        QCOMPARE(QSet<EquipeModel>({alfa, semNome, beta}).size(), 2);
        QVERIFY(QSet<EquipeModel>({alfa}).contains(semNome));
        // An absent id is no match for 7.
        QVERIFY(!(EquipeModel{} == alfa));
        // Two absent ids do match, whether left unset or missing from the JSON.
        QCOMPARE(EquipeModel{}, EquipeModel::fromJson("{}"));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestPeopleRecords)
#include "tst_people_records.moc"
