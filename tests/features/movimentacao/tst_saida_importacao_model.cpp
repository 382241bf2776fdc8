// The import exit model against the fake back end with the recording UI port: which invoices are offered and
// how they count, the bays and the first sub-bay level for the invoice's product, the checks before an exit
// in their order, what is sent and what follows the answer, and answers for a choice the clerk has left.
#include "Interfaces/bloco.h"
#include "Interfaces/nfmanual.h"
#include "saida_importacao_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"

#include <QTest>

#include <chrono>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const char *const nfs = "/recebimentoread/api/NotaFiscalManual";
const char *const units = "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota";
const char *const produtos = "/cadastroread/api/Produto";
const char *const vaos = "/cadastroread/api/Bloco/BlocosPossuiProdutoEstoque";
// The first sub-bay level can come from either this route or the next one, depending on whether
// the invoice's product is found. Helpers that wait for it count both.
const char *const subvaosDoVao = "/cadastroread/api/SubBloco/GetByBloco";
const char *const subvaosComProduto = "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto";
const char *const subvaosDoSubvao = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";
const char *const saida = "/recebimentocrud/api/SaidaImportacao/SaidaImportacao";

// The defaults describe an invoice the list would offer: type 3, through the gate in, no exit
// time. The product id stays 301 whatever code is passed, so nf(7, 10, "P-302") has a code and an
// id that disagree, and a test can tell which of the two the model used.
Nfmanual nf(qint64 id, qint64 quantidade, const QString &codigoproduto = u"P-301"_s)
{
    Nfmanual n;
    n.item.id = id;
    n.item.idtiponotafiscal = 3;
    n.item.numserie = u"NF-"_s + QString::number(id);
    n.item.codigoproduto = codigoproduto;
    n.item.produtoid = 301;
    n.item.quantidade = quantidade;
    n.item.dtentradaportaria = u"2026-03-05T08:00:00"_s;
    return n;
}

Bloco bloco(qint64 id)
{
    Bloco b;
    b.id = id;
    b.nome = u"Vão "_s + QString::number(id);
    return b;
}

// Builds the unit list as JSON: codigos(2, "A") gives [{"codigobarra":"A1"},{"codigobarra":"A2"}],
// and 0 gives an empty list.
std::string codigos(int quantos, const char *prefixo)
{
    std::string json = "[";
    for (int i = 1; i <= quantos; ++i)
        json += std::string(i > 1 ? "," : "") + R"({"codigobarra":")" + prefixo + std::to_string(i) + R"("})";
    return json + "]";
}

// Keeps the order of the list, so comparing the result also checks the order of the sub-bays.
QList<qint64> ids(const QList<Bloco> &blocos)
{
    QList<qint64> lista;
    for (const Bloco &b : blocos)
        lista << b.id;
    return lista;
}

} // namespace

