// The dispatch model against a data source whose answers the tests release in any order: late answers and
// failures of a choice the clerk has left, units read twice or out of the lot, a sub-bay without the line's
// lot, the truck number, both requests, the next loading item, and the counters on every path.
#include "despacho_de_teste.h"
#include "despacho_model.h"
#include "fonte_despacho_api.h"
#include "fonte_despacho_falsa.h"
#include "registros_de_teste.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Registers both types with Qt's meta-type system, through which QTest::addColumn and QFETCH store
// and read typed columns. The mode is a column of corpoDosPedidos, the optional text one of
// leituraEsperaALinha. The macro belongs at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(dromik::DespachoModo)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Sets the id alone and leaves the other fields at their defaults. It stands in for bays as well
// as sub-bays, since both are lists of Bloco.
Bloco subBloco(qint64 id)
{
    Bloco b;
    b.id = id;
    return b;
}

// Keeps the order of the list, so a comparison with its result checks the order of reading as well
// as the codes.
QStringList codigos(const QList<UnitLida> &lidas)
{
    QStringList out;
    for (const UnitLida &u : lidas)
        out << u.codigo;
    return out;
}

} // namespace

// Most tests start a model call and keep its pending result, release the source's answers with
// responder or falhar in the order under test, and only then take the result with aguardar. The
// optional last number picks among the unanswered calls of that name, oldest first, with 0 as the
// default; chamadas still lists calls already answered. Asking the model something between the
// start and the answer is how the tests see its state while a request is under way.
class TestDespachoModel : public QObject
{
    Q_OBJECT

private:
    // Shared with the model, so the test can release answers and inspect the recorded calls while
    // the model uses the same source.
    std::shared_ptr<FonteDespachoFalsa> m_fonte;
    std::unique_ptr<DespachoModel> m_model;

    // Operation 12, hold 2, tier 1, item 907 chosen and its line loaded, in sub-bay 31 with `lotes`.
    void ateALinha(const QList<LoteVano> &lotes)
    {
        // Holds and items are answered out of order on purpose: 2 before 1, and item 908 with
        // sequence 2 before item 907 with sequence 1. The happy path test relies on this to check
        // the sorting.
        auto nave = m_model->escolherNave(embarqueDeTeste(12));
        m_fonte->responder("carregarPoroes", QList<qint64>{2, 1});
        aguardar(std::move(nave));
        auto bodega = m_model->escolherBodega(2);
        m_fonte->responder("carregarTiers", QList<qint64>{1});
        aguardar(std::move(bodega));
        auto camada = m_model->escolherCamada(1);
        m_fonte->responder("carregarItens", QList<ItemEmbarque>{itemDeTeste(908, 2), itemDeTeste(907, 1)});
        aguardar(std::move(camada));
        auto secuencia = m_model->escolherSecuencia(itemDeTeste(907, 1));
        // The line supplies the values of the lot request that follows: bay 3, sub-bay 31 and item
        // 907. Its lot is L-7, so `lotes` decides whether the sub-bay can serve the line.
        m_fonte->responder("carregarLinhaSequencia", linha907());
        m_fonte->responder("carregarSubBlocos", QList<Bloco>{subBloco(31), subBloco(32)});
        m_fonte->responder("carregarLotesVano", lotes);
        aguardar(std::move(secuencia));
        QVERIFY(m_model->linha());
        // Callers count their own requests from zero after this, such as the two validations
        // expected in codigoLidoDuasVezesEntraUmaVez.
        QCOMPARE(m_model->carregamentos(), 0);
    }

