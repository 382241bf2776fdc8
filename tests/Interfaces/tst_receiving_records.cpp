// The receiving and buffer-in records: the exact bodies of the receiving and buffer requests (key order,
// nulls), the buffer positions as the server lists them (the unit id sent as text, the section id read and
// written under two keys), text forms with their labels, and equality.
#include "Interfaces/buffer_recebimento.h"
#include "Interfaces/coletar_unit_buffer.h"
#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/limpar_buffer.h"
#include "Interfaces/recebimento_sub_bloco.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Base for body, text and equality checks, which copy it and change one field at a time. Its
// values are repeated in the expected JSON, so both must change together.
const DromikRecebimento unidade{.idblocorecebimento = 5,
                                .idloterecebimento = 44,
                                .codigobarraunit = u"7891000100103"_s,
                                .seqvagao = 3,
                                .idnfxml = 3301,
                                .usuario = u"María López"_s};

// The same position as in the fixture, whose records the list test and the equality test compare
// against this constant. bloco, quadra and idQuadra hold 5, 3 and 812, so a mix-up of these three
// shows.
const PosicaoBuffer posicao{.nomeposicao = u"BI-01-A"_s,
                            .idunit = 90017,
                            .codigobarra = u"7891000100103"_s,
                            .naooperavelponte = 0,
                            .bloco = 5,
                            .quadra = 3,
                            .idQuadra = 812,
                            .lastro = u"L2"_s,
                            .tier = 1,
                            .lado = u"A"_s};

// The written form of posicao: idunit is a number here although it is read as text, and the
// section id stands under idQuadra although it is read from idquadra.
const QByteArray posicaoJson = "{\"nomeposicao\":\"BI-01-A\",\"idunit\":90017,\"codigobarra\":\"7891000100103\","
                               "\"naooperavelponte\":0,\"bloco\":5,\"quadra\":3,\"idQuadra\":812,\"lastro\":\"L2\","
                               "\"tier\":1,\"lado\":\"A\"}";

// The unit id comes as text and the section id under another key than it is written.
Registry registry()
{
    const Json buffer = fixtureJson(u"records/buffer_recebimento.json"_s);
    // ownRule marks idunit as outside the common rules; its cases are spelled out in the key rows.
    // posicaoJson is built into the outer record's expected bytes too, so a change to the
    // position's output shows in both entries.
    return {
        {u"PosicaoBuffer"_s,
         caseOf<PosicaoBuffer>(buffer.at("posicao"), lenient)
             .reads("idunit", ownRule)
             .reads("idquadra", u"integer"_s, "idQuadra")
             .writes(posicaoJson)},
        {u"BufferRecebimento"_s,
         caseOf<BufferRecebimento>(buffer, lenient)
             .reads("posicao", u"required record"_s)
             .writes("{\"posicao\":" + posicaoJson + ",\"idTipoPosicao\":2}")},
    };
}

} // namespace

// Adds request bodies, text forms, the special reading of idunit and comparisons to the inherited
// tests. Qt Test runs the private slots, with a _data slot supplying the rows of its partner.
class TestReceivingRecords : public RecordCases
{
    Q_OBJECT

public:
    TestReceivingRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // "123" comes in as text and goes out as the number 123, and idquadra 7 goes out as
        // idQuadra. The output cannot be read back as input, since a numeric idunit is refused.
        writeBackRow("PosicaoBuffer with three keys", u"PosicaoBuffer"_s,
                     "{\"nomeposicao\":\"A1\",\"idunit\":\"123\",\"idquadra\":7}",
                     "{\"nomeposicao\":\"A1\",\"idunit\":123,\"codigobarra\":\"\",\"naooperavelponte\":0,\"bloco\":0,"
                     "\"quadra\":0,\"idQuadra\":7,\"lastro\":\"\",\"tier\":0,\"lado\":\"\"}",
                     false);
    }

