// Lot receiving against the fake back end with the recording UI port: the checks of a read and their order,
// scanned or typed, what counts as the server's acceptance, the queue held by a refusal, clearing, the
// invoice lists by right, and answers that arrive after the clerk moved on.
#include "caminhos_recebimento.h"
#include "recebimento_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using caminhos::coletar;
using caminhos::lotePorId;
using caminhos::unitsDaNota;
using namespace std::chrono_literals;

namespace {

// Both the handler in the clearing test and the lookup of recorded requests compare against this
// path, so it stays without a query string.
const char *const limpar = "/recebimentocrud/api/DromikRecebimento/LimparUnitArmazenada";

// An invoice whose balance is `quantidadeunit` less `recebidas`: nota(9001, 6, 2) shows 4. The
// default product is the one lote() carries, so the two match unless a test passes another.
Nfxml nota(qint64 id, qint64 quantidadeunit, qint64 recebidas, qint64 idproduto = 301)
{
    // Parsed from an object holding just the id, so the fields not assigned below keep whatever
    // fromJson gives for absent keys.
    Nfxml nf = Nfxml::fromJson(R"({"id":0})");
    nf.id = id;
    nf.numserie = u"NS-"_s + QString::number(id);
    nf.descricaoproduto = u"Bobina"_s;
    nf.idproduto = idproduto;
    nf.quantidadeunit = quantidadeunit;
    nf.quantidadeunitrecebida = recebidas;
    nf.placacavalo = u"ABC1D23"_s;
    return nf;
}

// The free room is `posicoes` less `ocupadas`: lote(41, 10, 2) has 8 places left, lote(41, 4, 4)
// has none. The id and the block 3 come back in the body of a read that is sent.
Lote lote(qint64 id, qint64 posicoes, qint64 ocupadas)
{
    Lote l = Lote::empty;
    l.id = id;
    l.idbloco = 3;
    l.descricao = u"Lote A-01"_s;
    l.descricaoproduto = u"Bobina"_s;
    l.nomebloco = u"Armazém 3"_s;
    l.idproduto = 301;
    l.qtdposicoes = posicoes;
    l.qtdunits = ocupadas;
    return l;
}

// One array entry per code, all with the same status; an empty list gives "[]". Codes are pasted
// in unescaped, so a quote or a backslash in one would break the JSON.
std::string unitsJson(const QStringList &codigos, const QString &status = u"AGUARDANDO"_s)
{
    QStringList itens;
    for (const QString &codigo : codigos)
        itens << uR"({"codigobarra":"%1","status":"%2"})"_s.arg(codigo, status);
    return (u'[' + itens.join(u',') + u']').toStdString();
}

// Wraps one record as an array, the shape in which these tests script the replies for a single
// invoice or lot.
std::string lista(const QString &registroJson)
{
    return (u'[' + registroJson + u']').toStdString();
}

} // namespace