// init() gives each test a back end with the usual answers. escolherNF() and escolherVao() make a
// choice and wait for what it loads, so the lines after them can read the model directly. Tests
// about answers that come late call montar(false) instead and hold back a reply, which fixes the
// order of events without relying on timing.
class TestSaidaImportacaoModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<SaidaImportacaoModel> m_model;

    // A fresh back end, with the usual answers or, for a test that answers by its own handler, none (routes
    // answer before a handler).
    void montar(bool comRotas)
    {
        // The assignment that follows destroys the previous environment, so a model still built on
        // it must go first. This matters when a test calls montar() again after init().
        m_model.reset();
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        // Username and name differ so that the exit's query shows which of them is sent: it is the
        // name.
        dados.usuario.username = u"ana.souza"_s;
        dados.usuario.nome = u"Ana Souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        if (comRotas) {
            fake::FakeBackend &s = m_amb->servidor;
            // Four units whatever the invoice, so a quantity of 10 gives Saldo 6 and a quantity of
            // 5 gives 1.
            s.setReply("GET", units, jsonReply(codigos(4, "SBXI")));
            s.setReply("GET", produtos, jsonReply(R"([{"id":301,"codigo":"P-301"},{"id":302,"codigo":"P-302"}])"));
            s.setReply("GET", vaos, jsonReply(R"([{"id":40,"nome":"Vão 40"},{"id":41,"nome":"Vão 41"}])"));
            // The plain route lists 401 and 402, the route by product 401 alone, so the list that
            // reaches the model shows which one was asked. A test that needs 402 has to stay on
            // the plain route or set the sub-bay itself.
            s.setReply("GET", subvaosDoVao, jsonReply(R"([{"id":401,"nome":"A"},{"id":402,"nome":"B"}])"));
            s.setReply("GET", subvaosComProduto, jsonReply(R"([{"id":401,"nome":"A"}])"));
            s.setReply("GET", subvaosDoSubvao, jsonReply(R"([{"id":4011,"nome":"A1"}])"));
        }
        m_model = std::make_unique<SaidaImportacaoModel>(m_amb->servicos());
    }

    void escolherNF(const Nfmanual &nota)
    {
        EntradaDropdown entrada = SaidaImportacaoModel::entradaNF(nota);
        entrada.valor = nota;
        // Counted beforehand because a test may choose several invoices: the wait is for one
        // request more than there were, not for a fixed number.
        const size_t antes = m_amb->pedidos(units).size();
        m_model->nfDropdown()->escolher(entrada);
        QTRY_COMPARE(m_amb->pedidos(units).size(), antes + 1);
        // A recorded request does not mean its answer has been handled. Callers compare the
        // counters right away, so Qt has to be filled first.
        QTRY_VERIFY(!m_model->qt().isEmpty());
    }

    // The bay chosen in its field; completes once its first sub-bay level is in.
    void escolherVao(qint64 id)
    {
        // The sum of both first-level routes, since the caller need not know which one the current
        // invoice leads to.
        const size_t antes = m_amb->pedidos(subvaosDoVao).size() + m_amb->pedidos(subvaosComProduto).size();
        m_model->cadeia()->blocos().escolher(bloco(id));
        QTRY_COMPARE(m_amb->pedidos(subvaosDoVao).size() + m_amb->pedidos(subvaosComProduto).size(), antes + 1);
        QTRY_VERIFY(!m_model->cadeia()->subvaos().isEmpty());
    }

