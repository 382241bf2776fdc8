// Bay unit receiving and its V58 form against the fake back end with the recording UI port: the checks of a
// read and their order, a read with no invoice after a trip change, the request and what follows it, answers
// of a trip left behind, and the V58 invoice lookup of each read (another product, another invoice with its
// question, no invoice found, a 401) and its clear button.
#include "caminhos_recebimento.h"
#include "recebimento_model_v58.h"
#include "recebimento_unitario_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using caminhos::notaDaUnit;
using caminhos::unitsDaNota;
using namespace std::chrono_literals;

namespace {

const char *const coletar = "/recebimentocrud/api/DromikRecebimentoSubBloco/RecebimentoUnitario";
const char *const notasDaViagem = "/recebimentoread/api/Nfxml/NfxmlGetByViagem";

// Builds an invoice whose name and product text follow from its ids, so tests can predict what the
// form shows: nota(2, 301, 5, 1) is "NS-2", "Produto 301", with 5 - 1 = 4 units still to receive.
Nfxml nota(qint64 id, qint64 idproduto, qint64 quantidadeunit, qint64 recebidas)
{
    Nfxml nf = Nfxml::fromJson(R"({"id":0})");
    nf.id = id;
    nf.numserie = u"NS-"_s + QString::number(id);
    nf.descricaoproduto = u"Produto "_s + QString::number(idproduto);
    nf.idproduto = idproduto;
    nf.quantidadeunit = quantidadeunit;
    nf.quantidadeunitrecebida = recebidas;
    nf.placacavalo = u"ABC1D23"_s;
    return nf;
}

// Joins the invoices' own JSON into one array, the shape the list routes answer with; an empty
// list gives "[]".
std::string lista(const QList<Nfxml> &nfs)
{
    QStringList itens;
    for (const Nfxml &nf : nfs)
        itens << nf.toJson();
    return (u'[' + itens.join(u',') + u']').toStdString();
}

// Units A1 and A2 belong to invoice 1 (product 301, balance 2), B1 to invoice 2 (product 301), C1 to invoice
// 3 (product 302); X1 belongs to no invoice.
fake::ScriptedReply responder(const fake::RecordedRequest &r)
{
    // The answers depend on the request alone and nothing is remembered between calls, so a test
    // can replace one route without disturbing the rest. A path with no branch here, such as
    // GetNfxmlByID/2, ends in the 404.
    const std::string caminho = r.path();
    const std::string consulta = r.query();
    if (caminho == unitsDaNota) {
        if (consulta == "idNFXML=1")
            return jsonReply(R"([{"codigobarra":"A1"},{"codigobarra":"A2"}])");
        if (consulta == "idNFXML=2")
            return jsonReply(R"([{"codigobarra":"B1"}])");
        if (consulta == "idNFXML=3")
            return jsonReply(R"([{"codigobarra":"C1"}])");
        return jsonReply("[]");
    }
    if (caminho == notaDaUnit) {
        // A prefix match, so A1 and A2 both lead to invoice 1, while B1 and C1 must match whole.
        // Any other code gets an empty list, which is a successful answer with no invoice in it.
        if (consulta.starts_with("codigobarra=A"))
            return jsonReply(lista({nota(1, 301, 2, 0)}));
        if (consulta == "codigobarra=B1")
            return jsonReply(lista({nota(2, 301, 5, 1)}));
        if (consulta == "codigobarra=C1")
            return jsonReply(lista({nota(3, 302, 4, 0)}));
        return jsonReply("[]");
    }
    // After a unit was received: one more on the invoice's count.
    if (caminho == "/recebimentoread/api/Nfxml/GetNfxmlByID/1")
        return jsonReply(lista({nota(1, 301, 2, 1)}));
    if (caminho == "/recebimentoread/api/Nfxml/GetNfxmlByID/3")
        return jsonReply(lista({nota(3, 302, 4, 1)}));
    if (caminho == "/cadastroread/api/SubBloco/GetByBloco")
        return jsonReply(R"([{"id":10,"nome":"S-10"}])");
    if (caminho == notasDaViagem)
        return jsonReply("[]");
    if (caminho == coletar)
        return textReply("OK");
    return textReply("no route", 404);
}

} // namespace

