// The two invoice return rules and both return models against the fake back end with the recording UI port:
// the invoice list, the reads up to the quantity, the taps, what is sent and what follows the answer, and the
// collected codes of an invoice the clerk has already left.
#include "Interfaces/nfmanual.h"
#include "devolucao_model.h"
#include "devolucao_sub_bloco_model.h"
#include "devolucao_utils.h"
#include "localization/app_localizations.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Requests are matched by path alone here; the invoice id travels in the query, such as idNota=1,
// so one route answers for whichever invoice is chosen unless a handler looks at the query.
const char *const coletadas = "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota";
const char *const nfs = "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizado";
const char *const nfsSubVao = "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizadoSubVao";
const char *const devolucao = "/recebimentocrud/api/DromikRecebimento/SaidasUnits";
const char *const devolucaoSubBloco = "/recebimentocrud/api/DromikRecebimentoSubBloco/SaidasUnits";

// Both refusals appear as the same red 3000 ms toast, so only these texts tell a repeated code
// from a reached balance.
const QString repetida = u"Unit Repetida"_s;
const QString atingido = u"Saldo Atingido"_s;

// Type 2 is the default because the lists leave type 1 out. Fields not set here keep their
// defaults, so the invoice starts as not finalized and with nothing collected.
Nfmanual nf(qint64 id, qint64 quantidade, qint64 tipo = 2)
{
    Nfmanual n;
    n.item.id = id;
    n.item.quantidade = quantidade;
    n.item.idtiponotafiscal = tipo;
    n.item.numserie = u"NF-"_s + QString::number(id);
    n.item.codigoproduto = u"P-10"_s;
    return n;
}

// Builds the body the collected codes route answers with: A and B give
// [{"codigobarra":"A"},{"codigobarra":"B"}], and an empty list gives []. A size above 1 means
// something already follows the bracket, hence the comma. Codes go in unescaped, so they must hold
// no quote or backslash.
std::string units(const QStringList &codigos)
{
    std::string json = "[";
    for (const QString &codigo : codigos)
        json += std::string(json.size() > 1 ? "," : "") + R"({"codigobarra":")" + codigo.toStdString() + R"("})";
    return json + "]";
}

} // namespace

class TestDevolucaoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built on its services: members are destroyed in reverse
    // order, so the model goes first even without cleanup().
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<DevolucaoBase> m_model;

    void criar(bool subBloco)
    {
        // Without this reset the new model would be built while the old one still lived, since the
        // assignment drops the old one only after make_unique returns. The environment and its
        // open session stay.
        m_model.reset();
        if (subBloco)
            m_model = std::make_unique<DevolucaoSubBlocoModel>(m_amb->servicos());
        else
            m_model = std::make_unique<DevolucaoModel>(m_amb->servicos());
    }

    // The invoice chosen in its field, with these codes collected before.
    void escolher(const Nfmanual &nota, const QStringList &jaColetadas)
    {
        // The reply must be in place first, because choosing the invoice is what sends this
        // request.
        m_amb->servidor.setReply("GET", coletadas, jsonReply(units(jaColetadas)));
        // A test may choose more than one invoice, so the wait below is for one request more than
        // before, not for a fixed total.
        const size_t antes = m_amb->pedidos(coletadas).size();
        EntradaDropdown entrada = DevolucaoBase::entradaNF(nota);
        entrada.valor = nota;
        m_model->nfDropdown()->escolher(entrada);
        QTRY_COMPARE(m_amb->pedidos(coletadas).size(), antes + 1);
        // A recorded request only shows that the server was asked; the codes reach the model
        // later, and reads made before that would be judged against the wrong balance.
        QTRY_COMPARE(m_model->unitsColetadas(), jaColetadas);
        QCOMPARE(m_model->nfSelecionada().item.id, nota.item.id);
    }

    // Each read is finished before the next begins, so a code is judged against the list its
    // predecessors left, and toasts come in reading order.
    void ler(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            aguardar(m_model->onEnterUnit(codigo));
    }

    // Puts colour, duration and text in one string, as in "verde 4000: Units Carregadas", so one
    // comparison checks all three along with the number of toasts. A colour other than the success
    // one counts as "vermelho".
    [[nodiscard]] QStringList toasts() const
    {
        QStringList textos;
        for (const Toast &toast : m_amb->ui.toasts)
            textos << (toast.cor == AppTheme::successColor() ? u"verde "_s : u"vermelho "_s)
                    + QString::number(toast.duracaoMs) + u": "_s + toast.texto;
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        // The login and the display name differ on purpose to the checks: the return must send
        // "Ana Souza", and a mix-up with the login would show in the query.
        dados.usuario.username = u"ana.souza"_s;
        dados.usuario.nome = u"Ana Souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        // Plain return by default; the tests that run for both models call criar() again with
        // their own row's flag.
        criar(false);
    }

    void cleanup()
    {
        // The model uses the environment's services, so it has to go before them.
        m_model.reset();
        m_amb.reset();
    }

    void podeConfirmarDevolucao_data()
    {
        QTest::addColumn<QStringList>("lidas");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<QStringList>("jaColetadas");
        QTest::addColumn<bool>("pode");

        const QStringList tres{u"A"_s, u"B"_s, u"C"_s};
        // The codes read include those collected before: three codes meet the quantity of 3, and C
        // is the one not yet collected.
        QTest::newRow("all there, one new") << tres << u"avaria"_s << qint64(3) << QStringList{u"A"_s, u"B"_s} << true;
        QTest::newRow("a blank reason counts") << tres << u" "_s << qint64(3) << QStringList() << true;
        QTest::newRow("no reason") << tres << QString() << qint64(3) << QStringList() << false;
        QTest::newRow("one code short") << tres << u"avaria"_s << qint64(4) << QStringList() << false;
        QTest::newRow("one code over") << tres << u"avaria"_s << qint64(2) << QStringList() << false;
        // The count matches the quantity and there is a reason, yet all three codes were collected
        // before, so there would be nothing to send.
        QTest::newRow("nothing new") << tres << u"avaria"_s << qint64(3) << tres << false;
        // Zero codes do equal a quantity of 0, so this row shows that a matching count is not
        // enough without a new code.
        QTest::newRow("nothing at all") << QStringList() << u"avaria"_s << qint64(0) << QStringList() << false;
    }

    void podeConfirmarDevolucao()
    {
        QFETCH(QStringList, lidas);
        QFETCH(QString, motivo);
        QFETCH(qint64, quantidade);
        QFETCH(QStringList, jaColetadas);
        QFETCH(bool, pode);
        // The qualifier is needed: inside the class the plain name finds this test slot, which
        // hides the free function.
        QCOMPARE(dromik::podeConfirmarDevolucao(lidas, motivo, quantidade, jaColetadas), pode);
    }

    void statusSaidaNFLabel_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("notafinalizada");
        QTest::addColumn<qint64>("quantidadecoletada");
        QTest::addColumn<QString>("rotulo");

        QTest::newRow("pt, in collection") << u"pt"_s << QString() << qint64(3) << u"Em coleta (3/10)"_s;
        QTest::newRow("es, in collection") << u"es"_s << QString() << qint64(3) << u"En recolección (3/10)"_s;
        QTest::newRow("en, in collection") << u"en"_s << QString() << qint64(3) << u"In collection (3/10)"_s;
        // Three of ten are collected, which alone would read "Em coleta (3/10)"; the finalized
        // mark takes precedence over the count.
        QTest::newRow("pt, finalized before collection's count")
            << u"pt"_s << u"1"_s << qint64(3) << u"Finalizada, aguardando gate out"_s;
        QTest::newRow("es, finalized") << u"es"_s << u"1"_s << qint64(0) << u"Finalizada, esperando gate out"_s;
        QTest::newRow("pt, open") << u"pt"_s << QString() << qint64(0) << u"Em aberto"_s;
        // A mark of "0" means not finalized, just like the empty one in the other open rows.
        QTest::newRow("es, open") << u"es"_s << u"0"_s << qint64(0) << u"Abierta"_s;
        QTest::newRow("en, open") << u"en"_s << QString() << qint64(0) << u"Open"_s;
    }

    void statusSaidaNFLabel()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, notafinalizada);
        QFETCH(qint64, quantidadecoletada);
        QFETCH(QString, rotulo);
        // The quantity of 10 is the second number in the "(3/10)" labels.
        Item item = nf(1, 10).item;
        item.notafinalizada = notafinalizada;
        item.quantidadecoletada = quantidadecoletada;
        QCOMPARE(dromik::statusSaidaNFLabel(lookupAppLocalizations(idioma), item), rotulo);
    }

    // Both lists leave out type 1 and offer a finalized invoice without letting it be chosen.
    void theListHidesType1AndLocksFinalizedOnes_data()
    {
        QTest::addColumn<bool>("subBloco");
        QTest::newRow("manual invoices") << false;
        QTest::newRow("sub-bay invoices") << true;
    }

    void theListHidesType1AndLocksFinalizedOnes()
    {
        QFETCH(bool, subBloco);
        criar(subBloco);
        // Invoice 2 is the type 1 that must vanish, so two entries remain and invoice 3 moves up
        // to index 1.
        m_amb->servidor.setReply(
            "GET", subBloco ? nfsSubVao : nfs,
            jsonReply(
                R"([{"item":{"id":1,"idtiponotafiscal":2,"numserie":"101","codigoproduto":"P-1","placacavalo":"ABC1D23","quantidade":10,"quantidadecoletada":3}},)"
                R"({"item":{"id":2,"idtiponotafiscal":1,"numserie":"102","codigoproduto":"P-1"}},)"
                R"({"item":{"id":3,"idtiponotafiscal":3,"numserie":"103","codigoproduto":"P-2","notafinalizada":"1"}}])"));
        m_model->nfDropdown()->abrir();
        QTRY_COMPARE(m_model->nfDropdown()->itens()->tamanho(), qsizetype(2));
        const EntradaDropdown *coleta = m_model->nfDropdown()->itens()->entrada(0);
        QCOMPARE(coleta->titulo, u"101 - P-1"_s);
        QCOMPARE(coleta->subtitulo, u"ABC1D23\nEm coleta (3/10)"_s);
        QVERIFY(coleta->habilitado);
        const EntradaDropdown *finalizada = m_model->nfDropdown()->itens()->entrada(1);
        QCOMPARE(finalizada->titulo, u"103 - P-2"_s);
        // Invoice 3 has no plate, so the first line of the subtitle stays empty and the text
        // starts with the line break.
        QCOMPARE(finalizada->subtitulo, u"\nFinalizada, aguardando gate out"_s);
        QVERIFY(!finalizada->habilitado);
        // The two models also differ in how the list is shown: in a dialog for the plain return,
        // not for the sub-bay one.
        QCOMPARE(m_model->listaEmDialogo(), !subBloco);
    }

    // A refused read shows a red toast for 3 s without a sound and changes nothing.
    void readsAreRefusedAsRepeatedOrAtTheBalance_data()
    {
        QTest::addColumn<qint64>("quantidade"); // 0: no invoice chosen
        QTest::addColumn<QStringList>("jaColetadas");
        QTest::addColumn<QStringList>("lidas");
        QTest::addColumn<QString>("recusa"); // of the last read

        // With no invoice there is no quantity to fill, so even a first code is refused for the
        // balance and not as repeated.
        QTest::newRow("before an invoice") << qint64(0) << QStringList() << QStringList{u"SBX1"_s} << atingido;
        QTest::newRow("a collected code") << qint64(5) << QStringList{u"SBX1"_s} << QStringList{u"SBX1"_s} << repetida;
        QTest::newRow("a code read here")
            << qint64(5) << QStringList() << QStringList{u"SBX1"_s, u"SBX1"_s} << repetida;
        // One collected code and SBX2 make up the quantity of 2, so SBX3 is the first code too
        // many.
        QTest::newRow("at the balance") << qint64(2) << QStringList{u"SBX1"_s} << QStringList{u"SBX2"_s, u"SBX3"_s}
                                        << atingido;
        QTest::newRow("collected up to the quantity")
            << qint64(1) << QStringList{u"SBX1"_s} << QStringList{u"SBX2"_s} << atingido;
    }

    void readsAreRefusedAsRepeatedOrAtTheBalance()
    {
        QFETCH(qint64, quantidade);
        QFETCH(QStringList, jaColetadas);
        QFETCH(QStringList, lidas);
        QFETCH(QString, recusa);
        if (quantidade > 0)
            escolher(nf(7, quantidade), jaColetadas);

        // The reads before the last one must be accepted. In rows with a single code this list is
        // empty and nothing is read yet.
        ler(lidas.mid(0, lidas.size() - 1));
        const QStringList antes = m_model->unitsLidas();
        ler({lidas.last()});
        QCOMPARE(m_model->unitsLidas(), antes);
        // Comparing the whole list also proves that the earlier reads raised no toast.
        QCOMPARE(toasts(), QStringList{u"vermelho 3000: "_s + recusa});
        QVERIFY(m_amb->ui.sons.isEmpty());
        QVERIFY(!m_model->podeConfirmar());
    }

    // The counters follow the reads; more collected than the quantity shows a negative balance.
    void theCountersFollowTheReads()
    {
        // Two collected codes against a quantity of 1 give 1 - 2 = -1; the balance is not held at
        // zero.
        escolher(nf(7, 1), {u"SBX1"_s, u"SBX2"_s});
        QCOMPARE(m_model->qt(), u"1"_s);
        QCOMPARE(m_model->lida(), u"2"_s);
        QCOMPARE(m_model->saldo(), u"-1"_s);
        m_model->setMotivo(u"avaria"_s);
        QVERIFY(!m_model->podeConfirmar());

        // A second choice on the same model replaces the first invoice's codes instead of adding
        // to them: one collected and two read make 3, and 4 - 3 leaves 1.
        escolher(nf(8, 4), {u"SBX1"_s});
        QCOMPARE(m_model->motivo(), QString()); // a choice empties the reason
        ler({u"SBX2"_s, u"SBX3"_s});
        QCOMPARE(m_model->unitsLidas(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX3"_s}));
        QCOMPARE(m_model->lida(), u"3"_s);
        QCOMPARE(m_model->saldo(), u"1"_s);
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // A tap takes only a code read here off the list.
    void aTapRemovesOnlyANewCode()
    {
        escolher(nf(7, 3), {u"SBX1"_s});
        ler({u"SBX2"_s, u"SBX3"_s});
        // The reason comes after the choice, which would have emptied it. One collected code and
        // two new ones fill the quantity of 3, so confirming is allowed.
        m_model->setMotivo(u"avaria"_s);
        QVERIFY(m_model->podeConfirmar());

        m_model->removeUnit(u"SBX1"_s);
        QCOMPARE(m_model->unitsLidas(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX3"_s}));
        m_model->removeUnit(u"SBX2"_s);
        QCOMPARE(m_model->unitsLidas(), (QStringList{u"SBX1"_s, u"SBX3"_s}));
        QCOMPARE(m_model->saldo(), u"1"_s);
        // SBX3 is still new and the reason still there; two codes against a quantity of 3 are what
        // blocks it.
        QVERIFY(!m_model->podeConfirmar());
    }

    // Only the codes read here go, in reading order, with the reason as typed and the user's name; after
    // "OK" the plain return forgets the invoice, the sub-bay one keeps it and counts again from nothing.
    void aReturnSendsTheNewCodesAndClears_data()
    {
        QTest::addColumn<bool>("subBloco");
        QTest::newRow("manual invoice") << false;
        QTest::newRow("sub-bay invoice") << true;
    }

    void aReturnSendsTheNewCodesAndClears()
    {
        QFETCH(bool, subBloco);
        criar(subBloco);
        const char *const caminho = subBloco ? devolucaoSubBloco : devolucao;
        m_amb->servidor.setReply("PUT", caminho, textReply("OK"));
        escolher(nf(7, 4), {u"SBX1"_s, u"SBX2"_s});
        // SBX9 is read before SBX3 so that a sorted list would not match the body expected below.
        ler({u"SBX9"_s, u"SBX3"_s});
        // Left unescaped, this reason would end at the ampersand and slip a second usuario into
        // the query; it must arrive as x%26usuario%3Dy.
        m_model->setMotivo(u"x&usuario=y"_s);
        // Created after the choice and the reads, so it counts only what the return itself emits.
        QSignalSpy foco(m_model.get(), &DevolucaoBase::focoNaUnit);

        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->pedidos(caminho).size(), size_t(1));
        const fake::RecordedRequest pedido = m_amb->pedidos(caminho).front();
        QCOMPARE(pedido.query(), std::string("idNotaFiscal=7&observacao=x%26usuario%3Dy&usuario=Ana+Souza"));
        QCOMPARE(pedido.body, std::string(R"(["SBX9","SBX3"])"));
        QCOMPARE(toasts(), QStringList{u"verde 4000: Units Carregadas"_s});
        QCOMPARE(foco.size(), 1);

        QVERIFY(m_model->unitsLidas().isEmpty());
        QVERIFY(m_model->unitsColetadas().isEmpty());
        QCOMPARE(m_model->motivo(), QString());
        QCOMPARE(m_model->saldo(), QString());
        // An id of 0 stands for no invoice chosen.
        QCOMPARE(m_model->nfSelecionada().item.id, subBloco ? qint64(7) : qint64(0));
        QCOMPARE(m_model->nfDropdown()->escolhaVazia(), !subBloco);
        QVERIFY(!m_model->processando());

        // The sub-bay return reads again up to the quantity, with no code counted as collected.
        ler({u"SBX1"_s});
        // SBX1 was collected before the return, yet the sub-bay model now takes it as new, leaving
        // 4 - 1 = 3. The plain model has no invoice any more, so it refuses the read and shows no
        // balance.
        QCOMPARE(m_model->unitsLidas(), subBloco ? QStringList{u"SBX1"_s} : QStringList());
        QCOMPARE(m_model->saldo(), subBloco ? u"3"_s : QString());
    }

    // Any other answer: the alert and the buttonless "Erro" dialog with it; everything stays for a retry.
    void aRefusedReturnKeepsEverything()
    {
        m_amb->servidor.setReply("PUT", devolucao, textReply("Nota bloqueada", 400));
        escolher(nf(7, 2), {u"SBX1"_s});
        ler({u"SBX2"_s});
        m_model->setMotivo(u"avaria"_s);

        aguardar(m_model->ConfirmarCarregamento());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Nota bloqueada"_s);
        QCOMPARE(m_amb->ui.dialogos.front().botao, QString());
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(m_model->unitsLidas(), (QStringList{u"SBX1"_s, u"SBX2"_s}));
        QCOMPARE(m_model->motivo(), u"avaria"_s);
        // The kept codes and reason still satisfy the rule, so the clerk can confirm again without
        // reading anything anew.
        QVERIFY(m_model->podeConfirmar());
    }

    // Invoice A, then B before A's collected codes came: only B's count.
    void theCodesOfALeftInvoiceAreDropped()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        // A handler is used because both invoices ask the same path and only the query tells them
        // apart. It keeps its own share of the hold, and A's answer waits on it while B's leaves
        // at once.
        m_amb->servidor.setHandler([hold](const fake::RecordedRequest &r) {
            if (r.path() != coletadas)
                return textReply("no route", 404);
            if (r.query() == "idNota=1")
                return fake::heldUntilReleased(jsonReply(units({u"A1"_s, u"A2"_s})), hold);
            return jsonReply(units({u"B1"_s}));
        });
        // The task is kept and not awaited, because A's answer cannot come before the release
        // further down; awaiting it here would block the test.
        QCoro::Task<> a = m_model->setSelectedNF(nf(1, 5));
        // A's request must have reached the server before B is chosen, or there would be no late
        // answer to drop.
        QTRY_COMPARE(m_amb->pedidos(coletadas).size(), size_t(1));
        QCoro::Task<> b = m_model->setSelectedNF(nf(2, 5));
        hold->release();
        // Both tasks are run to their end before the checks, so A's late answer has had its chance
        // to do harm.
        aguardar(std::move(a));
        aguardar(std::move(b));

        QCOMPARE(m_model->nfSelecionada().item.id, qint64(2));
        QCOMPARE(m_model->unitsColetadas(), QStringList{u"B1"_s});
        QCOMPARE(m_model->unitsLidas(), QStringList{u"B1"_s});
        QCOMPARE(m_model->lida(), u"1"_s);
        // Only B1 counts against B's quantity: 5 - 1 = 4. A's two codes, had they been added,
        // would have left 2.
        QCOMPARE(m_model->saldo(), u"4"_s);
    }
};

DROMIK_TEST_MAIN(TestDevolucaoModel)
#include "tst_devolucao_model.moc"
