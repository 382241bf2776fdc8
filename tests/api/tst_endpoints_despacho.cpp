// The truck dispatch endpoints on the wire, one row per method on the endpoint table's harness: every failed
// request raises FalhaApiDespacho with the server's text, and logs one line under "despacho"; the shift list's
// query by its filters; replies of the wrong shape raise their own error.
#include "api/api_despacho.h"
#include "falha_de_familia.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A fixture record as a one-element list reply, and what the method gives for it.
fake::ScriptedReply umaLista(const char *name)
{
    // The fixture is a single record, while the endpoints answer with an array. Wrapping the raw
    // text in brackets keeps the record exactly as stored, without a parse and rewrite on the way.
    return fake::jsonReply('[' + fixtureDeRegistro(name) + ']');
}
// The counterpart of umaLista: it reads the same fixture through R::fromJson and prints a list of
// one. A row has to pass the same file name to both, and R has to be the model its method returns,
// or the texts differ for reasons unrelated to the endpoint.
template<class R> QString umaListaLida(const char *name)
{
    return comoTexto(QList<R>{R::fromJson(fixtureDeRegistro(name))});
}

// The day of a call, late in the evening: the query carries its own date.
QDateTime dia()
{
    // Half past eleven at night is chosen for what a time zone conversion would do. In a zone
    // three hours behind UTC, this moment is already 02:30 on 2 May in UTC, so a query built from
    // the UTC date would say dia=2024-05-02 and fail the rows that expect dia=2024-05-01.
    return QDateTime(QDate(2024, 5, 1), QTime(23, 30));
}

// Prints the hold and tier lists. Those replies mix forms on purpose:
// [1,{"porao":2,"total":9},3.0] must come out as 1,2,3, so a bare number, an object's own number
// and a whole number written with a decimal point all count.
QString numeros(const QList<qint64> &list)
{
    // An empty list gives an empty text, with no stray comma.
    QStringList out;
    for (qint64 n : list)
        out << QString::number(n);
    // Keeps the order of the reply; nothing is sorted or merged here.
    return out.join(u',');
}

// Prints what both registration calls return, as id, state and groups. With registradoJson that is
// 501 EstadoDespacho.embarcado L-7:6.
QString despachoRegistrado(const DespachoRegistrado &d)
{
    // Each group becomes lot:units. Without groups, the text would end in the space that follows
    // the state.
    QStringList grupos;
    for (const GrupoDespacho &g : d.grupos)
        grupos << g.lote + u':' + QString::number(g.qtdunit);
    // The state is printed through toString, so the wire's EMBARCADO has to be recognised as the
    // enum value to give EstadoDespacho.embarcado; copying the server's text would not match.
    return QString::number(d.iddespacho) + u' ' + toString(d.estado) + u' ' + grupos.join(u',');
}

// Shared by despacharUnits and despacharVano, which answer with the same record although their
// requests differ.
const char *const registradoJson = R"({"iddespacho":501,"estado":"EMBARCADO","grupos":[{"lote":"L-7","qtdunit":6}]})";

// Fixes the failure type for the whole table, so that a row cannot name another one by mistake.
// The remaining parameters go on in the same order.
Endpoint linha(const char *nome, std::function<QCoro::Task<QString>(Api &)> chamar, const char *verbo, const char *alvo,
               const char *corpo, fake::ScriptedReply sucesso, QString resultado)
{
    // The call, the reply and the expected text are taken by value and can be moved on. The other
    // parameters are plain pointers, so rows should pass string literals, which last as long as
    // the program.
    return linhaQueFalha("FalhaApiDespacho", nome, std::move(chamar), verbo, alvo, corpo, std::move(sucesso),
                         std::move(resultado));
}

