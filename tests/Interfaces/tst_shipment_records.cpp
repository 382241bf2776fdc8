// The shipment, the planner's shipment summary and the planner sequence: the shipment's exact 41-key body with
// its product, text form and equality; the summary's exact, case-sensitive keys and whole quantities; the
// sequence's round trip, rules, "Seqplanner" label and equality.
#include "Interfaces/remessa.h"
#include "Interfaces/remessa_simplificada.h"
#include "Interfaces/seq_planner.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Remessa is left out, so its tests hand over objects and printed text instead of naming a record.
// The two names here are the ones the rows must use.
Registry registry()
{
    // The summary's case is put together by hand: one function reads the object and at once writes
    // it again, so a row sees just the outcome of both steps. SeqPlanner takes the usual route
    // through caseOf.
    return {
        {u"RemessaSimplificada"_s,
         // The summary reads a JSON object with fromJson and writes the map itself with toJson.
         RecordCase(opsFrom([](const Json &json) { return RemessaSimplificada::fromJson(json).toJson(); }),
                    fixtureJson(u"records/remessa_simplificada.json"_s), nullable)},
        {u"SeqPlanner"_s, caseOf<SeqPlanner>(fixtureJson(u"records/seq_planner.json"_s), lenient)},
    };
}

// Kept as a QByteArray so that it can be spliced into the expected shipment with +, which two bare
// literals would not allow. Literals standing side by side are joined before + applies, so the
// text around the product counts as one operand before it and one after.
const QByteArray emptyProduto
    = R"({"id":0,"descricao":"","sigla":"","altura":0,"largura":0,"comprimento":0,"peso":0,"codigo":"","tipo":""})";

// Every call builds a new object, so comparing two results tests equality by value and not one
// object against itself. The expected body of the filled shipment repeats these values; a change
// here has to be made there too.
Remessa filledRemessa()
{
    Remessa r;
    r.id = 501;
    r.idviagem = 42;
    r.descricaoviagem = u"AB-042"_s;
    r.descricaoporto = u"Roterdã"_s;
    r.descricaoproduto = u"Celulose branqueada"_s;
    r.idproduto = 3;
    r.idprodutoarmazem = 30;
    r.idporto = 7;
    // The amounts agree with each other: 900 × 1250 / 1000 = 1125 for tonelagem, and 880 × 1250 /
    // 1000 = 1100 for tonunitsplanejadas. They are plain assignments, so changing one does not
    // move the others.
    r.quantidade = 900;
    r.pesoproduto = 1250;
    r.remessa = u"R-0501"_s;
    // The quotes are there to be escaped: the body must hold lote \"A\" with backslashes, or the
    // JSON text would end early.
    r.complemento = u"lote \"A\""_s;
    r.usuario = u"María López"_s;
    r.tonelagem = 1125;
    r.viagemarmador = u"NS-17"_s;
    r.datainicioviagem = u"2024-05-02T06:00:00"_s;
    r.nomenavio = u"Aurora Bay"_s;
    // The members not named here, altura, largura, comprimento and tipo, keep their defaults and
    // show up in the expected body as 0 and "".
    r.produto = Produto{.id = 3, .descricao = u"Celulose"_s, .sigla = u"CEL"_s, .peso = 1250, .codigo = u"CEL-01"_s};
    r.quantidadeunit = 900;
    r.qtdunitsplanejadas = 880;
    r.tonunitsplanejadas = 1100;
    r.classificacoes = u"A1"_s;
    r.due = u"24BR0000000001"_s;
    r.status = u"ABERTA"_s;
    r.statussap = u"OK"_s;
    r.dataintegracao = u"2024-05-01"_s;
    // The middle flag differs from both its neighbours, so a writer that swapped it with either
    // one would produce a different body.
    r.statusintegracao = true;
    r.statusconfirmacaointegracao = false;
    r.statusdue = true;
    r.unitsembarcadas = 260;
    r.bl = u"BL-9"_s;
    r.fabrica = u"F1"_s;
    r.cemercante = u"CE-1"_s;
    r.remark = u"frágil"_s;
    r.viagemterminal = u"T-042"_s;
    r.rap = u"RAP-3"_s;
    r.produtosap = u"SAP-CEL"_s;
    r.totalembarcado = 260;
    r.idembdesembnaviosrecintos = 12;
    r.empresa = u"Dromik"_s;
    r.tipoembarqueshipment = u"DIRETO"_s;
    return r;
}

} // namespace

