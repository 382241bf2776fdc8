// The break-bulk damage model against the fake back end with the recording UI port: the quantity and form
// checks, the chain of bays and sub-bays, the report's body and the form after each answer.
#include "avaria_carga_solta_model.h"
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

// Full paths, compared as a whole in the handler of init() and used to count the requests made to
// each.
const char *const cadastrar = "/recebimentocrud/api/DromikRecebimento/ColetarAvariaCargaSolta";
const char *const vaosComCarga = "/cadastroread/api/Bloco/VaoPossuiCarga";
const char *const subvaosComCarga = "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao";
const char *const vaosAvaria = "/cadastroread/api/Bloco/VaoAvariaByProduto";
const char *const subvaosAvaria = "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto";

// An origin sub-bay as the server lists it. subvaoOrigem(101, 10, 5, 7) is sub-bay 101 of bay 10
// holding 5 of product 7; the model takes its balance and product from this record.
std::string subvaoOrigem(int id, int bloco, int qtd, int produto)
{
    return R"({"id":)" + std::to_string(id) + R"(,"descricao":"","nome":"SubVão )" + std::to_string(id)
        + R"(","idbloco":)" + std::to_string(bloco) + R"(,"qtdcarga":)" + std::to_string(qtd) + R"(,"produto":{"id":)"
        + std::to_string(produto) + R"(,"descricao":"Produto )" + std::to_string(produto)
        + R"(","sigla":"P","codigo":"C"}})";
}

// A damage sub-bay as the server lists it, its id also repeated as idsubbloco. The product a
// record answers for is set by the query in patio, not by the fixed idproduto.
std::string subvaoDestino(int id, int bloco)
{
    return R"({"id":)" + std::to_string(id) + R"(,"idbloco":)" + std::to_string(bloco) + R"(,"nome":"Avaria )"
        + std::to_string(id) + R"(","idsubbloco":)" + std::to_string(id) + R"(,"subbloco":"A","idproduto":7,)"
        + R"("siglaproduto":"P"})";
}

// The yard: a query and its answer. Bay 10 holds products 7 and 8, bay 11 product 9, bay 12 nothing;
// damage bay 20 takes product 7 and 8 in sub-bays of their own, damage bay 21 none.
const std::map<std::string, std::string> patio{
    {"idVao=10", "[" + subvaoOrigem(101, 10, 5, 7) + "," + subvaoOrigem(102, 10, 2, 8) + "]"},
    {"idVao=11", "[" + subvaoOrigem(111, 11, 3, 9) + "]"},
    {"idVao=20&idproduto=7", "[" + subvaoDestino(201, 20) + "]"},
    {"idVao=20&idproduto=8", "[" + subvaoDestino(202, 20) + "]"},
};

// Starts from Bloco::vazio, so the fields not set here keep the values of an empty bay.
Bloco bloco(qint64 id)
{
    Bloco b = Bloco::vazio;
    b.id = id;
    b.nome = u"Vão "_s + QString::number(id);
    return b;
}

// Hands the dropdown a ready entry, so a test need not open it and find a row in its list. The
// record goes in as the value and its JSON as the key, hence R needs a toJson().
template<class R> void escolherEm(DropdownBusca *dropdown, const R &registro)
{
    dropdown->escolher(EntradaDropdown{.valor = registro, .chave = registro.toJson()});
}

// The two dialog titles, then the three texts, exactly as the clerk reads them. The checks compare
// whole strings, so a change of wording in the model has to be made here too.
const QString quantidadeInvalida = u"Quantidade Inválida"_s;
const QString falhaCadastrar = u"Falha ao Cadastrar Avaria"_s;
const QString naoInteira = u"Informe uma quantidade inteira maior que zero"_s;
const QString acimaDoSaldo = u"Quantidade informada ultrapassa o valor do produto"_s;
const QString incompleto = u"Preencha todos os dados antes de confirmar avaria"_s;

} // namespace

