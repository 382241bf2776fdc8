// The movement, reversal and return request bodies and the movement's per-unit results: byte-exact bodies
// (capital keys, "" never null, lists in order), text forms with their labels, each field of the results by
// its rule and equality over unit lists.
#include "Interfaces/devolucao.h"
#include "Interfaces/estorno.h"
#include "Interfaces/movimentacao.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Rows name their record by the key text used here: the rows below pass the same
// "RetornoMovimentacao", so a renamed key must change in both places. The request types have no
// entry, since their rows hand over finished values rather than a type name and JSON.
Registry registry()
{
    return {
        {u"RetornoMovimentacao"_s,
         caseOf<RetornoMovimentacao>({{"unit", "ABC"}, {"httpCode", 200}, {"response", "OK"}}, lenient)},
    };
}

// Shared by the body, text and equality checks, so a changed value here means changing the
// expected texts too. Designated initializers must follow the order in which the struct declares
// its fields, or the compiler rejects them.
const DevolucaoSubBlocoSequencia sequencia{.idblocorecebimento = 12,
                                           .idsubblocorecebimento = 61,
                                           .idsequencia = 907,
                                           .codigobarraunit = u"B"_s,
                                           .units = {u"A"_s, u"B"_s},
                                           .usuario = u"María López"_s};

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the table for the
// slot of the same name without that ending. For those tables the inherited check functions do the
// comparing; the last two slots compare for themselves.
class TestMovementRecords : public RecordCases
{
    Q_OBJECT

public:
    TestMovementRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Both rows must end in these bytes: a missing key and a null alike give "" for a text and
        // 0 for a number, and the keys are written even when nothing was read.
        const QByteArray empty = "{\"unit\":\"\",\"httpCode\":0,\"response\":\"\"}";
        writeBackRow("result without keys", u"RetornoMovimentacao"_s, "{}", empty);
        // "extra" sits between two known keys and is dropped: an unknown key neither fails the
        // read nor comes back in the output.
        writeBackRow("result of nulls and unknown keys", u"RetornoMovimentacao"_s,
                     "{\"unit\":null,\"extra\":1,\"httpCode\":null,\"response\":null}", empty);
    }