// Used twice: by the base class for the common checks and by logsEachFailedRequest, which finds
// its rows by position.
const QList<Endpoint> &endpoints()
{
    // Being static, the list keeps its contents and order between the calls that produce an index
    // and those that use it.
    static const QList<Endpoint> table{
        linha(
            "carregarEmbarquesDespacho",
            [](Api &api) {
                // The lambda is no coroutine itself: it passes on the task that textoOuFalha makes
                // from the call and from the function that turns its result into text.
                return textoOuFalha(api.despacho().carregarEmbarquesDespacho(),
                                    [](const QList<EmbarqueOperacao> &l) { return comoTexto(l); });
            },
            "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacao", "", umaLista("embarque_operacao.json"),
            umaListaLida<EmbarqueOperacao>("embarque_operacao.json")),
        linha(
            "carregarPoroesDespacho",
            [](Api &api) { return textoOuFalha(api.despacho().carregarPoroesDespacho(7), numeros); }, "GET",
            "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/7", "",
            fake::jsonReply(R"([1,{"porao":2,"total":9},3.0])"), u"1,2,3"_s),
        linha(
            "carregarTiersDespacho",
            [](Api &api) { return textoOuFalha(api.despacho().carregarTiersDespacho(7, 2), numeros); }, "GET",
            "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/7/2", "",
            fake::jsonReply(R"([{"tier":1,"saldo":4},2])"), u"1,2"_s),
        linha(
            "carregarItensEmbarqueDespacho",
            [](Api &api) {
                // The three numbers are path segments, not query parameters, so their order
                // carries their meaning: loading operation 7, hold 2, tier 1 gives /7/2/1.
                return textoOuFalha(api.despacho().carregarItensEmbarqueDespacho(7, 2, 1),
                                    [](const QList<ItemEmbarque> &l) { return comoTexto(l); });
            },
            "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/7/2/1", "",
            umaLista("item_embarque.json"), umaListaLida<ItemEmbarque>("item_embarque.json")),
        linha(
            "carregarLinhaSequenciaDespacho",
            [](Api &api) {
                // The result is a single object, not a list.
                return textoOuFalha(api.despacho().carregarLinhaSequenciaDespacho(907),
                                    [](const LinhaSequenciaDespacho &l) {
                                        // Of the following lines, the count alone is printed. The
                                        // one in the reply has an id but no lot, so a following
                                        // line with missing fields has to be read as well: 41 L-6
                                        // seguintes 1.
                                        return QString::number(l.idsequenciadespacho) + u' ' + l.lote + u" seguintes "_s
                                            + QString::number(l.seguintes.size());
                                    });
            },
            "GET", "/embarquecrud/api/Despacho/LinhaSequencia?idItemEmbarque=907", "",
            fake::jsonReply(R"({"idsequenciadespacho":41,"lote":"L-6","seguintes":[{"idsequenciadespacho":42}]})"),
            u"41 L-6 seguintes 1"_s),
        linha(
            "carregarCaminhoesDespacho",
            [](Api &api) {
                // The time of day must not reach the query: 23:30 on 1 May is sent as
                // dia=2024-05-01.
                return textoOuFalha(api.despacho().carregarCaminhoesDespacho(dia()),
                                    [](const QList<CaminhaoDespacho> &l) {
                                        // The truck type goes through the enum, so EXTERNO on the
                                        // wire is expected as TipoCaminhao.externo.
                                        QStringList out;
                                        for (const CaminhaoDespacho &c : l)
                                            out << c.numerocaminhao + u' ' + toString(c.tipo);
                                        return out.join(u',');
                                    });
            },
            "GET", "/embarquecrud/api/Despacho/Caminhoes?dia=2024-05-01", "",
            fake::jsonReply(R"([{"numerocaminhao":"ABC1D23","tipo":"EXTERNO"}])"), u"ABC1D23 TipoCaminhao.externo"_s),
        linha(
            "carregarBlocosDespacho",
            [](Api &api) {
                // The address is the registry's block list, but a failure has to surface as the
                // dispatch failure; this is why the row belongs in this table.
                return textoOuFalha(api.despacho().carregarBlocosDespacho(),
                                    [](const QList<Bloco> &l) { return comoTexto(l); });
            },
            "GET", "/cadastroread/api/Bloco/GetTodos", "", umaLista("bloco.json"), umaListaLida<Bloco>("bloco.json")),
        linha(
            "carregarSubBlocosDespacho",
            [](Api &api) {
                // Another registry address, reached through the dispatch API. The parent block is
                // 5, and the sub-blocks are read as Bloco.
                return textoOuFalha(api.despacho().carregarSubBlocosDespacho(5),
                                    [](const QList<Bloco> &l) { return comoTexto(l); });
            },
            "GET", "/cadastroread/api/SubBloco/GetByBloco?idBloco=5", "", umaLista("bloco.json"),
            umaListaLida<Bloco>("bloco.json")),
        linha(
            "carregarLotesVanoDespacho",
            [](Api &api) {
                // The arguments are block, sub-block, loading item: (3, 31, 907) fills the query
                // in that order.
                return textoOuFalha(api.despacho().carregarLotesVanoDespacho(3, 31, 907), [](const QList<LoteVano> &l) {
                    // The reply holds a lot and a bare 5. The element that is no object is skipped
                    // without an error, which leaves L-7: 12 as the whole text.
                    QStringList out;
                    for (const LoteVano &lote : l)
                        out << lote.lote + u": "_s + QString::number(lote.qtdunit);
                    return out.join(u',');
                });
            },
            "GET", "/embarquecrud/api/Despacho/LotesVano?idBloco=3&idSubBloco=31&idItemEmbarque=907", "",
            fake::jsonReply(R"([{"lote":"L-7","qtdunit":12},5])"), u"L-7: 12"_s),
        linha(
            "validarUnitDespacho",
            [](Api &api) {
                // The code holds characters with a meaning in a query. The space has to become +
                // and the ampersand %26, giving SBX+1%262; a raw ampersand would end codigoBarra
                // after the 1 and start another parameter.
                const QString codigo = u"SBX 1&2"_s;
                // A space in the user's name checks that this parameter is encoded as well:
                // Ana+Maria.
                const QString usuario = u"Ana Maria"_s;
                return textoOuFalha(api.despacho().validarUnitDespacho(codigo, 907, usuario),
                                    [](const UnitValidadaDespacho &u) {
                                        // Shows the unit's id, lot and sub-block from the reply;
                                        // the barcode that was sent does not appear in the result.
                                        return QString::number(u.idunit) + u' ' + u.lote + u' ' + u.subbloco;
                                    });
            },
            "GET", "/embarquecrud/api/Despacho/ValidarUnit?codigoBarra=SBX+1%262&idItemEmbarque=907&usuario=Ana+Maria",
            "", fake::jsonReply(R"({"idunit":77,"lote":"L-7","subbloco":"S-31"})"), u"77 L-7 S-31"_s),
        linha(
            "despacharUnits",
            [](Api &api) {
                // The truck's plate is given in lower case and expected in capitals in the body,
                // abc1d23 becoming ABC1D23, while the user Ana keeps its case. Designated
                // initialisers have to follow the declaration order of the struct, so a reordered
                // struct will not compile here.
                const PedidoDespachoUnits pedido{.iditemembarque = 907,
                                                 .idsequenciadespacho = 41,
                                                 .codigobarraunits = {u"SBX0000001"_s, u"SBX0000002"_s},
                                                 .numerocaminhao = u"abc1d23"_s,
                                                 .usuario = u"Ana"_s};
                // The expected body is split over two adjacent raw literals, which the compiler
                // joins. The comma before NUMEROCAMINHAO sits at the end of the first one.
                return textoOuFalha(api.despacho().despacharUnits(pedido), despachoRegistrado);
            },
            "POST", "/embarquecrud/api/Despacho/Units",
            R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"CODIGOBARRAUNITS":["SBX0000001","SBX0000002"],)"
            R"("NUMEROCAMINHAO":"ABC1D23","USUARIO":"Ana"})",
            fake::jsonReply(registradoJson), u"501 EstadoDespacho.embarcado L-7:6"_s),
        linha(
            "despacharVano",
            [](Api &api) {
                // A bay dispatch names a place and a lot where the unit dispatch lists barcodes:
                // IDBLOCO, IDSUBBLOCO and LOTE take the place of CODIGOBARRAUNITS. The plate is
                // again expected in capitals, XYZ9A87.
                const PedidoDespachoVano pedido{.iditemembarque = 907,
                                                .idsequenciadespacho = 41,
                                                .idbloco = 3,
                                                .idsubbloco = 31,
                                                .lote = u"L-7"_s,
                                                .numerocaminhao = u"xyz9a87"_s,
                                                .usuario = u"Ana"_s};
                // The same reply and printer as for units, so the two registrations are held to
                // one result format.
                return textoOuFalha(api.despacho().despacharVano(pedido), despachoRegistrado);
            },
            "POST", "/embarquecrud/api/Despacho/Vano",
            R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"IDBLOCO":3,"IDSUBBLOCO":31,"LOTE":"L-7",)"
            R"("NUMEROCAMINHAO":"XYZ9A87","USUARIO":"Ana"})",
            fake::jsonReply(registradoJson), u"501 EstadoDespacho.embarcado L-7:6"_s),
        linha(
            "carregarTurnosDespacho",
            [](Api &api) {
                // Both the current shift and its day are optional in the result. The substitutes
                // -1 and none keep a missing value visible in the text, and the expected 2 and
                // date show that both were read. The day comes back with milliseconds, .000,
                // because it is printed from a parsed date and not from the server's text.
                return textoOuFalha(api.despacho().carregarTurnosDespacho(), [](const TurnosDespacho &t) {
                    return QString::number(t.turnos.size()) + u" turnos, atual "_s
                        + QString::number(t.idturnoatual.value_or(-1)) + u", dia "_s
                        + (t.diaturno ? t.diaturno->toIsoString() : u"none"_s);
                });
            },
            "GET", "/embarquecrud/api/Despacho/Turnos", "",
            fake::jsonReply(R"({"turnos":[{"id":2,"nome":"B","ativo":1}],"idturnoatual":2,)"
                            R"("diaturno":"2024-05-01T00:00:00"})"),
            u"1 turnos, atual 2, dia 2024-05-01T00:00:00.000"_s),
        linha(
            "carregarListaTurnoDespacho",
            [](Api &api) {
                // The argument order differs from the query's: loading operation 12 comes before
                // shift 2 in the call, while the target has idTurno=2 before idEmbarque=12. Both
                // are plain numbers, so a swap compiles and shows up in the target alone.
                return textoOuFalha(api.despacho().carregarListaTurnoDespacho(dia(), 12, 2, false),
                                    [](const ListaTurnoDespacho &l) {
                                        // The units come from the reply's totalunits and are not
                                        // added up from the lines: the one line in the reply has
                                        // no unit count, and the text still says 6 units.
                                        return QString::number(l.linhas.size()) + u" linhas, "_s
                                            + QString::number(l.totalunits) + u" units"_s;
                                    });
            },
            "GET", "/embarquecrud/api/Despacho/Turno?dia=2024-05-01&idTurno=2&idEmbarque=12", "",
            fake::jsonReply(R"({"linhas":[{"iddespacho":501}],"caminhoes":[],"totaldespachos":1,"totalunits":6})"),
            u"1 linhas, 6 units"_s),
    };
    // Callers index into this list, so it has to be the list itself and not a copy made per call.
    return table;
}

} // namespace