// init() and cleanup() run around each row, so a row starts with an empty form and no recorded
// requests, dialogs or sounds from the one before. The steps of passo() stand in for the clerk's
// clicks on the bay chain.
class TestAvariaCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    // The model is built on services that belong to this environment, so the model has to go
    // first. The order of the two members ensures it even without cleanup(), as members are
    // destroyed in reverse.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<AvariaCargaSoltaModel> m_model;

    // Held by the handler while it works out an answer, and by aLateSubBayListIsDropped() while it
    // names the query to hold back.
    std::mutex m_mutex;
    std::string m_resposta = "OK"; // the server's answer to a report
    // Compared with the whole query, such as "idVao=20&idproduto=7", not with the path.
    std::string m_consultaSegura; // a sub-bay query answered only once released
    // Shared with the held reply. A released hold is not used again: init() makes a new one for
    // each row.
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();

    // Makes a new model on the current environment. The old one goes first, and the login comes
    // before the model is made, so the model starts with a clerk whose name the report carries.
    void criar()
    {
        m_model.reset();
        m_amb->entrar(u"Ana Souza"_s);
        m_model = std::make_unique<AvariaCargaSoltaModel>(m_amb->servicos());
        // A fixed clock makes the report's moment predictable: it is sent as
        // 2026-03-04T09:15:30.250.
        m_model->setAgora([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 15, 30, 250)); });
    }

    // Chooses non-conformity 4, party 5 and level 6, the ids theReportBody() expects to be sent.
    // Without the level, a test can leave it missing or choose one of its own.
    void catalogos(bool comNivel = true)
    {
        escolherEm(m_model->conformidadeDropdown(),
                   TipoNaoConformidade{.id = 4, .descricao = u"Lacre rompido"_s, .codigonc = u"NC4"_s});
        escolherEm(m_model->responsavelDropdown(),
                   ResponsavelAvaria{.id = 5,
                                     .responsavel = u"Armador"_s,
                                     .descricao = u"Armador"_s,
                                     .sigla = u"ARM"_s,
                                     .modalidade = QString()});
        if (comNivel)
            escolherEm(m_model->nivelDropdown(),
                       TipoNivelAvaria{.id = 6, .descricao = u"Grave"_s, .useradd = QString(), .dtadd = QString()});
    }

    // One step as the clerk takes it: "b10" an origin bay, "s101" one of its sub-bays, "d20" a damage bay,
    // "t201" one of its sub-bays. A bay's step waits for its sub-bay list.
    void passo(const QString &passo)
    {
        // "s101" splits into the letter s and the id 101.
        const qint64 id = passo.mid(1).toLongLong();
        const QChar tipo = passo.front();
        if (tipo == u'b' || tipo == u'd') {
            const char *const caminho = tipo == u'b' ? subvaosComCarga : subvaosAvaria;
            // Earlier steps may already have asked this path, so the wait below is for one request
            // more than before, not for the first.
            const size_t antes = m_amb->pedidos(caminho).size();
            // Written exactly like the keys of patio. With sub-bay 101 chosen, "d20" gives
            // "idVao=20&idproduto=7"; after "s102" the same step gives product 8.
            const std::string consulta = "idVao=" + std::to_string(id)
                + (tipo == u'b' ? std::string() : "&idproduto=" + std::to_string(m_model->idProduto()));
            escolherEm(tipo == u'b' ? m_model->blocoDropdown() : m_model->blocoDestinoDropdown(), bloco(id));
            QTRY_COMPARE(m_amb->pedidos(caminho).size(), antes + 1);
            // Waiting for the list makes sense only where one will come. Bays 12 and 21 have no
            // entry in patio, and a held query stays unanswered for now; waiting there would run
            // into the timeout.
            if (patio.contains(consulta) && consulta != m_consultaSegura)
                QTRY_VERIFY(tipo == u'b' ? m_model->temSubvaos() : m_model->temSubvaosDestino());
            return;
        }
        // The sub-bay is taken from the list the model loaded, so its balance and product are
        // those the server sent. A step for its bay has to come first.
        if (tipo == u's') {
            for (const AvariaCargaSoltas &sub : m_model->subvaos())
                if (sub.id == id)
                    return escolherEm(m_model->subBlocoDropdown(), sub);
        } else {
            for (const SubBlocoDestinoCargaSolta &sub : m_model->subvaosDestino())
                if (sub.id == id)
                    return escolherEm(m_model->subBlocoDestinoDropdown(), sub);
        }
        // Reached when the loaded list does not have the id, so a mistyped or misplaced step fails
        // under its own name.
        QFAIL(qPrintable(u"no sub-bay "_s + passo));
    }

    // A check that fails in passo() leaves only passo(): by default the later steps still run,
    // though the test is already marked as failed.
    void passos(const QStringList &lista)
    {
        for (const QString &p : lista)
            passo(p);
    }

    // The reports that reached the server. The checks count them to tell a refused press from one
    // that went out.
    [[nodiscard]] std::vector<fake::RecordedRequest> enviados() const { return m_amb->pedidos(cadastrar); }

    // Looks at the form from both sides, the model's ids, records, lists and texts and the
    // dropdowns' own choices, so that something cleared on one side only is noticed.
    void formVazio()
    {
        QCOMPARE(m_model->idBloco(), 0);
        QCOMPARE(m_model->idSubBloco(), 0);
        QCOMPARE(m_model->idBlocoDestino(), 0);
        QCOMPARE(m_model->idSubBlocoDestino(), 0);
        QCOMPARE(m_model->idProduto(), 0);
        QVERIFY(!m_model->selectedBloco());
        QVERIFY(!m_model->selectedVaoDestino());
        QVERIFY(!m_model->selectedSubBlocoDestino());
        QVERIFY(!m_model->temSubvaos());
        QVERIFY(!m_model->temSubvaosDestino());
        QCOMPARE(m_model->produto(), QString());
        QCOMPARE(m_model->saldo(), QString());
        QCOMPARE(m_model->quantidade(), QString());
        QCOMPARE(m_model->selectedConformidade().id, 0);
        QCOMPARE(m_model->selectedResponsavelAvaria().id, 0);
        QVERIFY(m_model->selectedTipoNivelAvaria().id == 0);
        for (DropdownBusca *d :
             {m_model->blocoDropdown(), m_model->subBlocoDropdown(), m_model->blocoDestinoDropdown(),
              m_model->subBlocoDestinoDropdown(), m_model->nivelDropdown(), m_model->responsavelDropdown()})
            QVERIFY(!d->temEscolha());
        // An emptied form counts as incomplete again, so it cannot be reported a second time
        // without being filled in.
        QVERIFY(m_model->isInvalid());
    }