private Q_SLOTS:
    void writesTheRequestBodies_data()
    {
        addBodyColumns();

        bodyRow("MovimentacaoCargaSoltaInterface",
                MovimentacaoCargaSoltaInterface{.idvaoorigem = 12,
                                                .idsubvaoorigem = 61,
                                                .idvaodestino = 13,
                                                .idsubvaodestino = 70,
                                                .quantidademovimentada = 25,
                                                .usuario = u"ana.lopez"_s},
                "{\"idvaoorigem\":12,\"idsubvaoorigem\":61,\"idvaodestino\":13,\"idsubvaodestino\":70,"
                "\"quantidademovimentada\":25,\"usuario\":\"ana.lopez\"}");
        // codigobarraunit and idnfxml are not set and still appear, as "" and 0. The origin 12/61
        // differs from the destination 13/70, so mixing up the two ends of the move would fail the
        // row.
        bodyRow("MovimentacaoSubBloco, empty unit, no invoice",
                request::MovimentacaoSubBloco{.idblocorecebimento = 13,
                                              .idsubblocorecebimento = 70,
                                              .idblocooperacao = 13,
                                              .idsubblocooperacao = 70,
                                              .idblocoorigem = 12,
                                              .idsubblocoorigem = 61,
                                              .idblocodestino = 13,
                                              .idsubblocodestino = 70,
                                              .usuario = u"Ana"_s},
                "{\"idblocorecebimento\":13,\"idsubblocorecebimento\":70,\"idblocooperacao\":13,"
                "\"idsubblocooperacao\":70,\"codigobarraunit\":\"\",\"idnfxml\":0,\"idblocoorigem\":12,"
                "\"idsubblocoorigem\":61,\"idblocodestino\":13,\"idsubblocodestino\":70,\"usuario\":\"Ana\"}");
        bodyRow("EstornoUnitario with a unit list",
                EstornoUnitario{.idblocorecebimento = 12,
                                .idsubblocorecebimento = 61,
                                .units = {u"A"_s, u"B"_s},
                                .usuario = u"María López"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"\","
                "\"units\":[\"A\",\"B\"],\"usuario\":\"María López\"}");
        bodyRow("EstornoUnitario without units", EstornoUnitario{},
                "{\"idblocorecebimento\":0,\"idsubblocorecebimento\":0,\"codigobarraunit\":\"\",\"units\":[],"
                "\"usuario\":\"\"}");
        // The line break and the quotes must leave as the JSON escapes \n and \"; the doubled
        // backslashes in the expected text are C++ spelling. A raw line break inside a JSON string
        // would make the body invalid.
        bodyRow("EstornoUnit from the buffer",
                EstornoUnit{.idblocorecebimento = 5,
                            .idloterecebimento = 44,
                            .codigobarraunit = u"7891000100103"_s,
                            .observacao = u"linha 1\n\"avaria\""_s,
                            .usuario = u"Ana"_s,
                            .nomeposicao = u"BI-01-A"_s},
                "{\"idblocorecebimento\":5,\"idloterecebimento\":44,\"codigobarraunit\":\"7891000100103\","
                "\"observacao\":\"linha 1\\n\\\"avaria\\\"\",\"usuario\":\"Ana\",\"nomeposicao\":\"BI-01-A\"}");
        bodyRow("DevolucaoColetaSubBloco",
                DevolucaoColetaSubBloco{.idblocorecebimento = 12,
                                        .idsubblocorecebimento = 61,
                                        .codigobarraunit = u"789"_s,
                                        .usuario = u"Ana"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"789\","
                "\"idnfxml\":0,\"usuario\":\"Ana\"}");
        bodyRow("DevolucaoSubBlocoSequencia", sequencia,
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"idsequencia\":907,"
                "\"codigobarraunit\":\"B\",\"units\":[\"A\",\"B\"],\"usuario\":\"María López\"}");
        // The field names are lower case and the keys are not, so for this type the keys cannot be
        // taken from the field names.
        bodyRow("DromikDevolucaoQuantidadeSubBlocoModel in capitals",
                DromikDevolucaoQuantidadeSubBlocoModel{.iditemembarque = 907, .quantidade = 3, .usuario = u"Ana"_s},
                "{\"IDITEMEMBARQUE\":907,\"QUANTIDADE\":3,\"USUARIO\":\"Ana\"}");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();

        textRow("MovimentacaoCargaSoltaInterface",
                MovimentacaoCargaSoltaInterface{.idvaoorigem = 12, .quantidademovimentada = 25, .usuario = u"ana"_s}
                    .toString(),
                u"MovimentacaoCargaSoltaInterface(idvaoorigem: 12, idsubvaoorigem: 0, idvaodestino: 0, "
                "idsubvaodestino: 0, quantidademovimentada: 25, usuario: ana)"_s);
        // The label differs from the type name in its second word: Retornomovimentacao. Quotes in
        // a value are printed as they are, with no escaping, unlike in the JSON form.
        textRow("RetornoMovimentacao, lower-case second word",
                RetornoMovimentacao{.unit = u"ABC"_s, .httpCode = 409, .response = u"Unit \"bloqueada\""_s}.toString(),
                u"Retornomovimentacao(unit: ABC, httpCode: 409, response: Unit \"bloqueada\")"_s);
        textRow("EstornoUnitario",
                EstornoUnitario{.idblocorecebimento = 12, .units = {u"A"_s, u"B"_s}, .usuario = u"Ana"_s}.toString(),
                u"EstornoUnitario(idblocorecebimento: 12, idsubblocorecebimento: 0, codigobarraunit: , "
                "units: [A, B], usuario: Ana)"_s);
        textRow("EstornoUnit",
                EstornoUnit{.idblocorecebimento = 5, .idloterecebimento = 44, .codigobarraunit = u"789"_s}.toString(),
                u"EstornoUnit(idblocorecebimento: 5, idloterecebimento: 44, codigobarraunit: 789, observacao: , "
                "usuario: , nomeposicao: )"_s);
        textRow("DevolucaoSubBlocoSequencia", sequencia.toString(),
                u"DevolucaoSubBlocoSequencia(idblocorecebimento: 12, idsubblocorecebimento: 61, idsequencia: 907, "
                "codigobarraunit: B, units: [A, B], usuario: María López)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // [] is valid JSON but no object, so the read must fail, whereas {} gives a record of
        // defaults.
        inputRow("result not an object", u"RetornoMovimentacao"_s, "[]", u"unit"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void readsTheResultListWhole()
    {
        const QList<RetornoMovimentacao> list = record::listFromJsonText<RetornoMovimentacao>(
            "[{\"unit\":\"A\",\"httpCode\":200,\"response\":\"OK\"},"
            "{\"unit\":\"B\",\"httpCode\":409,\"response\":\"Unit bloqueada\"}]");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].unit, u"B"_s);
        QCOMPARE(list[1].httpCode, 409);
        // The first element lacks two keys, which the lenient rule allows, so the error comes from
        // the bare text "B". The readable element is not returned on its own: the whole read
        // throws.
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 record::listFromJsonText<RetornoMovimentacao>("[{\"unit\":\"A\"},\"B\"]"));
    }

    void comparesUnitListsInOrder()
    {
        DevolucaoSubBlocoSequencia copy = sequencia;
        // A copied QList shares its data with the source until one of them changes. Joining two
        // one-element lists gives separate storage, so equality has to come from the elements.
        copy.units = QList<QString>{u"A"_s} + QList<QString>{u"B"_s}; // a distinct but equal list
        QCOMPARE(copy, sequencia);
        QCOMPARE(qHash(copy), qHash(sequencia));

        copy.units = {u"B"_s, u"A"_s};
        QVERIFY(!(copy == sequencia));
        // Equal values must hash alike, but hashing in general lets unequal ones collide. This
        // line asks for more: that the order of the units enters the hash.
        QVERIFY(qHash(copy) != qHash(sequencia));

        // Assigning the original back leaves the user name as the one difference, and it differs
        // in letter case alone.
        copy = sequencia;
        copy.usuario = u"maría lópez"_s;
        QVERIFY(!(copy == sequencia));

        const EstornoUnitario estorno{.idblocorecebimento = 12, .units = {u"A"_s, u"B"_s}};
        EstornoUnitario shorter = estorno;
        shorter.units.removeLast();
        QVERIFY(!(shorter == estorno));
        // Three go in and two remain: the copy of estorno falls together with it, while shorter,
        // with the single unit A, stays apart.
        QCOMPARE(QSet<EstornoUnitario>({estorno, EstornoUnitario(estorno), shorter}).size(), 2);

        const EstornoUnit unit{.codigobarraunit = u"789"_s, .nomeposicao = u"BI-01-A"_s};
        EstornoUnit semPosicao = unit;
        semPosicao.nomeposicao.clear();
        QVERIFY(!(semPosicao == unit));
        QCOMPARE(EstornoUnit(unit), unit);

        const MovimentacaoCargaSoltaInterface movimento{.idvaoorigem = 1, .usuario = u"ana"_s};
        MovimentacaoCargaSoltaInterface outro = movimento;
        QCOMPARE(outro, movimento);
        QCOMPARE(qHash(outro), qHash(movimento));
        outro.quantidademovimentada = 1;
        QVERIFY(!(outro == movimento));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestMovementRecords)
#include "tst_movement_records.moc"
