// The vessel with its holds and tiers, the hold and tier summaries of a loading, and the reading of a bare hold
// or tier number: byte-exact round trips, each field by its rule (the crane count read but never written,
// printed or compared), text forms with nested lists, equality and hash, and the item reader's format error.
#include "Interfaces/porao_info.h"
#include "Interfaces/vessel.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Ship records: integers may not be missing, texts may.
constexpr Defaults shipDefaults{"required integer", "text"};

Registry registry()
{
    // The hold and tier samples are cut out of the vessel sample, so an edit to that fixture
    // reaches all three cases, and also the names and ids spelled out in printsTextForm_data.
    const Json vessel = fixtureJson(u"records/vessel.json"_s);
    const Json porao = vessel.at("poroes").at(0);
    // The vessel is expected back as its own sample minus qtrecursobordo, the one key it reads
    // without writing. Its list of holds and each hold's list of tiers must be sent, unlike the
    // trip's invoices.
    return {
        {u"Vessel"_s,
         caseOf<Vessel>(vessel, shipDefaults)
             .reads("poroes", u"required list of records"_s)
             .writes(dumped(withKey(vessel, u"qtrecursobordo"_s, absent)))},
        {u"Porao"_s, caseOf<Porao>(porao, shipDefaults).reads("tiers", u"required list of records"_s)},
        {u"Tier"_s, caseOf<Tier>(porao.at("tiers").at(0), shipDefaults)},
        {u"PoraoInfo"_s,
         caseOf<PoraoInfo>(
             {{"porao", 1}, {"total", 24}, {"saldo", 10}, {"descricaoterno", "Terno Norte"}, {"siglaterno", "TN"}},
             plain)},
        {u"TierInfo"_s, caseOf<TierInfo>({{"tier", 2}, {"total", 10}, {"saldo", 3}}, plain)},
    };
}

// The smallest vessel that reads: the required integers and lists only.
const QByteArray smallVessel
    = R"({"id":1,"qtporoes":1,"poroes":[{"id":2,"idvessel":1,"numero":1,"tiers":[{"id":3,"idporao":2,"numero":1,)"
      R"("largura":5,"comprimento":6}],"altura":7,"capacidade":8}],"grosstonnage":9,"lengthoverall":10,"beam":11,)"
      R"("draft":12,"qtrecursobordo":4})";

} // namespace