private Q_SLOTS:
    void writesTheRequestBodies_data()
    {
        addBodyColumns();

        bodyRow("DromikRecebimento", unidade,
                "{\"idblocorecebimento\":5,\"idloterecebimento\":44,\"codigobarraunit\":\"7891000100103\","
                "\"seqvagao\":3,\"idnfxml\":3301,\"usuario\":\"María López\"}");
        // seqvagao is optional: once emptied it is written as null and its key stays, which keeps
        // it distinct from a position 0.
        DromikRecebimento semVagao = unidade;
        semVagao.seqvagao.reset();
        bodyRow("DromikRecebimento without seqvagao", semVagao,
                "{\"idblocorecebimento\":5,\"idloterecebimento\":44,\"codigobarraunit\":\"7891000100103\","
                "\"seqvagao\":null,\"idnfxml\":3301,\"usuario\":\"María López\"}");
        // Here idnfxml stands before seqvagao, the reverse of DromikRecebimento, and the bytes are
        // compared in order. The 0 is written as 0, not as null.
        bodyRow("DromikRecebimentoMassa, the invoice before the wagon",
                DromikRecebimentoMassa{.idblocorecebimento = 5,
                                       .idloterecebimento = 44,
                                       .idnfxml = 3301,
                                       .seqvagao = 0,
                                       .usuario = u"María López"_s},
                "{\"idblocorecebimento\":5,\"idloterecebimento\":44,\"idnfxml\":3301,\"seqvagao\":0,"
                "\"usuario\":\"María López\"}");
        bodyRow("RecebimentoUnitarioDTO",
                RecebimentoUnitarioDTO{.idblocorecebimento = 12,
                                       .idsubblocorecebimento = 61,
                                       .codigobarraunit = u"7891000100103"_s,
                                       .idnfxml = 3301,
                                       .usuario = u"María López"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"7891000100103\","
                "\"idnfxml\":3301,\"usuario\":\"María López\"}");
        bodyRow("RecebimentoSubBloco with a unit",
                RecebimentoSubBloco{.idblocorecebimento = 12,
                                    .idsubblocorecebimento = 61,
                                    .codigobarraunit = u"7891000100103"_s,
                                    .idnfxml = 3301,
                                    .usuario = u"María López"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"7891000100103\","
                "\"idnfxml\":3301,\"usuario\":\"María López\"}");
        // Without a barcode the body says null, not "", while the unset invoice number is written
        // as 0.
        bodyRow("RecebimentoSubBloco, whole invoice, none chosen",
                RecebimentoSubBloco{.idblocorecebimento = 12, .idsubblocorecebimento = 61, .usuario = u"ana"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":null,\"idnfxml\":0,"
                "\"usuario\":\"ana\"}");
        bodyRow("ColetarUnitBuffer",
                ColetarUnitBuffer{.posicao = u"BI-01-A"_s, .codigobarra = u"7891000100103"_s, .usuario = u"mlopez"_s},
                "{\"posicao\":\"BI-01-A\",\"codigobarra\":\"7891000100103\",\"usuario\":\"mlopez\",\"force\":false}");
        // The quote in the position must leave as \" or it would end the JSON string early.
        bodyRow("ColetarUnitBuffer forced",
                ColetarUnitBuffer{.posicao = u"B\"2"_s, .codigobarra = u"X"_s, .usuario = u"u"_s, .force = true},
                "{\"posicao\":\"B\\\"2\",\"codigobarra\":\"X\",\"usuario\":\"u\",\"force\":true}");
        bodyRow("LimparBuffer",
                LimparBuffer{.idBloco = 5, .sequenciaQuadra = 3, .lados = {u"A"_s}, .usuario = u"mlopez"_s},
                "{\"idBloco\":5,\"sequenciaQuadra\":3,\"lados\":[\"A\"],\"usuario\":\"mlopez\"}");
        bodyRow("LimparBuffer, two sides, no user",
                LimparBuffer{.idBloco = 5, .sequenciaQuadra = 3, .lados = {u"A"_s, u"B"_s}},
                "{\"idBloco\":5,\"sequenciaQuadra\":3,\"lados\":[\"A\",\"B\"],\"usuario\":\"\"}");
        // No sides give [], not null, and the unset sequenciaQuadra is 0.
        bodyRow("LimparBuffer without sides", LimparBuffer{.idBloco = 5},
                "{\"idBloco\":5,\"sequenciaQuadra\":0,\"lados\":[],\"usuario\":\"\"}");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();

        DromikRecebimento semVagao = unidade;
        semVagao.seqvagao.reset();
        // The label is not the type name but DromikDadosBuffer, and an empty optional prints the
        // word null where an empty text prints nothing.
        textRow("DromikRecebimento without seqvagao", semVagao.toString(),
                u"DromikDadosBuffer(idblocorecebimento: 5, idloterecebimento: 44, codigobarraunit: 7891000100103, "
                "seqvagao: null, idnfxml: 3301, usuario: María López)"_s);
        // Both receiving types print this label; in the text they can be told apart by their
        // fields, since the mass form has no codigobarraunit.
        textRow("DromikRecebimentoMassa under the same label",
                DromikRecebimentoMassa{.idblocorecebimento = 5, .idloterecebimento = 44, .idnfxml = 3301}.toString(),
                u"DromikDadosBuffer(idblocorecebimento: 5, idloterecebimento: 44, idnfxml: 3301, seqvagao: 0, "
                "usuario: )"_s);
        textRow(
            "RecebimentoUnitarioDTO",
            RecebimentoUnitarioDTO{.idblocorecebimento = 12, .idsubblocorecebimento = 61, .idnfxml = 3301}.toString(),
            u"RecebimentoUnitario(idblocorecebimento: 12, idsubblocorecebimento: 61, codigobarraunit: , "
            "idnfxml: 3301, usuario: )"_s);
        textRow("ColetarUnitBuffer",
                ColetarUnitBuffer{.posicao = u"BI-01-A"_s, .codigobarra = u"789"_s, .usuario = u"mlopez"_s}.toString(),
                u"ColetarUnitBuffer(posicao: BI-01-A, codigobarra: 789, usuario: mlopez, force: false)"_s);
        textRow("LimparBuffer",
                LimparBuffer{.idBloco = 5, .sequenciaQuadra = 3, .lados = {u"A"_s, u"B"_s}, .usuario = u"mlopez"_s}
                    .toString(),
                u"LimparBuffer(idBloco: 5, sequenciaQuadra: 3, lados: [A, B], usuario: mlopez)"_s);
        // The label is Bufferin, and the section id prints under idQuadra, as in the output JSON.
        textRow("PosicaoBuffer with the written section key", posicao.toString(),
                u"Bufferin(nomeposicao: BI-01-A, idunit: 90017, codigobarra: 7891000100103, naooperavelponte: 0, "
                "bloco: 5, quadra: 3, idQuadra: 812, lastro: L2, tier: 1, lado: A)"_s);
        textRow("BufferRecebimento with its position",
                BufferRecebimento{.posicao = posicao, .idTipoPosicao = 2}.toString(),
                u"BufferRecebimento(posicao: Bufferin(nomeposicao: BI-01-A, idunit: 90017, "
                "codigobarra: 7891000100103, naooperavelponte: 0, bloco: 5, quadra: 3, idQuadra: 812, lastro: L2, "
                "tier: 1, lado: A), idTipoPosicao: 2)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // A decimal integer in text gives its value; an empty text or anything else gives 0, no unit.
        const QString pos = u"PosicaoBuffer"_s;
        // The last value of a row is what must stand in the output, or a marker: fails when the
        // read must fail, absent when the key must not appear. Here the text "123" gives the
        // number 123.
        keyRow("idunit digits", pos, u"idunit"_s, u"\"123\""_s, u"123"_s);
        keyRow("idunit empty", pos, u"idunit"_s, u"\"\""_s, u"0"_s);
        keyRow("idunit letters", pos, u"idunit"_s, u"\"abc\""_s, u"0"_s);
        // The whole text has to be an integer: "12ab" does not give 12, and "12.0" in the next row
        // does not either.
        keyRow("idunit digits then letters", pos, u"idunit"_s, u"\"12ab\""_s, u"0"_s);
        keyRow("idunit a real in text", pos, u"idunit"_s, u"\"12.0\""_s, u"0"_s);
        keyRow("idunit negative", pos, u"idunit"_s, u"\"-4\""_s, u"-4"_s);
        // The largest signed 64-bit value is 9223372036854775807; this text is above it, and the
        // result is 0 rather than a clipped number.
        keyRow("idunit beyond 64 bits", pos, u"idunit"_s, u"\"99999999999999999999\""_s, u"0"_s);
        keyRow("idunit null", pos, u"idunit"_s, u"null"_s, u"0"_s);
        // A missing key ends like null, with 0, so neither can be told from an id that was sent as
        // "0".
        keyRow("idunit missing", pos, u"idunit"_s, absent, u"0"_s);
        // The bare number fails although the same digits in text are accepted: unreadable text
        // falls back to 0, but a number in place of text is an error.
        keyRow("idunit a number", pos, u"idunit"_s, u"123"_s, fails);
        // The 9 is read but comes out under idQuadra, so nothing stands under idquadra.
        keyRow("idquadra not written under its read key", pos, u"idquadra"_s, u"9"_s, absent);

        const QString buffer = u"BufferRecebimento"_s;
        // posicao must be there but may be empty: its fields then take their defaults.
        keyRow("posicao an empty object", buffer, u"posicao"_s, u"{}"_s,
               u"{\"nomeposicao\":\"\",\"idunit\":0,\"codigobarra\":\"\",\"naooperavelponte\":0,\"bloco\":0,"
               "\"quadra\":0,\"idQuadra\":0,\"lastro\":\"\",\"tier\":0,\"lado\":\"\"}"_s);
        keyRow("posicao with a numeric unit id", buffer, u"posicao"_s, u"{\"idunit\":123}"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void readsTheBufferList()
    {
        const QByteArray buffer = fixture(u"records/buffer_recebimento.json"_s);
        const QList<BufferRecebimento> list
            = record::listFromJsonText<BufferRecebimento>(view("[" + buffer + "," + buffer + "]"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1], (BufferRecebimento{.posicao = posicao, .idTipoPosicao = 2}));
        // The first element is good and the second lacks posicao; one bad element fails the read,
        // with no shorter list returned.
        QVERIFY_THROWS_EXCEPTION(
            RecordError,
            (void)record::listFromJsonText<BufferRecebimento>(view("[" + buffer + ",{\"idTipoPosicao\":1}]")));
    }

    void comparesByValue()
    {
        // Distinct but equal lists of sides.
        const LimparBuffer limpar{.idBloco = 5, .sequenciaQuadra = 3, .lados = {u"A"_s, u"B"_s}, .usuario = u"u"_s};
        LimparBuffer igual = limpar;
        // Joining gives separate storage where a plain copy would share it, so equality rests on
        // the elements.
        igual.lados = QList<QString>{u"A"_s} + QList<QString>{u"B"_s};
        QCOMPARE(igual, limpar);
        QCOMPARE(igual.hashCode(), limpar.hashCode());
        QCOMPARE(QSet<LimparBuffer>({limpar, igual}).size(), 1);
        LimparBuffer invertido = limpar;
        invertido.lados = {u"B"_s, u"A"_s};
        QVERIFY(invertido != limpar);
        LimparBuffer menor = limpar;
        menor.lados.removeLast();
        QVERIFY(menor != limpar);

        // An absent wagon position equals only an absent one.
        DromikRecebimento semVagao = unidade;
        semVagao.seqvagao.reset();
        DromikRecebimento vagaoZero = unidade;
        vagaoZero.seqvagao = 0;
        QVERIFY(semVagao != vagaoZero);
        QCOMPARE(semVagao, DromikRecebimento(semVagao));
        // Four go in and three stay: seqvagao 3, none and 0 are distinct, and the second semVagao
        // adds nothing.
        QCOMPARE(QSet<DromikRecebimento>({unidade, semVagao, vagaoZero, semVagao}).size(), 3);
        DromikRecebimento outroUsuario = unidade;
        outroUsuario.usuario = u"maría lópez"_s;
        QVERIFY(outroUsuario != unidade);

        const DromikRecebimentoMassa massa{.idblocorecebimento = 5, .idloterecebimento = 44, .idnfxml = 3301};
        DromikRecebimentoMassa outroVagao = massa;
        outroVagao.seqvagao = 1;
        QVERIFY(outroVagao != massa);
        QCOMPARE(DromikRecebimentoMassa(massa).hashCode(), massa.hashCode());

        const RecebimentoUnitarioDTO dto{.idsubblocorecebimento = 61, .codigobarraunit = u"789"_s};
        RecebimentoUnitarioDTO outroSubVao = dto;
        outroSubVao.idsubblocorecebimento = 62;
        QVERIFY(outroSubVao != dto);
        QCOMPARE(RecebimentoUnitarioDTO(dto), dto);

        const ColetarUnitBuffer coletar{.posicao = u"BI-01-A"_s, .codigobarra = u"789"_s};
        ColetarUnitBuffer forcado = coletar;
        // Two requests for the same unit and position must still differ when one of them is
        // forced.
        forcado.force = true;
        QVERIFY(forcado != coletar);

        // A position by every field, a buffer entry by its position and kind.
        const BufferRecebimento entrada{.posicao = posicao, .idTipoPosicao = 2};
        // Reading the fixture and building the entry by hand must meet in the same value, which
        // ties posicao to the file: the idunit sent as text has become 90017.
        QCOMPARE(BufferRecebimento::fromMap(valid(u"BufferRecebimento"_s)), entrada);
        QCOMPARE(BufferRecebimento::fromMap(valid(u"BufferRecebimento"_s)).hashCode(), entrada.hashCode());
        BufferRecebimento outroLado = entrada;
        outroLado.posicao.lado = u"B"_s;
        QVERIFY(outroLado != entrada);
        BufferRecebimento bufferOut = entrada;
        bufferOut.idTipoPosicao = 1;
        QVERIFY(bufferOut != entrada);
        PosicaoBuffer outraQuadra = posicao;
        // quadra stays 3 and just the id moves from 812 to 813, so the id itself takes part in
        // equality.
        outraQuadra.idQuadra = 813;
        QVERIFY(outraQuadra != posicao);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
DROMIK_TEST_GUILESS_MAIN(TestReceivingRecords)
#include "tst_receiving_records.moc"
