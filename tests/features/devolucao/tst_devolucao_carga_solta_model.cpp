// The break-bulk return model against the fake back end with the recording UI port: the quantity cap, the
// form check, the chain of choices, the request and the form after each answer.
#include "devolucao_carga_solta_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Exercises the model with no window: a fake server answers its requests, and a recording UI port
// supplies the answers to its questions and keeps the dialogs, sounds and toasts. Tests fill the
// form through the dropdowns with small helpers, press confirm, then compare the model's state
// with the requests that reached the server. The member variables steer the server's handler, so a
// test sets them before the action that causes the request. A shared hold can keep a reply back,
// which lets a test fix the order of events.
const char *const devolver = "/recebimentocrud/api/DromikRecebimento/ColetarCargaSoltaDevolucao";
const char *const operacoes = "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta";
const char *const vaos = "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro";
const char *const subvaos = "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto";

// Builds one sub-bay as the JSON the server would send. subvao(101, 10, 7) gives id 101, name "Sub
// 101", idbloco 10 and a product of id 7.
std::string subvao(int id, int bloco, int produto)
{
    return R"({"id":)" + std::to_string(id) + R"(,"nome":"Sub )" + std::to_string(id) + R"(","descricao":"",)"
        + R"("idbloco":)" + std::to_string(bloco) + R"(,"qtdcarga":3,"produto":{"id":)" + std::to_string(produto)
        + R"(,"descricao":"P","codigo":"C","sigla":"S"}})";
}

// Bay 10 takes product 7 in sub-bays 101 and 102; bay 11 in 111; bay 12 has none.
const std::map<std::string, std::string> patio{
    {"idVao=10&idProduto=7", "[" + subvao(101, 10, 7) + "," + subvao(102, 10, 7) + "]"},
    {"idVao=11&idProduto=7", "[" + subvao(111, 11, 7) + "]"},
};

// The product is fixed at 7 because the keys of patio are whole queries with idProduto=7; another
// product would find no sub-bays.
DevolucaoCargaSoltaModel::Carga carga(qint64 id, qint64 qtdembarcado)
{
    DevolucaoCargaSoltaModel::Carga c;
    c.id = id;
    c.idproduto = 7;
    c.remessa = u"REM-"_s + QString::number(id);
    c.descricao = u"Celulose em fardos"_s;
    c.qtdembarcado = qtdembarcado;
    return c;
}

DevolucaoCargaSoltaModel::Operacao operacao(qint64 id, QList<DevolucaoCargaSoltaModel::Carga> cargas)
{
    DevolucaoCargaSoltaModel::Operacao o;
    o.id = id;
    o.numeroviagem = u"V-"_s + QString::number(id);
    o.cargas = std::move(cargas);
    return o;
}

// This title is shared by both refusals of the form check. The text below goes with missing data,
// while an unreadable quantity has a text of its own.
const QString tituloIncompleto = u"Falha ao Realizar Movimentação"_s;
const QString textoIncompleto = u"Preencha todos os dados antes de confirmar recebimento"_s;

} // namespace

class TestDevolucaoCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<DevolucaoCargaSoltaModel> m_model;
    std::mutex m_mutex;
    // "OK" is sent as an accepted return; any other text goes out with status 400 and is what the
    // clerk should see.
    std::string m_resposta = "OK";
    std::string m_consultaSegura; // a sub-bay query answered only once released
    bool m_segurarEnvio = false; // the return answered only once released
    // One hold serves both the sub-bay list and the return. Once released it stays of no use for
    // holding, so init() makes a new one.
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();

    // Pass false for esperar when the list is being held back, since waiting for it would time
    // out. The checks in here return only from this helper, not from the test that called it.
    void escolherVao(qint64 id, bool esperar = true)
    {
        // The count is taken before the choice, so the wait is for this bay's own request and not
        // for one left from an earlier bay.
        const size_t antes = m_amb->pedidos(subvaos).size();
        escolherEm(m_model->vaoDropdown(), vaoDeTeste(id));
        QTRY_COMPARE(m_amb->pedidos(subvaos).size(), antes + 1);
        if (esperar && patio.contains("idVao=" + std::to_string(id) + "&idProduto=7"))
            QTRY_VERIFY(m_model->temSubVaos());
    }

    // Needs the bay's list to have arrived, as it picks from what the model offers at that moment
    // and fails the test when the id is not there.
    void escolherSubVao(qint64 id)
    {
        for (const SubVaoModel &s : m_model->subVaos())
            if (s.id == id)
                return escolherEm(m_model->subVaoDropdown(), s);
        QFAIL("no such sub-bay offered");
    }

    // Operation 610 with lines 3101 (12 loaded) and 3102 (0 loaded), line 3101, bay 10, sub-bay 101.
    void formCompleto(const QString &quantidade = u"4"_s)
    {
        // The order matters: a new operation or line clears the quantity and the bay, and the cap
        // needs the line's loaded quantity. Setting the quantity or bay earlier would leave the
        // form incomplete.
        escolherEm(m_model->viagemDropdown(), operacao(610, {carga(3101, 12), carga(3102, 0)}));
        escolherEm(m_model->usDropdown(), carga(3101, 12));
        m_model->setQuantidade(quantidade);
        escolherVao(10);
        escolherSubVao(101);
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> enviados() const { return m_amb->pedidos(devolver); }

    // The yes is queued before the press because the question is asked while aguardar is still
    // waiting for the confirmation to end.
    void confirmarComSim()
    {
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
    }

private Q_SLOTS:
    // Qt Test runs this before every data row, so each row has its own server, UI port and model
    // and starts from the default replies.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_resposta = "OK";
        m_consultaSegura.clear();
        m_segurarEnvio = false;
        m_soltar = std::make_shared<fake::ReplyHold>();
        // Installed before the login and the model are set up, so that requests made from then on
        // find their answers.
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            std::lock_guard trava(m_mutex);
            if (r.path() == devolver) {
                // The reply is composed when the request arrives, even if it is then held;
                // changing m_resposta later does not alter it.
                const fake::ScriptedReply resposta = m_resposta == "OK" ? textReply("OK") : textReply(m_resposta, 400);
                return m_segurarEnvio ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            // No operations are listed because the tests hand their own straight to the dropdown.
            if (r.path() == operacoes)
                return jsonReply("[]");
            if (r.path() == vaos)
                return jsonReply(R"([{"id":10,"nome":"Vão 10"},{"id":11,"nome":"Vão 11"}])");
            if (r.path() == subvaos) {
                // The lookup uses the complete query text, so a changed parameter name, order or
                // product gives an empty list instead of sub-bays.
                const auto lista = patio.find(r.query());
                const fake::ScriptedReply resposta = jsonReply(lista == patio.end() ? "[]" : lista->second);
                return r.query() == m_consultaSegura ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            return textReply("no route", 404);
        });
        // The login name given second is the one theRequest expects in the usuario parameter.
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<DevolucaoCargaSoltaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // Released first so that no reply is still held while things are torn down. The model goes
        // before the environment because it was built on the environment's services.
        m_soltar->release();
        m_model.reset();
        m_amb.reset();
    }

    // Typed into "Devolução", against the line's loaded quantity in "QTD US".
    void theQuantityIsCappedWhileTyping_data()
    {
        QTest::addColumn<qint64>("qtdUs");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");

        QTest::newRow("above: the limit") << qint64(12) << u"13"_s << u"12"_s;
        QTest::newRow("far above") << qint64(12) << u"900"_s << u"12"_s;
        QTest::newRow("equal stays") << qint64(12) << u"12"_s << u"12"_s;
        QTest::newRow("below stays") << qint64(12) << u"5"_s << u"5"_s;
        // A loaded quantity of 0 is a real limit, not the absence of one: 7 becomes 0.
        QTest::newRow("limit 0") << qint64(0) << u"7"_s << u"0"_s;
        // An emptied field must not turn into 0, or the clerk could not clear it to type another
        // number.
        QTest::newRow("emptied stays empty") << qint64(12) << QString() << QString();
    }

    void theQuantityIsCappedWhileTyping()
    {
        QFETCH(qint64, qtdUs);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        // The line is set directly, with no operation, since the cap depends only on its loaded
        // quantity. It comes first because the cap is applied as the quantity is set.
        m_model->setUS(carga(3101, qtdUs));
        QCOMPARE(m_model->qtdUs(), QString::number(qtdUs));
        m_model->setQuantidade(digitado);
        QCOMPARE(m_model->quantidade(), fica);
    }

    // The form is refused at the first of these; a refused form plays the alert, shows its dialog and sends
    // nothing.
    void theFormCheck_data()
    {
        // falta names the one piece to leave out or spoil; empty means a complete form.
        QTest::addColumn<QString>("falta");
        QTest::addColumn<bool>("invalido");

        QTest::newRow("nothing missing") << QString() << false;
        QTest::newRow("no bay") << u"vao"_s << true;
        QTest::newRow("no operation") << u"viagem"_s << true;
        QTest::newRow("no quantity") << u"quantidadeVazia"_s << true;
        QTest::newRow("quantity 0") << u"quantidadeZero"_s << true;
        QTest::newRow("quantity 00") << u"quantidadeZeros"_s << true;
        QTest::newRow("a line of no id") << u"cargaSemId"_s << true;
        QTest::newRow("no sub-bay") << u"subvao"_s << true;
        QTest::newRow("a line loaded with nothing") << u"qtdUsZero"_s << true;
    }

    void theFormCheck()
    {
        QFETCH(QString, falta);
        QFETCH(bool, invalido);
        // Only the operation is skipped here. The line is still chosen below, so the refusal comes
        // from the missing operation and not from a missing line.
        if (falta != u"viagem")
            escolherEm(m_model->viagemDropdown(), operacao(610, {carga(3101, 12)}));
        // An id of 0 stands for no line, even though the rest of the line is filled in.
        const qint64 idCarga = falta == u"cargaSemId" ? 0 : 3101;
        escolherEm(m_model->usDropdown(), carga(idCarga, falta == u"qtdUsZero" ? 0 : 12));
        // Leaving out the bay leaves out the sub-bay too, because sub-bays are offered only under
        // a bay.
        if (falta != u"vao") {
            escolherVao(10);
            if (falta != u"subvao")
                escolherSubVao(101);
        }
        // Set last, since choosing the line would have emptied it. "00" is neither empty nor the
        // text "0", so it shows that the check goes by the number's value.
        m_model->setQuantidade(falta == u"quantidadeVazia"                               ? QString()
                                   : falta == u"quantidadeZero" || falta == u"qtdUsZero" ? u"0"_s
                                   : falta == u"quantidadeZeros"                         ? u"00"_s
                                                                                         : u"4"_s);
        QCOMPARE(m_model->isInvalid(), invalido);

        confirmarComSim();
        QCOMPARE(enviados().size(), size_t(invalido ? 0 : 1));
        // A valid form gets the confirmation question and a toast instead of a refusal, so the
        // checks below do not apply to it.
        if (!invalido)
            return;
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, tituloIncompleto);
        QCOMPARE(m_amb->ui.dialogos.front().texto, textoIncompleto);
    }

    // A code scanned into the quantity reads as no number the record holds: it is left as typed (not capped)
    // and refused with the alert and its own text, nothing sent, not sent as a return of 0.
    void aQuantityThatDoesNotReadIsRefused()
    {
        // Twenty digits are more than a 64-bit integer holds (the signed maximum is
        // 9223372036854775807), so the text cannot be converted and there is no number to compare
        // with the 12 loaded.
        formCompleto(u"99999999999999999999"_s);
        QCOMPARE(m_model->quantidade(), u"99999999999999999999"_s);
        QVERIFY(m_model->isInvalid());
        confirmarComSim();
        QVERIFY(enviados().empty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, tituloIncompleto);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Quantidade inválida: informe um número inteiro maior que zero"_s);
    }

    // The line, the quantity as a number, the bay, the sub-bay and the login name, in that order; only after
    // a yes.
    void theRequest_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void theRequest()
    {
        QFETCH(bool, sim);
        // The leading zero shows that the number is sent and not the typed text: "04" goes out as
        // qtdDevolucao=4.
        formCompleto(u"04"_s);
        m_amb->ui.respostas.push_back(sim);
        aguardar(m_model->confirmarEAguardar());
        // The question is the only dialog in both rows, as the form is complete and the outcome is
        // told by a toast.
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Armazenar"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"confirmar?"_s);
        if (!sim) {
            QVERIFY(enviados().empty());
            return;
        }
        QCOMPARE(enviados().size(), size_t(1));
        QCOMPARE(enviados().front().method, std::string("POST"));
        QCOMPARE(QString::fromStdString(enviados().front().query()),
                 u"idCarga=3101&qtdDevolucao=4&idVao=10&idSubvao=101&usuario=ana.souza"_s);
        QVERIFY(!m_model->loading());
    }

    // "OK" empties the form, keeping the former lines on offer, with a green toast of 2 s; anything else plays
    // the alert, shows the reply in a red toast of 2 s and keeps the form.
    void theAnswer_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("toast");

        // Each expected toast is one string of colour, duration in milliseconds and text, the form
        // toastsPorCor() gives.
        QTest::newRow("OK") << u"OK"_s << u"verde 2000: Carga Solta movimentada com sucesso!"_s;
        QTest::newRow("refused") << u"Saldo insuficiente"_s << u"vermelho 2000: Saldo insuficiente"_s;
    }

    void theAnswer()
    {
        QFETCH(QString, resposta);
        QFETCH(QString, toast);
        // Set before the press, because the handler reads it when the return arrives.
        m_resposta = resposta.toStdString();
        formCompleto();
        confirmarComSim();
        // Comparing the whole list also proves that no second toast was shown.
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        const bool ok = resposta == u"OK";
        QCOMPARE(m_amb->ui.sons.size(), ok ? 0 : 1);
        QVERIFY(!m_model->loading());
        QCOMPARE(m_model->cargasViagem().size(), 2); // still offered either way
        QVERIFY(m_model->temCargas());
        if (!ok) {
            QCOMPARE(m_model->quantidade(), u"4"_s);
            QCOMPARE(m_model->subVaoSelecionado().id, 101);
            QCOMPARE(m_model->idViagem(), 610);
            // After a refusal the form is still complete, so the clerk can confirm again without
            // filling it in anew.
            QVERIFY(!m_model->isInvalid());
            return;
        }
        // The absent operation shows in two ways, an id of 0 and an empty selection, and both must
        // be reset.
        QCOMPARE(m_model->idViagem(), 0);
        QVERIFY(!m_model->viagemSelecionada());
        QVERIFY(!m_model->cargaSelecionada());
        QVERIFY(!m_model->vaoSelecionado());
        QCOMPARE(m_model->subVaoSelecionado().id, 0);
        QVERIFY(!m_model->temSubVaos());
        QCOMPARE(m_model->qtdUs(), QString());
        QCOMPARE(m_model->quantidade(), QString());
        QCOMPARE(m_model->produto(), QString());
        // The dropdowns hold a choice of their own beside the model's fields. If only the fields
        // were cleared, a dropdown would still show the former choice.
        for (DropdownBusca *d :
             {m_model->viagemDropdown(), m_model->usDropdown(), m_model->vaoDropdown(), m_model->subVaoDropdown()})
            QVERIFY(!d->temEscolha());
        QVERIFY(m_model->isInvalid());
    }

    // Each earlier choice clears what follows it; a new bay also drops the sub-bay chosen under the former.
    void theChainClears_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("qtdUs");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<bool>("temSubVaos");

        QTest::newRow("another operation") << u"viagem"_s << QString() << QString() << false;
        // The new line is 3102 with 5 loaded, so the quantity changes from 12 to 5 while the
        // product text, the same for every test line, stays.
        QTest::newRow("another line") << u"us"_s << u"5"_s << u"Celulose em fardos"_s << false;
        // The sub-bays expected here are those of bay 11, whose list the helper waits for.
        QTest::newRow("another bay") << u"vao"_s << u"12"_s << u"Celulose em fardos"_s << true;
    }

    void theChainClears()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, qtdUs);
        QFETCH(QString, produto);
        QFETCH(bool, temSubVaos);
        formCompleto();
        if (escolha == u"viagem")
            escolherEm(m_model->viagemDropdown(), operacao(611, {carga(3111, 5)}));
        else if (escolha == u"us")
            escolherEm(m_model->usDropdown(), carga(3102, 5));
        else
            escolherVao(11);
        QCOMPARE(m_model->subVaoSelecionado().id, 0);
        QVERIFY(!m_model->subVaoDropdown()->temEscolha());
        QCOMPARE(m_model->qtdUs(), qtdUs);
        QCOMPARE(m_model->produto(), produto);
        QCOMPARE(m_model->temSubVaos(), temSubVaos);
        // The quantity outlives a change of bay only, since it is bound to the line's loaded
        // quantity and not to where the cargo goes. After a new operation or line the old 4 must
        // be gone.
        QCOMPARE(m_model->quantidade(), escolha == u"vao" ? u"4"_s : QString());
        QCOMPARE(m_model->vaoSelecionado().has_value(), escolha == u"vao");
        QCOMPARE(m_model->cargaSelecionada().has_value(), escolha != u"viagem");
        QVERIFY(m_model->isInvalid());
    }

    // Bays 10 then 11 in quick succession: 10's list, arriving last, is dropped.
    void theLastBayChosenGivesTheSubBays()
    {
        escolherEm(m_model->viagemDropdown(), operacao(610, {carga(3101, 12)}));
        escolherEm(m_model->usDropdown(), carga(3101, 12));
        // Set before bay 10 is chosen, so its reply is held while bay 11's, with another query,
        // passes freely.
        m_consultaSegura = "idVao=10&idProduto=7";
        // Waits for bay 10's request to reach the server but not for its list, which cannot come
        // before the release.
        escolherVao(10, false);
        escolherVao(11);
        m_soltar->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // bay 10's list has come and been handled
        // Bay 11 offers one sub-bay, 111. Had the late list been accepted there would be two, 101
        // and 102.
        QCOMPARE(m_model->subVaos().size(), 1);
        QCOMPARE(m_model->subVaos().front().id, 111);
        QCOMPARE(m_model->idVao(), 11);
    }

    // While a return goes out, a complete form's press does nothing and an incomplete one still gets its
    // dialog.
    void aPressDuringASend_data()
    {
        QTest::addColumn<bool>("completo");
        QTest::newRow("complete") << true;
        QTest::newRow("incomplete") << false;
    }

    void aPressDuringASend()
    {
        QFETCH(bool, completo);
        // The held reply keeps the first return under way for as long as the test needs.
        m_segurarEnvio = true;
        formCompleto();
        m_amb->ui.respostas.push_back(true);
        // Started without aguardar, which would wait for a reply that is released only further
        // down.
        m_model->confirmar();
        QTRY_VERIFY(m_model->loading());
        if (!completo)
            m_model->setQuantidade(QString());
        // A yes stands ready for the second press, so if the question were wrongly asked again a
        // second return would go out and the count at the end would show it.
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
        // The first press gave one dialog, its question. A complete form adds none, an incomplete
        // one adds the refusal, which makes two.
        QCOMPARE(m_amb->ui.dialogos.size(), completo ? 1 : 2);
        if (!completo)
            QCOMPARE(m_amb->ui.dialogos.back().titulo, tituloIncompleto);
        m_soltar->release();
        QTRY_VERIFY(!m_model->loading());
        // One request in both rows: the second press sent nothing, neither during the send nor
        // after it ended.
        QCOMPARE(enviados().size(), size_t(1));
    }
};

// Supplies the program's main for this class; the .moc include after it brings in the code Qt
// generates for Q_OBJECT.
DROMIK_TEST_MAIN(TestDevolucaoCargaSoltaModel)

#include "tst_devolucao_carga_solta_model.moc"
