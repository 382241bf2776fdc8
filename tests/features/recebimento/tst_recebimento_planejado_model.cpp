// Planned receiving against the fake back end with the recording UI port: the bay and sub-bay tiles
// (occupancy, badge, restriction, current lots), the checks of a confirmation and their order, the overflow
// question, what counts as the server's acceptance, and suggestions that arrive for an invoice left.
#include "recebimento_planejado_model.h"
#include "recebimento_planejado_regras.h"
#include "styles/colors.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The same constant keys the reply set on the fake server and the lookup of the requests it
// recorded, so a change of path here moves both together.
const char *const confirmarPath = "/recebimentoread/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado";
const char *const sugestoesPath = "/recebimentoread/api/PlanejamentoControle/SugestaoSubVao";
const char *const blocosPath = "/cadastroread/api/Bloco/GetByTipoOperacaoExceptId";

// The default quantity 12 and sub-bay 71 reappear in the bodies the tests expect. An unplanned
// invoice carries 71 as well, so a test can tell whether the model took the sub-bay from the
// invoice or from the clerk's choice.
NfPlanejadaGateIn nota(qint64 id, bool comPlanejamento, qint64 qtd = 12, qint64 idsubvao = 71)
{
    // Starts from an empty object, so a field not set below holds what the parser gives for an
    // absent key.
    NfPlanejadaGateIn nf = NfPlanejadaGateIn::fromJson("{}");
    nf.id = id;
    nf.comPlanejamento = comPlanejamento;
    nf.qtdplanejada = qtd;
    nf.idsubvao = idsubvao;
    nf.lote = u"L3"_s;
    nf.viagem = u"V-2026-07"_s;
    return nf;
}

// Capacity 40 and 7 units of its own make the occupancy line "7/40" when no suggestion speaks for
// the bay. An empty isrestrito stands for a field the server left out, which is not the same as 0.
Bloco vao(qint64 id, std::optional<qint64> isrestrito)
{
    Bloco b = Bloco::fromJson("{}");
    b.id = id;
    b.descricao = u"Vão "_s + QString::number(id);
    b.isrestrito = isrestrito;
    b.capacidade = 40;
    b.qtdunits = 7;
    return b;
}

