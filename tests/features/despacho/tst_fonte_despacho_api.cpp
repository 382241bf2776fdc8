// The dispatch data source against the fake back end, one row per operation: each reaches its endpoint with
// its arguments in place and gives the reply as the client read it; a failure reaches the caller unchanged.
#include "fonte_despacho_api.h"
#include "registros_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <functional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Chamada = std::function<QCoro::Task<QString>(FonteDespacho &)>;

// Awaits a typed reply and turns it into text, so that operations with different result types all
// fit the one Chamada signature and the one "lida" column. The task and the describer are taken by
// value and live in this coroutine's frame, so the temporaries in the rows' lambdas may go before
// the reply comes. An exception from the awaited task leaves through co_await and passes on to
// whoever awaits this one.
template<class T, class F> QCoro::Task<QString> textoDe(QCoro::Task<T> chamada, F descrever)
{
    const T resposta = co_await std::move(chamada);
    co_return descrever(resposta);
}

// Stands in for the reply where a row only asks that the list was read: a list of one record gives
// "1", one that came out empty gives "0".
template<class T> QString tamanho(const QList<T> &lista)
{
    return QString::number(lista.size());
}

// Joins in the order received, so a source that sorted the reply would fail: [3,1] must read
// "3,1", not "1,3".
QString numeros(const QList<qint64> &lista)
{
    QStringList texto;
    for (qint64 n : lista)
        texto << QString::number(n);
    return texto.join(u',');
}

QString registrado(const DespachoRegistrado &d)
{
    return QString::number(d.iddespacho);
}

// A local time half an hour before midnight. The targets expect dia=2024-05-01, so a source that
// turned it into UTC before taking the date would send 2024-05-02 on a machine some hours behind
// UTC.
QDateTime dia()
{
    return QDateTime(QDate(2024, 5, 1), QTime(23, 30));
}

} // namespace

// QtTest stores column values as metatypes, so the function type has to be declared before
// addColumn and QFETCH use it. The macro specialises a Qt template and must stand at global scope,
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Chamada)

class TestFonteDespachoApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cadaOperacaoChegaAoSeuEndpoint_data()
    {
        QTest::addColumn<Chamada>("chamada");
        QTest::addColumn<QByteArray>("verbo");
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("lida");

        // Fixes the order and the types of the six columns in one place: QtTest checks the type of
        // each value streamed into a row, so the plain literals become QByteArray here.
        const auto linha = [](const char *nome, Chamada chamada, const char *verbo, const char *alvo, const char *corpo,
                              const QByteArray &resposta, QString lida) {
            QTest::newRow(nome) << std::move(chamada) << QByteArray(verbo) << QByteArray(alvo) << QByteArray(corpo)
                                << resposta << std::move(lida);
        };
        linha(
            "carregarEmbarques",
            [](FonteDespacho &f) { return textoDe(f.carregarEmbarques(), tamanho<EmbarqueOperacao>); }, "GET",
            "/embarqueread/api/Embarque/GetAllEmbarqueOperacao", "", umaLista("embarque_operacao.json"), u"1"_s);
        linha(
            "carregarPoroes", [](FonteDespacho &f) { return textoDe(f.carregarPoroes(7), numeros); }, "GET",
            "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/7", "", "[3,1]", u"3,1"_s);
        // The two arguments differ, so swapping them would ask for .../2/7 and miss the target;
        // the other rows with several ids use distinct numbers in the same way.
        linha(
            "carregarTiers", [](FonteDespacho &f) { return textoDe(f.carregarTiers(7, 2), numeros); }, "GET",
            "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/7/2", "", "[2,1]", u"2,1"_s);
        linha(
            "carregarItens", [](FonteDespacho &f) { return textoDe(f.carregarItens(7, 2, 1), tamanho<ItemEmbarque>); },
            "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/7/2/1", "",
            umaLista("item_embarque.json"), u"1"_s);
        linha(
            "carregarLinhaSequencia",
            [](FonteDespacho &f) {
                return textoDe(f.carregarLinhaSequencia(907), [](const LinhaSequenciaDespacho &l) { return l.lote; });
            },
            "GET", "/embarquecrud/api/Despacho/LinhaSequencia?idItemEmbarque=907", "", R"({"lote":"L-6"})", u"L-6"_s);
        // value(0) gives a default record when the list is empty, so a reply that was not read
        // shows as a text mismatch instead of an out-of-range access.
        linha(
            "carregarCaminhoes",
            [](FonteDespacho &f) {
                return textoDe(f.carregarCaminhoes(dia()),
                               [](const QList<CaminhaoDespacho> &l) { return l.value(0).numerocaminhao; });
            },
            "GET", "/embarquecrud/api/Despacho/Caminhoes?dia=2024-05-01", "", R"([{"numerocaminhao":"ABC1D23"}])",
            u"ABC1D23"_s);
        linha(
            "carregarBlocos", [](FonteDespacho &f) { return textoDe(f.carregarBlocos(), tamanho<Bloco>); }, "GET",
            "/cadastroread/api/Bloco/GetTodos", "", umaLista("bloco.json"), u"1"_s);
        linha(
            "carregarSubBlocos", [](FonteDespacho &f) { return textoDe(f.carregarSubBlocos(5), tamanho<Bloco>); },
            "GET", "/cadastroread/api/SubBloco/GetByBloco?idBloco=5", "", umaLista("bloco.json"), u"1"_s);
        // Joins two fields of the record, so both the text and the number must have been read: lot
        // L-7 with 12 units gives "L-7:12".
        linha(
            "carregarLotesVano",
            [](FonteDespacho &f) {
                return textoDe(f.carregarLotesVano(3, 31, 907), [](const QList<LoteVano> &l) {
                    return l.value(0).lote + u':' + QString::number(l.value(0).qtdunit);
                });
            },
            "GET", "/embarquecrud/api/Despacho/LotesVano?idBloco=3&idSubBloco=31&idItemEmbarque=907", "",
            R"([{"lote":"L-7","qtdunit":12}])", u"L-7:12"_s);
        // The space in the bar code is there to test the query's encoding: "SBX 1" must go out as
        // SBX+1.
        linha(
            "validarUnit",
            [](FonteDespacho &f) {
                return textoDe(f.validarUnit(u"SBX 1"_s, 907, u"Ana"_s),
                               [](const UnitValidadaDespacho &u) { return u.lote; });
            },
            "GET", "/embarquecrud/api/Despacho/ValidarUnit?codigoBarra=SBX+1&idItemEmbarque=907&usuario=Ana", "",
            R"({"idunit":77,"lote":"L-7"})", u"L-7"_s);
        // The bar codes are given out of order and must stay so in the body. The body is compared
        // byte for byte, so the upper-case keys, their sequence and the lack of spaces all count;
        // the two raw strings join into one JSON object.
        linha(
            "despacharUnits",
            [](FonteDespacho &f) {
                return textoDe(f.despacharUnits(PedidoDespachoUnits{.iditemembarque = 907,
                                                                    .idsequenciadespacho = 41,
                                                                    .codigobarraunits = {u"SBX2"_s, u"SBX1"_s},
                                                                    .numerocaminhao = u"ABC1D23"_s,
                                                                    .usuario = u"Ana"_s}),
                               registrado);
            },
            "POST", "/embarquecrud/api/Despacho/Units",
            R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"CODIGOBARRAUNITS":["SBX2","SBX1"],)"
            R"("NUMEROCAMINHAO":"ABC1D23","USUARIO":"Ana"})",
            R"({"iddespacho":501})", u"501"_s);
        linha(
            "despacharVano",
            [](FonteDespacho &f) {
                return textoDe(f.despacharVano(PedidoDespachoVano{.iditemembarque = 907,
                                                                  .idsequenciadespacho = 41,
                                                                  .idbloco = 3,
                                                                  .idsubbloco = 31,
                                                                  .lote = u"L-7"_s,
                                                                  .numerocaminhao = u"ABC1D23"_s,
                                                                  .usuario = u"Ana"_s}),
                               registrado);
            },
            "POST", "/embarquecrud/api/Despacho/Vano",
            R"({"IDITEMEMBARQUE":907,"IDSEQUENCIADESPACHO":41,"IDBLOCO":3,"IDSUBBLOCO":31,"LOTE":"L-7",)"
            R"("NUMEROCAMINHAO":"ABC1D23","USUARIO":"Ana"})",
            R"({"iddespacho":502})", u"502"_s);
        // A current shift missing from the reply would read "-1", which cannot be mistaken for the
        // expected 2.
        linha(
            "carregarTurnos",
            [](FonteDespacho &f) {
                return textoDe(f.carregarTurnos(),
                               [](const TurnosDespacho &t) { return QString::number(t.idturnoatual.value_or(-1)); });
            },
            "GET", "/embarquecrud/api/Despacho/Turnos", "", R"({"turnos":[],"idturnoatual":2})", u"2"_s);
        // The call gives 12 before 2 while the query puts idTurno=2 before idEmbarque=12, so the
        // row catches a swap of the two ids. With the last argument false, the target holds no
        // semTurno.
        linha(
            "carregarListaTurno",
            [](FonteDespacho &f) {
                return textoDe(f.carregarListaTurno(dia(), 12, 2, false),
                               [](const ListaTurnoDespacho &l) { return QString::number(l.totalunits); });
            },
            "GET", "/embarquecrud/api/Despacho/Turno?dia=2024-05-01&idTurno=2&idEmbarque=12", "",
            R"({"linhas":[],"totalunits":6})", u"6"_s);
    }
    // Runs one row: the reply is scripted first, the call is awaited to its end, and only then is
    // the recorded request read, since before that there may be none.
    void cadaOperacaoChegaAoSeuEndpoint()
    {
        QFETCH(Chamada, chamada);
        QFETCH(QByteArray, verbo);
        QFETCH(QByteArray, alvo);
        QFETCH(QByteArray, corpo);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, lida);
        AmbienteDeModelo amb;
        // The reply is scripted under the path alone, while the request is checked against the
        // whole target. "/embarquecrud/api/Despacho/Caminhoes?dia=2024-05-01" is cut at the
        // question mark; a target without one is kept whole.
        const std::string caminho = alvo.left(alvo.indexOf('?') < 0 ? alvo.size() : alvo.indexOf('?')).toStdString();
        amb.servidor.setReply(verbo.toStdString(), caminho, jsonReply(resposta.toStdString()));
        FonteDespachoApi fonte(amb.cliente.api);

        QCOMPARE(aguardar(chamada(fonte)), lida);
        const auto pedido = amb.servidor.lastRequest();
        // Leaves the test when nothing was recorded, before the lines below dereference it.
        QVERIFY(pedido);
        QCOMPARE(QByteArray::fromStdString(pedido->method), verbo);
        QCOMPARE(QByteArray::fromStdString(pedido->target), alvo);
        // An empty "corpo" means the row makes no claim about the body, as in the GET rows.
        if (!corpo.isEmpty())
            QCOMPARE(QByteArray::fromStdString(pedido->body), corpo);
    }

    void falhasChegamComoVieram_data()
    {
        // The expected text is the exception's own toString(): the server's words stand between
        // the parentheses, and with no answer there is nothing between them.
        QTest::addColumn<bool>("alcancavel");
        QTest::addColumn<QString>("falha");
        QTest::newRow("the server's refusal") << true << u"FalhaApiDespacho(Unit de outro embarque)"_s;
        QTest::newRow("no answer") << false << u"FalhaApiDespacho()"_s;
    }
    // Both rows script the same refusal; with the server out of reach it must not show in the
    // failure, which is how the two cases are told apart.
    void falhasChegamComoVieram()
    {
        QFETCH(bool, alcancavel);
        QFETCH(QString, falha);
        AmbienteDeModelo amb(AmbienteDeModelo::Opcoes{.servidorAlcancavel = alcancavel});
        amb.servidor.setReply(
            "GET", "/embarquecrud/api/Despacho/ValidarUnit",
            fake::ScriptedReply{.status = 400, .contentType = "text/plain", .body = "Unit de outro embarque"});
        FonteDespachoApi fonte(amb.cliente.api);
        // QFAIL returns from the test if no exception comes. The catch names the concrete type, so
        // a failure wrapped or replaced on its way through the source would not land here.
        try {
            (void)aguardar(fonte.validarUnit(u"SBX1"_s, 907, u"Ana"_s));
            QFAIL("the call went through");
        } catch (const FalhaApiDespacho &f) {
            QCOMPARE(f.toString(), falha);
        }
    }
};

DROMIK_TEST_GUILESS_MAIN(TestFonteDespachoApi)
#include "tst_fonte_despacho_api.moc"