// Each test, and each row of a data-driven one, gets a new back end, session and model from
// init(). Reads go in either through ler(), which calls the model and waits, or through digitar(),
// which goes through the input field and returns at once. Results are then checked in three
// places: the requests recorded, what reached the UI port, and the model's own state.
class TestRecebimentoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built on its services, so that implicit destruction also
    // takes the model down first.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoModel> m_model;
    // The model's clock in milliseconds. It moves only when digitar() advances it, so the read
    // times do not depend on how fast the test runs.
    qint64 m_agora = 0;

    // Returned by value: a result kept in a variable does not grow with later requests, so tests
    // that wait for more call this again.
    [[nodiscard]] std::vector<fake::RecordedRequest> pedidos(std::string_view path) const
    {
        return m_amb->pedidos(path);
    }

    // An invoice chosen, its units loaded, and a lot with room.
    void prepararLeitura(const QStringList &codigos, qint64 saldo = 5, const Lote &escolhido = lote(41, 10, 2))
    {
        // Scripted before the invoice is chosen, because choosing it is what makes the model ask
        // for the units.
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply(unitsJson(codigos)));
        // One unit is already received and the total is one higher, so the balance is exactly
        // `saldo`: 5 gives 6 units less 1.
        m_model->escolherNF(nota(9001, saldo + 1, 1));
        // The units arrive asynchronously, and a code read before they are in would count as
        // foreign to the invoice. On a timeout the macro leaves this helper only; the calling test
        // goes on without a lot.
        QTRY_COMPARE(m_model->unitsNF().size(), codigos.size());
        m_model->setLote(escolhido);
    }

    // The clerk's keystrokes: the first character, then the whole code `duracaoMs` later, then Enter.
    void digitar(const QString &codigo, qint64 duracaoMs)
    {
        UnitInputController *campo = m_model->unitController();
        // The clock has to move between the two edits, since the time from the first character to
        // the whole code is what tells a scan from typing. With 99 ms the edits fall at 1000 and
        // 1099.
        campo->editar(codigo.left(1));
        m_agora += duracaoMs;
        campo->editar(codigo);
        // Nothing here waits for the read to finish, so callers follow up with a QTRY check. That
        // also lets two reads be entered back to back.
        campo->terminarEdicao();
    }

    // Bypasses the field, so no keystroke time is recorded and the code is not raised to capitals.
    // The event loop runs until the whole read is over, including any dialog and the reloads.
    void ler(const QString &codigo) { aguardar(m_model->onEnterUnit(codigo)); }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // Reads are accepted by default; tests of refusals or slow answers script their own reply
        // over this one.
        m_amb->servidor.setReply("PUT", coletar, textReply("OK"));
        // After an accepted read the model asks for the invoice again. This answer has 2 received
        // where prepararLeitura() starts with 1, so the balance becomes 6 - 2 = 4.
        m_amb->servidor.setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/9001",
                                 jsonReply(lista(nota(9001, 6, 2).toJson())));
        // Likewise one more place taken than the 2 of the default lot, as the server would report
        // after storing the unit.
        m_amb->servidor.setReply("GET", lotePorId, jsonReply(lista(lote(41, 10, 3).toJson())));
        // This name is expected as "usuario" in the bodies and queries sent.
        m_amb->entrar(u"Operador Sandbox"_s);
        m_agora = 1000;
        Servicos servicos = m_amb->servicos();
        // Reads the member at each call, so a later change of m_agora reaches the model. It has to
        // be in place before the model is built from these services.
        servicos.relogio = [this] { return m_agora; };
        m_model = std::make_unique<RecebimentoModel>(servicos);
    }

    void cleanup()
    {
        // The model goes first because it works on the environment's services. Where a test has
        // already destroyed it, this reset does nothing.
        m_model.reset();
        m_amb.reset();
    }

    void readsAreCheckedInOrder_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("saldo");
        QTest::addColumn<qint64>("posicoes");
        QTest::addColumn<qint64>("ocupadas");
        QTest::addColumn<QString>("mensagem");

        const QString naoPertence = u"Unit Não Pertence a essa NF"_s;
        const QString semSaldo = u"saldo da nota fiscal atingido ou Lote cheio"_s;
        QTest::newRow("not on the invoice") << u"OUTRA"_s << qint64(5) << qint64(10) << qint64(0) << naoPertence;
        // The invoice holds "SBX0000001" and ler() passes the code unchanged, so this row pins a
        // case-sensitive comparison.
        QTest::newRow("other letter case") << u"sbx0000001"_s << qint64(5) << qint64(10) << qint64(0) << naoPertence;
        // Membership comes before the balance: a stranger is a stranger even on a full lot.
        QTest::newRow("stranger on a full lot") << u"OUTRA"_s << qint64(0) << qint64(1) << qint64(1) << naoPertence;
        QTest::newRow("balance 0") << u"SBX0000001"_s << qint64(0) << qint64(10) << qint64(0) << semSaldo;
        // The balance of 5 would allow the read; 4 of 4 places taken is what stops it.
        QTest::newRow("lot full") << u"SBX0000001"_s << qint64(5) << qint64(4) << qint64(4) << semSaldo;
        // Zero places is a marker here: the test turns it into Lote::empty instead of building a
        // lot without room.
        QTest::newRow("no lot chosen") << u"SBX0000001"_s << qint64(5) << qint64(0) << qint64(0) << semSaldo;
    }

    void readsAreCheckedInOrder()
    {
        QFETCH(QString, codigo);
        QFETCH(qint64, saldo);
        QFETCH(qint64, posicoes);
        QFETCH(qint64, ocupadas);
        QFETCH(QString, mensagem);

        // Two units are on the invoice, so the refusals for balance and room are reached with a
        // code that passes the membership check.
        prepararLeitura({u"SBX0000001"_s, u"SBX0000002"_s}, saldo,
                        posicoes == 0 ? Lote::empty : lote(41, posicoes, ocupadas));
        ler(codigo);

        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Coletar"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, mensagem);
        // Refused before sending: the back end would have answered "OK", so a request slipping
        // through would show up here.
        QVERIFY(pedidos(coletar).empty());
        QVERIFY(!m_model->leituraIniciada());
    }

    void aCodeAcceptedOnceIsRefusedTheSecondTime()
    {
        prepararLeitura({u"SBX0000001"_s});
        ler(u"SBX0000001"_s);
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000001"_s});
        // The balance is 4 and the lot has room after the first read, so only the list of codes
        // already read can refuse this one.
        ler(u"SBX0000001"_s);
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QCOMPARE(m_amb->ui.dialogos.last().texto, u"Unit Já Coletada"_s);
    }

    void anAcceptedReadIsSentAndFollowedByTheServer()
    {
        prepararLeitura({u"SBX0000001"_s});
        ler(u"SBX0000001"_s);

        const std::vector<fake::RecordedRequest> enviados = pedidos(coletar);
        QCOMPARE(enviados.size(), size_t(1));
        // Compared as text, so the order of the keys and the explicit null count as well as the
        // values. Block 3 and lot 41 come from lote(), 9001 from the invoice.
        QCOMPARE(enviados[0].body,
                 std::string(R"({"idblocorecebimento":3,"idloterecebimento":41,"codigobarraunit":"SBX0000001",)"
                             R"("seqvagao":null,"idnfxml":9001,"usuario":"Operador Sandbox"})"));
        // The session's token goes out bare, with no scheme word in front of it.
        QCOMPARE(enviados[0].header("Authorization"), std::optional<std::string>("tok.en.x"));
        QCOMPARE(enviados[0].header("Content-type"), std::optional<std::string>("application/json"));

        // Balance and lot as the server has them now; the lot stays locked.
        QCOMPARE(m_model->saldo(), qint64(4));
        QCOMPARE(m_model->saldoController(), u"4"_s);
        QCOMPARE(m_model->recebidaController(), u"2"_s);
        QCOMPARE(m_model->lote().qtdunits, qint64(3));
        // The key of a drop-down entry is the lot's whole JSON, so the selection must be renewed
        // along with the lot. A key still showing 2 places taken would not match.
        QCOMPARE(m_model->loteDropdownKey()->escolhida()->chave, lote(41, 10, 3).toJson());
        QVERIFY(m_model->leituraIniciada());
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Unit Coletada com sucesso"_s);
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    void scannedOrTypedFromTheReadTime_data()
    {
        QTest::addColumn<qint64>("duracaoMs");
        QTest::addColumn<QString>("coletada");
        // The limit itself counts as typed: a scan has to take less than 100 ms.
        QTest::newRow("99 ms: scanned") << qint64(99) << u"S"_s;
        QTest::newRow("100 ms: typed") << qint64(100) << u"N"_s;
        QTest::newRow("2 s: typed") << qint64(2000) << u"N"_s;
    }

    void scannedOrTypedFromTheReadTime()
    {
        QFETCH(qint64, duracaoMs);
        QFETCH(QString, coletada);
        prepararLeitura({u"SBX0000001"_s});
        // Typed in small letters: the field holds capitals, and so does the code sent.
        digitar(u"sbx0000001"_s, duracaoMs);
        // digitar() returns before the request is out, hence the wait.
        QTRY_COMPARE(pedidos(coletar).size(), size_t(1));
        // The whole query is compared, so `coletada` must be its only parameter.
        QCOMPARE(QString::fromStdString(pedidos(coletar)[0].query()), u"coletada="_s + coletada);
        QVERIFY(pedidos(coletar)[0].body.find("\"SBX0000001\"") != std::string::npos);
    }

    void theReadTimeIsUsedUpByARefusedRead()
    {
        prepararLeitura({u"SBX0000001"_s}, 0); // no balance: refused
        // 10 ms would count as a scan, which makes a leftover time visible in the next read.
        digitar(u"SBX0000001"_s, 10);
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        // Lifts the balance so that the second read gets past the check that refused the first and
        // is actually sent.
        m_model->setSaldo(3);
        ler(u"SBX0000001"_s); // no keystrokes of its own: nothing recorded left
        // Had the 10 ms survived the refusal, this would say S. Index 0 is the second read, as the
        // first made no request.
        QCOMPARE(QString::fromStdString(pedidos(coletar).at(0).query()), u"coletada=N"_s);
    }

    void onlyAnExactOkIsAcceptance_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("lower case") << 200 << u"ok"_s << u"ok"_s;
        // The answer is neither trimmed before the comparison nor before it is shown, so " OK "
        // counts as a refusal and keeps its blanks.
        QTest::newRow("blanks around") << 200 << u" OK "_s << u" OK "_s;
        QTest::newRow("server refusal") << 400 << u"Unit já recebida"_s << u"Unit já recebida"_s;
        // A status of -1 is a marker for the test, which then drops the connection instead of
        // answering; the model shows its own text for it.
        QTest::newRow("no reply") << -1 << QString() << u"Erro."_s;
    }

    void onlyAnExactOkIsAcceptance()
    {
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, mostrado);
        if (status < 0)
            m_amb->servidor.setReply("PUT", coletar, fake::ScriptedReply{.dropConnection = true});
        else
            m_amb->servidor.setReply("PUT", coletar, textReply(resposta.toStdString(), status));
        prepararLeitura({u"SBX0000001"_s});
        ler(u"SBX0000001"_s);

        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Falha ao coletar unit: "_s + mostrado);
        QVERIFY(m_model->unitsLidas().isEmpty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QVERIFY(!m_model->leituraIniciada()); // the lot may be changed again
        // Refused by the server, so it may be read again at once.
        m_amb->servidor.setReply("PUT", coletar, textReply("OK"));
        ler(u"SBX0000001"_s);
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000001"_s});
    }

    void aServerRefusalHoldsTheNextReadUntilClosed()
    {
        m_amb->servidor.setReply("PUT", coletar, textReply("Lote bloqueado", 400));
        prepararLeitura({u"SBX0000001"_s, u"SBX0000002"_s});
        // Dialogs now stay open until responder() is called, which keeps the first read unfinished
        // for as long as the test needs.
        m_amb->ui.segurarDialogos = true;
        digitar(u"SBX0000001"_s, 500);
        digitar(u"SBX0000002"_s, 500);
        // The dialog shows that the first read has been refused, so from here on only the open
        // dialog can be holding the second.
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        nadaAconteceEm(50ms); // the second read, were it let go before the dialog closed, reaches the back end
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QVERIFY(m_model->leituraIniciada()); // cleared only once the clerk closed the dialog

        m_amb->ui.responder(true);
        QTRY_COMPARE(pedidos(coletar).size(), size_t(2));
        QVERIFY(pedidos(coletar)[1].body.find("SBX0000002") != std::string::npos);
        // The scripted refusal still applies, so the second read ends in a dialog too and needs
        // its own answer before the queue is empty.
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        m_amb->ui.responder(true);
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 0);
    }

    void clearingJudgesEachUnitOnItsOwn()
    {
        prepararLeitura({u"SBX0000001"_s, u"SBX0000002"_s});
        ler(u"SBX0000001"_s);
        ler(u"SBX0000002"_s);
        // Answers by the code in the query, so two requests to the same path get different
        // verdicts: the first unit is cleared, the second refused.
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == limpar)
                return r.query().find("SBX0000001") != std::string::npos ? textReply("OK")
                                                                         : textReply("Unit não está armazenada", 400);
            return textReply("no route", 404);
        });
        // A different path from the GetNfxmlByID one used after a read. Here 1 of 6 is received,
        // so a balance of 5 can only come from this reply; the other would give 4.
        m_amb->servidor.setReply("GET", "/recebimentoread/api/Nfxml/9001", jsonReply(lista(nota(9001, 6, 1).toJson())));
        m_model->selecionarUnit(u"SBX0000001"_s);
        m_model->selecionarUnit(u"SBX0000002"_s);
        // The sound check below is meant to count the clearing alone.
        m_amb->ui.sons.clear();

        aguardar(m_model->limparUnitsSelecionadas());

        const std::vector<fake::RecordedRequest> limpezas = pedidos(limpar);
        QCOMPARE(limpezas.size(), size_t(2));
        // One request per unit, in the order of selection; the blank in the user's name is
        // form-encoded as a plus sign.
        QCOMPARE(limpezas[0].query(), std::string("codigoBarraUnit=SBX0000001&usuario=Operador+Sandbox"));
        // The cleared unit leaves both the selection and the units read, while the refused one
        // stays in both.
        QCOMPARE(m_model->unitsSelecionadas(), QStringList{u"SBX0000002"_s});
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000002"_s});
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.last().tipo, u"resultado"_s);
        QCOMPARE(m_amb->ui.dialogos.last().texto, u"Unit não está armazenada"_s);
        QCOMPARE(m_model->saldoController(), u"5"_s); // from the full invoice re-read

        // The cleared unit can be read again.
        m_amb->servidor.setReply("PUT", coletar, textReply("OK"));
        ler(u"SBX0000001"_s);
        // Two reads from the start of the test and this one. A code still listed as read would
        // have been refused without a request, leaving 2.
        QCOMPARE(pedidos(coletar).size(), size_t(3));
    }

    void theUnitsDialogOpensOnceOverTheReloadedUnits()
    {
        prepararLeitura({u"SBX0000001"_s});
        // Replaces the single unit loaded by prepararLeitura(), so a count of 2 further down
        // proves that the units were fetched again.
        m_amb->servidor.setReply("GET", unitsDaNota,
                                 jsonReply(unitsJson({u"SBX0000001"_s, u"SBX0000002"_s}, u"ARMAZENADA"_s)));
        m_model->abrirUnitsLidas();
        m_model->abrirUnitsLidas(); // a second tap while the units load
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        nadaAconteceEm(50ms); // a second dialog, had the second tap gone through, would open in this time
        QCOMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        // For a dialog opened from a QML file, the recording port keeps the file's URL in
        // `titulo`.
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"qrc:/Dromik/Recebimento/UnitsLidasDialog.qml"_s);
        QCOMPARE(m_model->unitsNF().size(), 2); // reloaded before it opened
        QCOMPARE(UnitsNFModel::situacaoDe(m_model->unitsNF().at(0).status), UnitsNFModel::Situacao::Armazenada);
        // Closed (the fake answers at once): the next tap opens it again.
        m_model->abrirUnitsLidas();
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 2);
    }

    void invoicesOfferedDependOnTheFilterRight_data()
    {
        QTest::addColumn<bool>("comDireito");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QStringList>("placas");
        QTest::newRow("without the right: inside the terminal only")
            << false << u"/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca"_s << QStringList{u"DENTRO1"_s};
        QTest::newRow("with the right: all the server gives")
            << true << u"/recebimentoread/api/Nfxml/GetNfxmlPorPlaca"_s
            << QStringList{u"FORA001"_s, u"DENTRO1"_s, u"SAIU001"_s};
    }

    void invoicesOfferedDependOnTheFilterRight()
    {
        QFETCH(bool, comDireito);
        QFETCH(QString, caminho);
        QFETCH(QStringList, placas);
        if (comDireito) {
            // A copy of the session data is changed and the session opened again with it, before
            // the drop-down makes its request.
            LoginCompletoV3 dados = m_amb->cliente.sessao.dados();
            dados.usuario.sistemas = {sistema(12, {u"func-filtro-nota-fiscal-recebimento"_s})};
            m_amb->cliente.sessao.abrir(dados);
        }
        // One vehicle not yet in, one inside and one that has left. Both rows get this same reply,
        // so without the right it is the model that leaves out the first and the third.
        const std::string notas
            = R"([{"id":1,"placacavalo":"FORA001","dtentradaportaria":"","dtsaidaportaria":""},)"
              R"({"id":2,"placacavalo":"DENTRO1","dtentradaportaria":"2026-03-02T07:40:00","dtsaidaportaria":""},)"
              R"({"id":3,"placacavalo":"SAIU001","dtentradaportaria":"2026-03-02T07:40:00",)"
              R"("dtsaidaportaria":"2026-03-02T11:00:00"}])";
        m_amb->servidor.setReply("GET", caminho.toStdString(), jsonReply(notas));

        DropdownBusca *veiculo = m_model->nfDropdown();
        veiculo->setBusca(u"abc"_s);
        veiculo->abrir();
        // The list fills asynchronously, so the rows are read only after loading has ended and at
        // least one has arrived.
        QTRY_VERIFY(!veiculo->carregando() && veiculo->itens()->rowCount() > 0);
        QStringList vistas;
        for (int i = 0; i < veiculo->itens()->rowCount(); ++i)
            vistas << veiculo->itens()->index(i, 0).data(veiculo->itens()->roleNames().key("titulo")).toString();
        QCOMPARE(vistas, placas);
        // The search "abc" is raised to capitals and put between percent signs, which the query
        // encodes as %25.
        QCOMPARE(pedidos(caminho.toUtf8().constData()).back().query(), std::string("_placa=%25ABC%25"));
    }

    void lotsOfferedFollowTheInvoiceProduct()
    {
        m_amb->servidor.setReply("GET", "/cadastroread/api/Lote/GetTodos",
                                 jsonReply(R"([{"id":1,"descricao":"Bobinas","idproduto":301,"generico":0},)"
                                           R"({"id":2,"descricao":"Celulose","idproduto":302,"generico":0},)"
                                           R"({"id":3,"descricao":"Geral","idproduto":0,"generico":1}])"));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply("[]"));
        // Product 302 rather than the default 301: the lot for 302 and the generic one remain, and
        // the lot for 301 is left out.
        m_model->escolherNF(nota(9001, 4, 0, 302));
        DropdownBusca *lotes = m_model->loteDropdownKey();
        lotes->abrir();
        QTRY_COMPARE(lotes->itens()->rowCount(), 2);
        // Looked up by name, since the test has no fixed number for the role.
        const int titulo = lotes->itens()->roleNames().key("titulo");
        QCOMPARE(lotes->itens()->index(0, 0).data(titulo).toString(), u"Celulose"_s);
        QCOMPARE(lotes->itens()->index(1, 0).data(titulo).toString(), u"Geral"_s);
    }

    void unitsOfAnInvoiceLeftBehindAreDropped()
    {
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() != unitsDaNota)
                return textReply("no route", 404);
            // The first invoice's units come late, after the clerk chose the second.
            if (r.query() == "idNFXML=1")
                return jsonReply(unitsJson({u"DA-PRIMEIRA"_s}), 200, 150ms);
            return jsonReply(unitsJson({u"DA-SEGUNDA"_s}));
        });
        m_model->escolherNF(nota(1, 3, 0));
        // Chosen without waiting, so the first invoice's request is still open when the second one
        // starts.
        m_model->escolherNF(nota(2, 3, 0));
        QTRY_COMPARE(pedidos(unitsDaNota).size(), size_t(2));
        // The late answer must have arrived before the checks, or they would pass without having
        // tested anything.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->unitsNF().size(), 1);
        QCOMPARE(m_model->unitsNF().at(0).codigobarra, u"DA-SEGUNDA"_s);
        QCOMPARE(m_model->nf().id, qint64(2));
    }

    void theBalanceOfAnInvoiceLeftBehindIsNotShown()
    {
        // The delay leaves time to change the invoice between the accepted send and the answer
        // with its new balance.
        m_amb->servidor.setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/9001",
                                 jsonReply(lista(nota(9001, 6, 2).toJson()), 200, 150ms));
        prepararLeitura({u"SBX0000001"_s});
        bool terminou = false;
        // Named: a coroutine lambda's captures live in the lambda object, which must outlive the read.
        const auto lerEMarcar = [&]() -> QCoro::Task<> {
            co_await m_model->onEnterUnit(u"SBX0000001"_s);
            terminou = true;
        };
        // The coroutine runs at once up to its first suspension; the task is kept while the test
        // goes on to change the invoice.
        auto leitura = lerEMarcar();
        // By now the send has been accepted and the balance is being fetched, the moment at which
        // the invoice has to change.
        QTRY_COMPARE(pedidos("/recebimentoread/api/Nfxml/GetNfxmlByID/9001").size(), size_t(1));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply("[]"));
        m_model->escolherNF(nota(9002, 7, 0));
        QTRY_VERIFY(terminou);
        // 7 less 0 for invoice 9002; the late answer for 9001 would have put 4 here.
        QCOMPARE(m_model->saldoController(), u"7"_s);
        QCOMPARE(m_model->unitsLidas(), QStringList{u"SBX0000001"_s}); // accepted all the same
        QCOMPARE(m_amb->ui.toasts.size(), 1);
    }

    // The second read waits in the queue behind the first; the clerk picks another invoice meanwhile. Its
    // send still goes out (it was read under the first invoice), but the first invoice's balance must not
    // show under the second.
    void aQueuedReadKeepsTheInvoiceItWasReadUnder()
    {
        m_amb->servidor.setReply("PUT", coletar, textReply("OK", 200, 100ms));
        prepararLeitura({u"SBX0000001"_s, u"SBX0000002"_s});
        // Neither call is awaited, so the second read joins the queue while the first is waiting
        // its 100 ms for an answer.
        auto primeira = m_model->onEnterUnit(u"SBX0000001"_s);
        auto segunda = m_model->onEnterUnit(u"SBX0000002"_s);
        QTRY_COMPARE(pedidos(coletar).size(), size_t(1));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply("[]"));
        m_model->escolherNF(nota(9002, 7, 0));
        // The second read can end only after the first, so waiting for it covers both. The task
        // cannot be copied, hence the move.
        aguardar(std::move(segunda));

        QCOMPARE(pedidos(coletar).size(), size_t(2));
        // The body names the invoice in force when the code was read, although 9002 is chosen by
        // the time it is sent.
        QVERIFY(pedidos(coletar)[1].body.find(R"("idnfxml":9001)") != std::string::npos);
        QCOMPARE(m_model->nf().id, qint64(9002));
        QCOMPARE(m_model->saldoController(), u"7"_s);
        QCOMPARE(m_model->recebidaController(), u"0"_s);
    }

    void aModelGoneDuringASendIsLeftAlone()
    {
        m_amb->servidor.setReply("PUT", coletar, textReply("OK", 200, 100ms));
        prepararLeitura({u"SBX0000001"_s, u"SBX0000002"_s});
        // Entered through the field because ler() would wait for the read to end, and the model
        // has to go while it is still running.
        digitar(u"SBX0000001"_s, 500);
        digitar(u"SBX0000002"_s, 500);
        QTRY_COMPARE(pedidos(coletar).size(), size_t(1));
        // One send is in the air and one read is queued. The answer to the first must neither
        // touch the destroyed model nor release the second.
        m_model.reset();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the first send's answer came to no model
        nadaAconteceEm(50ms); // the queued read, were it let go without its model, follows that answer
        QCOMPARE(pedidos(coletar).size(), size_t(1));
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecebimentoModel)
#include "tst_recebimento_model.moc"