// Built from JSON and not field by field, so that 12, 12.0 and 12.25 go through the parser as they
// would in a server's reply.
SugestaoSubVao sugestao(const char *json)
{
    return SugestaoSubVao::fromJson(json);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The model is driven directly, with no view: a test prepares replies,
// makes choices through the model or its destino(), and reads the entries, the requests recorded
// by the fake server, or the dialogs and toasts recorded by the UI port.
class TestRecebimentoPlanejadoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, whose services come from it, so that the implicit destruction in
    // reverse order also ends the model first.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoPlanejadoModel> m_model;

    // Counts what reached the fake server, whatever it answered. The cast makes the count signed,
    // like the literals it is compared with.
    [[nodiscard]] qsizetype confirmacoesEnviadas() const { return qsizetype(m_amb->pedidos(confirmarPath).size()); }

    // An invoice without planning, its bays and suggestions loaded, bay 5 chosen.
    void escolherSemPlanejamento(const std::string &sugestoesJson)
    {
        // Both replies must be in place before the invoice is set, because setting an unplanned
        // invoice is what starts the two requests.
        m_amb->servidor.setReply("GET", blocosPath, jsonReply(R"([{"id":5,"descricao":"Vão 5","isrestrito":0}])"));
        m_amb->servidor.setReply("GET", sugestoesPath, jsonReply(sugestoesJson));
        m_model->setNfSelecionada(nota(3301, false));
        // The flag is already raised when setNfSelecionada returns, so this wait cannot pass
        // before the loading has begun.
        QTRY_VERIFY(!m_model->carregandoNf());
        // Guards first() below: with an empty list the macro returns from this helper before an
        // element is read.
        QCOMPARE(m_model->destino()->blocos().size(), 1);
        m_model->destino()->setBloco(m_model->destino()->blocos().first());
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test and each data row, so no choice, recorded request or queued answer
        // carries over from one row to the next.
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_model = std::make_unique<RecebimentoPlanejadoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model goes first because it was built on the services of the environment released
        // after it.
        m_model.reset();
        m_amb.reset();
    }

    void badgeOfTheHighestCode_data()
    {
        QTest::addColumn<QString>("sugestoesDoVao");
        QTest::addColumn<QString>("selo");
        QTest::addColumn<QString>("cor");

        // The higher code wins and badges are not combined: 3 and 5 give the badge of 5. The row
        // "3 and 1" lists the lower code first, so taking simply the first suggestion would fail
        // there.
        QTest::newRow("3 and 5")
            << uR"([{"idBloco":5,"codigoCompatibilidade":3},{"idBloco":5,"codigoCompatibilidade":5}])"_s
            << u"Atende: Lote/Produto"_s << u"#ff2196f3"_s;
        QTest::newRow("4 only") << uR"([{"idBloco":5,"codigoCompatibilidade":4}])"_s << u"Atende Parcial: Lote"_s
                                << u"#ff7e57c2"_s;
        QTest::newRow("3 and 1")
            << uR"([{"idBloco":5,"codigoCompatibilidade":1},{"idBloco":5,"codigoCompatibilidade":3}])"_s
            << u"Atende Parcial: Produto"_s << u"#ff7e57c2"_s;
        QTest::newRow("1 and 2")
            << uR"([{"idBloco":5,"codigoCompatibilidade":1},{"idBloco":5,"codigoCompatibilidade":2}])"_s << QString()
            << QString();
        // A code above 5 is not treated as a better match: 6 gives no badge at all.
        QTest::newRow("6 is no code") << uR"([{"idBloco":5,"codigoCompatibilidade":6}])"_s << QString() << QString();
        // Another bay's 5 is not this bay's.
        QTest::newRow("other bay") << uR"([{"idBloco":6,"codigoCompatibilidade":5}])"_s << QString() << QString();
        QTest::newRow("no suggestion") << u"[]"_s << QString() << QString();
    }

    void badgeOfTheHighestCode()
    {
        QFETCH(QString, sugestoesDoVao);
        QFETCH(QString, selo);
        QFETCH(QString, cor);
        escolherSemPlanejamento(sugestoesDoVao.toStdString());
        // A missing key reads as an empty string through QVariant, so the rows with no badge hold
        // whether the entry leaves the key out or stores it empty.
        const EntradaDropdown entrada = m_model->destino()->entradaVao(vao(5, 0));
        QCOMPARE(entrada.extras.value(u"selo"_s).toString(), selo);
        QCOMPARE(entrada.extras.value(u"corSelo"_s).toString(), cor);
    }

    void bayOccupancy_data()
    {
        QTest::addColumn<QString>("sugestoesDoVao");
        QTest::addColumn<QString>("linha");

        // The sum runs over this bay's suggestions only: 10 + 15 = 25, and the 99 of bay 6 stays
        // out. The 40 is the bay's own capacity from vao().
        QTest::newRow("10 and 15")
            << uR"([{"idBloco":5,"ocupado":10},{"idBloco":5,"ocupado":15},{"idBloco":6,"ocupado":99}])"_s
            << u"Ocupação: 25/40"_s;
        QTest::newRow("no suggestion: its own units") << uR"([{"idBloco":6,"ocupado":99}])"_s << u"Ocupação: 7/40"_s;
        // The fallback to the bay's own 7 units depends on there being no suggestion, not on the
        // sum being 0; here one exists, so the line shows 0.
        QTest::newRow("a suggestion of 0") << uR"([{"idBloco":5,"ocupado":0}])"_s << u"Ocupação: 0/40"_s;
        QTest::newRow("whole reals") << uR"([{"idBloco":5,"ocupado":10.0},{"idBloco":5,"ocupado":15}])"_s
                                     << u"Ocupação: 25/40"_s;
        // The sum keeps its fraction, 2.5 + 3 = 5.5, while in the row above 10.0 + 15 prints as 25
        // with no decimal part.
        QTest::newRow("fractional reals")
            << uR"([{"idBloco":5,"ocupado":2.5},{"idBloco":5,"ocupado":3}])"_s << u"Ocupação: 5.5/40"_s;
    }

    void bayOccupancy()
    {
        QFETCH(QString, sugestoesDoVao);
        QFETCH(QString, linha);
        escolherSemPlanejamento(sugestoesDoVao.toStdString());
        // The bay is made by vao() because the one loaded by the helper has neither capacity nor
        // units in its JSON. They share id 5, which is what ties the suggestions to it.
        QCOMPARE(m_model->destino()->entradaVao(vao(5, 0)).extras.value(u"linhaEscolhida"_s).toString(), linha);
    }

    void subBayOccupancyPrintsAsSent_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("linha");
        QTest::newRow("integers") << uR"({"ocupado":12,"capacidade":30})"_s << u"Ocupação: 12/30"_s;
        // A whole real loses its ".0", so 12.0 of 30.0 reads the same as the integers; a true
        // fraction such as 12.25 is printed in full.
        QTest::newRow("whole reals") << uR"({"ocupado":12.0,"capacidade":30.0})"_s << u"Ocupação: 12/30"_s;
        QTest::newRow("fractional") << uR"({"ocupado":12.25,"capacidade":30})"_s << u"Ocupação: 12.25/30"_s;
    }

    void subBayOccupancyPrintsAsSent()
    {
        QFETCH(QString, json);
        QFETCH(QString, linha);
        const EntradaDropdown entrada = m_model->destino()->entradaSubVao(sugestao(json.toUtf8().constData()));
        QCOMPARE(entrada.extras.value(u"linhaEscolhida"_s).toString(), linha);
    }

    // A restricted bay (isrestrito not 0, or absent) takes only insured sub-bays; a disabled one shows no badge.
    void restrictedBayTakesOnlyInsuredSubBays_data()
    {
        QTest::addColumn<std::optional<qint64>>("isrestrito");
        QTest::addColumn<bool>("seguro");
        QTest::addColumn<bool>("habilitado");

        QTest::newRow("restricted, insured") << std::optional<qint64>(1) << true << true;
        QTest::newRow("restricted, not insured") << std::optional<qint64>(1) << false << false;
        QTest::newRow("unknown, not insured") << std::optional<qint64>() << false << false;
        QTest::newRow("unknown, insured") << std::optional<qint64>() << true << true;
        QTest::newRow("open, not insured") << std::optional<qint64>(0) << false << true;
        // Rules out a test for exactly 1: a value of 2 restricts the bay too.
        QTest::newRow("restricted 2, not insured") << std::optional<qint64>(2) << false << false;
    }

    void restrictedBayTakesOnlyInsuredSubBays()
    {
        QFETCH(std::optional<qint64>, isrestrito);
        QFETCH(bool, seguro);
        QFETCH(bool, habilitado);
        // The entry takes the restriction from the bay chosen in destino(), so the bay must be set
        // before the entry is built.
        m_model->destino()->setBloco(vao(5, isrestrito));
        // Code 5 earns a badge on an enabled entry, so a missing badge below can only come from
        // the entry being disabled.
        SugestaoSubVao s = sugestao(R"({"idSubVao":9,"idBloco":5,"codigoCompatibilidade":5})");
        s.seguroProdutoRestrito = seguro;
        const EntradaDropdown entrada = m_model->destino()->entradaSubVao(s);
        QCOMPARE(entrada.habilitado, habilitado);
        QCOMPARE(entrada.extras.contains(u"selo"_s), habilitado);
    }

    // With no bay value at all the rule falls on the strict side: it counts as restricted, and a
    // suggestion that says nothing of insurance cannot be chosen.
    void noBayCountsAsRestricted()
    {
        QVERIFY(planejado::vaoRestrito(std::nullopt));
        QVERIFY(!planejado::subVaoEscolhivel(std::nullopt, sugestao(R"({"idSubVao":9})")));
    }

    void currentLots_data()
    {
        QTest::addColumn<QString>("lotesSub");
        QTest::addColumn<QString>("loteSub");
        QTest::addColumn<QString>("loteDaNota");
        QTest::addColumn<QString>("lotes");

        // The list is split at commas, trimmed and rid of blanks, giving L7, L9, L3; then the
        // invoice's L3 moves to the front. The single field "X" is ignored because the list has
        // text.
        QTest::newRow("the invoice's lot first") << u" L7 , L9,, L3 "_s << u"X"_s << u"L3"_s << u"L3, L7, L9"_s;
        QTest::newRow("the invoice's lot trimmed") << u"L7,L3"_s << QString() << u"  L3 "_s << u"L3, L7"_s;
        // Only one occurrence moves to the front and duplicates are kept: L7, L3, L3 becomes L3,
        // L7, L3.
        QTest::newRow("first occurrence only") << u"L7,L3,L3"_s << QString() << u"L3"_s << u"L3, L7, L3"_s;
        // The invoice's lot only reorders what is stored there; a lot that is not in the sub-bay
        // is not added.
        QTest::newRow("lot not stored") << u"L7,L9"_s << QString() << u"L3"_s << u"L7, L9"_s;
        QTest::newRow("no invoice lot") << u"L7,L9"_s << QString() << u" "_s << u"L7, L9"_s;
        QTest::newRow("single lot field") << QString() << u" L5 "_s << u"L3"_s << u"L5"_s;
        // The single field replaces an empty list only. This one has text, though nothing remains
        // after trimming, so L5 is not used and the result is empty.
        QTest::newRow("only blanks") << u" , ,"_s << u"L5"_s << u"L3"_s << QString();
        QTest::newRow("nothing") << QString() << QString() << u"L3"_s << QString();
    }

    void currentLots()
    {
        QFETCH(QString, lotesSub);
        QFETCH(QString, loteSub);
        QFETCH(QString, loteDaNota);
        QFETCH(QString, lotes);
        SugestaoSubVao s = sugestao("{}");
        s.lotesSub = lotesSub;
        s.loteSub = loteSub;
        QCOMPARE(planejado::lotesAtuais(s, loteDaNota), lotes);
    }

    // Checked in this order, and nothing is sent when one fails.
    void confirmationChecksInOrder_data()
    {
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<bool>("comPlanejamento");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<qint64>("idsubvao");
        QTest::addColumn<QString>("mensagem");

        const QString semNota = u"Selecione a NFXML planejada"_s;
        const QString semQtd = u"Quantidade planejada inválida"_s;
        const QString semSubVao = u"Selecione o Vão e o SubVão"_s;
        QTest::newRow("no invoice") << false << true << qint64(12) << qint64(71) << semNota;
        // Quantity and sub-bay are both wrong here, and the quantity message is expected: this row
        // pins the order of those two checks.
        QTest::newRow("quantity 0") << true << true << qint64(0) << qint64(0) << semQtd;
        QTest::newRow("quantity below 0") << true << true << qint64(-3) << qint64(71) << semQtd;
        QTest::newRow("planned sub-bay 0") << true << true << qint64(12) << qint64(0) << semSubVao;
        QTest::newRow("planned sub-bay below 0") << true << true << qint64(12) << qint64(-1) << semSubVao;
        // The invoice carries sub-bay 71 but has no planning, so that value must not count; the
        // clerk's own choice is required and none was made.
        QTest::newRow("unplanned, no sub-bay") << true << false << qint64(12) << qint64(71) << semSubVao;
    }

    void confirmationChecksInOrder()
    {
        QFETCH(bool, comNota);
        QFETCH(bool, comPlanejamento);
        QFETCH(qint64, quantidade);
        QFETCH(qint64, idsubvao);
        QFETCH(QString, mensagem);
        if (comNota) {
            m_model->setNfSelecionada(nota(3301, comPlanejamento, quantidade, idsubvao));
            // A planned invoice passes this at once. An unplanned one waits for its lists to
            // finish loading, for which this test prepares no replies.
            QTRY_VERIFY(!m_model->carregandoNf());
        }
        // This call hands the outcome back to the caller, so the message is compared directly and
        // not through a toast.
        const ConfirmacaoRecebimentoPlanejado r = aguardar(m_model->confirmarRecebimento());
        QVERIFY(!r.confirmado);
        QCOMPARE(r.texto, mensagem);
        QCOMPARE(confirmacoesEnviadas(), 0);
    }

    // The confirm button's whole road: a 2xx is success whatever its text; anything else shows in red.
    void confirmationOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<QString>("toast");

        QTest::newRow("200 empty") << 200 << QString() << true << u"Recebimento confirmado com sucesso!"_s;
        QTest::newRow("200 OK") << 200 << u"OK"_s << true << u"Recebimento confirmado com sucesso!"_s;
        QTest::newRow("400 reason") << 400 << u"Nota já recebida"_s << false << u"Nota já recebida"_s;
        // With no text from the server the model's own message is shown; in the row above the
        // server's reason appears unchanged.
        QTest::newRow("500 empty") << 500 << QString() << false << u"Erro ao confirmar recebimento planejado"_s;
    }

    void confirmationOutcome()
    {
        QFETCH(int, status);
        QFETCH(QString, corpo);
        QFETCH(bool, sucesso);
        QFETCH(QString, toast);
        m_amb->servidor.setReply("POST", confirmarPath, textReply(corpo.toStdString(), status));
        // Customer, plate, invoice, in that order: a new customer drops the plate and the invoice
        // chosen before it.
        m_model->setCliente(ClienteNotaPendente{.id = 8, .nome = u"Celulose Sul"_s});
        m_model->setPlaca(PlacaNotaPendente{.placa = u"ABC1D23"_s});
        m_model->setNfSelecionada(nota(3301, true, 12, 71));

        m_model->confirmar();
        // confirmar() gives nothing to wait on, so the toast marks the outcome. The end of sending
        // is awaited separately, so the checks below do not depend on which of the two comes
        // first.
        QTRY_COMPARE(m_amb->ui.toasts.size(), 1);
        QTRY_VERIFY(!m_model->enviando());
        QCOMPARE(m_amb->ui.toasts.first().texto, toast);
        // Only the success colour is pinned, the green darkened by 30; a refusal merely has to
        // show another one.
        QCOMPARE(m_amb->ui.toasts.first().cor == darken(QColor::fromRgba(0xFF69F0AE), 30), sucesso);
        const auto pedidos = m_amb->pedidos(confirmarPath);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.front().body, std::string(R"({"idsubvao":71,"idnfxml":3301,"qtd":12})"));
        // Success leaves customer and plate chosen and the invoice cleared; a refusal keeps every choice.
        QCOMPARE(m_model->selectedNf().has_value(), !sucesso);
        QCOMPARE(m_model->quantidadeController().isEmpty(), sucesso);
        QVERIFY(m_model->selectedCliente() && m_model->selectedPlaca());
        QCOMPARE(m_model->nfDropdown()->temEscolha(), false); // the test chose through the model, not the list
    }

    // "Cancelar" or closing the question sends nothing; an invoice with planning is never asked.
    void overflowAsksFirst_data()
    {
        QTest::addColumn<bool>("superlotado");
        QTest::addColumn<std::optional<bool>>("resposta");
        QTest::addColumn<bool>("perguntou");
        QTest::addColumn<bool>("enviou");

        // An empty answer means none is queued on the port, which the model must treat like a
        // cancel. In the last row none is queued because no question is expected.
        QTest::newRow("overfull, confirmed") << true << std::optional<bool>(true) << true << true;
        QTest::newRow("overfull, cancelled") << true << std::optional<bool>(false) << true << false;
        QTest::newRow("overfull, dismissed") << true << std::optional<bool>() << true << false;
        QTest::newRow("not overfull") << false << std::optional<bool>() << false << true;
    }

    void overflowAsksFirst()
    {
        QFETCH(bool, superlotado);
        QFETCH(std::optional<bool>, resposta);
        QFETCH(bool, perguntou);
        QFETCH(bool, enviou);
        m_amb->servidor.setReply("POST", confirmarPath, textReply(""));
        // The two replies differ only in the flag, so the question can be caused by nothing else.
        escolherSemPlanejamento(superlotado ? R"([{"idSubVao":72,"idBloco":5,"superlotado":true}])"
                                            : R"([{"idSubVao":72,"idBloco":5,"superlotado":false}])");
        m_model->destino()->setSubVao(m_model->destino()->subVaosDoBloco().first());
        // Queued before the call, because the wait below ends only when the question has been
        // answered and any sending is over.
        if (resposta)
            m_amb->ui.respostas.push_back(*resposta);

        aguardar(m_model->confirmarComPergunta());
        QCOMPARE(m_amb->ui.dialogos.size(), qsizetype(perguntou ? 1 : 0));
        if (perguntou) {
            QCOMPARE(m_amb->ui.dialogos.first().titulo, u"Superlotação"_s);
            QCOMPARE(m_amb->ui.dialogos.first().texto,
                     u"A alocação ultrapassa a capacidade do vão. Deseja confirmar mesmo assim?"_s);
        }
        QCOMPARE(confirmacoesEnviadas(), enviou ? 1 : 0);
        QVERIFY(!m_model->enviando());
        // The body carries 72, the sub-bay chosen by the clerk, and not the 71 that the unplanned
        // invoice holds.
        if (enviou)
            QCOMPARE(m_amb->pedidos(confirmarPath).front().body,
                     std::string(R"({"idsubvao":72,"idnfxml":3301,"qtd":12})"));
    }

    void plannedInvoiceIsNeverAskedAboutOverflow()
    {
        m_amb->servidor.setReply("POST", confirmarPath, textReply(""));
        m_model->setNfSelecionada(nota(3301, true));
        // A sub-bay left from nowhere cannot make a planned invoice overfull.
        m_model->destino()->setSubVao(sugestao(R"({"idSubVao":72,"idBloco":5,"superlotado":true})"));
        QVERIFY(!m_model->selecaoSuperlotada());
        aguardar(m_model->confirmarComPergunta());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(confirmacoesEnviadas(), 1);
    }

    void choosingResetsTheChoicesBelow()
    {
        escolherSemPlanejamento(R"([{"idSubVao":72,"idBloco":5}])");
        m_model->destino()->setSubVao(m_model->destino()->subVaosDoBloco().first());
        // Checked first, so that the refusal further down is known to come from the change of bay.
        QVERIFY(m_model->podeConfirmar());

        // Another bay drops the sub-bay.
        m_model->destino()->setBloco(vao(6, 0));
        QVERIFY(!m_model->destino()->selectedSubVao());
        QVERIFY(!m_model->podeConfirmar());
        QVERIFY(m_model->destino()->subVaosDoBloco().isEmpty());

        // Another customer drops plate, invoice and everything of the invoice.
        m_model->setCliente(ClienteNotaPendente{.id = 9, .nome = u"Outro"_s});
        QVERIFY(!m_model->selectedPlaca());
        QVERIFY(!m_model->selectedNf());
        QVERIFY(!m_model->destino()->selectedBloco());
        QVERIFY(m_model->destino()->sugestoes().isEmpty());
        QVERIFY(m_model->viagemController().isEmpty());
    }

    // The bays and suggestions of an invoice the clerk has left never show under the next one.
    void lateSuggestionsAreDropped()
    {
        // The 150 ms delay keeps both replies on their way while the second invoice is chosen.
        m_amb->servidor.setReply("GET", blocosPath, jsonReply(R"([{"id":5}])", 200, 150ms));
        m_amb->servidor.setReply("GET", sugestoesPath, jsonReply(R"([{"idSubVao":72,"idBloco":5}])", 200, 150ms));
        m_model->setNfSelecionada(nota(3301, false));
        QVERIFY(m_model->carregandoNf());
        // A planned invoice loads no lists, so the loading flag drops at once although the first
        // invoice's requests are still running.
        m_model->setNfSelecionada(nota(3302, true));
        QVERIFY(!m_model->carregandoNf());
        // Both requests must be seen before waiting for none to be in flight; otherwise that wait
        // could pass before they had even left, and the empty lists below would prove nothing.
        QTRY_COMPARE(m_amb->pedidos(blocosPath).size(), size_t(1));
        QTRY_COMPARE(m_amb->pedidos(sugestoesPath).size(), size_t(1));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QVERIFY(m_model->destino()->blocos().isEmpty());
        QVERIFY(m_model->destino()->sugestoes().isEmpty());
        QVERIFY(!m_model->carregandoNf());
        QCOMPARE(m_model->selectedNf()->id, 3302);
    }

    void pagesAskTwentyFromTheOffset()
    {
        m_model->setCliente(ClienteNotaPendente{.id = 8, .nome = u"Celulose Sul"_s});
        // The space in the plate shows the encoding of the query: it must arrive as a plus sign.
        m_model->setPlaca(PlacaNotaPendente{.placa = u"ABC 1D23"_s});
        m_amb->servidor.setReply("GET", "/recebimentoread/api/PlanejamentoControle/nfplanejadasgatein",
                                 jsonReply("[]"));
        // Opening the list is what asks for the first page: page 1, twenty entries, an empty
        // search text, and the customer and plate chosen above.
        m_model->nfDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos("/recebimentoread/api/PlanejamentoControle/nfplanejadasgatein").size(), size_t(1));
        QCOMPARE(m_amb->pedidos("/recebimentoread/api/PlanejamentoControle/nfplanejadasgatein").front().query(),
                 std::string("pagina=1&size=20&input=&idcliente=8&placa=ABC+1D23"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp;
// without it the class's meta-object code would not be compiled in.
DROMIK_TEST_GUILESS_MAIN(TestRecebimentoPlanejadoModel)
#include "tst_recebimento_planejado_model.moc"