// The base class holds the registry and does the checking; the slots here supply rows. Remessa is
// covered by its body, its text form and comparesShipmentsOnEveryField, the two registered records
// by rows that name them.
class TestShipmentRecords : public RecordCases
{
    Q_OBJECT

public:
    TestShipmentRecords()
        : RecordCases(registry())
    { }

private Q_SLOTS:
    void writesTheShipment_data()
    {
        addBodyColumns();
        // A shipment without values still writes a whole product object under produto, not null,
        // and its three flags as false. The product sits between nomenavio and quantidadeunit,
        // which is where the expected text is split to take it in.
        bodyRow(
            "empty shipment", Remessa{},
            R"({"id":0,"idviagem":0,"descricaoviagem":"","descricaoporto":"","descricaoproduto":"","idproduto":0,)"
            R"("idprodutoarmazem":0,"idporto":0,"quantidade":0,"pesoproduto":0,"remessa":"","complemento":"",)"
            R"("usuario":"","tonelagem":0,"viagemarmador":"","datainicioviagem":"","nomenavio":"","produto":)"
                + emptyProduto
                + R"(,"quantidadeunit":0,"qtdunitsplanejadas":0,"tonunitsplanejadas":0,"classificacoes":"","due":"",)"
                  R"("status":"","statussap":"","dataintegracao":"","statusintegracao":false,)"
                  R"("statusconfirmacaointegracao":false,"statusdue":false,"unitsembarcadas":0,"bl":"","fabrica":"",)"
                  R"("cemercante":"","remark":"","viagemterminal":"","rap":"","produtosap":"","totalembarcado":0,)"
                  R"("idembdesembnaviosrecintos":0,"empresa":"","tipoembarqueshipment":""})");
        bodyRow("filled shipment", filledRemessa(),
                R"({"id":501,"idviagem":42,"descricaoviagem":"AB-042","descricaoporto":"Roterdã",)"
                R"("descricaoproduto":"Celulose branqueada","idproduto":3,"idprodutoarmazem":30,"idporto":7,)"
                // Not a raw string: moc misreads a backslash inside one.
                "\"quantidade\":900,\"pesoproduto\":1250,\"remessa\":\"R-0501\",\"complemento\":\"lote \\\"A\\\"\","
                R"("usuario":"María López","tonelagem":1125,"viagemarmador":"NS-17",)"
                R"("datainicioviagem":"2024-05-02T06:00:00","nomenavio":"Aurora Bay","produto":{"id":3,)"
                R"("descricao":"Celulose","sigla":"CEL","altura":0,"largura":0,"comprimento":0,"peso":1250,)"
                R"("codigo":"CEL-01","tipo":""},"quantidadeunit":900,"qtdunitsplanejadas":880,)"
                R"("tonunitsplanejadas":1100,"classificacoes":"A1","due":"24BR0000000001","status":"ABERTA",)"
                R"("statussap":"OK","dataintegracao":"2024-05-01","statusintegracao":true,)"
                R"("statusconfirmacaointegracao":false,"statusdue":true,"unitsembarcadas":260,"bl":"BL-9",)"
                R"("fabrica":"F1","cemercante":"CE-1","remark":"frágil","viagemterminal":"T-042","rap":"RAP-3",)"
                R"("produtosap":"SAP-CEL","totalembarcado":260,"idembdesembnaviosrecintos":12,"empresa":"Dromik",)"
                R"("tipoembarqueshipment":"DIRETO"})");
    }