    // Fits only reads that reach the source. A repeated or ignored code asks for no validation, so
    // there would be no call to answer; tests of those cases call units()->ler themselves.
    ResultadoLeituraUnit ler(const QString &codigo, const UnitValidadaDespacho &resposta)
    {
        auto leitura = m_model->units()->ler(codigo);
        m_fonte->responder("validarUnit", resposta);
        return aguardar(std::move(leitura));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so calls
    // recorded by one row never show up in the counts of the next.
    void init()
    {
        m_fonte = std::make_shared<FonteDespachoFalsa>();
        m_model = std::make_unique<DespachoModel>(m_fonte, u"ana"_s);
    }
    void cleanup()
    {
        // The model goes first, while the test still holds its own share of the source.
        m_model.reset();
        m_fonte.reset();
    }

    // Operation -> hold -> tier -> item -> line with its sub-bays and lots -> truck -> dispatch.
    void despachaDoComecoAoFim()
    {
        auto inicio = m_model->iniciar();
        QCOMPARE(m_model->carregamentos(), 2); // the truck suggestions are not counted
        m_fonte->responder("carregarEmbarques", QList<EmbarqueOperacao>{embarqueDeTeste(12)});
        m_fonte->responder("carregarBlocos", QList<Bloco>{subBloco(3)});
        TurnosDespacho turnos;
        // The truck request carries this day, so it can be answered only after the shifts have
        // been. A shift without a day leads to no truck request, as
        // sugestoesNaoContamNemMostramFalha checks.
        turnos.diaturno = IsoDateTime::fromQDateTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        m_fonte->responder("carregarTurnos", turnos);
        CaminhaoDespacho caminhao;
        caminhao.numerocaminhao = u"ABC1D23"_s;
        m_fonte->responder("carregarCaminhoes", QList<CaminhaoDespacho>{caminhao});
        aguardar(std::move(inicio));
        QCOMPARE(m_fonte->chamadas("carregarCaminhoes").at(0)->argumentos.at(0).toDateTime().date(), QDate(2024, 5, 1));
        QCOMPARE(m_model->embarques().size(), 1);
        QCOMPARE(m_model->caminhoes().size(), 1);

        // Set before operation, hold, tier and item are chosen, so that a choice that reset the
        // truck or the mode would be caught further down.
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        m_model->trocarModo(DespachoModo::lerUnits);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        // The source answered 2, 1 and the model holds them sorted.
        QCOMPARE(m_model->bodegas(), (QList<qint64>{1, 2}));
        // Item 908 was answered first but has sequence 2; item 907 has sequence 1 and leads the
        // list.
        QCOMPARE(m_model->secuencias().at(0).id, 907);
        // The arguments are bay, sub-bay and item. The first two come from the loaded line, since
        // the clerk has picked neither by hand here.
        QCOMPARE(m_fonte->chamadas("carregarLotesVano").at(0)->argumentos, (QVariantList{3, 31, 907}));
        QCOMPARE(m_model->vano()->idSubBloco(), 31);
        QCOMPARE(m_model->vano()->subBlocos().size(), 2);
        // The count is that of the row whose lot is the line's, L-7 with 9 units.
        QCOMPARE(m_model->vano()->unitsLivresDoLote(), 9);
        // The chain keeps the truck, the mode, the operations and the bays.
        QCOMPARE(m_model->numeroCaminhao(), u"ABC1D23"_s);
        QCOMPARE(toString(m_model->modo()), toString(DespachoModo::lerUnits));
        QCOMPARE(m_model->vano()->blocos().size(), 1);
        QCOMPARE(m_model->caminhoes().size(), 1);

        // In this mode the line, the truck number and the line's lot in the sub-bay are enough to
        // confirm; no unit has been read at this point.
        m_model->trocarModo(DespachoModo::porVano);
        QVERIFY(m_model->podeConfirmar());
        auto envio = m_model->confirmar();
        QVERIFY(m_model->enviando());
        DespachoRegistrado registrado;
        registrado.iddespacho = 501;
        m_fonte->responder("despacharVano", registrado);
        const ResultadoDespacho resultado = aguardar(std::move(envio));
        QVERIFY(!resultado.ignorado);
        QCOMPARE(resultado.registrado->iddespacho, 501);
        QVERIFY(!m_model->enviando());
        QVERIFY(m_model->linha()); // nothing else changes after a dispatch
    }

    // The same road through the REST client against the fake back end.
    void despachaPeloCliente()
    {
        // Here the answers are set up beforehand, so each call can be awaited at once, and the
        // order of the requests follows from the model's own chain.
        AmbienteDeModelo amb;
        auto &srv = amb.servidor;
        srv.setReply("GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacao",
                     jsonReply(umaLista("embarque_operacao.json").toStdString()));
        srv.setReply("GET", "/cadastroread/api/Bloco/GetTodos", jsonReply(umaLista("bloco.json").toStdString()));
        srv.setReply("GET", "/embarquecrud/api/Despacho/Turnos", jsonReply(R"({"diaturno":"2024-05-01T00:00:00"})"));
        srv.setReply("GET", "/embarquecrud/api/Despacho/Caminhoes", jsonReply(R"([{"numerocaminhao":"ABC1D23"}])"));
        // The next two paths depend on the sorting. The reply [2,1] becomes 1, 2, so the first
        // hold is 1 and the tiers are asked at 91/1; the tier reply [2] then leads to the items at
        // 91/1/2. Without sorting, the hold in the path would be 2 and no reply would be set for
        // it.
        srv.setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", jsonReply("[2,1]"));
        srv.setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/1", jsonReply("[2]"));
        srv.setReply("GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/91/1/2",
                     jsonReply(umaLista("item_embarque.json").toStdString()));
        // This reply ties the rest together: its lot L-7 matches both the sub-bay's lot row, which
        // gives the 9 free units, and the validated unit, which is why SBX1 is accepted.
        srv.setReply("GET", "/embarquecrud/api/Despacho/LinhaSequencia",
                     jsonReply(R"({"iditemembarque":7001,"idsequenciadespacho":41,"lote":"L-7","idbloco":3,)"
                               R"("idsubbloco":31,"qtddespachar":4})"));
        // An empty list of sub-bays does not stop the chain: the lots are still loaded, as the 9
        // free units show.
        srv.setReply("GET", "/cadastroread/api/SubBloco/GetByBloco", jsonReply("[]"));
        srv.setReply("GET", "/embarquecrud/api/Despacho/LotesVano", jsonReply(R"([{"lote":"L-7","qtdunit":9}])"));
        srv.setReply("GET", "/embarquecrud/api/Despacho/ValidarUnit", jsonReply(R"({"idunit":77,"lote":"L-7"})"));
        srv.setReply("POST", "/embarquecrud/api/Despacho/Units", jsonReply(R"({"iddespacho":501})"));
        DespachoModel model(std::make_shared<FonteDespachoApi>(amb.cliente.api), u"ana"_s);

        aguardar(model.iniciar());
        QCOMPARE(model.caminhoes().size(), 1);
        aguardar(model.escolherNave(model.embarques().at(0)));
        aguardar(model.escolherBodega(model.bodegas().at(0)));
        aguardar(model.escolherCamada(model.camadas().at(0)));
        aguardar(model.escolherSecuencia(model.secuencias().at(0)));
        QCOMPARE(model.vano()->unitsLivresDoLote(), 9);
        model.setNumeroCaminhao(u"abc1d23"_s);
        model.trocarModo(DespachoModo::lerUnits);
        QCOMPARE(toString(aguardar(model.units()->ler(u"SBX1"_s)).situacao), toString(LeituraUnit::aceita));
        QVERIFY(model.podeConfirmar());
        const ResultadoDespacho resultado = aguardar(model.confirmar());
        QCOMPARE(resultado.registrado->iddespacho, 501);
        QCOMPARE(model.carregamentos(), 0);
        const auto envios = amb.pedidos("/embarquecrud/api/Despacho/Units");
        QCOMPARE(envios.size(), 1u);
        // Compared as text, so names, letter case and order of the fields are all fixed. The ids
        // 7001 and 41 are those of the line reply, and the truck number typed in lower case leaves
        // in upper case.
        QCOMPARE(QByteArray::fromStdString(envios.at(0).body),
                 QByteArray(R"({"IDITEMEMBARQUE":7001,"IDSEQUENCIADESPACHO":41,"CODIGOBARRAUNITS":["SBX1"],)"
                            R"("NUMEROCAMINHAO":"ABC1D23","USUARIO":"ana"})"));
    }

    void sugestoesNaoContamNemMostramFalha_data()
    {
        // Both rows leave the model without a day to ask trucks for: one through an answer that
        // lacks it, the other through a failed request.
        QTest::addColumn<bool>("semDia");
        QTest::newRow("shift without day: no trucks asked") << true;
        QTest::newRow("shifts fail: only logged") << false;
    }
    void sugestoesNaoContamNemMostramFalha()
    {
        QFETCH(bool, semDia);
        auto inicio = m_model->iniciar();
        if (semDia)
            m_fonte->responder("carregarTurnos", TurnosDespacho{});
        else
            m_fonte->falhar("carregarTurnos", FalhaApiDespacho(u"sem turno"_s));
        // The shifts have already ended here, yet the count is still 2: it covers only the
        // operations and the bays, which are still unanswered.
        QCOMPARE(m_model->carregamentos(), 2);
        m_fonte->responder("carregarEmbarques", QList<EmbarqueOperacao>{});
        m_fonte->responder("carregarBlocos", QList<Bloco>{});
        aguardar(std::move(inicio));
        QVERIFY(m_fonte->chamadas("carregarCaminhoes").isEmpty());
        // A failed suggestion must not show as a failure of the model, since the clerk can still
        // type a truck number.
        QVERIFY(!m_model->falha());
        QCOMPARE(m_model->carregamentos(), 0);
    }

    // Hold 3, then hold 5 before hold 3's tiers arrive: hold 3's answer or failure comes last and is dropped.
    void respostaDeBodegaDeixadaEDescartada_data()
    {
        QTest::addColumn<bool>("antigaFalha");
        QTest::newRow("answer") << false;
        QTest::newRow("failure") << true;
    }
    void respostaDeBodegaDeixadaEDescartada()
    {
        QFETCH(bool, antigaFalha);
        auto nave = m_model->escolherNave(embarqueDeTeste(12));
        m_fonte->responder("carregarPoroes", QList<qint64>{3, 5});
        aguardar(std::move(nave));
        auto tres = m_model->escolherBodega(3);
        auto cinco = m_model->escolherBodega(5);
        // Index 1 is hold 5's request, the newer of the two pending ones. Hold 3's request is then
        // the only one left, and the default index reaches it below.
        m_fonte->responder("carregarTiers", QList<qint64>{2, 1}, 1);
        if (antigaFalha)
            m_fonte->falhar("carregarTiers", FalhaApiDespacho(u"porão fechado"_s));
        else
            m_fonte->responder("carregarTiers", QList<qint64>{7, 8});
        aguardar(std::move(cinco));
        aguardar(std::move(tres));
        QCOMPARE(m_model->bodega(), 5);
        // These are hold 5's tiers, answered as 2, 1 and sorted. Had hold 3's late answer been
        // stored, the list would be 7, 8.
        QCOMPARE(m_model->camadas(), (QList<qint64>{1, 2}));
        QVERIFY(!m_model->falha());
        // A dropped answer or failure must still take its own request off the count, or it would
        // stay above zero for good.
        QCOMPARE(m_model->carregamentos(), 0);
    }

    // The validation answers with lot L-7, which the line of item 907 would accept. Only the
    // choice of item 908 in the meantime can therefore make the result ignored.
    void unitDeOutraSequenciaIgnorada()
    {
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        auto leitura = m_model->units()->ler(u"SBX1"_s);
        auto outra = m_model->escolherSecuencia(itemDeTeste(908, 2));
        m_fonte->responder("validarUnit", unitDoLote(u"L-7"_s));
        QCOMPARE(toString(aguardar(std::move(leitura)).situacao), toString(LeituraUnit::ignorada));
        QVERIFY(m_model->units()->lidas().isEmpty());
        // These answers only let the second choice finish so that the counter can return to zero;
        // what the line holds plays no part in the checks.
        m_fonte->responder("carregarLinhaSequencia", linha907());
        m_fonte->responder("carregarSubBlocos", QList<Bloco>{});
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{});
        aguardar(std::move(outra));
        QCOMPARE(m_model->carregamentos(), 0);
    }

