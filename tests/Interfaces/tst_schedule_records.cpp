// Vehicle schedules, their people and drivers, and the break-bulk gate-in request: byte-exact round trips,
// each field by its rule, the person's own key for the issuing authority, text forms, equality and the
// schedule's hash over its forty fields.
#include "Interfaces/agendamento.h"
#include "Interfaces/agendamento_carga_solta.h"
#include "Interfaces/agendamento_pessoa.h"
#include "Interfaces/motorista.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The rows below name a record by the text given here, and valid() fetches its sample by that same
// name, so an entry renamed here must be renamed in the rows too. The gate-in request has no
// entry: its tests pass the object, or its printed text, directly.
Registry registry()
{
    // The expected texts in printsTextForm_data and the changed values in comparesAndHashes_data
    // are worked out from these samples. Changing a sample, say Motorista's cnh, means changing
    // the matching expected text as well.
    return {
        {u"Agendamento"_s, caseOf<Agendamento>(fixtureJson(u"records/agendamento.json"_s), lenient)},
        {u"AgendamentoPessoa"_s, caseOf<AgendamentoPessoa>(fixtureJson(u"records/agendamento_pessoa.json"_s), lenient)},
        {u"Motorista"_s,
         caseOf<Motorista>({{"id", 130},
                            {"nome", "José da Silva"},
                            {"cpf", "123.456.789-09"},
                            {"cnh", "04567891234"},
                            {"validadecnh", "2027-08-31"},
                            {"dtadd", "2023-11-02T09:00:00"},
                            {"useradd", "recebimento"},
                            {"dtupd", ""},
                            {"userupd", ""},
                            {"dtdel", ""},
                            {"userdel", ""},
                            {"ativo", 1}},
                           lenient)},
    };
}

// Shared by the body, text and comparison tests. It is const, so comparesTheGateIn has to work on
// a copy and the order in which the tests run cannot alter what they see.
const AgendamentoCargaSolta gateIn{
    .idagendamentoveiculo = 4521, .idgeorreferenciamentogatein = 3, .remessa = u"R-0001"_s};

} // namespace

