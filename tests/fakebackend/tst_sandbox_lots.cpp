// The sandbox's storage lots: the registry lookups, the lots as seeded, and their occupancy following the
// units received into them and cleared from them.
#include "sandbox_test_support.h"

using namespace dromik::testing::sandbox_tests;

// Drives a sandbox through plain HTTP-style calls and checks what it answers about storage lots
// and how their unit counts change. Each test function builds its own Sandbox from seed data, so
// rows and tests share no state and can run in any order. Slots ending in _data fill a table, and
// Qt Test runs the slot of the same name once per row. The state tests read a count or a whole lot
// list first, send PUT calls, then read again, so they assert differences or unchanged text rather
// than seeded totals.
class TestSandboxLots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row holds either ids, for a 200, or a refusal text, for a 400; the other column stays
    // empty. The ids are compared as a list, so they must stand in the order the sandbox answers
    // them.
    void lotLookups_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("refusal");

        const QString byId = u"/cadastroread/api/Lote/GetById"_s;
        // Names all the seeded lots, so adding or removing one in the seed means changing this
        // row, and the product or block rows too if the lot falls under them.
        QTest::newRow("every lot") << u"/cadastroread/api/Lote/GetTodos"_s << 200
                                   << QList<int>{12, 13, 14, 21, 400, 401, 402, 410, 411, 412, 710, 711, 720}
                                   << QString();
        QTest::newRow("lot by id") << byId + "?idLote=21" << 200 << QList<int>{21} << QString();
        const QString byBlock = u"/cadastroread/api/Lote/GetByBloco"_s;
        QTest::newRow("lots of a block") << byBlock + "?idBloco=71" << 200 << QList<int>{710, 711} << QString();
        // A block that matches nothing is a successful, empty answer; only a missing or malformed
        // parameter earns a 400. The unknown lot row below holds lookups by id to the same rule.
        QTest::newRow("lots of a block without lots") << byBlock + "?idBloco=99" << 200 << QList<int>{} << QString();
        QTest::newRow("no idBloco") << byBlock << 400 << QList<int>{} << u"Parâmetro idBloco obrigatório"_s;
        const QString byProduct = u"/cadastroread/api/Lote/GetLoteByIdProduto"_s;
        QTest::newRow("lots of a product")
            << byProduct + "?idProduto=302" << 200 << QList<int>{21, 402, 412, 711} << QString();
        QTest::newRow("no idProduto") << byProduct << 400 << QList<int>{} << u"Parâmetro idProduto obrigatório"_s;
        QTest::newRow("unknown lot") << byId + "?idLote=99" << 200 << QList<int>{} << QString();
        QTest::newRow("no idLote") << byId << 400 << QList<int>{} << u"Parâmetro idLote obrigatório"_s;
        // Parameter names are case-sensitive: idlote is not seen as idLote, so the refusal is the
        // one for a missing parameter, not for an invalid one.
        QTest::newRow("idLote of another case")
            << byId + "?idlote=12" << 400 << QList<int>{} << u"Parâmetro idLote obrigatório"_s;
        QTest::newRow("idLote not a number")
            << byId + "?idLote=abc" << 400 << QList<int>{} << u"Parâmetro idLote inválido"_s;
        // The value must be a number as a whole. A lenient conversion that stops at the first
        // non-digit would read 12x as 12 and answer with that lot.
        QTest::newRow("idLote with trailing text")
            << byId + "?idLote=12x" << 400 << QList<int>{} << u"Parâmetro idLote inválido"_s;
        // A parameter that is present but empty counts as invalid, not as missing, so the two
        // refusals must be told apart by presence and not by an empty value.
        QTest::newRow("idLote empty") << byId + "?idLote=" << 400 << QList<int>{} << u"Parâmetro idLote inválido"_s;
    }

    void lotLookups()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QList<int>, ids);
        QFETCH(QString, refusal);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "GET", target.toStdString());
        QCOMPARE(reply.status, status);
        // Refusals are plain text, so this branch has to leave before the body is parsed as JSON
        // below.
        if (status != 200) {
            QVERIFY(reply.contentType.starts_with("text/plain"));
            QCOMPARE(QString::fromStdString(reply.body), refusal);
            return;
        }
        QVERIFY(reply.contentType.starts_with("application/json"));
        // Ids are gathered in reply order without sorting, so a change of order in the answer
        // fails the comparison. They are narrowed to int to match the type of the ids column.
        QList<int> found;
        for (const Lote &lot : record::listFromJsonText<Lote>(reply.body))
            found.append(int(lot.id));
        QCOMPARE(found, ids);
    }

    // The qint64 casts in the rows are needed: Qt Test checks each streamed value against its
    // column's type, and a bare 0 would be an int.
    void lotIsDescribedFromTheSeed_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("nomebloco");
        QTest::addColumn<QString>("codigoproduto");
        QTest::addColumn<QString>("descricaoproduto");
        QTest::addColumn<qint64>("generico");
        QTest::addColumn<qint64>("freePositions");

        QTest::newRow("steel coils, room for a dozen")
            << 12 << u"Armazém 3"_s << u"P-301"_s << u"Bobina de aço laminado"_s << qint64(0) << qint64(12);
        QTest::newRow("steel coils, full")
            << 13 << u"Armazém 3"_s << u"P-301"_s << u"Bobina de aço laminado"_s << qint64(0) << qint64(0);
        // A generic lot has no product, so code and description are expected empty. QString treats
        // null and empty as equal, so either passes.
        QTest::newRow("generic") << 14 << u"Armazém 3"_s << QString() << QString() << qint64(1) << qint64(38);
        QTest::newRow("pulp bales, rail yard")
            << 21 << u"Pátio Ferroviário 5"_s << u"P-302"_s << u"Celulose em fardos"_s << qint64(0) << qint64(30);
    }

    void lotIsDescribedFromTheSeed()
    {
        QFETCH(int, id);
        QFETCH(QString, nomebloco);
        QFETCH(QString, codigoproduto);
        QFETCH(QString, descricaoproduto);
        QFETCH(qint64, generico);
        QFETCH(qint64, freePositions);

        Sandbox box(seed());
        const Lote lot = lote(box, id);
        QCOMPARE(lot.id, id);
        QVERIFY(lot.descricao.startsWith(u"Lote "_s));
        QCOMPARE(lot.nomebloco, nomebloco);
        QCOMPARE(lot.codigoproduto, codigoproduto);
        QCOMPARE(lot.descricaoproduto, descricaoproduto);
        QCOMPARE(lot.generico, generico);
        // Ties the two fields in both directions: lot 14 has generico 1 and must have idproduto 0,
        // while lot 12 has generico 0 and must have a product.
        QCOMPARE(lot.idproduto == 0, generico == 1);
        // Free room is not read from a field but derived as positions minus units, so a full lot
        // such as 13 gives 0.
        QCOMPARE(lot.qtdposicoes - lot.qtdunits, freePositions);
        // Without this check a lot with no tiers would pass, as the loop below would have nothing
        // to compare.
        QVERIFY(!lot.lotetier.isEmpty());
        for (const Lotetier &tier : lot.lotetier)
            QCOMPARE(tier.idlote, id);
    }

    void lotFollowsTheUnitsReceivedIntoIt()
    {
        Sandbox box(seed());
        const qint64 coils = lote(box, 12).qtdunits;
        const qint64 pulp = lote(box, 21).qtdunits;
        // Reads the count from the full list, so that the list and the single lookup are shown to
        // agree. QCOMPARE can't be used in a lambda that returns a value, so a lot missing from
        // the list gives -1, which matches no expected count.
        const auto inTheList = [&](int id) {
            for (const Lote &lot :
                 record::listFromJsonText<Lote>(call(box, "GET", "/cadastroread/api/Lote/GetTodos").body)) {
                if (lot.id == id)
                    return lot.qtdunits;
            }
            return qint64(-1);
        };

        QCOMPARE(call(box, "PUT", coletarUnit, coleta("SBX0000001", 9001, 12)).status, 200);
        QCOMPARE(call(box, "PUT", coletarUnit, coleta("SBX0000002", 9001, 12)).status, 200);
        QCOMPARE(lote(box, 12).qtdunits, coils + 2);
        QCOMPARE(inTheList(12), coils + 2);

        // Clearing one of the two received units must free exactly one position, leaving the
        // starting count plus 1.
        QCOMPARE(call(box, "PUT", limpar("SBX0000001")).status, 200);
        QCOMPARE(lote(box, 12).qtdunits, coils + 1);
        QCOMPARE(inTheList(12), coils + 1);

        // One mass call receives the three units of invoice 9002 into lot 21. Lot 12 is read again
        // afterwards to show that the count went to the named lot alone.
        QCOMPARE(call(box, "PUT", coletarMassa, massa(9002, 21)).status, 200);
        QCOMPARE(lote(box, 21).qtdunits, pulp + 3);
        QCOMPARE(lote(box, 12).qtdunits, coils + 1);
        // SBX0000006 is one of the units just received in mass, so clearing it takes lot 21 from
        // plus 3 to plus 2.
        QCOMPARE(call(box, "PUT", limpar("SBX0000006")).status, 200);
        QCOMPARE(inTheList(21), pulp + 2);
    }

    // freeInLot12 shapes the seed even in rows aimed at another lot, where it merely leaves lot 12
    // with room. The mass rows rely on invoice 9001 having four units to receive.
    void receivingIntoALotWithoutRoomIsRefused_data()
    {
        QTest::addColumn<bool>("mass");
        QTest::addColumn<int>("idlote");
        QTest::addColumn<int>("freeInLot12");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("unit, full lot") << false << 13 << 3 << u"Lote cheio"_s;
        QTest::newRow("unit, lot made full") << false << 12 << 0 << u"Lote cheio"_s;
        QTest::newRow("unit, unknown lot") << false << 99 << 3 << u"Lote não encontrado"_s;
        QTest::newRow("unit, no lot") << false << 0 << 3 << u"Lote não encontrado"_s;
        // With no room at all the mass call gives the same text as a single unit, not a count of 0
        // free positions.
        QTest::newRow("mass, full lot") << true << 13 << 3 << u"Lote cheio"_s;
        QTest::newRow("mass, unknown lot") << true << 99 << 3 << u"Lote não encontrado"_s;
        // A mass receipt is all or nothing: with four units and three positions none is received,
        // and the text tells how many are free. The next row covers the singular wording for one
        // position.
        QTest::newRow("mass of four, three free") << true << 12 << 3 << u"Lote com apenas 3 posições livres"_s;
        QTest::newRow("mass of four, one free") << true << 12 << 1 << u"Lote com apenas 1 posição livre"_s;
    }

    void receivingIntoALotWithoutRoomIsRefused()
    {
        QFETCH(bool, mass);
        QFETCH(int, idlote);
        QFETCH(int, freeInLot12);
        QFETCH(QString, refusal);

        Sandbox box(seedWithRoomInLot12(freeInLot12));
        // The whole reply text is kept, so the last comparison catches a change to any lot, not
        // just to the one addressed.
        const std::string lotsBefore = call(box, "GET", "/cadastroread/api/Lote/GetTodos").body;
        const ScriptedReply reply = mass ? call(box, "PUT", coletarMassa, massa(9001, idlote))
                                         : call(box, "PUT", coletarUnit, coleta("SBX0000001", 9001, idlote));
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.contentType.starts_with("text/plain"));
        QCOMPARE(QString::fromStdString(reply.body), refusal);
        // The default of -1 makes a missing field fail here; a default of 0 would let it pass as
        // nothing received.
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", -1), 0);
        QCOMPARE(unitStatus(box, "SBX0000001"), std::string("AGUARDANDO RECEBIMENTO"));
        QCOMPARE(call(box, "GET", "/cadastroread/api/Lote/GetTodos").body, lotsBefore);
    }

    // Pins the limit on both sides: the third unit fills the last of three positions and is
    // accepted, the fourth is refused.
    void lotTakesUnitsUpToItsLastPosition()
    {
        Sandbox box(seedWithRoomInLot12(3));
        for (const char *code : {"SBX0000001", "SBX0000002", "SBX0000003"})
            QCOMPARE(call(box, "PUT", coletarUnit, coleta(code, 9001, 12)).status, 200);
        const Lote full = lote(box, 12);
        QCOMPARE(full.qtdunits, full.qtdposicoes);

        const ScriptedReply refused = call(box, "PUT", coletarUnit, coleta("SBX0000004", 9001, 12));
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.body, std::string("Lote cheio"));

        // Clearing a unit reopens its position, and SBX0000004, refused a moment ago, can now take
        // it. The refusal therefore must not have marked that unit as received.
        QCOMPARE(call(box, "PUT", limpar("SBX0000002")).status, 200);
        QCOMPARE(call(box, "PUT", coletarUnit, coleta("SBX0000004", 9001, 12)).status, 200);
        QCOMPARE(lote(box, 12).qtdunits, full.qtdposicoes);
    }

    // A unit moved counts in its new lot from then on and no more in the one it left, in every lot list; the
    // Brask move also puts a unit into a heap-area block without a lot.
    void aMovedUnitCountsInItsNewLot()
    {
        Sandbox box(seed());
        // Looks the lot up through its block's list and gives -1 if it isn't there. A lot that was
        // never listed can't slip through: the starting value would be -1, the check after the
        // move would expect 0, and it would read -1 again.
        const auto noBloco = [&](int idbloco, int idlote) {
            const std::string alvo = "/cadastroread/api/Lote/GetByBloco?idBloco=" + std::to_string(idbloco);
            for (const Lote &lot : record::listFromJsonText<Lote>(call(box, "GET", alvo).body)) {
                if (lot.id == idlote)
                    return lot.qtdunits;
            }
            return qint64(-1);
        };
        const qint64 m01 = noBloco(71, 710);
        const qint64 pilha = noBloco(72, 720);

        // Comparing the body instead of the status makes a failure print the refusal text.
        QCOMPARE(call(box, "PUT", mover("SBX0000501", 710)).body, std::string("OK"));
        QCOMPARE(noBloco(71, 710), m01 + 1);
        QCOMPARE(lote(box, 710).qtdunits, m01 + 1);
        QCOMPARE(unitStatus(box, "SBX0000501"), std::string("ARMAZENADA"));

        // The second move starts from lot 710, so one call has to change two counts: 710 falls
        // back to its starting value and 720 gains one.
        QCOMPARE(call(box, "PUT", moverBrask("SBX0000501", 720, 72)).body, std::string("OK"));
        QCOMPARE(noBloco(71, 710), m01);
        QCOMPARE(noBloco(72, 720), pilha + 1);

        // Into the heap area itself: no lot counts it.
        QCOMPARE(call(box, "PUT", moverBrask("SBX0000501", 0, 72)).body, std::string("OK"));
        // Lot 720 must lose the unit although it stays in block 72, since the move named lot 0.
        QCOMPARE(noBloco(72, 720), pilha);
    }

    // Rows hold complete request targets, because the plain and the Brask move take different
    // arguments and the test itself only sends them.
    void aMoveIsRefused_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("recusa");

        QTest::newRow("unknown unit") << QString::fromStdString(mover("SBX9999999", 710)) << u"Unit não encontrada"_s;
        QTest::newRow("full lot") << QString::fromStdString(mover("SBX0000504", 711)) << u"Lote cheio"_s;
        QTest::newRow("no lot") << QString::fromStdString(mover("SBX0000501", 0)) << u"Lote não encontrado"_s;
        // Lot 0 is accepted by the Brask move only for a heap-area block: the test above does it
        // with block 72, while block 71 is refused.
        QTest::newRow("Brask, no lot in a block that is no heap area")
            << QString::fromStdString(moverBrask("SBX0000501", 0, 71)) << u"Lote não encontrado"_s;
        // Lot 710 exists and belongs to block 71, so naming it with block 72 must be refused for
        // the mismatch and not as an unknown lot.
        QTest::newRow("Brask, a lot of another block")
            << QString::fromStdString(moverBrask("SBX0000501", 710, 72)) << u"Lote não pertence ao bloco"_s;
    }

    void aMoveIsRefused()
    {
        QFETCH(QString, alvo);
        QFETCH(QString, recusa);
        Sandbox box(seed());
        const std::string lotsBefore = call(box, "GET", "/cadastroread/api/Lote/GetTodos").body;
        const ScriptedReply reply = call(box, "PUT", alvo.toStdString());
        QCOMPARE(reply.status, 400);
        QCOMPARE(QString::fromStdString(reply.body), recusa);
        // Equal text before and after shows that a refused move neither took the unit out of its
        // old lot nor counted it in the target.
        QCOMPARE(call(box, "GET", "/cadastroread/api/Lote/GetTodos").body, lotsBefore);
    }

    // The first move has to succeed, as it is what puts the unit into lot 710; only then does the
    // same request become a refusal.
    void aUnitIsNotMovedIntoItsOwnLotAgain()
    {
        Sandbox box(seed());
        QCOMPARE(call(box, "PUT", mover("SBX0000502", 710)).status, 200);
        const ScriptedReply again = call(box, "PUT", mover("SBX0000502", 710));
        QCOMPARE(again.status, 400);
        QCOMPARE(again.body, std::string("Unit já está neste lote"));
    }

    // A stored unit goes back into a lot of the block the body names; what the server refuses leaves every
    // lot as it was.
    void aReversal_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("idbloco");
        QTest::addColumn<int>("idlote");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");

        QTest::newRow("a stored unit") << u"SBX0000505"_s << 71 << 710 << 200 << u"OK"_s;
        QTest::newRow("unknown unit") << u"SBX9999999"_s << 71 << 710 << 400 << u"Unit não encontrada"_s;
        // SBX0000001 is still waiting to be received in the seed, so it is known but has no
        // storage to be reversed from.
        QTest::newRow("a unit not stored") << u"SBX0000001"_s << 71 << 710 << 400 << u"Unit não está armazenada"_s;
        QTest::newRow("nothing chosen") << u"SBX0000505"_s << 0 << 0 << 400 << u"Lote não encontrado"_s;
        QTest::newRow("a lot of another block")
            << u"SBX0000505"_s << 72 << 710 << 400 << u"Lote não pertence ao bloco"_s;
        QTest::newRow("full lot") << u"SBX0000505"_s << 71 << 711 << 400 << u"Lote cheio"_s;
    }

    void aReversal()
    {
        QFETCH(QString, codigo);
        QFETCH(int, idbloco);
        QFETCH(int, idlote);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        Sandbox box(seed());
        // Lot 710 is watched in all rows, also in those that name another lot, so a refused
        // request that still counted a unit there would show.
        const qint64 antes = lote(box, 710).qtdunits;
        // Each inner pair starts with a string, so the nested braces build a JSON object and not
        // an array of arrays.
        const Json body = {{"idblocorecebimento", idbloco},
                           {"idloterecebimento", idlote},
                           {"codigobarraunit", codigo.toStdString()},
                           {"observacao", ""},
                           {"usuario", "Ana"},
                           {"nomeposicao", ""}};
        const ScriptedReply reply
            = call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstorno", body.dump());
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromStdString(reply.body), resposta);
        QCOMPARE(lote(box, 710).qtdunits, antes + (status == 200 ? 1 : 0));
        // The accepted unit is now in lot 710, so sending the same body again must be refused
        // instead of counting it twice.
        if (status == 200) {
            QCOMPARE(call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstorno", body.dump()).body,
                     std::string("Unit já está neste lote"));
        }
    }

    // A list moved in one call: each unit on its own, one result per unit in list order, an error status as
    // soon as one was refused; the moved ones count in the lot.
    void aMassMovementAnswersPerUnit()
    {
        Sandbox box(seed());
        // The local name hides the massa() helper used by other tests, so that helper can't be
        // called inside this function.
        const std::string massa = "/recebimentocrud/api/DromikRecebimento/"
                                  "MovimentacaoTrocarLoteArmazenagemEmMassa?idLoteDestino=710&usuario=Ana";
        const qint64 antes = lote(box, 710).qtdunits;
        const ScriptedReply todas = call(box, "PUT", massa, R"(["SBX0000501"])");
        QCOMPARE(todas.status, 200);
        // Parsing and dumping the expected text brings it to the compact form of the reply, so
        // spaces and line breaks in the literal don't matter.
        QCOMPARE(todas.body, Json::parse(R"([{"unit":"SBX0000501","httpCode":200,"response":"OK"}])").dump());

        // SBX0000501 is refused because the call before already put it into lot 710. Placing it in
        // the middle shows that a refusal doesn't stop the list: the unit after it still gets its
        // own result.
        const ScriptedReply parte = call(box, "PUT", massa, R"(["SBX0000502","SBX0000501","SBX9999999"])");
        QCOMPARE(parte.status, 400);
        QCOMPARE(parte.body,
                 Json::parse(R"([{"unit":"SBX0000502","httpCode":200,"response":"OK"},
            {"unit":"SBX0000501","httpCode":400,"response":"Unit já está neste lote"},
            {"unit":"SBX9999999","httpCode":400,"response":"Unit não encontrada"}])")
                     .dump());
        // Two units were moved in all, one by each call. The 400 of the second call did not undo
        // the move of SBX0000502.
        QCOMPARE(lote(box, 710).qtdunits, antes + 2);
        // The body must be a bare array of unit codes; an object wrapping the list is refused as a
        // whole.
        QCOMPARE(call(box, "PUT", massa, R"({"units":[]})").status, 400);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestSandboxLots)
#include "tst_sandbox_lots.moc"