// Adds to the base class's checks what is particular to dispatch: the log line, the shift list's
// filters and malformed replies.
class TestEndpointsDespacho : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // The same table function feeds the base class and the slots below, so a new row is covered by
    // both.
    TestEndpointsDespacho()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // Lays out the rows from the table; each carries the index of its endpoint and a status, which
    // the test reads back by those names.
    void logsEachFailedRequest_data() { linhasDeRegistro(endpoints()); }
    void logsEachFailedRequest()
    {
        // An index is enough because the table has the same order on each call.
        QFETCH(int, index);
        QFETCH(QString, status);
        // The expected category is written out in full, with its dromik prefix.
        conferirRegistro(*m_server, endpoints()[index], status, u"dromik.despacho"_s);
    }

    void shiftListQueryFollowsItsFilters_data()
    {
        // -1: not given.
        QTest::addColumn<qint64>("idEmbarque");
        // Test columns hold plain numbers, so a missing id is written as -1 and turned into an
        // empty optional in the test.
        QTest::addColumn<qint64>("idTurno");
        QTest::addColumn<bool>("semTurno");
        // The complete query, in order; a parameter that should be left out must be missing
        // altogether, not sent empty.
        QTest::addColumn<QByteArray>("query");
        // The day is the one parameter present in all the rows.
        QTest::newRow("no filters: the day alone") << qint64(-1) << qint64(-1) << false << QByteArray("dia=2024-05-01");
        QTest::newRow("a shift") << qint64(-1) << qint64(2) << false << QByteArray("dia=2024-05-01&idTurno=2");
        // The flag wins over the id: with shift 2 and semTurno both given, the query has
        // semTurno=true and no idTurno. The loading operation is independent of this and still
        // follows as idEmbarque=12.
        QTest::newRow("without shift, a shift id ignored")
            << qint64(12) << qint64(2) << true << QByteArray("dia=2024-05-01&semTurno=true&idEmbarque=12");
        // The flag by itself, so that its effect does not depend on a shift id or a loading
        // operation being given.
        QTest::newRow("without shift") << qint64(-1) << qint64(-1) << true
                                       << QByteArray("dia=2024-05-01&semTurno=true");
        // With the flag false and no shift, neither idTurno nor semTurno appears.
        QTest::newRow("a loading operation")
            << qint64(12) << qint64(-1) << false << QByteArray("dia=2024-05-01&idEmbarque=12");
    }
    void shiftListQueryFollowsItsFilters()
    {
        QFETCH(qint64, idEmbarque);
        QFETCH(qint64, idTurno);
        QFETCH(bool, semTurno);
        QFETCH(QByteArray, query);
        // The path is registered without its query, and an empty object is enough of a reply,
        // since the test looks at the request and drops the result.
        m_server->setReply("GET", "/embarquecrud/api/Despacho/Turno", fake::jsonReply("{}"));
        // Must come before the call: otherwise, a request left from an earlier row could be taken
        // for this one's if the call sent nothing.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        const auto talvez = [](qint64 id) { return id < 0 ? std::nullopt : std::optional(id); };
        (void)aguardar(
            t.api.despacho().carregarListaTurnoDespacho(dia(), talvez(idEmbarque), talvez(idTurno), semTurno));
        // May hold nothing, so it is checked before it is dereferenced; a failed QVERIFY returns
        // from the slot at once.
        const auto request = m_server->lastRequest();
        QVERIFY(request);
        // Compares the whole target, which catches a surplus parameter or a changed order as well
        // as a missing one.
        QCOMPARE(QByteArray::fromStdString(request->target), "/embarquecrud/api/Despacho/Turno?" + query);
    }

    // Not the dispatch failure: an error of the reply's own.
    void replyOfTheWrongShapeIsNoDispatchFailure_data()
    {
        // The path does double duty: it says where the reply is served, and its ending selects the
        // method to call.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        // The sequence line is an object, so even an empty list is refused and not taken for a
        // missing line.
        QTest::newRow("sequence line as a list")
            << QByteArray("/embarquecrud/api/Despacho/LinhaSequencia") << QByteArray("[]") << u"raised"_s;
        // The text "2" looks like a number but is not converted; numbers and objects with a number
        // are the accepted elements.
        QTest::newRow("holds holding a text") << QByteArray("/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/7")
                                              << QByteArray(R"(["2"])") << u"raised"_s;
        // An object that would be fine as an element is refused when it stands in place of the
        // list.
        QTest::newRow("holds as an object") << QByteArray("/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/7")
                                            << QByteArray(R"({"porao":2})") << u"raised"_s;
        // The lenient case: for bay lots, a reply that is no list counts as no lots, so the call
        // returns normally and the result is 0 lots.
        QTest::newRow("bay lots as an object: none")
            << QByteArray("/embarquecrud/api/Despacho/LotesVano") << QByteArray(R"({"lote":"L-7"})") << u"0 lots"_s;
    }
    void replyOfTheWrongShapeIsNoDispatchFailure()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        // The reply is valid JSON served as a success, so what goes wrong can only be in reading
        // its shape, not in the request.
        m_server->setReply("GET", path.toStdString(), fake::jsonReply(body.toStdString()));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // Stays empty if one of the first two calls returns without raising, and an empty outcome
        // matches no row, so a silently accepted reply fails the test.
        QString outcome;
        try {
            // Chosen by the end of the path; anything else falls through to the bay lots. A row
            // for a fourth method needs a branch here. The ids passed are arbitrary, apart from
            // the 7 that is part of the holds' path.
            if (path.endsWith("LinhaSequencia"))
                (void)aguardar(t.api.despacho().carregarLinhaSequenciaDespacho(1));
            else if (path.endsWith("/7"))
                (void)aguardar(t.api.despacho().carregarPoroesDespacho(7));
            else
                outcome = QString::number(aguardar(t.api.despacho().carregarLotesVanoDespacho(1, 2, 3)).size())
                    + u" lots"_s;
        } catch (const FalhaApiDespacho &) {
            // The specific handler has to stay ahead of the general one, since handlers are tried
            // in order. Its text appears in no row, so a wrong-shaped reply reported as a dispatch
            // failure fails the comparison.
            outcome = u"dispatch failure"_s;
        } catch (const std::exception &) {
            // The kind of error is left open: any standard exception other than the dispatch
            // failure gives this text.
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, result);
    }
};

// As the class is defined in this source file, moc's output is included below it to supply the
// meta-object that lets the slots be found and run.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsDespacho)
#include "tst_endpoints_despacho.moc"