    void lotesDeOutroSubBlocoDescartados()
    {
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        // Two changes of sub-bay leave two lot requests pending. The one for 33 is answered first
        // and the one for 32 fails afterwards, so neither the lots nor the failure shown may come
        // from 32.
        auto antigo = m_model->vano()->trocarSubBloco(32);
        auto novo = m_model->vano()->trocarSubBloco(33);
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-9"_s, 2)}, 1);
        m_fonte->falhar("carregarLotesVano", FalhaApiDespacho(u"vão vazio"_s));
        aguardar(std::move(novo));
        aguardar(std::move(antigo));
        QCOMPARE(m_model->vano()->idSubBloco(), 33);
        QCOMPARE(m_model->vano()->lotesVano()->size(), 1);
        QCOMPARE(m_model->vano()->lotesVano()->at(0).lote, u"L-9"_s);
        QVERIFY(!m_model->vano()->falhaLotes());
    }

    // Any new link of the chain drops the lots still on their way and the lot accepted in the line's place.
    void lotesDeLinhaDeixadaDescartados_data()
    {
        QTest::addColumn<bool>("novaNave");
        QTest::newRow("another tier") << false;
        QTest::newRow("another operation") << true;
    }
    void lotesDeLinhaDeixadaDescartados()
    {
        QFETCH(bool, novaNave);
        // The sub-bay holds L-9 while the line wants L-7, which gives the clerk a lot to accept in
        // its place.
        ateALinha({loteDeTeste(u"L-9"_s, 5)});
        auto lotes = m_model->vano()->trocarSubBloco(32);
        // Must come after trocarSubBloco, because a change of sub-bay forgets the accepted lot and
        // the check below would then pass for the wrong reason.
        m_model->vano()->aceitarForaDaSequencia(u"L-9"_s);
        auto escolha = novaNave ? m_model->escolherNave(embarqueDeTeste(13)) : m_model->escolherCamada(2);
        // Checked before any answer is released: the accepted lot is dropped by the choice itself,
        // not by the data that arrives later.
        QVERIFY(!m_model->vano()->loteForaDaSequencia());
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-7"_s, 9)});
        aguardar(std::move(lotes));
        // No value at all, which differs from the empty list kept when the request for lots fails,
        // as in lotesQueFalhamNaoDeixamAceitar.
        QVERIFY(!m_model->vano()->lotesVano());
        QVERIFY(!m_model->linha());
        // Each choice waits for a different request, holds for an operation and items for a tier,
        // so the matching one is answered to let it finish.
        if (novaNave)
            m_fonte->responder("carregarPoroes", QList<qint64>{});
        else
            m_fonte->responder("carregarItens", QList<ItemEmbarque>{});
        aguardar(std::move(escolha));
    }

