// Storing a whole invoice into a bay's sub-bay, from the bay receiving hub and from the break-bulk storage,
// against the fake back end with the recording UI port: the hub's cards by right, the nested sub-bay levels
// and their late answers, the check before a store, the question, the request, what a success leaves in the
// invoice lists, and the break-bulk screen's own plate and stored-invoice rules.
#include "recebimento_carga_solta_model.h"
#include "recebimento_sub_bloco_model.h"
#include "support/cadeia_de_teste.h"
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
using namespace std::chrono_literals;

namespace {

// The handler compares these with the request's path alone; the query string is matched apart. The
// same constants name the route when a test counts requests or scripts a reply.
const char *const blocosPath = "/cadastroread/api/Bloco/GetByTipoOperacaoExceptId";
const char *const subPorBloco = "/cadastroread/api/SubBloco/GetByBloco";
const char *const subPorSub = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";
// The handler set in init() has no answer for this route, so a test that opens the trip list has
// to script its reply first.
const char *const viagensPath = "/recebimentoread/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF";
const char *const notasDaViagem = "/recebimentoread/api/Nfxml/NfxmlGetByViagem";
const char *const receberNota = "/recebimentocrud/api/DromikRecebimentoSubBloco/ReceberNotaFiscal";

// The yard of these tests: bays 1 and 2; bay 1 has sub-bays 10 and 11, sub-bay 10 has 100 and 101, which
// have 1000 and 1010; bay 2 has sub-bay 20. Nothing else has sub-bays.
const std::map<std::string, std::string> patio{
    {"idBloco=1", R"([{"id":10,"nome":"S-10"},{"id":11,"nome":"S-11"}])"},
    {"idBloco=2", R"([{"id":20,"nome":"S-20"}])"},
    {"idSubBloco=10", R"([{"id":100,"nome":"S-100"},{"id":101,"nome":"S-101"}])"},
    {"idSubBloco=100", R"([{"id":1000,"nome":"S-1000"}])"},
    {"idSubBloco=101", R"([{"id":1010,"nome":"S-1010"}])"},
};

// Parsing a near-empty object gives the fields not set here whatever fromJson leaves for missing
// keys. idmodal is one of them, which is why the break-bulk titles of these invoices start with an
// empty plate. "0" in notafinalizada means not stored yet, "1" stored.
Nfxml nota(qint64 id, const QString &notafinalizada = u"0"_s)
{
    Nfxml nf = Nfxml::fromJson(R"({"id":0})");
    nf.id = id;
    nf.numserie = u"NS-"_s + QString::number(id);
    nf.placacavalo = u"ABC1D23"_s;
    nf.descricaoproduto = u"Bobina"_s;
    nf.quantidade = 4;
    nf.idviagem = 77;
    nf.notafinalizada = notafinalizada;
    return nf;
}

// Gate entry is filled in and no invoices are attached: setViagem() brings them from the server.
// The handler lists invoices for trip 77 only, so a trip with another id comes back empty.
Viagem viagem(qint64 id)
{
    Viagem v = Viagem::fromJson(R"({"id":0})");
    v.id = id;
    v.numviagem = u"V-"_s + QString::number(id);
    v.dtentradaportaria = u"2026-03-01T09:00:00"_s;
    return v;
}

// Joins the invoices into a JSON array; an empty list gives "[]", the same text the handler sends
// for a trip it does not know.
std::string lista(const QList<Nfxml> &nfs)
{
    QStringList itens;
    for (const Nfxml &nf : nfs)
        itens << nf.toJson();
    return (u'[' + itens.join(u',') + u']').toStdString();
}

} // namespace