class TestVesselRecords : public RecordCases
{
    Q_OBJECT

public:
    TestVesselRecords()
        : RecordCases(registry())
    { }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString vessel = u"Vessel"_s;
        // The fraction is accepted, as for any integer here, so the key is missing from the output
        // because it is not written and not because it was refused.
        keyRow("qtrecursobordo is never written", vessel, u"qtrecursobordo"_s, u"4.7"_s, absent);
        // The failure climbs from the inner record: the hold lacks its required tiers, so the
        // vessel cannot be read at all. Compare the last row, where an empty list is sent and
        // accepted.
        keyRow("a hold without tiers fails the vessel", vessel, u"poroes"_s,
               uR"([{"id":2,"idvessel":1,"numero":1,"altura":7,"capacidade":8}])"_s, fails);
        keyRow("a tier without numero fails the vessel", vessel, u"poroes"_s,
               uR"([{"id":2,"idvessel":1,"numero":1,"tiers":[{"id":3,"idporao":2,"largura":5,"comprimento":6}],)"
               uR"("altura":7,"capacidade":8}])"_s,
               fails);
        // Shows what reading changes: numero 1.9 becomes 1, and the missing nome and
        // descricaonavio appear as empty texts at their places in the writer's order.
        keyRow("a hold with no tiers", vessel, u"poroes"_s,
               uR"([{"id":2,"idvessel":1,"numero":1.9,"tiers":[],"altura":7,"capacidade":8}])"_s,
               uR"([{"id":2,"idvessel":1,"nome":"","numero":1,"tiers":[],"altura":7,"capacidade":8,)"
               uR"("descricaonavio":""}])"_s);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    // The crane count reads by the integer rule, yet no written map, text form, equality or hash sees it.
    void readsCranesButKeepsThemToItself()
    {
        // The local variable hides the method of the same name from its own initialiser on, so
        // this-> is needed to reach the method.
        const Json valid = this->valid(u"Vessel"_s);
        // The crane count is fixed at 0 here, so each accepted input with another count tests that
        // equality and hash leave it out.
        const Vessel reference = Vessel::fromMap(withKey(valid, u"qtrecursobordo"_s, u"0"_s));
        // Mismatches are collected instead of checked one by one, so a single run reports every
        // failing input rather than stopping at the first.
        QStringList wrong;
        for (const RuleRow &row : rowsOf(u"integer"_s)) {
            QString stored;
            try {
                const Vessel vessel = Vessel::fromMap(withKey(valid, u"qtrecursobordo"_s, row.input));
                stored = QString::number(vessel.qtrecursobordo);
                // Looks for the key's name and not its value, since the same digits may well occur
                // in other fields.
                if (vessel.toJson().contains(u"qtrecursobordo"_s) || vessel.toString().contains(u"qtrecursobordo"_s))
                    wrong << u"sent %1: written or printed"_s.arg(row.input);
                if (!(vessel == reference) || vessel.hashCode() != reference.hashCode())
                    wrong << u"sent %1: compared or hashed"_s.arg(row.input);
            } catch (const RecordError &) {
                // A refused input is an outcome too: it is recorded under the same marker the rule
                // table uses, so the comparison below covers accepted and refused inputs alike.
                stored = fails;
            }
            if (stored != row.stored)
                wrong << u"sent %1: read %2, the rule stores %3"_s.arg(row.input, stored, row.stored);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n  "_s)));
        // The loop reads from a map; this line checks the count through the JSON text as well,
        // where the small vessel sends 4.
        QCOMPARE(Vessel::fromJson(view(smallVessel)).qtrecursobordo, 4);
    }

    void printsTextForm_data()
    {
        addTextColumns();
        // The expected text is built from the inside out, the tier within the hold and the hold
        // within the vessel. Texts missing from the small vessel print as nothing after their
        // label, and its 4 cranes do not show up.
        const QString tier = u"Tier(id: 3, idporao: 2, descricaoporao: , descricaovessel: , nome: , numero: 1, "
                             "largura: 5, comprimento: 6)"_s;
        const QString porao = u"Porao(id: 2, idvessel: 1, nome: , numero: 1, tiers: ["_s + tier
            + u"], altura: 7, capacidade: 8, descricaonavio: )"_s;
        textRow("Vessel, its holds and their tiers, no cranes", u"Vessel"_s, smallVessel,
                u"Vessel(id: 1, armador: , qtporoes: 1, imo: , vesselname: , shiptype: , flag: , poroes: ["_s + porao
                    + u"], grosstonnage: 9, lengthoverall: 10, beam: 11, draft: 12, grossreg: , jibcranes: , "
                      "guindaste: , ponterolante: , pranchadia: , pranchacontratual: )"_s);
        // Tiers are separated by a comma and a blank, and the quotes in T2 "alto" are printed as
        // they are, without the backslashes JSON would need.
        textRow("Porao with two tiers", u"Porao"_s, dumped(valid(u"Porao"_s)),
                u"Porao(id: 4401, idvessel: 812, nome: Porão 1, numero: 1, tiers: [Tier(id: 9101, idporao: 4401, "
                "descricaoporao: Porão 1, descricaovessel: Aurora Bay, nome: T1, numero: 1, largura: 18, "
                "comprimento: 24), Tier(id: 9102, idporao: 4401, descricaoporao: Porão 1, descricaovessel: Aurora Bay, "
                "nome: T2 \"alto\", numero: 2, largura: 18, comprimento: 24)], altura: 14, capacidade: 5200, "
                "descricaonavio: Aurora Bay)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        Json reversedTiers = valid(u"Porao"_s).at("tiers");
        // Swaps the first two entries, so the sample hold must keep at least two tiers, and they
        // must differ for the row below to mean anything.
        std::swap(reversedTiers[0], reversedTiers[1]);
        comparisonRow("Vessel, other crane count", u"Vessel"_s, u"qtrecursobordo"_s, u"9"_s, true);
        // With the next row this pins the direction of the cut: 32.6 reads as 32 and equals the
        // sample, whereas rounding would give 33, which must differ.
        comparisonRow("Vessel, beam read from a real", u"Vessel"_s, u"beam"_s, u"32.6"_s, true);
        comparisonRow("Vessel, other beam", u"Vessel"_s, u"beam"_s, u"33"_s, false);
        // The list is cut to the sample's own first hold, unchanged, so only the number of holds
        // sets the two vessels apart.
        comparisonRow("Vessel, one hold less", u"Vessel"_s, u"poroes"_s,
                      wire::dumpText(Json::array({valid(u"Porao"_s)})), false);
        // The same tiers in another order make a different hold, so sorting them before comparing
        // would break this rule.
        comparisonRow("Porao, tiers in another order", u"Porao"_s, u"tiers"_s, wire::dumpText(reversedTiers), false);
        comparisonRow("Porao, other name", u"Porao"_s, u"nome"_s, u"\"Porão 9\""_s, false);
        comparisonRow("Tier, other name", u"Tier"_s, u"nome"_s, u"\"t1\""_s, false);
        comparisonRow("Tier, width read from a real", u"Tier"_s, u"largura"_s, u"18.7"_s, true);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void readsTheItemNumber_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result"); // the number, or the error's message

        QTest::newRow("integer") << QByteArray("3") << u"porao"_s << u"3"_s;
        // Fractions are cut toward zero on both sides: 3.9 gives 3 and -2.5 gives -2, where
        // rounding down would give -3.
        QTest::newRow("real") << QByteArray("3.9") << u"porao"_s << u"3"_s;
        QTest::newRow("negative real") << QByteArray("-2.5") << u"tier"_s << u"-2"_s;
        QTest::newRow("object with an integer") << QByteArray(R"({"porao":2})") << u"porao"_s << u"2"_s;
        // Other keys in the object are ignored; only the one asked for is read, and 2.5 is cut to
        // 2 just as a bare number is.
        QTest::newRow("object with a real") << QByteArray(R"({"total":9,"porao":2.5})") << u"porao"_s << u"2"_s;
        // A text of digits is not converted. The message names the key sought and shows the item
        // in plain form, without quotes, so the text "2" appears as 2.
        QTest::newRow("text") << QByteArray(R"("2")") << u"porao"_s << u"Item de porao inesperado na resposta: 2"_s;
        QTest::newRow("object with a text")
            << QByteArray(R"({"porao":"2"})") << u"porao"_s << u"Item de porao inesperado na resposta: {porao: 2}"_s;
        QTest::newRow("object without the key")
            << QByteArray(R"({"numero":4})") << u"porao"_s << u"Item de porao inesperado na resposta: {numero: 4}"_s;
        // The key sought decides, not whichever number the object has: a hold's number is never
        // taken for a tier's, nor the other way round.
        QTest::newRow("a tier sought in a hold")
            << QByteArray(R"({"porao":1})") << u"tier"_s << u"Item de tier inesperado na resposta: {porao: 1}"_s;
        QTest::newRow("a hold sought in a tier")
            << QByteArray(R"({"tier":1})") << u"porao"_s << u"Item de porao inesperado na resposta: {tier: 1}"_s;
        QTest::newRow("null") << QByteArray("null") << u"porao"_s << u"Item de porao inesperado na resposta: null"_s;
        QTest::newRow("array") << QByteArray("[3]") << u"porao"_s << u"Item de porao inesperado na resposta: [3]"_s;
        // The item is a number, so it is not reported as an unexpected item; it fails on
        // conversion to an integer, with a message that names no key.
        QTest::newRow("beyond 64 bits") << QByteArray("1e300") << u"porao"_s
                                        << u"number outside the 64-bit integer range"_s;
    }

    void readsTheItemNumber()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, key);
        QFETCH(QString, result);
        try {
            // One column serves both outcomes. A row that should fail but yields a number compares
            // that number with the message, and a row that should yield a number but throws
            // compares the message with the number, so either slip fails the test.
            QCOMPARE(QString::number(numeroDoItem(wire::parse(item), key.toStdString())), result);
        } catch (const RecordError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), result);
        }
    }
};

DROMIK_TEST_GUILESS_MAIN(TestVesselRecords)
#include "tst_vessel_records.moc"
