// The sandbox's sub-block reversals: the bays and sub-bays by id with their leftover balance, a leftover
// collection raising it, and what each of the four requests refuses.
#include "sandbox_test_support.h"

using namespace dromik::testing::sandbox_tests;

namespace {

// The name of one of the four requests is added to this, in the second test from the row's rota
// column.
const std::string base = "/recebimentocrud/api/DromikRecebimentoSubBloco/";

// Gives the leftover balance of the single record a lookup finds. A list of no records or of
// several, or a record without the key, gives -1, which keeps "not found" apart from a balance of
// 0.
std::int64_t saldoSobra(Sandbox &box, const std::string &target)
{
    const Json lista = json(call(box, "GET", target));
    // The default is spelled as std::int64_t because value() takes its return type from it.
    return lista.size() == 1 ? lista.at(0).value("saldosobra", std::int64_t{-1}) : -1;
}

} // namespace

// Each row gets a fresh seeded sandbox, so the accepted reversals do not change what the next row
// finds.
class TestSandboxSubBlockReversal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCollectionRaisesTheLeftover()
    {
        Sandbox box(seed());
        // Sub-bay 931 lies in bay 93; their leftovers start at 2 and 3, so an answer from the
        // wrong level would show.
        const std::string subBay = "/cadastroread/api/SubBloco/GetById?idSubBloco=931";
        QCOMPARE(saldoSobra(box, subBay), std::int64_t{2});
        QCOMPARE(saldoSobra(box, "/cadastroread/api/Bloco/GetById?idBloco=93"), std::int64_t{3});
        // A bay is not a sub-bay, and the other way round.
        QCOMPARE(saldoSobra(box, "/cadastroread/api/SubBloco/GetById?idSubBloco=93"), std::int64_t{-1});
        QCOMPARE(saldoSobra(box, "/cadastroread/api/Bloco/GetById?idBloco=931"), std::int64_t{-1});

        // Sent twice unchanged, so what differs the second time is only that unit SBX9 has been
        // collected.
        const std::string body
            = R"({"idblocorecebimento":93,"idsubblocorecebimento":931,"codigobarraunit":"SBX9","idnfxml":0,"usuario":"Ana"})";
        ScriptedReply reply = call(box, "PUT", base + "ColetarSaldoSubBloco", body);
        QCOMPARE(reply.status, 200);
        QCOMPARE(QString::fromStdString(reply.body), u"OK"_s);
        QCOMPARE(saldoSobra(box, subBay), std::int64_t{3});
        // A unit counts once: the repeat is refused and the balance stays at the 3 reached from 2,
        // not 4.
        reply = call(box, "PUT", base + "ColetarSaldoSubBloco", body);
        QCOMPARE(reply.status, 400);
        QCOMPARE(QString::fromStdString(reply.body), u"Unit já coletada como sobra"_s);
        QCOMPARE(saldoSobra(box, subBay), std::int64_t{3});
    }

    void theReversalsRefuse_data()
    {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("resposta");

        // The bay's id alone does not do; the body has no sub-bay key.
        QTest::newRow("leftover without a sub-bay")
            << u"ColetarSaldoSubBloco"_s << uR"({"idblocorecebimento":42,"codigobarraunit":"SBX1"})"_s
            << u"SubVão não encontrado"_s;
        // The sub-bay is given here, so that the empty code is what gets refused.
        QTest::newRow("leftover without a code")
            << u"ColetarSaldoSubBloco"_s << uR"({"idsubblocorecebimento":932,"codigobarraunit":""})"_s
            << u"Unit não informada"_s;
        // Item 610 allows 3: that quantity passes and 4 in the next row does not, so the limit
        // itself is included. This request's keys are in capitals, unlike those of the other
        // three.
        QTest::newRow("quantity, accepted") << u"ColetarDevolucaoSubBloco"_s
                                            << uR"({"IDITEMEMBARQUE":610,"QUANTIDADE":3,"USUARIO":"Ana"})"_s << u"OK"_s;
        QTest::newRow("quantity above the item's")
            << u"ColetarDevolucaoSubBloco"_s << uR"({"IDITEMEMBARQUE":610,"QUANTIDADE":4,"USUARIO":"Ana"})"_s
            << u"Quantidade maior que a da sequência"_s;
        // The quantity is 0, yet the answer is about the item that does not exist.
        QTest::newRow("quantity of an unknown item")
            << u"ColetarDevolucaoSubBloco"_s << uR"({"IDITEMEMBARQUE":1,"QUANTIDADE":0,"USUARIO":"Ana"})"_s
            << u"Item de embarque não encontrado"_s;
        // Despite its name, idsequencia carries the item's id: 611 is found, while 2 in the next
        // row is not.
        QTest::newRow("sequence, accepted") << u"ColetarDevolucaoSubBlocoSequencia"_s
                                            << uR"({"idsubblocorecebimento":9311,"idsequencia":611})"_s << u"OK"_s;
        QTest::newRow("sequence by its number, not its item")
            << u"ColetarDevolucaoSubBlocoSequencia"_s << uR"({"idsubblocorecebimento":9311,"idsequencia":2})"_s
            << u"Item de embarque não encontrado"_s;
        QTest::newRow("units, accepted") << u"EstornoUnitario"_s
                                         << uR"({"idsubblocorecebimento":932,"units":["SBX1"]})"_s << u"OK"_s;
        QTest::newRow("no units") << u"EstornoUnitario"_s << uR"({"idsubblocorecebimento":932,"units":[]})"_s
                                  << u"Nenhuma unit informada"_s;
    }

    void theReversalsRefuse()
    {
        QFETCH(QString, rota);
        QFETCH(QString, corpo);
        QFETCH(QString, resposta);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "PUT", base + rota.toStdString(), corpo.toStdString());
        // The expected text also gives the status, so the rows need no column for it: "OK" means
        // 200, any other message 400.
        QCOMPARE(reply.status, resposta == u"OK" ? 200 : 400);
        QCOMPARE(QString::fromStdString(reply.body), resposta);
    }
};

QTEST_GUILESS_MAIN(TestSandboxSubBlockReversal)
#include "tst_sandbox_sub_block_reversal.moc"