// Both screens run against one fake server and one recording UI port. Tests act on the models
// directly or through their drop-downs, then check the requests sent, the dialogs, toasts and
// sounds recorded, and the state left in the model. The class is declared in a .cpp file, so its
// moc output has to be included at the end.
class TestRecebimentoSubBlocoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the models, which are built from its services, so that default destruction
    // would also take it last.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoSubBlocoModel> m_hub;
    std::unique_ptr<RecebimentoCargaSoltaModel> m_solta;
    // The invoices of trip 77 the server lists; each store marks its invoice stored.
    std::mutex m_mutex;
    // The handler reads and marks this list under m_mutex. A mark made by a store therefore shows
    // in the next listing of trip 77.
    QList<Nfxml> m_notas;
    std::chrono::milliseconds m_atrasoNotas{0};
    std::chrono::milliseconds m_atrasoSub100{0}; // sub-bay 100's own sub-bays

    // Replaces the session's whole list of systems with one holding just these keys, then opens
    // the session again. Rights from an earlier call are not added up.
    void darDireitos(const QStringList &chaves)
    {
        LoginCompletoV3 dados = m_amb->cliente.sessao.dados();
        dados.usuario.sistemas = {sistema(12, chaves)};
        m_amb->cliente.sessao.abrir(dados);
    }

    // Bay 1, sub-bay 10, trip 77 chosen on the model.
    void prepararEscolha(ArmazenagemNota &model)
    {
        // The bay goes first because changing it clears the sub-bay. Waiting on setViagem() means
        // the trip's invoices are in on return, and it leaves one request to the invoice route on
        // record, which later counts must allow for.
        model.cadeia()->setBloco(1);
        aguardar(model.cadeia()->getSubvaos());
        model.cadeia()->setSubBloco(10, true);
        aguardar(model.setViagem(viagem(77)));
    }

    // The cast gives both branches a common type, since the two models are different classes under
    // ArmazenagemNota. Any name but "hub" selects the break-bulk model.
    [[nodiscard]] ArmazenagemNota &modelo(const QString &tela)
    {
        return tela == u"hub" ? static_cast<ArmazenagemNota &>(*m_hub) : *m_solta;
    }