// Most tests come as a pair that Qt Test joins by name: the _data slot sets up the columns and
// adds rows, then the slot without the suffix runs once per row and leaves the checking to
// RecordCases. The columns must be added before the first row, and each checker must match the
// kind of columns its _data slot set up.
class TestScheduleRecords : public RecordCases
{
    Q_OBJECT

public:
    TestScheduleRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // With no keys to read, the record still writes all forty: its seven integers as 0 and its
        // texts as "", never null and never left out. The key order in the expected text counts,
        // since the comparison is byte for byte.
        writeBackRow(
            "no schedule: an empty map", u"Agendamento"_s, "{}",
            R"({"id":0,"idcadastroveiculo":0,"placaveiculo":"","renavan":"","marca":"","cor":"","modelo":"",)"
            R"("tipoveiculo":"","produto":"","destino":"","origem":"","idpessoa":0,"cpfcnpj":"","nome":"","rg":"",)"
            R"("dataemissaorg":"","orgaoemissorrg":"","ufrg":"","carteira":"","contatoempresarial":"","terminal":"",)"
            R"("iddocumento":0,"documento":"","data":"","hora":"","idmodalidade":0,"modalidade":"","idtipooperacao":0,)"
            R"("tipooperacao":"","useradd":"","dtadd":"","userupd":"","dtupd":"","userdel":"","dtdel":"","usuario":"",)"
            R"("ativo":0,"ce":"","cpfcnpjtransportadora":"","datahoraagenda":""})");
        // The person follows the same defaults, with id, ativo and editable as its three integers.
        // Its issuing authority is written as orgaoemissor, where the schedule above writes
        // orgaoemissorrg.
        writeBackRow("person from an empty map", u"AgendamentoPessoa"_s, "{}",
                     R"({"id":0,"carteira":"","cpfcnpj":"","nome":"","email":"","rg":"","dataemissaorg":"",)"
                     R"("orgaoemissor":"","ufrg":"","contatoempresarial":"","dtadd":"","useradd":"","dtupd":"",)"
                     R"("userupd":"","dtdel":"","userdel":"","usuario":"","ativo":0,"celular":"",)"
                     R"("cpfcnpjtransportadora":"","editable":0,"categoriacnh":"","datavalidadecnh":"","ufcnh":""})");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The person's issuing authority is not read from the schedule's key.
        Json pessoa = valid(u"AgendamentoPessoa"_s);
        // The person's own key goes before the schedule's is added, so SSP stands under the wrong
        // key alone. A reader that accepted either key would then show SSP where the first row
        // expects an empty text.
        pessoa.erase("orgaoemissor");
        pessoa["orgaoemissorrg"] = "SSP";
        inputRow("AgendamentoPessoa with the schedule's key", u"AgendamentoPessoa"_s, dumped(pessoa), u"orgaoemissor"_s,
                 u"\"\""_s);
        // The same input seen from the other side: a key the person does not know must be gone
        // from what is written back, not carried through.
        inputRow("AgendamentoPessoa the schedule's key not kept", u"AgendamentoPessoa"_s, dumped(pessoa),
                 u"orgaoemissorrg"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void writesTheRequestBody_data()
    {
        addBodyColumns();
        bodyRow("AgendamentoCargaSolta", gateIn,
                R"({"idagendamentoveiculo":4521,"idgeorreferenciamentogatein":3,"remessa":"R-0001"})");
        // A request without values still sends its three keys, with zeros and an empty text.
        bodyRow("AgendamentoCargaSolta empty", AgendamentoCargaSolta{},
                R"({"idagendamentoveiculo":0,"idgeorreferenciamentogatein":0,"remessa":""})");
    }

    void writesTheRequestBody() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // Adjacent literals join into one before the _s suffix applies, and the u prefix of the
        // first covers the rest, so the accented letters further down need no prefix of their own.
        // An empty text prints nothing after its colon, hence "userdel: , dtdel: , ".
        textRow("Agendamento", u"Agendamento"_s, dumped(valid(u"Agendamento"_s)),
                u"Agendamento(id: 7781, idcadastroveiculo: 318, placaveiculo: ABC1D23, renavan: 00912345678, "
                "marca: SCANIA, cor: BRANCA, modelo: R 450, tipoveiculo: CARRETA LS, produto: Celulose, destino: TPS, "
                "origem: Três Lagoas/MS, idpessoa: 552, cpfcnpj: 123.456.789-09, nome: José da Silva, "
                "rg: 12.345.678-9, dataemissaorg: 2010-05-20, orgaoemissorrg: SSP, ufrg: SP, carteira: 04567891234, "
                "contatoempresarial: (13) 99876-5432, terminal: TPS, iddocumento: 9001, "
                "documento: 35240312345678000190550010000123451000123456, data: 2024-03-05, hora: 08:30, "
                "idmodalidade: 1, modalidade: RODOVIARIO, idtipooperacao: 2, tipooperacao: RECEBIMENTO, "
                "useradd: agenda, dtadd: 2024-03-01T10:00:00, userupd: agenda, dtupd: 2024-03-04T16:20:00, "
                "userdel: , dtdel: , usuario: agenda, ativo: 1, ce: CE-2024/0311, "
                "cpfcnpjtransportadora: 12.345.678/0001-90, datahoraagenda: 2024-03-05T08:30:00)"_s);
        textRow("AgendamentoPessoa", u"AgendamentoPessoa"_s, dumped(valid(u"AgendamentoPessoa"_s)),
                u"AgendamentoPessoa(id: 552, carteira: 04567891234, cpfcnpj: 123.456.789-09, nome: José da Silva, "
                "email: jose.silva@transportes.com.br, rg: 12.345.678-9, dataemissaorg: 2010-05-20, "
                "orgaoemissor: SSP, ufrg: SP, contatoempresarial: (13) 99876-5432, dtadd: 2023-11-02T09:00:00, "
                "useradd: agenda, dtupd: 2024-01-15T14:30:00, userupd: agenda, dtdel: , userdel: , usuario: agenda, "
                "ativo: 1, celular: (13) 99876-5432, cpfcnpjtransportadora: 12.345.678/0001-90, editable: 0, "
                "categoriacnh: E, datavalidadecnh: 2027-08-31, ufcnh: SP)"_s);
        textRow("Motorista", u"Motorista"_s, dumped(valid(u"Motorista"_s)),
                u"Motorista(id: 130, nome: José da Silva, cpf: 123.456.789-09, cnh: 04567891234, "
                "validadecnh: 2027-08-31, dtadd: 2023-11-02T09:00:00, useradd: recebimento, dtupd: , userupd: , "
                "dtdel: , userdel: , ativo: 1)"_s);
        textRow("AgendamentoCargaSolta", gateIn.toString(),
                u"AgendamentoCargaSolta(idagendamentoveiculo: 4521, idgeorreferenciamentogatein: 3, "
                "remessa: R-0001)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // The sample's ativo is 1; 1.0 reads as the same integer, so the two records must be
        // equal.
        comparisonRow("Agendamento read twice", u"Agendamento"_s, u"ativo"_s, u"1.0"_s, true);
        // This is the last field the record writes, and id in the next row is the first, so a
        // comparison that stops short at either end is caught. One minute, 08:30 against 08:31, is
        // enough to differ.
        comparisonRow("Agendamento datahoraagenda", u"Agendamento"_s, u"datahoraagenda"_s, u"\"2024-03-05T08:31:00\""_s,
                      false);
        comparisonRow("Agendamento first field", u"Agendamento"_s, u"id"_s, u"7782"_s, false);
        // The fraction is cut off: 0.5 becomes 0, which is what the sample holds.
        comparisonRow("AgendamentoPessoa read twice", u"AgendamentoPessoa"_s, u"editable"_s, u"0.5"_s, true);
        comparisonRow("AgendamentoPessoa orgaoemissor", u"AgendamentoPessoa"_s, u"orgaoemissor"_s, u"\"DETRAN\""_s,
                      false);
        comparisonRow("Motorista ativo", u"Motorista"_s, u"ativo"_s, u"0"_s, false);
        // A null expiry must not pass for the sample's 2027-08-31.
        comparisonRow("Motorista validadecnh", u"Motorista"_s, u"validadecnh"_s, u"null"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void comparesTheGateIn()
    {
        AgendamentoCargaSolta copy = gateIn;
        QCOMPARE(copy, gateIn);
        QCOMPARE(qHash(copy), qHash(gateIn));
        copy.remessa = u"R-0002"_s;
        QVERIFY(!(copy == gateIn));
        // Starting again from gateIn undoes the changed remessa, so the next check fails or passes
        // on idgeorreferenciamentogatein alone.
        copy = gateIn;
        copy.idgeorreferenciamentogatein = 0;
        QVERIFY(!(copy == gateIn));
        // Three go in and two remain: gateIn and its copy fall together, while the one with a zero
        // id stays apart. This needs the hash and the equality to agree.
        QCOMPARE(QSet<AgendamentoCargaSolta>({gateIn, AgendamentoCargaSolta(gateIn), copy}).size(), 2);
    }

    // Each field's hash, integer or text, combined by exclusive or.
    void hashesTheScheduleByItsFields()
    {
        const Json map = valid(u"Agendamento"_s);
        // Zero leaves the other operand of an exclusive or unchanged, so the first field enters as
        // it is. The order in which the fields are walked does not matter either.
        size_t expected = 0;
        for (const auto &[key, value] : map.items()) {
            // The JSON type picks the hash. A text is turned into a QString first, because that is
            // the form the record's hash is compared in. Keys are not mixed in, so equal values
            // cancel in pairs: TPS in both destino and terminal adds nothing, while the three
            // texts "agenda" leave one behind.
            expected ^= value.is_string() ? record::valueHash(wire::toQString(value.get<std::string>()))
                                          : record::valueHash(value.get<qint64>());
        }
        QCOMPARE(Agendamento::fromMap(map).hashCode(), expected);
    }
};

// The moc include below has to stay: a Q_OBJECT class declared in a .cpp file gets its meta-object
// code that way, and Qt Test finds the slots through it.
DROMIK_TEST_GUILESS_MAIN(TestScheduleRecords)
#include "tst_schedule_records.moc"
