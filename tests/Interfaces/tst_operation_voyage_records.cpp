// The short voyage and the port of the planner's registry: byte-exact round trips, each field by its rule, text
// forms and equality with hash.
#include "Interfaces/porto.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Both records follow the lenient rule throughout, with no field set apart. Each sample doubles as
// the expected output, so its keys stand in the order in which the record writes them.
Registry registry()
{
    return {
        {u"ViagemOperacaoSimplificada"_s,
         caseOf<ViagemOperacaoSimplificada>({{"id", 42},
                                             {"descricaonavio", "Aurora Bay"},
                                             {"ibvoyage", "042N"},
                                             {"viagemterminal", "T-042"},
                                             {"numero", "AB-042"},
                                             {"eta", "2024-05-01T18:30:00"}},
                                            lenient)},
        {u"Porto"_s,
         caseOf<Porto>({{"id", 7},
                        {"nome", "Roterdã"},
                        {"pais", "Países Baixos"},
                        {"trigrama", "RTM"},
                        {"bigrama", "RT"},
                        {"usuario", "planejador"},
                        {"idportorecintos", 3},
                        {"codigoporto", "NLRTM"},
                        {"descricaoporto", "Porto de Roterdã"}},
                       lenient)},
    };
}

} // namespace

// Adds to the inherited record tests two tables that start from the registry's samples, plus one
// row for a voyage with a single key.
class TestOperationVoyageRecords : public RecordCases
{
    Q_OBJECT

public:
    TestOperationVoyageRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // With id 7 as the one key given, the five texts come out as "" and keep their place in
        // the order.
        writeBackRow("voyage with only its id", u"ViagemOperacaoSimplificada"_s, R"({"id":7})",
                     R"({"id":7,"descricaonavio":"","ibvoyage":"","viagemterminal":"","numero":"","eta":""})");
    }

private Q_SLOTS:
    void printsTextForm_data()
    {
        addTextColumns();
        // These rows pass a type name and JSON rather than finished text, so the form checked is
        // that of a record read from its sample.
        textRow("ViagemOperacaoSimplificada", u"ViagemOperacaoSimplificada"_s,
                dumped(valid(u"ViagemOperacaoSimplificada"_s)),
                u"ViagemOperacaoSimplificada(id: 42, descricaonavio: Aurora Bay, ibvoyage: 042N, "
                "viagemterminal: T-042, numero: AB-042, eta: 2024-05-01T18:30:00)"_s);
        textRow("Porto", u"Porto"_s, dumped(valid(u"Porto"_s)),
                u"Porto(id: 7, nome: Roterdã, pais: Países Baixos, trigrama: RTM, bigrama: RT, usuario: planejador, "
                "idportorecintos: 3, codigoporto: NLRTM, descricaoporto: Porto de Roterdã)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // Each row puts one JSON value into the sample and says whether the result still equals
        // it. 42 is the id already there, so the two are equal.
        comparisonRow("voyage read twice", u"ViagemOperacaoSimplificada"_s, u"id"_s, u"42"_s, true);
        // One second more is enough for a difference.
        comparisonRow("voyage, other arrival", u"ViagemOperacaoSimplificada"_s, u"eta"_s, u"\"2024-05-01T18:30:01\""_s,
                      false);
        comparisonRow("voyage, other IB code", u"ViagemOperacaoSimplificada"_s, u"ibvoyage"_s, u"\"042S\""_s, false);
        // A real without a fraction is accepted for an integer field: 3.0 gives the 3 of the
        // sample, so nothing changes.
        comparisonRow("port, areas id read from a real", u"Porto"_s, u"idportorecintos"_s, u"3.0"_s, true);
        comparisonRow("port, other user", u"Porto"_s, u"usuario"_s, u"\"admin\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }
};

DROMIK_TEST_GUILESS_MAIN(TestOperationVoyageRecords)
#include "tst_operation_voyage_records.moc"