private Q_SLOTS:
    void init() { montar(true); }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Only type-3 invoices whose vehicle went through the gate in and not yet out, in the order received.
    void theListOffersImportInvoicesInsideTheGate()
    {
        // Of the five, 1 and 5 remain: 2 is of another type, 3 has no entry time and 4 has already
        // left. Invoice 1 has an empty exit time and 5 lacks the field altogether; both count as
        // still inside.
        m_amb->servidor.setReply(
            "GET", nfs,
            jsonReply(
                R"([{"item":{"id":1,"idtiponotafiscal":3,"numserie":"71001","codigoproduto":"P-301","placacavalo":"IMP1A01","dtentradaportaria":"2026-03-05T08:00:00","dtsaidaportaria":""}},)"
                R"({"item":{"id":2,"idtiponotafiscal":2,"numserie":"71002","dtentradaportaria":"2026-03-05T08:00:00"}},)"
                R"({"item":{"id":3,"idtiponotafiscal":3,"numserie":"71003","dtentradaportaria":""}},)"
                R"({"item":{"id":4,"idtiponotafiscal":3,"numserie":"71004","dtentradaportaria":"2026-03-05T08:00:00","dtsaidaportaria":"2026-03-05T09:00:00"}},)"
                R"({"item":{"id":5,"idtiponotafiscal":3,"numserie":"71005","codigoproduto":"P-302","placavagao":"VG-1","dtentradaportaria":"2026-03-05T08:00:00"}}])"));
        QVERIFY(m_model->nfDropdown()->escolhaVazia());
        m_model->nfDropdown()->abrir();
        QTRY_COMPARE(m_model->nfDropdown()->itens()->tamanho(), qsizetype(2));
        QCOMPARE(m_model->nfDropdown()->itens()->entrada(0)->titulo, u"71001 - P-301"_s);
        // The subtitle is the tractor plate when there is one. Invoice 5 has none and shows its
        // wagon plate.
        QCOMPARE(m_model->nfDropdown()->itens()->entrada(0)->subtitulo, u"IMP1A01"_s);
        QCOMPARE(m_model->nfDropdown()->itens()->entrada(1)->titulo, u"71005 - P-302"_s);
        QCOMPARE(m_model->nfDropdown()->itens()->entrada(1)->subtitulo, u"VG-1"_s);
    }

    // Qt, Lida and Saldo from the units the back end lists; the bay and sub-bay stay chosen.
    void theCountersComeFromTheListedUnits_data()
    {
        QTest::addColumn<int>("listadas");
        QTest::addColumn<QString>("lida");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("four of ten") << 4 << u"4"_s << u"6"_s;
        QTest::newRow("none listed") << 0 << u"0"_s << u"10"_s;
        // Saldo is the quantity less the units listed, 10 - 12 = -2, and is not cut off at zero.
        QTest::newRow("more than the quantity") << 12 << u"12"_s << u"-2"_s;
    }

    void theCountersComeFromTheListedUnits()
    {
        QFETCH(int, listadas);
        QFETCH(QString, lida);
        QFETCH(QString, saldo);
        // Takes the place of the four-unit answer that montar() set for the same route.
        m_amb->servidor.setReply("GET", units, jsonReply(codigos(listadas, "SBXI")));
        // Bay and sub-bay are chosen before the invoice, so the last two checks can show that
        // choosing an invoice does not reset them. Without an invoice the plain route answers, and
        // 402 is among its sub-bays.
        escolherVao(40);
        m_model->cadeia()->setSubBloco(402, true);

        escolherNF(nf(7, 10));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(units).back().query()), u"idNota=7"_s);
        QCOMPARE(m_model->qt(), u"10"_s);
        QCOMPARE(m_model->lida(), lida);
        QCOMPARE(m_model->saldo(), saldo);
        QCOMPARE(m_model->unitsLidas().size(), listadas);
        QCOMPARE(m_model->idBloco(), qint64(40));
        QCOMPARE(m_model->idSubBloco(), qint64(402));
    }

    // Invoice A, then B before A's units came: only B's count.
    void theUnitsOfALeftInvoiceAreDropped()
    {
        montar(false);
        // Invoice 1's answer waits on this hold and invoice 2's goes out at once, so the first
        // answer arrives last on every run.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([hold](const fake::RecordedRequest &r) {
            if (r.path() != units)
                return textReply("no route", 404);
            if (r.query() == "idNota=1")
                return fake::heldUntilReleased(jsonReply(codigos(3, "A")), hold);
            return jsonReply(codigos(1, "B"));
        });
        // The task is kept and not awaited yet: its request goes out while the test carries on and
        // chooses the second invoice.
        QCoro::Task<> a = m_model->setSelectedNF(nf(1, 5));
        // Invoice 1's request must be out before invoice 2 is chosen, or there would be no late
        // answer to drop.
        QTRY_COMPARE(m_amb->pedidos(units).size(), size_t(1));
        QCoro::Task<> b = m_model->setSelectedNF(nf(2, 5));
        hold->release();
        // Both tasks are run to their end before anything is checked, so the late answer has had
        // its chance to overwrite the counters.
        aguardar(std::move(a));
        aguardar(std::move(b));

        QCOMPARE(m_model->nfSelecionada().item.id, qint64(2));
        QCOMPARE(m_model->unitsLidas(), QStringList{u"B1"_s});
        QCOMPARE(m_model->lida(), u"1"_s);
        // 5 - 1 = 4 from the second invoice's single unit; had the late answer been taken, Lida
        // would be 3 and Saldo 2.
        QCOMPARE(m_model->saldo(), u"4"_s);
    }

    // The bays holding the chosen invoice's product (0 before one), asked again once the search settles.
    void theBaysHoldTheInvoicesProduct()
    {
        // Removes the pause after typing, so the search below asks again without a wait.
        m_model->cadeia()->blocoDropdown()->setAtrasoBusca(0ms);
        m_model->cadeia()->blocoDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos(vaos).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(vaos).back().query(), std::string("idProduto=0"));

        Nfmanual nota = nf(7, 10);
        // The code stays P-301 while the id becomes 302. The query that follows carries 302, which
        // shows that the bays are asked for by the invoice's own product id, unlike the first
        // sub-bay level.
        nota.item.produtoid = 302;
        escolherNF(nota);
        m_model->cadeia()->blocoDropdown()->setBusca(u"41"_s);
        QTRY_COMPARE(m_amb->pedidos(vaos).size(), size_t(2));
        QCOMPARE(m_amb->pedidos(vaos).back().query(), std::string("idProduto=302"));
        // The fake answers with bays 40 and 41 whatever is searched, so the single entry left
        // shows that the search text is applied to the answer after it arrives.
        QTRY_COMPARE(m_model->cadeia()->blocoDropdown()->itens()->tamanho(), qsizetype(1));
        QCOMPARE(m_model->cadeia()->blocoDropdown()->itens()->entrada(0)->titulo, u"Vão 41"_s);
    }

    // The first level holds the bay's sub-bays with the product found by its code in the master list, else
    // every sub-bay of the bay.
    void theFirstLevelFollowsTheProduct_data()
    {
        QTest::addColumn<bool>("comNF");
        QTest::addColumn<QString>("codigoproduto");
        QTest::addColumn<std::string>("produtosDoArmazem");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QList<qint64>>("subvaos");

        // Product 301, the id nf() puts on each invoice, is left out on purpose, so a match can
        // come from the code alone.
        const std::string dois = R"([{"id":300,"codigo":"P-300"},{"id":302,"codigo":"P-302"}])";
        // The invoice's product id is 301, yet the query asks for 302, the id the master list
        // gives for code P-302.
        QTest::newRow("product found") << true << u"P-302"_s << dois << QString::fromLatin1(subvaosComProduto)
                                       << u"idVao=40&idProduto=302"_s << QList<qint64>{401};
        QTest::newRow("product missing from the master list")
            << true << u"P-999"_s << dois << QString::fromLatin1(subvaosDoVao) << u"idBloco=40"_s
            << QList<qint64>{401, 402};
        QTest::newRow("empty master list")
            << true << u"P-302"_s << std::string("[]") << QString::fromLatin1(subvaosDoVao) << u"idBloco=40"_s
            << QList<qint64>{401, 402};
        QTest::newRow("no invoice") << false << QString() << dois << QString::fromLatin1(subvaosDoVao)
                                    << u"idBloco=40"_s << QList<qint64>{401, 402};
    }

    void theFirstLevelFollowsTheProduct()
    {
        QFETCH(bool, comNF);
        QFETCH(QString, codigoproduto);
        QFETCH(std::string, produtosDoArmazem);
        QFETCH(QString, caminho);
        QFETCH(QString, consulta);
        QFETCH(QList<qint64>, subvaos);
        m_amb->servidor.setReply("GET", produtos, jsonReply(produtosDoArmazem));
        if (comNF)
            escolherNF(nf(7, 10, codigoproduto));

        escolherVao(40);
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(caminho.toStdString());
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.front().query()), consulta);
        // Without an invoice there is no product to look up, so the master list is not asked for
        // at all.
        QCOMPARE(m_amb->pedidos(produtos).size(), size_t(comNF ? 1 : 0));
        QCOMPARE(ids(m_model->cadeia()->subvaos()), subvaos);
    }

    // Bay 40, then 41 before 40's sub-bays came: only 41's are offered.
    void theSubBaysOfALeftBayAreDropped()
    {
        montar(false);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([hold](const fake::RecordedRequest &r) {
            if (r.path() != subvaosDoVao)
                return textReply("no route", 404);
            if (r.query() == "idBloco=40")
                return fake::heldUntilReleased(jsonReply(R"([{"id":401,"nome":"A"}])"), hold);
            return jsonReply(R"([{"id":411,"nome":"C"}])");
        });
        // Chosen directly because escolherVao() waits for the sub-bays, and those of bay 40 are
        // held back.
        m_model->cadeia()->blocos().escolher(bloco(40));
        QTRY_COMPARE(m_amb->pedidos(subvaosDoVao).size(), size_t(1));
        m_model->cadeia()->blocos().escolher(bloco(41));
        // Bay 41's list is in while bay 40's answer is still held, so what comes next is a true
        // late arrival.
        QTRY_COMPARE(ids(m_model->cadeia()->subvaos()), QList<qint64>{411});
        hold->release();
        // Waits for the released answer to come in; the same list is then checked again to show
        // that it changed nothing.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(ids(m_model->cadeia()->subvaos()), QList<qint64>{411});
        QCOMPARE(m_model->idBloco(), qint64(41));
    }

    // The first missing choice only, in the order invoice, bay, sub-bay: the alert and a buttonless
    // "Atenção"; nothing is sent.
    void aMissingChoiceIsReportedFirstInOrder_data()
    {
        QTest::addColumn<bool>("comNF");
        QTest::addColumn<bool>("comVao");
        QTest::addColumn<bool>("comSubvao");
        QTest::addColumn<QString>("texto");

        QTest::newRow("nothing chosen") << false << false << false << u"Selecione uma NF antes de confirmar."_s;
        // The invoice comes first in the order, so a chosen bay and sub-bay do not alter the
        // message.
        QTest::newRow("bay and sub-bay, no invoice")
            << false << true << true << u"Selecione uma NF antes de confirmar."_s;
        QTest::newRow("invoice only") << true << false << false << u"Selecione o Vão."_s;
        QTest::newRow("invoice and bay") << true << true << false << u"Selecione o SubVão."_s;
    }

    void aMissingChoiceIsReportedFirstInOrder()
    {
        QFETCH(bool, comNF);
        QFETCH(bool, comVao);
        QFETCH(bool, comSubvao);
        QFETCH(QString, texto);
        if (comNF)
            escolherNF(nf(7, 10));
        if (comVao)
            escolherVao(40);
        if (comSubvao)
            m_model->cadeia()->setSubBloco(401, true);

        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        // A single dialog even when all three choices are missing, so the clerk is told one thing
        // at a time.
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Atenção"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, texto);
        QCOMPARE(m_amb->ui.dialogos.front().botao, QString());
        QVERIFY(m_amb->pedidos(saida).empty());
        // A confirmation stopped by a check must not leave the model busy, or the next press would
        // do nothing.
        QVERIFY(!m_model->processando());
    }

    // The exit names the invoice, the bay and the sub-bay chosen last at any level, and the user's name;
    // "OK" empties the counters and keeps every choice, so a second press sends the same exit again.
    void anExitSendsTheLastSubBayAndKeepsTheChoices()
    {
        m_amb->servidor.setReply("PUT", saida, textReply("OK"));
        escolherNF(nf(7, 10));
        escolherVao(40);
        m_model->cadeia()->setSubBloco(401, true);
        // Sub-bay 4011 is listed under 401, so its level has to be in before it is chosen as a
        // deeper one, with the flag false.
        QTRY_COMPARE(m_model->cadeia()->subvaosFilhos().size(), qsizetype(1));
        m_model->cadeia()->setSubBloco(4011, false);

        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->pedidos(saida).size(), size_t(1));
        // Just the last sub-bay goes out; 401, chosen on the way to 4011, does not appear. The
        // blank in the name is sent as a plus sign.
        QCOMPARE(m_amb->pedidos(saida).front().query(),
                 std::string("idnfxml=7&idvao=40&idsubvao=4011&usuario=Ana+Souza"));
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.front().texto, u"Saída importação confirmada"_s);
        QCOMPARE(m_amb->ui.toasts.front().cor, AppTheme::successColor());
        QCOMPARE(m_amb->ui.toasts.front().duracaoMs, 4000);
        QCOMPARE(m_model->qt(), QString());
        QCOMPARE(m_model->lida(), QString());
        QCOMPARE(m_model->saldo(), QString());
        QVERIFY(m_model->unitsLidas().isEmpty());
        QCOMPARE(m_model->nfSelecionada().item.id, qint64(7));
        QCOMPARE(m_model->nfDropdown()->tituloEscolhido(), u"NF-7 - P-301"_s);
        QCOMPARE(m_model->idBloco(), qint64(40));
        QCOMPARE(m_model->idSubBloco(), qint64(4011));

        // The counters are empty by now, and that does not stop the exit: the checks look at the
        // invoice, the bay and the sub-bay, which are all still chosen.
        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->pedidos(saida).size(), size_t(2));
        QCOMPARE(m_amb->pedidos(saida).back().query(), m_amb->pedidos(saida).front().query());
    }

    // Any other answer: the alert and the buttonless "Erro" dialog with it as received; the counters stay.
    void aRefusedExitKeepsTheFields()
    {
        // The refusal has both another status and another text; the dialog shows the text exactly
        // as received, with nothing put in front of it.
        m_amb->servidor.setReply("PUT", saida, textReply("SubVão sem saldo do produto", 400));
        escolherNF(nf(7, 10));
        escolherVao(40);
        m_model->cadeia()->setSubBloco(402, true);

        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"SubVão sem saldo do produto"_s);
        QCOMPARE(m_amb->ui.dialogos.front().botao, QString());
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(m_model->qt(), u"10"_s);
        // Still 10 - 4 = 6, the value from before the press.
        QCOMPARE(m_model->saldo(), u"6"_s);
    }

    // While the exit runs a press sends nothing more, and an invoice chosen meanwhile keeps its counters when
    // the exit's "OK" comes.
    void whileTheExitRuns()
    {
        // The exit's answer is held, so the second press and the new invoice are certain to fall
        // while it is running.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", saida, fake::heldUntilReleased(textReply("OK"), hold));
        escolherNF(nf(7, 10));
        escolherVao(40);
        m_model->cadeia()->setSubBloco(402, true);

        m_model->confirmar();
        // Checked without waiting: the model is busy by the time confirmar() returns, which leaves
        // no gap for a second press.
        QVERIFY(m_model->processando());
        // The exit has to reach the back end with invoice 7 before another invoice is chosen, as
        // the query compared further down expects.
        QTRY_COMPARE(m_amb->pedidos(saida).size(), size_t(1));
        m_model->confirmar();
        escolherNF(nf(8, 5));
        hold->release();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->pedidos(saida).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(saida).front().query(),
                 std::string("idnfxml=7&idvao=40&idsubvao=402&usuario=Ana+Souza"));
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_model->nfSelecionada().item.id, qint64(8));
        // An "OK" empties the counters when its invoice is still the chosen one, as in
        // anExitSendsTheLastSubBayAndKeepsTheChoices(). Here invoice 8 has taken its place, so its
        // quantity 5 and Saldo 5 - 4 = 1 must remain.
        QCOMPARE(m_model->qt(), u"5"_s);
        QCOMPARE(m_model->saldo(), u"1"_s);
    }
};

DROMIK_TEST_MAIN(TestSaidaImportacaoModel)
#include "tst_saida_importacao_model.moc"