    // The next item asked for tier 1 answers after the clerk moved on: no item, no failure, nothing stored.
    void proximaLingadaDeEscolhaDeixadaDescartada()
    {
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        // Asks for the items of the current tier under the same name that escolherCamada uses. Two
        // carregarItens calls are therefore pending: index 0 for the next item and index 1 for
        // tier 2.
        auto proxima = m_model->proximaLingadaPendente();
        auto camada = m_model->escolherCamada(2);
        m_fonte->responder("carregarItens", QList<ItemEmbarque>{itemDeTeste(920, 1)}, 1);
        m_fonte->responder("carregarItens", QList<ItemEmbarque>{itemDeTeste(907, 1), itemDeTeste(908, 2)});
        aguardar(std::move(camada));
        const ProximaLingada resultado = aguardar(std::move(proxima));
        QVERIFY(!resultado.item);
        QVERIFY(!resultado.falhou);
        // Tells a dropped answer from a tier with everything loaded, which also returns no item
        // and no failure but is not marked as discarded.
        QVERIFY(resultado.descartada);
        QCOMPARE(m_model->secuencias().size(), 1);
        QCOMPARE(m_model->secuencias().at(0).id, 920);
        QCOMPARE(m_model->carregamentos(), 0);
    }

    void proximaLingada_data()
    {
        QTest::addColumn<QList<ItemEmbarque>>("itens");
        QTest::addColumn<qint64>("idEsperado"); // 0: no item
        // The sequences are 9, 5 and 7. The lowest, 5, is marked S and passed over, so the item
        // with sequence 7 and id 1 is expected although it is last in the list.
        QTest::newRow("first by sequence not loaded")
            << QList<ItemEmbarque>{itemDeTeste(3, 9), itemDeTeste(2, 5, u"S"_s), itemDeTeste(1, 7, u"N"_s)}
            << qint64(1);
        QTest::newRow("all loaded") << QList<ItemEmbarque>{itemDeTeste(1, 1, u"S"_s), itemDeTeste(2, 2, u"S"_s)}
                                    << qint64(0);
    }
    void proximaLingada()
    {
        QFETCH(QList<ItemEmbarque>, itens);
        QFETCH(qint64, idEsperado);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        auto proxima = m_model->proximaLingadaPendente();
        m_fonte->responder("carregarItens", itens);
        const ProximaLingada resultado = aguardar(std::move(proxima));
        QCOMPARE(resultado.item ? resultado.item->id : 0, idEsperado);
        QVERIFY(!resultado.falhou);
        QVERIFY(!resultado.descartada);
        // An answer that is still current also replaces the tier's items: the first row goes from
        // the two items of ateALinha to three.
        QCOMPARE(m_model->secuencias().size(), itens.size());
    }