private Q_SLOTS:
    // The handler is set before criar(), so that a request made as early as the login or the
    // model's start finds its answer.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_resposta = "OK";
        m_consultaSegura.clear();
        m_soltar = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            std::lock_guard trava(m_mutex);
            // The refusals carry their message as plain text with status 400, the form in which
            // the model shows it to the clerk.
            if (r.path() == cadastrar)
                return m_resposta == "OK" ? textReply("OK") : textReply(m_resposta, 400);
            // The same two bays for origin and damage. The steps bring their own bay records, so
            // this list only has to be a valid answer.
            if (r.path() == vaosComCarga || r.path() == vaosAvaria)
                return jsonReply(R"([{"id":10,"nome":"Vão 10"},{"id":20,"nome":"Vão 20"}])");
            if (r.path() == subvaosComCarga || r.path() == subvaosAvaria) {
                const auto lista = patio.find(r.query());
                // A query missing from patio is a bay without sub-bays, answered by an empty list
                // with a good status and not by an error.
                const fake::ScriptedReply resposta = jsonReply(lista == patio.end() ? "[]" : lista->second);
                return r.query() == m_consultaSegura ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            return textReply("no route", 404);
        });
        criar();
    }

    // The hold is released first, so that no reply is still being kept back when the environment
    // goes; then the model goes before the services it uses.
    void cleanup()
    {
        m_soltar->release();
        m_model.reset();
        m_amb.reset();
    }

    // The quantity against the balance of the origin sub-bay (5 for s101): whole numbers from 1 to it pass.
    void theQuantityCheck_data()
    {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<bool>("comSubBloco");
        QTest::addColumn<QString>("texto"); // the dialog's text; empty: sent

        // The limit includes the balance itself: 5 of 5 is sent, and 6 two rows below is refused.
        QTest::newRow("the balance") << u"5"_s << true << QString();
        // Blanks around the number do not matter.
        QTest::newRow("one") << u" 1 "_s << true << QString();
        QTest::newRow("the balance and one") << u"6"_s << true << acimaDoSaldo;
        QTest::newRow("zero") << u"0"_s << true << naoInteira;
        QTest::newRow("negative") << u"-1"_s << true << naoInteira;
        // The comma is not rounded or cut off: 2,5 is told as not whole, although it would fit the
        // balance of 5.
        QTest::newRow("decimal") << u"2,5"_s << true << naoInteira;
        QTest::newRow("letters") << u"abc"_s << true << naoInteira;
        QTest::newRow("empty") << QString() << true << naoInteira;
        // A number that is fine in itself still fails: without a sub-bay the balance counts as 0,
        // and 1 is more than that.
        QTest::newRow("no origin sub-bay: balance 0") << u"1"_s << false << acimaDoSaldo;
    }

    void theQuantityCheck()
    {
        QFETCH(QString, quantidade);
        QFETCH(bool, comSubBloco);
        QFETCH(QString, texto);
        // With the other choices made, nothing but the quantity can stop the report.
        catalogos();
        passos(comSubBloco ? QStringList{u"b10"_s, u"s101"_s} : QStringList{u"b10"_s});
        m_model->setQuantidade(quantidade);
        aguardar(m_model->registrar());

        if (texto.isEmpty()) {
            QCOMPARE(enviados().size(), size_t(1));
            QVERIFY(m_amb->ui.dialogos.isEmpty());
            return;
        }
        // A refusal in the check happens before sending: no request, one dialog and one sound.
        QVERIFY(enviados().empty());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, quantidadeInvalida);
        QCOMPARE(m_amb->ui.dialogos.front().texto, texto);
        QCOMPARE(m_amb->ui.sons.size(), 1);
        QCOMPARE(m_model->quantidade(), quantidade); // kept for the clerk to correct
        // The bay stays as well, so a failed check leaves the form alone, while an answer to a
        // sent report empties it.
        QCOMPARE(m_model->idBloco(), 10);
    }

    // The quantity is told first; then any of origin bay, level, party and non-conformity missing stops the
    // report. The sub-bays and the damage bay are not required.
    void theChecksInOrder_data()
    {
        // One word says what to leave out: empty leaves out nothing, "tudo" leaves the whole form
        // unfilled.
        QTest::addColumn<QString>("falta");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("titulo"); // empty: sent

        QTest::newRow("nothing missing") << QString() << u"1"_s << QString();
        // No origin bay means no balance: the quantity check comes first.
        QTest::newRow("the origin bay") << u"bloco"_s << u"1"_s << quantidadeInvalida;
        QTest::newRow("the level") << u"nivel"_s << u"1"_s << falhaCadastrar;
        QTest::newRow("the party") << u"responsavel"_s << u"1"_s << falhaCadastrar;
        QTest::newRow("the non-conformity") << u"conformidade"_s << u"1"_s << falhaCadastrar;
        // Both checks would fail here, "x" being no number and nothing being chosen; only the
        // quantity's dialog may show.
        QTest::newRow("a wrong quantity before an empty form") << u"tudo"_s << u"x"_s << quantidadeInvalida;
    }

    void theChecksInOrder()
    {
        QFETCH(QString, falta);
        QFETCH(QString, quantidade);
        QFETCH(QString, titulo);
        // Each choice is made unless falta names it, so a row lacks exactly one thing.
        if (falta != u"tudo") {
            if (falta != u"conformidade")
                escolherEm(m_model->conformidadeDropdown(), TipoNaoConformidade{.id = 4, .descricao = u"NC"_s});
            if (falta != u"responsavel")
                escolherEm(m_model->responsavelDropdown(), ResponsavelAvaria{.id = 5, .descricao = u"Armador"_s});
            if (falta != u"nivel")
                escolherEm(m_model->nivelDropdown(), TipoNivelAvaria{.id = 6, .descricao = u"Grave"_s});
            // Leaving out the bay also leaves out its sub-bay, and with it the balance of 5 that
            // lets a quantity of 1 pass.
            if (falta != u"bloco")
                passos({u"b10"_s, u"s101"_s});
        }
        m_model->setQuantidade(quantidade);
        // Tells of missing choices whatever dialog comes: it is true for the missing bay too,
        // where the clerk is told about the quantity.
        QCOMPARE(m_model->isInvalid(), !falta.isEmpty());
        aguardar(m_model->registrar());
        if (titulo.isEmpty()) {
            QCOMPARE(enviados().size(), size_t(1));
            return;
        }
        QVERIFY(enviados().empty());
        // Just one dialog, even where two checks would fail: the first one ends the attempt.
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, titulo);
        // The texts of the quantity's dialog are compared in theQuantityCheck(), so here the title
        // is enough for those rows.
        if (titulo == falhaCadastrar)
            QCOMPARE(m_amb->ui.dialogos.front().texto, incompleto);
    }

    // Each choice clears what depends on it: a new origin bay everything below it, a new origin sub-bay the
    // damage sub-bay (the damage bay stays), a new damage bay its sub-bay.
    void theChainClears_data()
    {
        QTest::addColumn<QStringList>("passos");
        // idBloco, idSubBloco, idProduto, idBlocoDestino, idSubBlocoDestino
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<bool>("temSubvaos");
        QTest::addColumn<bool>("temSubvaosDestino");
        QTest::addColumn<QString>("saldo");

        // Shared start of the rows that change one choice afterwards. Sub-bay 101 brings product 7
        // and balance 5, and damage bay 20 offers sub-bay 201 for that product.
        const QStringList cadeia{u"b10"_s, u"s101"_s, u"d20"_s, u"t201"_s};
        QTest::newRow("the whole chain") << cadeia << QList<qint64>{10, 101, 7, 20, 201} << true << true << u"5"_s;
        QTest::newRow("another origin bay")
            << cadeia + QStringList{u"b11"_s} << QList<qint64>{11, 0, 0, 0, 0} << true << false << QString();
        // Product and balance change to 8 and 2. Damage bay 20 stays chosen, but its loaded
        // sub-bays were those for product 7, so the list is emptied along with the choice.
        QTest::newRow("another origin sub-bay")
            << cadeia + QStringList{u"s102"_s} << QList<qint64>{10, 102, 8, 20, 0} << true << false << u"2"_s;
        // Bay 21 has no entry in patio, so its list stays empty; the origin side keeps its
        // sub-bay, product and balance.
        QTest::newRow("another damage bay")
            << cadeia + QStringList{u"d21"_s} << QList<qint64>{10, 101, 7, 21, 0} << true << false << u"5"_s;
        // Choosing bay 20 again asks with product 8 and gets sub-bay 202. It is only offered, so
        // the last id stays 0 while temSubvaosDestino is true.
        QTest::newRow("the damage bay again reloads for the product")
            << cadeia + QStringList{u"s102"_s, u"d20"_s} << QList<qint64>{10, 102, 8, 20, 0} << true << true << u"2"_s;
        // The bay itself is kept though it offers no sub-bays, so there is no product and no
        // balance to show.
        QTest::newRow("a bay holding no cargo")
            << QStringList{u"b12"_s} << QList<qint64>{12, 0, 0, 0, 0} << false << false << QString();
    }

    void theChainClears()
    {
        QFETCH(QStringList, passos);
        QFETCH(QList<qint64>, ids);
        QFETCH(bool, temSubvaos);
        QFETCH(bool, temSubvaosDestino);
        QFETCH(QString, saldo);
        // The local list has the same name as the method and hides it, hence this->.
        this->passos(passos);
        QTRY_COMPARE(m_model->temSubvaos(), temSubvaos);
        // The extra parentheses keep the commas of the braced list from being read as further
        // arguments of the macro.
        QCOMPARE((QList<qint64>{m_model->idBloco(), m_model->idSubBloco(), m_model->idProduto(),
                                m_model->idBlocoDestino(), m_model->idSubBlocoDestino()}),
                 ids);
        QCOMPARE(m_model->temSubvaosDestino(), temSubvaosDestino);
        QCOMPARE(m_model->saldo(), saldo);
        // The product's name and the balance come from the same origin sub-bay, so they are shown
        // or empty together.
        QCOMPARE(m_model->produto().isEmpty(), saldo.isEmpty());
        // A choice and its id go together, in the model and in the fields.
        QCOMPARE(m_model->selectedVaoDestino().has_value(), ids[3] != 0);
        QCOMPARE(m_model->blocoDestinoDropdown()->temEscolha(), ids[3] != 0);
        QCOMPARE(m_model->selectedSubBlocoDestino().has_value(), ids[4] != 0);
        QCOMPARE(m_model->subBlocoDestinoDropdown()->temEscolha(), ids[4] != 0);
        QCOMPARE(m_model->subBlocoDropdown()->temEscolha(), ids[1] != 0);
    }

    // The damage bays are asked for the product of the moment: 0 before an origin sub-bay is chosen.
    void theDamageBaysAreAskedForTheProduct()
    {
        // Opening the dropdown is what sends the request, here before any bay has been chosen.
        m_model->blocoDestinoDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos(vaosAvaria).size(), size_t(1));
        passos({u"b10"_s, u"s101"_s});
        // Opened a second time, the dropdown asks again: the list fetched for product 0 would not
        // fit the product 7 that sub-bay 101 brought.
        m_model->blocoDestinoDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos(vaosAvaria).size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(vaosAvaria)[0].query()), u"idProduto=0"_s);
        QCOMPARE(QString::fromStdString(m_amb->pedidos(vaosAvaria)[1].query()), u"idProduto=7"_s);
    }

    // Every key in its order: the display name, the moment without a zone, 0 for what was never chosen and for
    // a level without an id.
    void theReportBody_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<bool>("nivelSemId");
        QTest::addColumn<QString>("corpo");

        // The gaps are filled in order by arg(): damage bay, damage sub-bay, level. The rest is
        // the same for the three rows, with the ids from catalogos(), the clock of criar() and the
        // quantity 3.
        const QString corpo
            = uR"({"idvaoOrigem":10,"idnaoconformidade":4,"idresponsavelavaria":5,"idsubvaoorigem":101,)"
              uR"("idvaodestino":%1,"usuario":"Ana Souza","dtavaria":"2026-03-04T09:15:30.250",)"
              uR"("idsubvaodestino":%2,"quantidadeavariada":3,"idtiponivelavaria":%3})"_s;
        QTest::newRow("everything") << QStringList{u"b10"_s, u"s101"_s, u"d20"_s, u"t201"_s} << false
                                    << corpo.arg(20).arg(201).arg(6);
        QTest::newRow("no damage bay") << QStringList{u"b10"_s, u"s101"_s} << false << corpo.arg(0).arg(0).arg(6);
        // No damage sub-bay is chosen in this row either, so both the second gap and the third are
        // 0.
        QTest::newRow("a level without an id")
            << QStringList{u"b10"_s, u"s101"_s, u"d20"_s} << true << corpo.arg(20).arg(0).arg(0);
    }

    void theReportBody()
    {
        QFETCH(QStringList, passos);
        QFETCH(bool, nivelSemId);
        QFETCH(QString, corpo);
        // The level must be left out of catalogos() here, so that the one chosen next, without an
        // id, is the only choice made.
        catalogos(!nivelSemId);
        if (nivelSemId)
            escolherEm(m_model->nivelDropdown(), TipoNivelAvaria{.id = std::nullopt, .descricao = u"Sem id"_s});
        this->passos(passos);
        m_model->setQuantidade(u"3"_s);
        aguardar(m_model->registrar());
        // A level without an id still counts as chosen: the form is not taken as incomplete and
        // the report goes out.
        QCOMPARE(enviados().size(), size_t(1));
        // Compared as text, so the order of the keys and the writing of the numbers count, not
        // just the values.
        QCOMPARE(QString::fromStdString(enviados().front().body), corpo);
    }

    // Whatever the answer, the form empties; "OK" is a green toast of 4 s, anything else (a refusal, or no
    // text at all) the alert and its dialog.
    void theFormEmptiesAfterEveryAnswer_data()
    {
        QTest::addColumn<bool>("alcancavel");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("dialogo"); // empty: none; "*": any text

        QTest::newRow("accepted") << true << u"OK"_s << QString();
        QTest::newRow("refused") << true << u"Saldo insuficiente no subvão"_s << u"Saldo insuficiente no subvão"_s;
        // The text "OK" plays no part in this row, as no server is there to send it.
        QTest::newRow("server out of reach") << false << u"OK"_s << u"*"_s;
    }

    void theFormEmptiesAfterEveryAnswer()
    {
        QFETCH(bool, alcancavel);
        QFETCH(QString, resposta);
        QFETCH(QString, dialogo);
        if (!alcancavel) {
            // Takes down the environment made by init() in the right order before the one without
            // a server replaces it.
            cleanup();
            m_amb = std::make_unique<AmbienteDeModelo>(AmbienteDeModelo::Opcoes{.servidorAlcancavel = false});
            criar();
            // The lists cannot come either: the chain is set by hand.
            m_model->setBloco(10, bloco(10));
        } else {
            m_resposta = resposta.toStdString();
            // With a server, the whole chain is chosen, so that formVazio() has both damage fields
            // to find emptied as well.
            passos({u"b10"_s, u"s101"_s, u"d20"_s, u"t201"_s});
        }
        catalogos();
        if (!alcancavel) {
            // The balance of 5 lets the quantity 2 pass the check. Without it the attempt would
            // end at the quantity's dialog and never get as far as the missing server.
            escolherEm(
                m_model->subBlocoDropdown(),
                AvariaCargaSoltas{.id = 101, .nome = u"S"_s, .idbloco = 10, .qtdcarga = 5, .produto = {.id = 7}});
        }
        m_model->setQuantidade(u"2"_s);
        aguardar(m_model->registrar());

        if (dialogo.isEmpty()) {
            // Colour, duration in milliseconds and text, in one string.
            QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 4000: Avaria Registrada com sucesso"_s});
            QVERIFY(m_amb->ui.dialogos.isEmpty());
        } else {
            QVERIFY(m_amb->ui.toasts.isEmpty());
            QCOMPARE(m_amb->ui.dialogos.size(), 1);
            QCOMPARE(m_amb->ui.dialogos.front().titulo, falhaCadastrar);
            // What is said about a server out of reach is not fixed here; it only must not be
            // empty, as the next check asks.
            if (dialogo != u"*")
                QCOMPARE(m_amb->ui.dialogos.front().texto, dialogo);
            QVERIFY(!m_amb->ui.dialogos.front().texto.isEmpty());
            QCOMPARE(m_amb->ui.sons.size(), 1);
        }
        // The report must also be over for the model, or the clerk could not send the next one
        // from the emptied form.
        QVERIFY(!m_model->processando());
        formVazio();
    }

    // While a report goes out, a press is checked and told but sends nothing more.
    void aPressWhileBusySendsNothing()
    {
        // A hold of this test's own: the report stays under way until it is released below, which
        // gives time for further presses.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", cadastrar, fake::heldUntilReleased(textReply("OK"), hold));
        catalogos();
        passos({u"b10"_s, u"s101"_s});
        m_model->setQuantidade(u"2"_s);
        // confirmar() is not waited for, unlike registrar() in the other tests: the checks that
        // follow have to run while the report is out.
        m_model->confirmar();
        QVERIFY(m_model->processando());
        // The first report has to have reached the server before the next press, so that the final
        // count of one cannot miss a request on its way.
        QTRY_COMPARE(enviados().size(), size_t(1));
        // A press with the valid quantity 2 neither sends nor tells anything: the one dialog
        // counted below belongs to the 9.
        m_model->confirmar();
        // 9 is more than the balance of 5, so the check speaks up even while the model is busy.
        m_model->setQuantidade(u"9"_s);
        m_model->confirmar();
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().texto, acimaDoSaldo);
        hold->release();
        QTRY_VERIFY(!m_model->processando());
        // Counted again after the end, in case a press had been kept back and sent once the first
        // report was done.
        QCOMPARE(enviados().size(), size_t(1));
    }

    // A sub-bay list that answers after the clerk moved on is dropped: no sub-bay of another bay or product
    // is offered or sent.
    void aLateSubBayListIsDropped_data()
    {
        // The steps in antes run with nothing held; segura is the query held from then on; depois
        // first asks that query and then moves on to another choice.
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<std::string>("segura");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QList<qint64>>("subvaos");
        QTest::addColumn<QList<qint64>>("subvaosDestino");

        // Bay 10's list is held, bay 11 is chosen and gets 111. When 101 and 102 arrive late, they
        // must not replace it.
        QTest::newRow("origin sub-bays of a bay left")
            << QStringList() << std::string("idVao=10") << QStringList{u"b10"_s, u"b11"_s} << QList<qint64>{111}
            << QList<qint64>();
        QTest::newRow("damage sub-bays of a damage bay left")
            << QStringList{u"b10"_s, u"s101"_s} << std::string("idVao=20&idproduto=7")
            << QStringList{u"d20"_s, u"d21"_s} << QList<qint64>{101, 102} << QList<qint64>();
        // The damage bay stays 20 here; it is the product that changes from 7 to 8, so sub-bay 201
        // no longer fits.
        QTest::newRow("damage sub-bays of an origin sub-bay left")
            << QStringList{u"b10"_s, u"s101"_s} << std::string("idVao=20&idproduto=7")
            << QStringList{u"d20"_s, u"s102"_s} << QList<qint64>{101, 102} << QList<qint64>();
    }

    void aLateSubBayListIsDropped()
    {
        QFETCH(QStringList, antes);
        QFETCH(std::string, segura);
        QFETCH(QStringList, depois);
        QFETCH(QList<qint64>, subvaos);
        QFETCH(QList<qint64>, subvaosDestino);
        passos(antes);
        {
            // The braces end the lock before the next steps. The handler takes the same mutex for
            // each request, so keeping it would leave those steps without answers.
            std::lock_guard trava(m_mutex);
            m_consultaSegura = segura;
        }
        passos(depois);
        // Released only after the last step, which is what makes the held answer come too late.
        m_soltar->release();
        // Waits until the late answer has come in; looking earlier would find the right lists even
        // if the model were about to take the wrong one.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QTRY_VERIFY(!m_model->processando());
        QList<qint64> origem;
        for (const AvariaCargaSoltas &s : m_model->subvaos())
            origem << s.id;
        QList<qint64> destino;
        for (const SubBlocoDestinoCargaSolta &s : m_model->subvaosDestino())
            destino << s.id;
        // Whole lists are compared, so a late sub-bay added to the right ones would show as well
        // as one that replaced them.
        QCOMPARE(origem, subvaos);
        QCOMPARE(destino, subvaosDestino);
    }
};

DROMIK_TEST_MAIN(TestAvariaCargaSoltaModel)

#include "tst_avaria_carga_solta_model.moc"