// Each test starts from a new environment with both forms built on its services. A test usually
// drives one form through a read and then checks three records: the dialogs and sounds of the UI
// port, the requests the server saw, and the form's own fields.
class TestRecebimentoUnitarioModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the two forms so that it is destroyed after them, since they are built on
    // its services.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoUnitarioModel> m_model;
    std::unique_ptr<RecebimentoModelV58> m_v58;

    // Texts in the order the dialogs were opened. Tests compare the whole list, so an unexpected
    // extra dialog fails them as well as a missing one.
    [[nodiscard]] QStringList textosDosDialogos() const
    {
        QStringList textos;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos)
            textos << d.texto;
        return textos;
    }

    // Invoice 1 chosen with its units in, bay 1, sub-bay 10.
    void prepararNota(qint64 saldo)
    {
        // The received count is worked back from the wanted balance: 2 gives 0 received of 2, and
        // 0 gives 2 of 2.
        Nfxml nf = nota(1, 301, 2, 2 - saldo);
        m_model->escolherNF(nf);
        // Choosing the invoice is not awaited, so this waits for its two units to arrive; a read
        // before that would have no list to be checked against. On a timeout the macro returns
        // from this helper only, not from the calling test.
        QTRY_COMPARE(m_model->unitsDaNota().size(), 2);
        m_model->setSaldo(saldo);
        m_model->setBloco(1);
        m_model->setSubBloco(10);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->servidor.setHandler(&responder);
        // The name given here is the one the request body must carry as "usuario".
        m_amb->entrar(u"Operador Sandbox"_s);
        m_model = std::make_unique<RecebimentoUnitarioModel>(m_amb->servicos());
        m_v58 = std::make_unique<RecebimentoModelV58>(m_amb->servicos());
    }

    void cleanup()
    {
        // Both forms go before the environment whose services they were built with.
        m_model.reset();
        m_v58.reset();
        m_amb.reset();
    }

    void readsAreCheckedInOrder_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("saldo");
        QTest::addColumn<bool>("lidaAntes");
        QTest::addColumn<QString>("mensagem");
        const QString naoPertence = u"Unit não pertence a esta NF"_s;
        QTest::newRow("not on the invoice") << u"X1"_s << qint64(2) << false << naoPertence;
        // Membership first: a stranger is a stranger even when the balance is spent.
        QTest::newRow("stranger, balance 0") << u"X1"_s << qint64(0) << false << naoPertence;
        // This unit breaks two rules at once, already read and no balance, and the expected text
        // shows that the repeat is reported before the balance.
        QTest::newRow("read already, balance 0") << u"A1"_s << qint64(0) << true << u"Unit já coletada"_s;
        QTest::newRow("balance 0") << u"A1"_s << qint64(0) << false << u"Saldo da NF atingido ou Lote sem Espaço"_s;
    }

    void readsAreCheckedInOrder()
    {
        QFETCH(QString, codigo);
        QFETCH(qint64, saldo);
        QFETCH(bool, lidaAntes);
        QFETCH(QString, mensagem);
        // A row with an earlier read starts at balance 2 so that this first read is accepted; the
        // row's own balance is set only afterwards.
        prepararNota(lidaAntes ? 2 : saldo);
        if (lidaAntes) {
            aguardar(m_model->onEnterUnit(codigo));
            m_model->setSaldo(saldo);
            // Drops what the first read showed and played, so the exact comparisons below see the
            // second read alone.
            m_amb->ui.dialogos.clear();
            m_amb->ui.sons.clear();
        }
        m_amb->servidor.clearRequests();
        aguardar(m_model->onEnterUnit(codigo));
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(textosDosDialogos(), QStringList{mensagem});
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Coletar"_s);
        QVERIFY(m_amb->pedidos(coletar).empty());
    }

    void anAcceptedReadIsSentAndTheBalanceReadAgain()
    {
        prepararNota(2);
        aguardar(m_model->onEnterUnit(u"A1"_s));
        const auto enviados = m_amb->pedidos(coletar);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].method, std::string("PUT"));
        // Compared as raw text, so the order of the keys and the ids being numbers rather than
        // strings are part of what is checked.
        QCOMPARE(enviados[0].body,
                 std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,)"
                             R"("codigobarraunit":"A1","idnfxml":1,"usuario":"Operador Sandbox"})"));
        QCOMPARE(m_model->unitsLidas(), QStringList{u"A1"_s});
        // Comes from the invoice as the server gives it after the receipt, 1 received of 2, which
        // leaves 1.
        QCOMPARE(m_model->saldoController(), u"1"_s);
        QCOMPARE(m_model->recebidaController(), u"1"_s);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Unit Coletada com sucesso"_s);
    }

    // After a trip change no invoice is chosen: a read that would pass the old invoice's checks is refused
    // out loud instead of being dropped.
    void aReadAfterATripChangeIsRefused()
    {
        prepararNota(2);
        aguardar(m_model->setViagem(Viagem::fromJson(R"({"id":78})")));
        QVERIFY(!m_model->nfSelecionada());
        m_amb->servidor.clearRequests();
        aguardar(m_model->onEnterUnit(u"A1"_s));
        QCOMPARE(textosDosDialogos(), QStringList{u"Unit não pertence a esta NF"_s});
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QVERIFY(m_amb->pedidos(coletar).empty());
    }

    void theInvoicesOfATripLeftAreDropped()
    {
        // Trip 77 answers with invoice 1 after 150 ms and trip 78 with invoice 2 at once, so the
        // older answer can arrive when the newer list is already in place.
        m_amb->servidor.setReply("GET", notasDaViagem, jsonReply(lista({nota(1, 301, 2, 0)}), 200, 150ms));
        auto primeira = m_model->setViagem(Viagem::fromJson(R"({"id":77})"));
        m_amb->servidor.setReply("GET", notasDaViagem, jsonReply(lista({nota(2, 301, 5, 1)})));
        aguardar(m_model->setViagem(Viagem::fromJson(R"({"id":78})")));
        // The first load must also finish before the checks, or its late answer would not yet have
        // had the chance to overwrite the list. The task can only be moved, hence std::move.
        aguardar(std::move(primeira));
        QCOMPARE(m_model->notasFiscais().size(), 1);
        QCOMPARE(m_model->notasFiscais().at(0).id, qint64(2));
    }

    void v58FirstReadTakesItsInvoiceWithoutAQuestion()
    {
        m_v58->setBloco(1);
        m_v58->setSubBloco(10);
        aguardar(m_v58->onEnterUnit(u"C1"_s));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        // The test never chooses an invoice: the lookup of C1 brings invoice 3, whose balance then
        // goes from 4 to 4 - 1 = 3.
        QCOMPARE(m_v58->nfSelecionada()->id, qint64(3));
        QCOMPARE(m_v58->nfeController(), u"NS-3"_s);
        QCOMPARE(m_v58->produtoController(), u"Produto 302"_s);
        QCOMPARE(m_amb->pedidos(coletar).size(), size_t(1));
        QCOMPARE(m_v58->saldoController(), u"3"_s); // read again after the unit was received
        QCOMPARE(m_v58->recebidaController(), u"1"_s);
    }

    void v58RefusesAnotherProduct()
    {
        // Makes invoice 1, product 301, the current one; C1 belongs to product 302.
        aguardar(m_v58->onEnterUnit(u"A1"_s));
        m_amb->servidor.clearRequests();
        aguardar(m_v58->onEnterUnit(u"C1"_s)); // not read yet, balance left: the product alone refuses it
        QCOMPARE(textosDosDialogos(), QStringList{u"Produto divergente ao lido anteriormente"_s});
        QCOMPARE(m_v58->nfSelecionada()->id, qint64(1));
        QVERIFY(m_amb->pedidos(coletar).empty());
    }

    void v58AsksBeforeSwitchingInvoices_data()
    {
        QTest::addColumn<int>("resposta"); // 1 "Sim"; 0 "Não", as a question closed any other way
        QTest::addColumn<qint64>("notaDepois");
        QTest::addColumn<QString>("nfe");
        QTest::addColumn<int>("enviados");
        QTest::newRow("Sim") << 1 << qint64(2) << u"NS-2"_s << 1;
        QTest::newRow("Não") << 0 << qint64(1) << u"NS-1"_s << 0;
    }

    void v58AsksBeforeSwitchingInvoices()
    {
        QFETCH(int, resposta);
        QFETCH(qint64, notaDepois);
        QFETCH(QString, nfe);
        QFETCH(int, enviados);
        aguardar(m_v58->onEnterUnit(u"A1"_s));
        m_amb->servidor.clearRequests();
        // Holds the question open until responder() is called, so the test can look at the read
        // while it is still waiting.
        m_amb->ui.segurarDialogos = true;
        bool terminou = false;
        // The lambda is kept in a named variable because its coroutine reaches the captures
        // through the closure, which must outlive the suspended read.
        const auto lerB1 = [&]() -> QCoro::Task<> {
            co_await m_v58->onEnterUnit(u"B1"_s);
            terminou = true;
        };
        auto leitura = lerB1();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Nota Fiscal Divergente"_s);
        QCOMPARE(m_amb->ui.dialogos.last().texto, u"Unit pertence a outra NF, deseja continuar?"_s);
        QVERIFY(!terminou); // the read waits for the answer
        m_amb->ui.responder(resposta == 1);
        QTRY_VERIFY(terminou);
        QCOMPARE(m_v58->nfSelecionada()->id, notaDepois);
        QCOMPARE(m_v58->nfeController(), nfe);
        // Requests were cleared after A1, so this counts B1 alone: one when the switch is
        // accepted, none when it is declined.
        QCOMPARE(int(m_amb->pedidos(coletar).size()), enviados);
        QCOMPARE(m_v58->unitsLidas().contains(u"A1"_s), true); // kept across the switch
    }

    // Nothing found for the code: said, and the read goes on against the current invoice.
    void v58InvoiceNotFoundThenNotOnTheInvoice()
    {
        aguardar(m_v58->onEnterUnit(u"A1"_s));
        m_amb->ui.dialogos.clear();
        m_amb->ui.sons.clear();
        aguardar(m_v58->onEnterUnit(u"X1"_s));
        // The extra parentheses keep the comma inside the braces from being taken by the
        // preprocessor as a separator of macro arguments.
        QCOMPARE(textosDosDialogos(), (QStringList{u"NF não encontrada"_s, u"Unit não pertence a esta NF"_s}));
        QCOMPARE(m_amb->ui.sons.size(), 2);
        QCOMPARE(m_v58->nfSelecionada()->id, qint64(1));
    }

    void v58LookupRefusedWith401ShowsTheExceptionAndSendsNothing()
    {
        m_amb->servidor.setReply("GET", notaDaUnit, textReply("", 401));
        aguardar(m_v58->onEnterUnit(u"A1"_s));
        QCOMPARE(textosDosDialogos(),
                 QStringList{u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s});
        QVERIFY(m_amb->pedidos(coletar).empty());
        // The read stops at the failed lookup: not even the invoice's units are asked for.
        QVERIFY(m_amb->pedidos(unitsDaNota).empty());
    }

    // Two scans queued in the field: the second goes out while the refusal of the first is still on screen.
    void v58ARefusalDoesNotHoldTheNextScan()
    {
        // Refuses only the receipt of A1 and passes everything else to the usual answers. The
        // quotes are part of the search, so it matches the whole code in the JSON body.
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == coletar && r.body.find("\"A1\"") != std::string::npos)
                return textReply("Unit bloqueada", 400);
            return responder(r);
        });
        m_v58->setBloco(1);
        m_v58->setSubBloco(10);
        m_amb->ui.segurarDialogos = true;
        UnitInputController *campo = m_v58->unitController();
        // Both codes are entered without waiting for the first to be answered, as a fast scanner
        // would do.
        for (const QString &codigo : {u"A1"_s, u"A2"_s}) {
            campo->editar(codigo);
            campo->terminarEdicao();
        }
        QTRY_COMPARE(m_amb->pedidos(coletar).size(), size_t(2));
        QCOMPARE(m_amb->ui.dialogosAbertos(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Falha ao coletar Unit: Unit bloqueada"_s);
        QTRY_VERIFY(m_v58->unitsLidas().contains(u"A2"_s));
        // Closes the held refusal so that nothing is left waiting on it when cleanup() runs.
        m_amb->ui.responder(true);
    }

    void v58ClearFormStartsOver()
    {
        m_v58->setBloco(1);
        m_v58->setSubBloco(10);
        aguardar(m_v58->onEnterUnit(u"A1"_s));
        m_v58->clearForm();
        // A cleared V58 form still has an invoice object, with id 0, where the other form has none
        // after a trip change.
        QCOMPARE(m_v58->nfSelecionada()->id, qint64(0));
        QVERIFY(m_v58->unitsLidas().isEmpty());
        QCOMPARE(m_v58->idBloco(), qint64(0));
        QCOMPARE(m_v58->idSubBloco(), qint64(0));
        QVERIFY(!m_v58->blocoDropdown()->temEscolha());
        QVERIFY(m_v58->nfeController().isEmpty() && m_v58->saldoController().isEmpty());
        // The same unit reads again, and the next invoice is taken without a question.
        m_amb->servidor.clearRequests();
        // C1 is of another product than A1, so without the reset this read would be refused as
        // divergent.
        aguardar(m_v58->onEnterUnit(u"C1"_s));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(m_v58->nfSelecionada()->id, qint64(3));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
DROMIK_TEST_GUILESS_MAIN(TestRecebimentoUnitarioModel)
#include "tst_recebimento_unitario_model.moc"