    // A code read again once added is repeated at once; read again while its first validation is under
    // way, the answer that comes last is the repeated one.
    void codigoLidoDuasVezesEntraUmaVez()
    {
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        // The blanks are removed before the code is used, so both reads concern the same SBX1 and
        // the first recorded request carries it without blanks.
        auto primeira = m_model->units()->ler(u" SBX1 "_s);
        auto segunda = m_model->units()->ler(u"SBX1"_s);
        // Both reads go to the source, because a code counts as repeated only once it is in the
        // list, and neither has been added yet.
        QCOMPARE(m_model->carregamentos(), 2);
        // The second read is answered first and takes the place in the list; the first then finds
        // the code already there. The order of answers decides, not the order of reading.
        m_fonte->responder("validarUnit", unitDoLote(u"L-7"_s), 1);
        m_fonte->responder("validarUnit", unitDoLote(u"L-7"_s));
        QCOMPARE(toString(aguardar(std::move(segunda)).situacao), toString(LeituraUnit::aceita));
        QCOMPARE(toString(aguardar(std::move(primeira)).situacao), toString(LeituraUnit::repetida));
        // Nothing is released for this third read: it ends without asking the source, so the
        // number of validations stays at 2.
        QCOMPARE(toString(aguardar(m_model->units()->ler(u"SBX1"_s)).situacao), toString(LeituraUnit::repetida));
        QCOMPARE(m_fonte->chamadas("validarUnit").size(), 2);
        QCOMPARE(m_fonte->chamadas("validarUnit").at(0)->argumentos, (QVariantList{u"SBX1"_s, 907, u"ana"_s}));
        QCOMPARE(codigos(m_model->units()->lidas()), QStringList{u"SBX1"_s});
        QCOMPARE(m_model->carregamentos(), 0);
    }

    // A unit of another lot holds the dispatch until the clerk keeps or discards it.
    void unitForaDoLoteBloqueiaAteDecidir_data()
    {
        QTest::addColumn<bool>("manter");
        QTest::addColumn<QStringList>("enviados");
        QTest::newRow("kept") << true << QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX3"_s};
        QTest::newRow("discarded") << false << QStringList{u"SBX1"_s, u"SBX3"_s};
    }
    void unitForaDoLoteBloqueiaAteDecidir()
    {
        QFETCH(bool, manter);
        QFETCH(QStringList, enviados);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->trocarModo(DespachoModo::lerUnits);
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        QCOMPARE(toString(ler(u"SBX1"_s, unitDoLote(u"L-7"_s)).situacao), toString(LeituraUnit::aceita));
        QCOMPARE(toString(ler(u"SBX2"_s, unitDoLote(u"L-8"_s)).situacao), toString(LeituraUnit::pendenteDeAviso));
        // An open question about SBX2 does not stop further reading; it only holds back the
        // dispatch.
        QCOMPARE(toString(ler(u"SBX3"_s, unitDoLote(u"L-7"_s)).situacao), toString(LeituraUnit::aceita));
        QVERIFY(!m_model->podeConfirmar());
        // A refused confirmation ends at once without any answer from the source, so it can be
        // awaited directly.
        QVERIFY(aguardar(m_model->confirmar()).ignorado);
        QVERIFY(m_fonte->chamadas("despacharUnits").isEmpty());

        if (manter)
            m_model->units()->manterForaDaSequencia(u"SBX2"_s);
        else
            m_model->units()->descartar(u"SBX2"_s);
        QVERIFY(m_model->podeConfirmar());
        QCOMPARE(m_model->units()->lidas().size(), enviados.size());
        // Keeping the unit settles the question but not the fact: it stays marked as out of the
        // lot and is merely no longer waiting for a decision.
        if (manter)
            QVERIFY(m_model->units()->lidas().at(1).foraDoLote && !m_model->units()->lidas().at(1).pendenteDeAviso);

        auto envio = m_model->confirmar();
        m_fonte->responder("despacharUnits", DespachoRegistrado{});
        QVERIFY(!aguardar(std::move(envio)).ignorado);
        // The cast throws std::bad_any_cast when the recorded request is of another type, so it
        // also checks which kind of request was sent.
        const auto pedido = std::any_cast<PedidoDespachoUnits>(m_fonte->chamadas("despacharUnits").at(0)->pedido);
        QCOMPARE(pedido.codigobarraunits, enviados);
    }