    void writesTheShipment() { checkBodyRow(); }

    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // Keys match exactly: one that differs only in capitals is another key.
        inputRow("qtd_remessa is not qtD_REMESSA", u"RemessaSimplificada"_s,
                 R"({"remessa":"R-1","qtd_remessa":40,"QTD_REMESSA":40})", u"qtD_REMESSA"_s, u"null"_s);
        // The value 4 is sent under a key the summary does not know, so the known key is still
        // written, as null. A lookup that ignored case would give 4 here.
        inputRow("saldo_sequencia is not saldO_SEQUENCIA", u"RemessaSimplificada"_s,
                 R"({"remessa":"R-1","saldo_sequencia":4})", u"saldO_SEQUENCIA"_s, u"null"_s);
        // An array has no keys to look up. It must fail the read and not pass for a summary with
        // nothing in it.
        inputRow("a summary from an array", u"RemessaSimplificada"_s, "[]", u"remessa"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The label differs from the class name in one capital, Seqplanner against SeqPlanner, so
        // it cannot be derived from the name used to look the record up.
        textRow("SeqPlanner under its own label", u"SeqPlanner"_s, dumped(valid(u"SeqPlanner"_s)),
                u"Seqplanner(id: 88120, idviagem: 42, idtier: 9102, idremessa: 501, idproduto: 3, tipo: FARDO, "
                "sequencia: 3, units: 4, sequenciarows: 6, sequenciahigh: 2, sequencialength: 3, wide: 2, x: 120, "
                "y: 48, w: 60, h: 24, angle: 90, usuario: planejador, embarcado: N)"_s);
        // The product's text is nested whole, with its own label and parentheses, so a change to
        // Produto's text form changes this row as well. Flags print as the words true and false.
        textRow("empty Remessa, its product printed by its own form", Remessa{}.toString(),
                u"Remessa(id: 0, idviagem: 0, descricaoviagem: , descricaoporto: , descricaoproduto: , idproduto: 0, "
                "idprodutoarmazem: 0, idporto: 0, quantidade: 0, pesoproduto: 0, remessa: , complemento: , usuario: , "
                "tonelagem: 0, viagemarmador: , datainicioviagem: , nomenavio: , produto: Produto(id: 0, descricao: , "
                "sigla: , altura: 0, largura: 0, comprimento: 0, peso: 0, codigo: , tipo: ), quantidadeunit: 0, "
                "qtdunitsplanejadas: 0, tonunitsplanejadas: 0, classificacoes: , due: , status: , statussap: , "
                "dataintegracao: , statusintegracao: false, statusconfirmacaointegracao: false, statusdue: false, "
                "unitsembarcadas: 0, bl: , fabrica: , cemercante: , remark: , viagemterminal: , rap: , produtosap: , "
                "totalembarcado: 0, idembdesembnaviosrecintos: 0, empresa: , tipoembarqueshipment: )"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // The fraction is dropped, not rounded: 4.9 becomes 4, the sample's value, and the records
        // are equal. Rounding would give 5 and fail the row.
        comparisonRow("SeqPlanner, units read from a real", u"SeqPlanner"_s, u"units"_s, u"4.9"_s, true);
        comparisonRow("SeqPlanner, other rotation", u"SeqPlanner"_s, u"angle"_s, u"0"_s, false);
        // Only the first letter differs from the sample's planejador, so texts must be compared
        // with regard to case.
        comparisonRow("SeqPlanner, other user", u"SeqPlanner"_s, u"usuario"_s, u"\"Planejador\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void comparesShipmentsOnEveryField()
    {
        // The variants below are copied from this one and changed in a single field each, so an
        // inequality can come from nowhere else.
        const Remessa remessa = filledRemessa();
        QVERIFY(filledRemessa() == remessa);
        // Equal shipments must give equal hashes, or the set at the end would keep both.
        QCOMPARE(filledRemessa().hashCode(), remessa.hashCode());
        QCOMPARE(Remessa{}, Remessa{});

        Remessa otherProduct = remessa;
        // The change lies inside the nested product, CEL against cel, so the shipment's equality
        // has to reach into the product's own fields and not stop at idproduto.
        otherProduct.produto.sigla = u"cel"_s;
        QVERIFY(otherProduct != remessa);
        Remessa otherDue = remessa;
        otherDue.statusdue = false;
        QVERIFY(otherDue != remessa);
        Remessa otherShipmentType = remessa;
        otherShipmentType.tipoembarqueshipment = u"INDIRETO"_s;
        QVERIFY(otherShipmentType != remessa);
        // Four go in and three remain: remessa and the newly built shipment are one entry, while
        // the changed product and the changed flag each keep their own.
        QCOMPARE(QSet<Remessa>({remessa, filledRemessa(), otherProduct, otherDue}).size(), 3);
    }
};

// The include after this line brings in the code moc generates for the class above, without which
// its slots would have no meta-object to be found through.
DROMIK_TEST_GUILESS_MAIN(TestShipmentRecords)
#include "tst_shipment_records.moc"
