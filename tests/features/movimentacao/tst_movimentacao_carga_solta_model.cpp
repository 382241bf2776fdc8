// The break-bulk movement model against the fake back end with the recording UI port: the quantity cap,
// the chain of bays and sub-bays, the form check, the request's body and what each reply tells the clerk.
#include "movimentacao_carga_solta_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/resultado_acao.h"

#include <QTest>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const movimentar = "/recebimentocrud/api/DromikRecebimento/MovimentacaoCargaSolta";
const char *const vaosComCarga = "/cadastroread/api/Bloco/VaoPossuiCarga";
const char *const subvaosComCarga = "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao";
const char *const vaosDoProduto = "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro";
const char *const subvaosDoProduto = "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto";

std::string subvao(int id, int bloco, int qtd, int produto)
{
    return R"({"id":)" + std::to_string(id) + R"(,"nome":"Sub )" + std::to_string(id) + R"(","descricao":"",)"
        + R"("idbloco":)" + std::to_string(bloco) + R"(,"qtdcarga":)" + std::to_string(qtd) + R"(,"produto":{"id":)"
        + std::to_string(produto) + R"(,"descricao":"Produto )" + std::to_string(produto)
        + R"(","codigo":"C","sigla":"S"}})";
}

// Bay 10 holds 5 of product 7 in 101 and 2 of product 8 in 102. For product 7, bay 10 offers 101 and 103,
// bay 20 offers 201 and 202, bay 21 nothing.
const std::map<std::string, std::string> patio{
    {"idVao=10", "[" + subvao(101, 10, 5, 7) + "," + subvao(102, 10, 2, 8) + "]"},
    {"idVao=10&idProduto=7", "[" + subvao(101, 10, 5, 7) + "," + subvao(103, 10, 0, 7) + "]"},
    {"idVao=20&idProduto=7", "[" + subvao(201, 20, 1, 7) + "," + subvao(202, 20, 0, 7) + "]"},
};

QList<qint64> ids(const QList<SubVaoModel> &lista)
{
    QList<qint64> resultado;
    for (const SubVaoModel &s : lista)
        resultado << s.id;
    return resultado;
}

} // namespace

class TestMovimentacaoCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MovimentacaoCargaSoltaModel> m_model;

    std::mutex m_mutex;
    fake::ScriptedReply m_resposta;
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();
    bool m_segurarEnvio = false;

    // One step as the clerk takes it: "b10" an origin bay, "s101" one of its sub-bays, "d20" a destination
    // bay, "t201" one of its sub-bays. A bay's step waits for its sub-bay list.
    void passo(const QString &passo)
    {
        const qint64 id = passo.mid(1).toLongLong();
        const QChar tipo = passo.front();
        if (tipo == u'b' || tipo == u'd') {
            const char *const caminho = tipo == u'b' ? subvaosComCarga : subvaosDoProduto;
            const size_t antes = m_amb->pedidos(caminho).size();
            escolherEm(tipo == u'b' ? m_model->vaoOrigemDropdown() : m_model->vaoDestinoDropdown(), vaoDeTeste(id));
            QTRY_COMPARE(m_amb->pedidos(caminho).size(), antes + 1);
            QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the bay's sub-bay list has come, empty or not
            if (patio.contains(m_amb->pedidos(caminho).back().query()))
                QTRY_VERIFY(tipo == u'b' ? m_model->temSubVaos() : m_model->temSubVaosDestino());
            return;
        }
        const QList<SubVaoModel> &lista = tipo == u's' ? m_model->subVaos() : m_model->subVaosDestino();
        for (const SubVaoModel &s : lista)
            if (s.id == id)
                return escolherEm(tipo == u's' ? m_model->subVaoOrigemDropdown() : m_model->subVaoDestinoDropdown(), s);
        QFAIL(qPrintable(u"no sub-bay "_s + passo));
    }

    void passos(const QStringList &lista)
    {
        for (const QString &p : lista)
            passo(p);
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> enviados() const { return m_amb->pedidos(movimentar); }

    void confirmarComSim()
    {
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
    }

    const QStringList cadeia{u"b10"_s, u"s101"_s, u"d20"_s, u"t201"_s};

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_resposta = jsonReply(R"([{"unit":"1","httpCode":200,"response":"OK"}])");
        m_segurarEnvio = false;
        m_soltar = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            std::lock_guard trava(m_mutex);
            if (r.path() == movimentar)
                return m_segurarEnvio ? fake::heldUntilReleased(m_resposta, m_soltar) : m_resposta;
            if (r.path() == vaosComCarga || r.path() == vaosDoProduto)
                return jsonReply(R"([{"id":10,"nome":"Vão 10"},{"id":20,"nome":"Vão 20"}])");
            if (r.path() == subvaosComCarga || r.path() == subvaosDoProduto) {
                const auto lista = patio.find(r.query());
                return jsonReply(lista == patio.end() ? "[]" : lista->second);
            }
            return textReply("no route", 404);
        });
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<MovimentacaoCargaSoltaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_soltar->release();
        m_model.reset();
        m_amb.reset();
    }

    // Typed into "Quantidade" against the balance of 101 (5).
    void theQuantityIsCappedAtTheBalance_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("above: the balance") << u"6"_s << u"5"_s;
        QTest::newRow("equal stays") << u"5"_s << u"5"_s;
        QTest::newRow("below stays") << u"2"_s << u"2"_s;
    }

    void theQuantityIsCappedAtTheBalance()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        passos({u"b10"_s, u"s101"_s});
        QCOMPARE(m_model->saldo(), u"5"_s);
        QCOMPARE(m_model->produto(), u"Produto 7"_s);
        m_model->setQuantidade(digitado);
        QCOMPARE(m_model->quantidade(), fica);
    }

    // The origin sub-bay is never offered as its own destination.
    void theOriginIsNeverADestination()
    {
        passos({u"b10"_s, u"s101"_s, u"d10"_s});
        QCOMPARE(ids(m_model->subVaosDestino()), QList<qint64>{103});
        QCOMPARE(QString::fromStdString(m_amb->pedidos(subvaosDoProduto).back().query()), u"idVao=10&idProduto=7"_s);
    }

    // Every key in its order, the login name as the user; each picker shows the choice that is sent.
    void theRequestBody()
    {
        passos(cadeia);
        for (DropdownBusca *escolhido : {m_model->vaoOrigemDropdown(), m_model->subVaoOrigemDropdown(),
                                         m_model->vaoDestinoDropdown(), m_model->subVaoDestinoDropdown()})
            QVERIFY(escolhido->temEscolha());
        m_model->setQuantidade(u"3"_s);
        confirmarComSim();
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Armazenar NF"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"confirmar?"_s);
        QCOMPARE(enviados().size(), size_t(1));
        QCOMPARE(enviados().front().method, std::string("PUT"));
        QCOMPARE(QString::fromStdString(enviados().front().body),
                 uR"({"idvaoorigem":10,"idsubvaoorigem":101,"idvaodestino":20,"idsubvaodestino":201,)"
                 uR"("quantidademovimentada":3,"usuario":"ana.souza"})"_s);
    }

    // Success only when the reply has lines and all of them say "OK"; else the alert and a red toast naming
    // every other line's unit, the form kept. A call that throws tells its failure the same way.
    void theReply_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("toast");

        const QString erro = u"vermelho 2000: Erro ao mover carga solta: "_s;
        QTest::newRow("one OK") << QByteArray(R"([{"unit":"A1","httpCode":200,"response":"OK"}])")
                                << u"verde 2000: Carga Solta movimentada com sucesso!"_s;
        QTest::newRow("OK and X") << QByteArray(R"([{"unit":"A1","httpCode":200,"response":"OK"},)"
                                                R"({"unit":"X","httpCode":400,"response":"Saldo"}])")
                                  << erro + u"X"_s;
        QTest::newRow("two refused") << QByteArray(
            R"([{"unit":"X","httpCode":400,"response":"a"},{"unit":"Y","httpCode":400,"response":"b"}])")
                                     << erro + u"X, Y"_s;
        QTest::newRow("no lines") << QByteArray("[]") << erro;
        QTest::newRow("a call that throws")
            << QByteArray(R"([{"unit":5,"httpCode":"x"}])") << u"vermelho 2000: "_s + textoFalhaGeral();
    }

    void theReply()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, toast);
        m_resposta = jsonReply(corpo.toStdString());
        passos(cadeia);
        m_model->setQuantidade(u"3"_s);
        confirmarComSim();
        QCOMPARE(enviados().size(), size_t(1));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        QVERIFY(!m_model->loading());
        const bool ok = toast.startsWith(u"verde");
        QCOMPARE(m_amb->ui.sons.size(), ok ? 0 : 1);
        if (!ok) {
            QCOMPARE(m_model->movimentacao().quantidademovimentada, 3);
            QCOMPARE(m_model->subVaoDestino().id, 201);
            QVERIFY(!m_model->isInvalid());
            return;
        }
        // Empty again, but for the origin bay's id; the origin sub-bays are no longer offered.
        QCOMPARE(m_model->idVao(), 10);
        QVERIFY(!m_model->vaoOrigem());
        QVERIFY(!m_model->vaoDestino());
        QCOMPARE(m_model->idVaoDestino(), 0);
        QCOMPARE(m_model->subVao().id, 0);
        QCOMPARE(m_model->subVaoDestino().id, 0);
        QVERIFY(!m_model->temSubVaos());
        QVERIFY(!m_model->temSubVaosDestino());
        QCOMPARE(m_model->quantidade(), QString());
        QCOMPARE(m_model->saldo(), QString());
        QCOMPARE(m_model->produto(), QString());
        for (DropdownBusca *d : {m_model->vaoOrigemDropdown(), m_model->subVaoOrigemDropdown(),
                                 m_model->vaoDestinoDropdown(), m_model->subVaoDestinoDropdown()})
            QVERIFY(!d->temEscolha());
    }

    // What the form lacks is refused with the alert and the dialog, and nothing is sent: a quantity of 0 or
    // none, and a destination sub-bay that is not one of the current list's.
    void anIncompleteFormIsRefused_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("quantidade");

        QTest::newRow("nothing chosen") << QStringList{} << u"1"_s;
        QTest::newRow("no destination sub-bay") << QStringList{u"b10"_s, u"s101"_s, u"d20"_s} << u"1"_s;
        QTest::newRow("quantity 0") << cadeia << u"0"_s;
        QTest::newRow("quantity empty") << cadeia << QString();
        QTest::newRow("another origin sub-bay") << cadeia + QStringList{u"s102"_s} << u"1"_s;
        QTest::newRow("another destination bay") << cadeia + QStringList{u"d10"_s} << u"1"_s;
        QTest::newRow("a destination bay of none") << cadeia + QStringList{u"d21"_s} << u"1"_s;
        QTest::newRow("another origin bay") << cadeia + QStringList{u"b10"_s} << u"1"_s;
    }

    void anIncompleteFormIsRefused()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, quantidade);
        this->passos(passos);
        m_model->setQuantidade(quantidade);
        QVERIFY(m_model->isInvalid());
        confirmarComSim();
        QVERIFY(enviados().empty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Falha ao Realizar Movimentação"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Preencha todos os dados antes de confirmar recebimento"_s);
    }

    // While a movement goes out, an incomplete form still gets its dialog and a complete one's press does
    // nothing.
    void aPressDuringASend()
    {
        m_segurarEnvio = true;
        passos(cadeia);
        m_model->setQuantidade(u"3"_s);
        m_amb->ui.respostas.push_back(true);
        m_model->confirmar();
        QTRY_VERIFY(m_model->loading());
        QTRY_COMPARE(enviados().size(), size_t(1));

        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
        QCOMPARE(m_amb->ui.dialogos.size(), 1); // only the first question

        m_model->setQuantidade(QString());
        aguardar(m_model->confirmarEAguardar());
        QCOMPARE(m_amb->ui.dialogos.size(), 2);
        QCOMPARE(m_amb->ui.dialogos.back().titulo, u"Falha ao Realizar Movimentação"_s);

        m_soltar->release();
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(enviados().size(), size_t(1));
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoCargaSoltaModel)

#include "tst_movimentacao_carga_solta_model.moc"