    // CONFIRMAR waits for every code still being checked, so a dispatch never leaves without a unit the clerk
    // read; the answer that ends the wait is notified with the dispatch ready (or not) as it leaves it.
    void confirmarEsperaAsVerificacoes_data()
    {
        // The lot the second unit is validated with. An empty value makes the validation fail
        // instead.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("prontoDepois");
        QTest::addColumn<QStringList>("enviados");
        QTest::newRow("in the line's lot") << u"L-7"_s << true << QStringList{u"SBX1"_s, u"SBX2"_s};
        QTest::newRow("of another lot: the clerk decides first") << u"L-8"_s << false << QStringList{};
        QTest::newRow("refused") << QString() << true << QStringList{u"SBX1"_s};
    }
    void confirmarEsperaAsVerificacoes()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, prontoDepois);
        QFETCH(QStringList, enviados);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->trocarModo(DespachoModo::lerUnits);
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        QCOMPARE(toString(ler(u"SBX1"_s, unitDoLote(u"L-7"_s)).situacao), toString(LeituraUnit::aceita));
        auto segunda = m_model->units()->ler(u"SBX2"_s);
        // SBX1 alone would be enough to dispatch; the unanswered check of SBX2 is what holds it
        // back.
        QVERIFY(!m_model->podeConfirmar());
        QVERIFY(aguardar(m_model->confirmar()).ignorado);
        QVERIFY(m_fonte->chamadas("despacharUnits").isEmpty());

        QList<bool> notificado;
        // Asks for readiness inside the signal itself, as a view would. If the model signalled
        // before the ended check was taken off, the last value noted would be false although the
        // dispatch is ready, and a view would keep its button disabled.
        connect(m_model.get(), &DespachoModel::changed, this,
                [&notificado, this] { notificado << m_model->podeConfirmar(); });
        if (resposta.isEmpty())
            m_fonte->falhar("validarUnit", FalhaApiDespacho(u"Unit bloqueada para despacho"_s));
        else
            m_fonte->responder("validarUnit", unitDoLote(resposta));
        (void)aguardar(std::move(segunda));
        QCOMPARE(m_model->podeConfirmar(), prontoDepois);
        QVERIFY(!notificado.isEmpty());
        QCOMPARE(notificado.last(), prontoDepois);
        // In the row with the other lot nothing may be sent before the clerk decides, so the test
        // ends here.
        if (!prontoDepois)
            return;
        auto envio = m_model->confirmar();
        m_fonte->responder("despacharUnits", DespachoRegistrado{});
        QVERIFY(!aguardar(std::move(envio)).ignorado);
        QCOMPARE(std::any_cast<PedidoDespachoUnits>(m_fonte->chamadas("despacharUnits").at(0)->pedido).codigobarraunits,
                 enviados);
    }

    // Once the units left in a registered dispatch, a check that was still out adds nothing to them and opens
    // no question, and nothing more is read into them; the next truck reads again.
    void unitsDespachadasNaoRecebemMais()
    {
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->trocarModo(DespachoModo::lerUnits);
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        QCOMPARE(toString(ler(u"SBX1"_s, unitDoLote(u"L-7"_s)).situacao), toString(LeituraUnit::aceita));
        auto envio = m_model->confirmar();
        // Read after the dispatch was sent but before it was registered, so its validation is
        // still requested and is under way when the units leave.
        auto tardia = m_model->units()->ler(u"SBX2"_s);
        m_fonte->responder("despacharUnits", DespachoRegistrado{});
        QVERIFY(aguardar(std::move(envio)).registrado);
        // Lot L-8 would normally open a question for the clerk, so an ignored result shows that
        // the finished dispatch is looked at before the lot.
        m_fonte->responder("validarUnit", unitDoLote(u"L-8"_s));
        QCOMPARE(toString(aguardar(std::move(tardia)).situacao), toString(LeituraUnit::ignorada));
        QCOMPARE(codigos(m_model->units()->lidas()), QStringList{u"SBX1"_s});
        QCOMPARE(toString(aguardar(m_model->units()->ler(u"SBX3"_s)).situacao), toString(LeituraUnit::ignorada));
        // The two validations are those of SBX1 and SBX2; SBX3 was ignored without asking the
        // source.
        QCOMPARE(m_fonte->chamadas("validarUnit").size(), 2);

        // Empties the list and opens it to reading again but keeps the line, since SBX3 can be
        // checked against it without choosing the item anew.
        m_model->reiniciarParaNovoDespacho();
        QCOMPARE(toString(ler(u"SBX3"_s, unitDoLote(u"L-7"_s)).situacao), toString(LeituraUnit::aceita));
        QCOMPARE(codigos(m_model->units()->lidas()), QStringList{u"SBX3"_s});
    }

    // A code read while its line is on its way waits for the line: checked against it once it came (nothing
    // asked before), refused for the line's own reason when the line is refused, dropped when the clerk chose
    // another item meanwhile. Two codes keep their order.
    void leituraEsperaALinha_data()
    {
        // Names how the wait for the line ends: it is answered, refused, or left for another item.
        // The body branches on this text.
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<std::optional<QString>>("mensagem");
        QTest::newRow("the line comes") << u"answer"_s << toString(LeituraUnit::aceita) << std::optional<QString>();
        QTest::newRow("the line is refused")
            << u"refusal"_s << toString(LeituraUnit::recusada) << std::optional(u"Sequência encerrada"_s);
        QTest::newRow("another item chosen")
            << u"left"_s << toString(LeituraUnit::ignorada) << std::optional<QString>();
    }
    void leituraEsperaALinha()
    {
        QFETCH(QString, linha);
        QFETCH(QString, situacao);
        QFETCH(std::optional<QString>, mensagem);
        // The item is chosen without the chain before it, which leaves the line request as the one
        // the reads have to wait for.
        auto secuencia = m_model->escolherSecuencia(itemDeTeste(907, 1));
        QVERIFY(m_model->linhaACaminho());
        auto primeira = m_model->units()->ler(u"SBX1"_s);
        auto segunda = m_model->units()->ler(u"SBX2"_s);
        // A read that waits for the line already counts as being checked, even though no
        // validation has been asked for yet.
        QVERIFY(m_model->units()->verificando());
        QVERIFY(m_fonte->chamadas("validarUnit").isEmpty());

        if (linha == u"answer"_s) {
            m_fonte->responder("carregarLinhaSequencia", linha907());
            // Retries while events are processed, since the waiting reads may resume only after
            // the line's answer has been handled.
            QTRY_COMPARE(m_fonte->chamadas("validarUnit").size(), 2);
            QCOMPARE(m_fonte->chamadas("validarUnit").at(0)->argumentos, (QVariantList{u"SBX1"_s, 907, u"ana"_s}));
            QCOMPARE(m_fonte->chamadas("validarUnit").at(1)->argumentos.at(0), u"SBX2"_s);
            m_fonte->responder("validarUnit", unitDoLote(u"L-7"_s));
            m_fonte->responder("validarUnit", unitDoLote(u"L-7"_s));
            m_fonte->responder("carregarSubBlocos", QList<Bloco>{});
            m_fonte->responder("carregarLotesVano", QList<LoteVano>{});
        } else if (linha == u"refusal"_s) {
            m_fonte->falhar("carregarLinhaSequencia", FalhaApiDespacho(u"Sequência encerrada"_s));
        } else {
            auto outra = m_model->escolherSecuencia(itemDeTeste(908, 2));
            // Index 1 is the line of item 908, which is refused with the same text as in the
            // refusal row. The waiting reads belong to item 907, so that refusal must not reach
            // them as their message.
            m_fonte->falhar("carregarLinhaSequencia", FalhaApiDespacho(u"Sequência encerrada"_s), 1);
            aguardar(std::move(outra));
            // The line the reads waited for does arrive in the end, but too late: they stay
            // ignored and ask for no validation.
            m_fonte->responder("carregarLinhaSequencia", linha907());
        }
        aguardar(std::move(secuencia));
        // Goes through pointers because the elements of a braced list are copies that cannot be
        // moved from, while aguardar takes each result by move.
        for (auto *leitura : {&primeira, &segunda}) {
            const ResultadoLeituraUnit r = aguardar(std::move(*leitura));
            QCOMPARE(toString(r.situacao), situacao);
            QCOMPARE(r.mensagem, mensagem);
        }
        QCOMPARE(codigos(m_model->units()->lidas()),
                 linha == u"answer"_s ? (QStringList{u"SBX1"_s, u"SBX2"_s}) : QStringList{});
        if (linha != u"answer"_s)
            QVERIFY(m_fonte->chamadas("validarUnit").isEmpty());
        QVERIFY(!m_model->units()->verificando());
        QCOMPARE(m_model->carregamentos(), 0);
    }

    // The chosen sub-bay lacks the line's lot: nothing is sent until another lot is accepted, and a new
    // sub-bay forgets the accepted one.
    void subBlocoSemOLoteDaLinha()
    {
        ateALinha({loteDeTeste(u"L-9"_s, 5)});
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        // The sub-bay offers only L-9 and the line wants L-7, so there is no lot to dispatch until
        // the clerk accepts one.
        QVERIFY(m_model->vano()->foraDaSequencia());
        QVERIFY(!m_model->vano()->loteADespachar());
        QVERIFY(!m_model->podeConfirmar());
        QVERIFY(aguardar(m_model->confirmar()).ignorado);

        m_model->vano()->aceitarForaDaSequencia(u"L-9"_s);
        QCOMPARE(m_model->vano()->loteADespachar(), u"L-9"_s);
        QVERIFY(m_model->podeConfirmar());

        auto outro = m_model->vano()->trocarSubBloco(32);
        QVERIFY(!m_model->vano()->loteForaDaSequencia());
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-9"_s, 5)});
        aguardar(std::move(outro));
        // Sub-bay 32 offers L-9 as well, yet the earlier acceptance does not carry over; the clerk
        // has to accept it again there.
        QVERIFY(!m_model->podeConfirmar());
        QVERIFY(m_fonte->chamadas("despacharVano").isEmpty());
    }

    void lotesQueFalhamNaoDeixamAceitar()
    {
        auto nave = m_model->escolherSecuencia(itemDeTeste(907, 1));
        m_fonte->responder("carregarLinhaSequencia", linha907());
        m_fonte->responder("carregarSubBlocos", QList<Bloco>{});
        m_fonte->falhar("carregarLotesVano", FalhaApiDespacho(u"vão bloqueado"_s));
        aguardar(std::move(nave));
        // The failure leaves an empty list, not an absent one, so the sub-bay counts as loaded and
        // without the line's lot.
        QVERIFY(m_model->vano()->lotesVano() && m_model->vano()->lotesVano()->isEmpty());
        QCOMPARE(m_model->vano()->falhaLotes()->mensagem(), u"vão bloqueado"_s);
        QVERIFY(m_model->vano()->foraDaSequencia());
        // The failure stays with the sub-bay and is not raised as one of the whole model, which
        // still has its line.
        QVERIFY(!m_model->falha());
    }

    void numeroCaminhao_data()
    {
        QTest::addColumn<QString>("digitado");
        // The first row has 25 letters, 5 blanks and 5 digits once the outer blanks are gone. The
        // cut drops the digits, and the value kept must not end in the blanks before them, which
        // leaves the 25 letters.
        QTest::addColumn<QString>("guardado");
        QTest::newRow("35 characters, blanks before the cut")
            << u"  abcdefghijklmnopqrstuvwxy     12345  "_s << u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
        QTest::newRow("blanks only") << u"     "_s << QString();
        QTest::newRow("lower case") << u" xyz9a87 "_s << u"XYZ9A87"_s;
    }
    void numeroCaminhao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, guardado);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->setNumeroCaminhao(digitado);
        QCOMPARE(m_model->numeroCaminhao(), guardado);
        // No unit is read and the mode is left as it starts, by sub-bay, so with the line and its
        // lot in place the truck number alone decides.
        QCOMPARE(m_model->podeConfirmar(), !guardado.isEmpty());
    }

    // Both requests on the wire as the line, the sub-bay and the reads give them.
    void corpoDosPedidos_data()
    {
        QTest::addColumn<DespachoModo>("modo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("by sub-bay") << DespachoModo::porVano << u"despacharVano"_s
                                    << QByteArray(R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"IDBLOCO":3,)"
                                                  R"("IDSUBBLOCO":31,"LOTE":"L-7","NUMEROCAMINHAO":"ABC1D23",)"
                                                  R"("USUARIO":"ana"})");
        // SBX2 is read before SBX1 and has to leave in that order, so a sorted list of codes would
        // fail here.
        QTest::newRow("units read") << DespachoModo::lerUnits << u"despacharUnits"_s
                                    << QByteArray(R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,)"
                                                  R"("CODIGOBARRAUNITS":["SBX2","SBX1"],)"
                                                  R"("NUMEROCAMINHAO":"ABC1D23","USUARIO":"ana"})");
    }
    void corpoDosPedidos()
    {
        QFETCH(DespachoModo, modo);
        QFETCH(QString, nome);
        QFETCH(QByteArray, corpo);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        // The units are read in both modes. By sub-bay they must leave no trace in the body, which
        // carries the lot and the bay instead.
        m_model->trocarModo(modo);
        (void)ler(u"SBX2"_s, unitDoLote(u"L-7"_s));
        (void)ler(u"SBX1"_s, unitDoLote(u"L-7"_s));
        auto envio = m_model->confirmar();
        m_fonte->responder(nome, DespachoRegistrado{});
        (void)aguardar(std::move(envio));
        const std::any &pedido = m_fonte->chamadas(nome).at(0)->pedido;
        // The type in each cast has to match the request recorded for that mode. The text is
        // compared whole, so the order of the fields counts too.
        const std::string texto = modo == DespachoModo::porVano
            ? std::any_cast<PedidoDespachoVano>(pedido).toMap().dump()
            : std::any_cast<PedidoDespachoUnits>(pedido).toMap().dump();
        QCOMPARE(QByteArray::fromStdString(texto), corpo);
    }

    // carregamentos and enviando come back down whatever ends the call; a failure is logged by type.
    void contadoresVoltamEmTodoCaminho_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("registro");
        QTest::newRow("answer") << u"answer"_s << QString();
        // The expected line holds the category and the type of the exception; the message of the
        // failure is not part of it.
        QTest::newRow("dispatch failure") << u"failure"_s << u"dromik.despacho: Falha: dromik::FalhaApiDespacho"_s;
        QTest::newRow("other error") << u"exception"_s << u"dromik.despacho: Falha: std::runtime_error"_s;
        QTest::newRow("stale answer") << u"stale"_s << QString();
    }
    void contadoresVoltamEmTodoCaminho()
    {
        QFETCH(QString, fim);
        QFETCH(QString, registro);
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        const CapturaDeLog log;
        // Ends the named call in the way the row asks for. The stale row takes the last branch and
        // gets a normal answer; what makes it stale is the second choice made below.
        const auto terminar = [&](const QString &nome, auto resposta) {
            if (fim == u"failure"_s)
                m_fonte->falhar(nome, FalhaApiDespacho(u"recusado"_s));
            else if (fim == u"exception"_s)
                m_fonte->falhar(nome, std::runtime_error("reply of the wrong shape"));
            else
                m_fonte->responder(nome, resposta);
        };

        auto nave = m_model->escolherNave(embarqueDeTeste(12));
        // Choosing operation 13 while 12 is still loading brings the count to 2. The answer for 13
        // brings it to 1, and the one for 12, now stale, brings it to 0 without being shown as a
        // failure.
        if (fim == u"stale"_s) {
            auto outra = m_model->escolherNave(embarqueDeTeste(13));
            QCOMPARE(m_model->carregamentos(), 2);
            m_fonte->responder("carregarPoroes", QList<qint64>{}, 1);
            aguardar(std::move(outra));
        }
        QCOMPARE(m_model->carregamentos(), 1);
        terminar(u"carregarPoroes"_s, QList<qint64>{1});
        aguardar(std::move(nave));
        QCOMPARE(m_model->carregamentos(), 0);
        QCOMPARE(m_model->falha().has_value(), fim == u"failure"_s || fim == u"exception"_s);

        // The choice of operation above dropped the line, so the chain is walked again before
        // there is anything to dispatch.
        ateALinha({loteDeTeste(u"L-7"_s, 9)});
        m_model->setNumeroCaminhao(u"abc1d23"_s);
        auto envio = m_model->confirmar();
        QVERIFY(m_model->enviando());
        QVERIFY(aguardar(m_model->confirmar()).ignorado); // one dispatch at a time
        QCOMPARE(m_fonte->chamadas("despacharVano").size(), 1);
        terminar(u"despacharVano"_s, DespachoRegistrado{});
        const ResultadoDespacho resultado = aguardar(std::move(envio));
        QVERIFY(!m_model->enviando());
        // Only a confirmation that was never sent is marked ignored; one that was sent and failed
        // is not.
        QVERIFY(!resultado.ignorado);
        // The stale row registers its dispatch as well, because only its loading was overtaken by
        // another choice.
        QCOMPARE(resultado.registrado.has_value(), fim == u"answer"_s || fim == u"stale"_s);
        // Only the dispatch failure has a text for the clerk. The runtime error leaves the message
        // empty and is found in the log alone.
        QCOMPARE(resultado.mensagem, fim == u"failure"_s ? std::optional(u"recusado"_s) : std::nullopt);
        if (!registro.isEmpty())
            QVERIFY2(log.linhas().contains(registro), qPrintable(log.linhas().join(u'\n')));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDespachoModel)
#include "tst_despacho_model.moc"