private Q_SLOTS:
    // Qt Test runs this before each data row too, so marks, delays and recorded requests do not
    // carry over from one row to the next.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_notas = {nota(9001), nota(9002)};
        m_atrasoNotas = 0ms;
        m_atrasoSub100 = 0ms;
        // This is the default answer for a test's requests; a test needing another one scripts its
        // route with setReply(). The lock covers the whole reply, because listing and marking both
        // touch m_notas.
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            const std::string caminho = r.path();
            std::lock_guard trava(m_mutex);
            // Both routes share one table, as the query's own key tells a bay from a sub-bay. A
            // query not in the table gets an empty list, which is how a branch ends: sub-bay 11 or
            // 1010 has nothing below it.
            if (caminho == subPorBloco || caminho == subPorSub) {
                const auto achado = patio.find(r.query());
                return jsonReply(achado == patio.end() ? "[]" : achado->second, 200,
                                 r.query() == "idSubBloco=100" ? m_atrasoSub100 : 0ms);
            }
            if (caminho == blocosPath)
                return jsonReply(R"([{"id":1,"nome":"Vão 1"},{"id":2,"nome":"Vão 2"}])");
            if (caminho == notasDaViagem)
                return jsonReply(r.query() == "idViagem=77" ? lista(m_notas) : "[]", 200, m_atrasoNotas);
            if (caminho == receberNota) {
                // A plain text search that counts on compact JSON, with no space after the colon.
                // A store of invoice 9001 contains "idnfxml":9001 and marks that one; a store by
                // unit sends 0 and marks none.
                for (Nfxml &nf : m_notas) {
                    if (r.body.find("\"idnfxml\":" + std::to_string(nf.id)) != std::string::npos)
                        nf.notafinalizada = u"1"_s;
                }
                return textReply("OK");
            }
            // A route the tests did not foresee gets an error rather than an empty success that
            // could pass unnoticed.
            return textReply("no route", 404);
        });
        // The name given here is the one expected in the "usuario" field of the store requests.
        // The session is opened before the models are built.
        m_amb->entrar(u"Operador Sandbox"_s);
        m_hub = std::make_unique<RecebimentoSubBlocoModel>(m_amb->servicos());
        m_solta = std::make_unique<RecebimentoCargaSoltaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The models go before the environment whose services they were built with.
        m_hub.reset();
        m_solta.reset();
        m_amb.reset();
    }

    // The expected lists fix the order of the cards as well as their presence.
    void cardsFollowTheRights_data()
    {
        QTest::addColumn<QStringList>("direitos");
        QTest::addColumn<QStringList>("cartoes");
        const QString massa = u"func-recebimento-em-massa"_s;
        const QString automatico = u"func-recebimento-unitario-automatico"_s;
        const QString manual = u"func-recebimento-unitario-manual"_s;
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("mass") << QStringList{massa}
                              << QStringList{u"selecionarNota"_s, u"coletarUnit"_s, u"unitario"_s};
        QTest::newRow("automatic") << QStringList{automatico} << QStringList{u"unitario"_s};
        // The rights are given here in the reverse of the card order, so the order has to come
        // from the model and not from the session.
        QTest::newRow("manual") << QStringList{manual} << QStringList{u"v58"_s};
        // Each right adds its own cards: the unit card twice, the V58 one last.
        QTest::newRow("all three, in any order")
            << QStringList{manual, automatico, massa}
            << QStringList{u"selecionarNota"_s, u"coletarUnit"_s, u"unitario"_s, u"unitario"_s, u"v58"_s};
    }

    void cardsFollowTheRights()
    {
        QFETCH(QStringList, direitos);
        QFETCH(QStringList, cartoes);
        // The model already exists when the rights change, so cartoes() has to reflect the session
        // as it is at the call.
        darDireitos(direitos);
        QCOMPARE(m_hub->cartoes(), cartoes);
    }

    void cardsOpenTheirFormOrPage()
    {
        // The two forms exclude each other: opening one closes the other, with no page pushed. The
        // other two cards push a page and open no form.
        m_hub->abrirCartao(u"coletarUnit"_s);
        QVERIFY(m_hub->coletarUnit() && !m_hub->selecionarNota());
        m_hub->abrirCartao(u"selecionarNota"_s);
        QVERIFY(!m_hub->coletarUnit() && m_hub->selecionarNota());
        // Closes the open form first; otherwise the last check could not tell whether the page
        // cards had left the forms alone.
        m_hub->limparEscolha();
        m_hub->abrirCartao(u"unitario"_s);
        m_hub->abrirCartao(u"v58"_s);
        // Exactly two entries: opening the two forms earlier recorded no navigation.
        QCOMPARE(m_amb->ui.navegacao,
                 (QStringList{u"empilhar "_s + RecebimentoSubBlocoModel::paginaUnitario.toString(),
                              u"empilhar "_s + RecebimentoSubBlocoModel::paginaV58.toString()}));
        QVERIFY(RecebimentoSubBlocoModel::paginaUnitario.toString().endsWith(u"/RecebimentoUnitario.qml"));
        QVERIFY(RecebimentoSubBlocoModel::paginaV58.toString().endsWith(u"/RecebimentoV58.qml"));
        QVERIFY(!m_hub->coletarUnit() && !m_hub->selecionarNota()); // the hub stays on its cards
    }

    // The clerk walks down the levels through the lists themselves.
    void subBayLevelsNest()
    {
        // Entry 0 is bay 1. Choosing through the list also loads the bay's sub-bays, which the
        // tests calling setBloco() directly have to ask for with getSubvaos().
        QVERIFY(escolher(m_hub->cadeia()->blocoDropdown(), 0));
        QTRY_COMPARE(m_hub->cadeia()->niveis().size(), 1);
        QCOMPARE(titulos(nivel(*m_hub->cadeia(), 0)).isEmpty(), true); // nothing loaded before it opens
        QVERIFY(escolher(nivel(*m_hub->cadeia(), 0), 0));
        // These keys are the sub-bays whose own sub-bays have been loaded, in the order they were
        // added. S-10 is entry 0 of the first level, so its list becomes level 1.
        QTRY_COMPARE(chavesFilhos(*m_hub->cadeia()), QList<qint64>{10});
        QCOMPARE(m_hub->idSubBloco(), qint64(10));

        // Deeper choices keep the levels shown and add their own; the store uses the last one.
        QVERIFY(escolher(nivel(*m_hub->cadeia(), 1), 0));
        QTRY_COMPARE(chavesFilhos(*m_hub->cadeia()), (QList<qint64>{10, 100}));
        // Picks S-101 in the same list where S-100 was picked. The list of 100 is not removed, so
        // level 0 is the bay's, level 1 belongs to 10, level 2 to 100 and level 3 to 101.
        QVERIFY(escolher(nivel(*m_hub->cadeia(), 1), 1));
        QTRY_COMPARE(chavesFilhos(*m_hub->cadeia()), (QList<qint64>{10, 100, 101}));
        QCOMPARE(m_hub->idSubBloco(), qint64(101));
        QCOMPARE(titulos(nivel(*m_hub->cadeia(), 3)).isEmpty(), true);
        // S-1010 is the only entry of level 3 and becomes the sub-bay to store into, although
        // level 2, left by S-100, has no choice.
        QVERIFY(escolher(nivel(*m_hub->cadeia(), 3), 0));
        QCOMPARE(m_hub->idSubBloco(), qint64(1010));

        // A first-level choice clears every deeper level.
        QVERIFY(escolher(nivel(*m_hub->cadeia(), 0), 1));
        QCOMPARE(m_hub->idSubBloco(), qint64(11));
        QCOMPARE(m_hub->cadeia()->niveis().size(), 1);
        QVERIFY(chavesFilhos(*m_hub->cadeia()).isEmpty());

        // Another bay clears the sub-bay and every list, then brings its own.
        QVERIFY(escolher(m_hub->cadeia()->blocoDropdown(), 1));
        QCOMPARE(m_hub->idBloco(), qint64(2));
        // Zero means no sub-bay is chosen, a state the check before a store rejects.
        QCOMPARE(m_hub->idSubBloco(), qint64(0));
        QTRY_COMPARE(m_hub->cadeia()->subvaos().size(), 1);
        QCOMPARE(m_hub->cadeia()->subvaos().at(0).id, qint64(20));
        QVERIFY(!nivel(*m_hub->cadeia(), 0)->temEscolha());
    }

    void aLateSubBayAnswerIsFiledUnderTheSubBayThatAsked()
    {
        m_hub->cadeia()->setBloco(1);
        aguardar(m_hub->cadeia()->getSubvaos());
        m_hub->cadeia()->setSubBloco(10, true);
        QTRY_COMPARE(chavesFilhos(*m_hub->cadeia()), QList<qint64>{10});
        // 100's sub-bays are still on their way when the clerk chooses 101 beside it.
        m_atrasoSub100 = 150ms;
        // Started but not awaited: the answer for 100 is held back 150 ms, so the one for 101,
        // asked later, comes in first.
        auto tarde = m_hub->cadeia()->getSubvaosByIdSubBloco(100);
        aguardar(m_hub->cadeia()->getSubvaosByIdSubBloco(101));
        aguardar(std::move(tarde));
        const auto filhos = m_hub->cadeia()->subvaosFilhos();
        // The keys follow the order of arrival, 101 before 100. What matters is that each list
        // stays with its own parent: 1010 under 101 and 1000 under 100.
        QCOMPARE(chavesFilhos(*m_hub->cadeia()), (QList<qint64>{10, 101, 100}));
        QCOMPARE(filhos.at(1).second.at(0).id, qint64(1010));
        QCOMPARE(filhos.at(2).second.at(0).id, qint64(1000));
    }

    void answersOfALevelLeftAreDropped_data()
    {
        QTest::addColumn<bool>("outroBloco");
        QTest::newRow("another first-level sub-bay") << false;
        QTest::newRow("another bay") << true;
    }

    void answersOfALevelLeftAreDropped()
    {
        QFETCH(bool, outroBloco);
        m_hub->cadeia()->setBloco(1);
        // Both requests leave while bay 1 is current and are not awaited, so the choice changes
        // with their answers still pending.
        auto subvaosDoBloco1 = m_hub->cadeia()->getSubvaos();
        auto filhosDo10 = m_hub->cadeia()->getSubvaosByIdSubBloco(10);
        if (outroBloco)
            m_hub->cadeia()->setBloco(2);
        else
            m_hub->cadeia()->setSubBloco(11, true);
        // Waiting for both old requests makes sure their answers have been handled before the
        // checks; without it the lists could be empty merely because nothing had arrived.
        aguardar(std::move(subvaosDoBloco1));
        aguardar(std::move(filhosDo10));
        QVERIFY(chavesFilhos(*m_hub->cadeia()).isEmpty());
        // Bay 1's first-level list is still wanted when only the sub-bay changed, so S-10 and S-11
        // stay. After a move to bay 2 it must be dropped, and nothing here asks for bay 2's own
        // list.
        QCOMPARE(m_hub->cadeia()->subvaos().isEmpty(), outroBloco);
    }

    // A store needs a bay, a sub-bay and at least one of invoice or unit. A unit made only of
    // blanks counts as none.
    void theCheckBeforeAStore_data()
    {
        QTest::addColumn<qint64>("bloco");
        QTest::addColumn<qint64>("subBloco");
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("invalido");
        QTest::newRow("no bay") << qint64(0) << qint64(10) << true << u"A1"_s << true;
        QTest::newRow("no sub-bay") << qint64(1) << qint64(0) << true << u"A1"_s << true;
        QTest::newRow("invoice, no unit") << qint64(1) << qint64(10) << true << QString() << false;
        QTest::newRow("unit, no invoice") << qint64(1) << qint64(10) << false << u"a1"_s << false;
        QTest::newRow("neither") << qint64(1) << qint64(10) << false << QString() << true;
        QTest::newRow("blanks only") << qint64(1) << qint64(10) << false << u"   "_s << true;
    }

    void theCheckBeforeAStore()
    {
        QFETCH(qint64, bloco);
        QFETCH(qint64, subBloco);
        QFETCH(bool, comNota);
        QFETCH(QString, unit);
        QFETCH(bool, invalido);
        // The bay is set before the sub-bay, as the other order would lose the sub-bay. In the "no
        // bay" row this passes 0, the value for nothing chosen.
        m_hub->cadeia()->setBloco(bloco);
        if (subBloco != 0)
            m_hub->cadeia()->setSubBloco(subBloco, true);
        if (comNota)
            m_hub->escolherNota(nota(9001));
        // Opening the unit form after the invoice was chosen must not lose that invoice: the
        // "invoice, no unit" row is valid only because it is kept.
        m_hub->setColetarUnit();
        m_hub->unitController()->editar(unit);
        QCOMPARE(m_hub->isInvalid(), invalido);

        aguardar(m_hub->confirmacao());
        // One dialog in either case: the alert when data is missing, or the question when the
        // choice is complete. An invalid choice never gets as far as the question.
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        if (invalido) {
            QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Realizar Recebimento"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Preencha todos os dados antes de confirmar recebimento"_s);
        } else {
            QCOMPARE(m_amb->ui.dialogos.at(0).tipo, u"confirmar"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Armazenar NF"_s);
        }
        // The question was answered no (or never asked): nothing went out.
        QVERIFY(m_amb->pedidos(receberNota).empty());
    }

    // The bodies are compared as text, so key order counts too. A store by invoice sends a null
    // unit code; a store by unit sends invoice 0 and the code trimmed and in capitals, "
    // sbx0000001 " becoming "SBX0000001".
    void aStoreSendsItsRequestAndGoesBackToTheInvoiceForm_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<std::string>("corpo");
        QTest::addColumn<QString>("sucesso");
        QTest::newRow("hub, by invoice")
            << u"hub"_s << QString()
            << std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":null,)"
                           R"("idnfxml":9001,"usuario":"Operador Sandbox"})")
            << u"Nota armazenada com sucesso"_s;
        QTest::newRow("hub, by unit")
            << u"hub"_s << u"  sbx0000001 "_s
            << std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"SBX0000001",)"
                           R"("idnfxml":0,"usuario":"Operador Sandbox"})")
            << u"Nota armazenada com sucesso"_s;
        QTest::newRow("break-bulk")
            << u"solta"_s << QString()
            << std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":null,)"
                           R"("idnfxml":9001,"usuario":"Operador Sandbox"})")
            << u"Nota armazenada com sucesso"_s;
    }

    void aStoreSendsItsRequestAndGoesBackToTheInvoiceForm()
    {
        QFETCH(QString, tela);
        QFETCH(QString, unit);
        QFETCH(std::string, corpo);
        QFETCH(QString, sucesso);
        ArmazenagemNota &model = modelo(tela);
        prepararEscolha(model);
        // An empty unit marks a row that stores by invoice. The unit branch works on m_hub itself,
        // so a row with a unit must name the hub.
        if (unit.isEmpty()) {
            model.setSelecionarNota();
            QVERIFY(escolher(model.nfDropdown(), 0));
        } else {
            m_hub->setColetarUnit();
            m_hub->unitController()->editar(unit);
        }
        m_amb->ui.respostas = {true};
        // Drops the listing requested by prepararEscolha(), so that the count of one further down
        // can only be the reading made after the store.
        m_amb->servidor.clearRequests();
        aguardar(model.confirmacao());

        const auto enviados = m_amb->pedidos(receberNota);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].method, std::string("PUT"));
        QCOMPARE(enviados[0].body, corpo);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, sucesso);
        // Back to the invoice form, from either form, with no invoice and no unit; bay and trip kept, the
        // trip's invoices read again.
        QVERIFY(model.selecionarNota());
        // In the break-bulk row the hub was never touched, so the two checks on m_hub tell
        // something only in the hub rows.
        QVERIFY(!m_hub->coletarUnit());
        QVERIFY(!model.nfxm());
        QVERIFY(m_hub->unitController()->text().isEmpty());
        QCOMPARE(model.idSubBloco(), qint64(10));
        QCOMPARE(model.viagem()->id, qint64(77));
        // Polled, because confirmacao() may finish before the invoices have been read again.
        QTRY_COMPARE(m_amb->pedidos(notasDaViagem).size(), size_t(1));
        QVERIFY(!model.loading());
    }

    // The hub offers only the invoices not stored yet, the break-bulk screen every one, the stored ones
    // marked. Right after the store, before the trip's invoices are read again, the list already says so.
    void aStoredInvoiceLeavesTheHubListButStaysMarkedInBreakBulk_data()
    {
        // The hub's titles show the tractor's plate whatever the modal. Break-bulk picks the plate
        // by modal, and nota() sets none, so its titles begin with an empty plate.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QStringList>("oferecidas");
        QTest::newRow("hub") << u"hub"_s << QStringList{u"ABC1D23 - NS-9002"_s};
        QTest::newRow("break-bulk") << u"solta"_s << QStringList{u" - NS-9001"_s, u" - NS-9002"_s};
    }

    void aStoredInvoiceLeavesTheHubListButStaysMarkedInBreakBulk()
    {
        QFETCH(QString, tela);
        QFETCH(QStringList, oferecidas);
        ArmazenagemNota &model = modelo(tela);
        prepararEscolha(model);
        model.setSelecionarNota();
        QVERIFY(escolher(model.nfDropdown(), 0));
        m_amb->ui.respostas = {true};
        m_atrasoNotas = 400ms; // the re-read is still on its way while the clerk looks
        aguardar(model.confirmacao());

        DropdownBusca *nfs = model.nfDropdown();
        nfs->abrir();
        QTRY_VERIFY(!nfs->carregando());
        QCOMPARE(titulos(nfs), oferecidas);
        QVERIFY(!nfs->temEscolha());
        // roleNames() maps numbers to names; key() searches it backwards for the number that
        // data() needs.
        const int destacada = nfs->itens()->roleNames().key("destacada");
        if (tela == u"solta") {
            QCOMPARE(nfs->itens()->index(0, 0).data(destacada).toBool(), true);
            QCOMPARE(nfs->itens()->index(1, 0).data(destacada).toBool(), false);
        }
        nfs->fechar();
        // And so it stays once the server's list is in.
        QTRY_COMPARE(m_amb->pedidos(notasDaViagem).size(), size_t(2));
        QTRY_COMPARE(model.viagem()->nfs.at(0).notafinalizada, u"1"_s);
        nfs->abrir();
        QTRY_VERIFY(!nfs->carregando());
        QCOMPARE(titulos(nfs), oferecidas);
    }

    void dismissingTheQuestionSendsNothing()
    {
        prepararEscolha(*m_hub);
        m_hub->escolherNota(nota(9001));
        // Keeps the dialog open until responder() is called. The test uses confirmar() here, since
        // waiting for the whole confirmation would block on an answer it has yet to give.
        m_amb->ui.segurarDialogos = true;
        m_hub->confirmar();
        QCOMPARE(m_amb->ui.dialogosAbertos(), 1);
        m_amb->ui.responder(false); // closed without "Sim"
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 0);
        QVERIFY(m_amb->pedidos(receberNota).empty());
        // Saying no keeps the chosen invoice, so the clerk can confirm again without picking it
        // anew.
        QCOMPARE(m_hub->nfxm()->id, qint64(9001));
        QVERIFY(!m_hub->loading());
    }

    void aSecondTapWhileStoringDoesNothing()
    {
        prepararEscolha(*m_hub);
        m_hub->escolherNota(nota(9001));
        // The 150 ms delay keeps the first store running long enough for the second tap to fall
        // within it.
        m_amb->servidor.setReply("PUT", receberNota, textReply("OK", 200, 150ms));
        // Two answers are queued though one should be used. A second question would take the other
        // and leave the queue empty, which the last check would catch.
        m_amb->ui.respostas = {true, true};
        m_hub->confirmar();
        QTRY_VERIFY(m_hub->loading());
        m_hub->confirmar();
        QTRY_VERIFY(!m_hub->loading());
        QCOMPARE(m_amb->pedidos(receberNota).size(), size_t(1));
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.respostas.size(), size_t(1)); // the second question was never asked
    }

    // Status 0 is this test's own mark for a dropped connection, not an HTTP code. The server's
    // text is shown after the prefix when there is an answer, and "Erro." when there is none.
    void aRefusedStoreIsShownAndTheChoiceKept_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("texto");
        QTest::newRow("server's refusal") << 400 << u"Falha ao armazenar NF: Sub-bloco sem capacidade"_s;
        QTest::newRow("no answer") << 0 << u"Falha ao armazenar NF: Erro."_s;
    }

    void aRefusedStoreIsShownAndTheChoiceKept()
    {
        QFETCH(int, status);
        QFETCH(QString, texto);
        prepararEscolha(*m_hub);
        m_hub->setSelecionarNota();
        m_hub->escolherNota(nota(9001));
        fake::ScriptedReply resposta = textReply("Sub-bloco sem capacidade", status == 0 ? 200 : status);
        resposta.dropConnection = status == 0;
        m_amb->servidor.setReply("PUT", receberNota, resposta);
        m_amb->ui.respostas = {true};
        aguardar(m_hub->confirmacao());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        // The last dialog is the one to check, because the question answered "yes" was recorded
        // before it.
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Falha ao armazenar NF"_s);
        QCOMPARE(m_amb->ui.dialogos.last().texto, texto);
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(m_hub->nfxm()->id, qint64(9001));
        QVERIFY(m_hub->selecionarNota());
        QVERIFY(!m_hub->loading());
    }

    // A trip is offered when its operation has no end date and its gate entry is filled. V-2 has
    // ended, V-3 has an empty gate entry and V-4 lacks the field altogether, which leaves V-1 and
    // V-5.
    void tripsOfferedAreThoseInOperation()
    {
        m_amb->servidor.setReply(
            "GET", viagensPath,
            jsonReply(R"([{"id":1,"numviagem":"V-1","dtprevchegada":"2026-03-01T08:30:00",)"
                      R"("dtfinaloperacao":"","dtentradaportaria":"2026-03-01T09:00:00"},)"
                      R"({"id":2,"numviagem":"V-2","dtfinaloperacao":"2026-03-02T00:00:00","dtentradaportaria":"x"},)"
                      R"({"id":3,"numviagem":"V-3","dtfinaloperacao":"","dtentradaportaria":""},)"
                      R"({"id":4,"numviagem":"V-4","dtfinaloperacao":""},)"
                      R"({"id":5,"numviagem":"V-5","dtprevchegada":"","dtentradaportaria":"2026-03-01T09:00:00"}])"));
        DropdownBusca *viagens = m_hub->viagemDropdown();
        viagens->abrir();
        QTRY_VERIFY(!viagens->carregando() && viagens->itens()->rowCount() > 0);
        QCOMPARE(titulos(viagens), (QStringList{u"V-1"_s, u"V-5"_s}));
        const int subtitulo = viagens->itens()->roleNames().key("subtitulo");
        // The subtitle is the expected arrival, 08:30, and not the gate entry at 09:00. V-5 has an
        // empty expected arrival, which shows as the year 1 date rather than as a blank.
        QCOMPARE(viagens->itens()->index(0, 0).data(subtitulo).toString(), u"01/03/2026 - 08:30"_s);
        QCOMPARE(viagens->itens()->index(1, 0).data(subtitulo).toString(), u"01/01/0001 - 00:00"_s);
    }

    void theInvoicesOfATripLeftAreDropped()
    {
        m_atrasoNotas = 150ms;
        auto primeira = m_hub->setViagem(viagem(77));
        m_atrasoNotas = 0ms;
        // The second trip is chosen before the first call has been awaited. Trip 78 has no
        // invoices on the server, so any found under it at the end would have come from 77.
        aguardar(m_hub->setViagem(viagem(78)));
        aguardar(std::move(primeira));
        QCOMPARE(m_hub->viagem()->id, qint64(78));
        QVERIFY(m_hub->viagem()->nfs.isEmpty());
    }

    // Modal 2 shows the tractor's plate and modal 1 the wagon's. The three invoices all carry a
    // tractor plate, so the empty plate of the third proves there is no falling back on it.
    void breakBulkPlateFollowsTheModal()
    {
        m_notas = {nota(1), nota(2), nota(3)};
        m_notas[0].idmodal = 2; // road: the tractor
        m_notas[1].idmodal = 1;
        m_notas[1].placavagao = u"VGO4521"_s;
        m_notas[2].idmodal = 3; // no wagon plate: shown empty, never another plate
        aguardar(m_solta->setViagem(viagem(77)));
        m_solta->nfDropdown()->abrir();
        QTRY_VERIFY(!m_solta->nfDropdown()->carregando());
        QCOMPARE(titulos(m_solta->nfDropdown()), (QStringList{u"ABC1D23 - NS-1"_s, u"VGO4521 - NS-2"_s, u" - NS-3"_s}));
    }

    void breakBulkWarnsOfAStoredInvoiceAndKeepsIt()
    {
        // The list is replaced before the trip is set, because the trip takes its invoices from
        // the server at that moment.
        m_notas = {nota(9001, u"1"_s)};
        prepararEscolha(*m_solta);
        m_solta->setSelecionarNota();
        QVERIFY(escolher(m_solta->nfDropdown(), 0));
        // The warning is only a toast. The stored invoice remains chosen and passes the check, so
        // confirming it again is left to the server to accept or refuse.
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"A nota já está Armazenada"_s);
        QCOMPARE(m_solta->nfxm()->id, qint64(9001));
        QVERIFY(!m_solta->isInvalid());
    }

    // Two scans in a row, as a keyboard wedge types them: the second code replaces the first one kept in
    // the field, and CONFIRMAR sends it alone.
    void aSecondScanReplacesTheKeptCode_data()
    {
        QTest::addColumn<bool>("dezCaracteres");
        QTest::newRow("confirmed on Enter") << false;
        QTest::newRow("confirmed at the tenth character") << true;
    }

    void aSecondScanReplacesTheKeptCode()
    {
        QFETCH(bool, dezCaracteres);
        if (dezCaracteres) {
            // The model is built again after the right is granted, so that its unit field starts
            // out with the right already in the session.
            darDireitos({UnitInputController::recursoDezDigitos});
            m_hub = std::make_unique<RecebimentoSubBlocoModel>(m_amb->servicos());
        }
        QCOMPARE(m_hub->unitController()->confirmarAosDezCaracteres(), dezCaracteres);
        prepararEscolha(*m_hub);
        m_hub->setColetarUnit();
        UnitInputController *campo = m_hub->unitController();
        // Each key is appended to what the field holds, as a scanner types. On the second code the
        // first edit is "SBX0000104s", eleven characters, and the field has to start over from the
        // "s".
        for (const QString &codigo : {u"sbx0000104"_s, u"sbx0000105"_s}) {
            for (const QChar c : codigo)
                campo->editar(campo->text() + c);
            // Plays the Enter at the end of a scan. It comes in both rows, so a code already
            // confirmed at its tenth character must survive it unchanged.
            campo->terminarEdicao();
            // The kept code in capitals shows that the scan was taken; the next one must not start
            // before that.
            QTRY_COMPARE(campo->text(), codigo.toUpper());
        }

        m_amb->ui.respostas = {true};
        m_amb->servidor.clearRequests();
        aguardar(m_hub->confirmacao());
        const auto enviados = m_amb->pedidos(receberNota);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].body,
                 std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"SBX0000105",)"
                             R"("idnfxml":0,"usuario":"Operador Sandbox"})"));
    }

    // The store goes with the code the field held at CONFIRMAR: one scanned under the question (the field
    // keeps a scanner's keys beneath a dialog) is not the one sent.
    void aStoreSendsTheCodeOfThePress()
    {
        prepararEscolha(*m_hub);
        m_hub->setColetarUnit();
        m_hub->unitController()->editar(u"sbx0000104"_s);
        m_amb->servidor.clearRequests();
        // With the question held open, the field can be edited between the press and the answer.
        m_amb->ui.segurarDialogos = true;
        m_hub->confirmar();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        // The send counts as busy from the press on, while the question is still open and before
        // any request leaves.
        QVERIFY(m_hub->envio()->ocupada());
        m_hub->unitController()->editar(u"sbx0000105"_s);
        m_amb->ui.responder(true);
        QTRY_COMPARE(m_amb->pedidos(receberNota).size(), size_t(1));
        QTRY_VERIFY(!m_hub->envio()->ocupada());
        // The body carries 0104, the code at the press, although the field was given 0105 before
        // the answer.
        QCOMPARE(m_amb->pedidos(receberNota).front().body,
                 std::string(R"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"SBX0000104",)"
                             R"("idnfxml":0,"usuario":"Operador Sandbox"})"));
    }

    void aUnitReadIsKeptForTheStoreAndSendsNothing()
    {
        m_hub->setColetarUnit();
        // Reading a unit tidies the code and shows a toast, but makes no request at all; the code
        // goes out only with a confirmed store.
        aguardar(m_hub->onEnterUnit(u"sbx0000003"_s));
        QCOMPARE(m_hub->unitController()->text(), u"SBX0000003"_s);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Unit armazenada com sucesso"_s);
        QVERIFY(m_amb->servidor.requests().empty());
        // Clearing the choice empties the unit field as well, so an old code cannot slip into the
        // next store.
        m_hub->limparEscolha();
        QVERIFY(m_hub->unitController()->text().isEmpty());
    }
};

// The models talk to a recording UI port instead of a window, so these tests need no graphical
// application.
DROMIK_TEST_GUILESS_MAIN(TestRecebimentoSubBlocoModel)
#include "tst_recebimento_sub_bloco_model.moc"
