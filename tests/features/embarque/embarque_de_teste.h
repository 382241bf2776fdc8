#pragma once

// What the tests of the sequence loading models stand on: the back end's paths for operation 7, hold 1,
// tier 2 and sequence 1 (item 501, planner item 9001), that operation, and a fixture with the model, its
// loading state and the choice down to sequence 1. The truck screen's tests share one whole set-up.
#include "embarque_model.h"
#include "estado_embarque.h"
#include "support/modelo_de_teste.h"

#include <QTest>

#include <memory>
#include <string_view>

namespace dromik::testing::embarque {

using namespace Qt::StringLiterals;

inline constexpr const char *poroes = "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/7";
inline constexpr const char *tiers = "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/7/1";
inline constexpr const char *itens = "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/7/1/2";
inline constexpr const char *lidosPorao = "/embarqueread/api/ItensEmbarque/GetItemsEmbarqueLidosPorao/7/1";
inline constexpr const char *pendentes = "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePendentesPorao/7/1";
inline constexpr const char *unitsItem = "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/501";
inline constexpr const char *remessa = "/planejador/api/CadastroRemessa/cadastroRemessaGetTodosDromik";
inline constexpr const char *produto = "/cadastroread/api/Produto/301";
inline constexpr const char *validar = "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes";
inline constexpr const char *limparLeitura = "/embarquecrud/api/DromikEmbarque/LimparEmbarqueLeitura";
inline constexpr const char *planejador = "/planejador/api/CadastroSequencia/cadastroSequenciaGetById9001";
inline constexpr const char *due = "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque";
inline constexpr const char *carregar = "/embarquecrud/api/DromikEmbarque/ColetarUnit";
inline constexpr const char *confirmarPlanejador
    = "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque9001";

inline EmbarqueOperacao operacao()
{
    return EmbarqueOperacao::fromJson(R"({"id":7,"nomenavio":"Navio","cargas":[{"id":31,"idproduto":301}]})");
}

inline QString toastsDe(const FakeUiPort &ui)
{
    QStringList textos;
    for (const Toast &t : ui.toasts)
        textos << t.texto;
    return textos.join(u" | "_s);
}

// The toasts still on screen after the last one, their times aside: a toast dismisses those before it
// unless it keeps them.
inline QString toastsNaTela(const FakeUiPort &ui)
{
    QStringList textos;
    for (const Toast &t : ui.toasts) {
        if (!t.manterOutros)
            textos.clear();
        textos << t.texto;
    }
    return textos.join(u" | "_s);
}

// Held by a test class next to QObject: prepararServidor() in init(), encerrar() in cleanup().
template<class Modelo> class CenarioEmbarque
{
public:
    virtual ~CenarioEmbarque() = default;

protected:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstadoEmbarque> m_estado;
    std::unique_ptr<Modelo> m_model;

    // A fresh back end that lists holds 3 and 1, tier 2, `itensJson` as its sequences, a shipment summary
    // and a product for them, and takes a load and its planner confirmation.
    void prepararServidor(const char *itensJson)
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_estado = std::make_unique<EstadoEmbarque>(&m_amb->cliente.sessao);
        fake::FakeBackend &s = m_amb->servidor;
        s.setReply("GET", poroes, jsonReply("[3,1]"));
        s.setReply("GET", tiers, jsonReply("[2]"));
        s.setReply("GET", itens, jsonReply(itensJson));
        s.setReply("GET", remessa,
                   jsonReply(R"([{"remessa":"R-77","qtD_REMESSA":40,"saldO_REMESSA":12,"qtD_SEQUENCIA":3,)"
                             R"("saldO_SEQUENCIA":2}])"));
        s.setReply("GET", produto, jsonReply(R"([{"id":301,"sigla":"BOB","descricao":"Bobina de aço"}])"));
        s.setReply("GET", planejador, jsonReply(R"([{"sequencia":1,"units":3,"sequenciarows":1}])"));
        s.setReply("PUT", carregar, textReply("OK"));
        s.setReply("POST", confirmarPlanejador, textReply("OK"));
    }

    void encerrar()
    {
        m_model.reset();
        m_estado.reset();
        m_amb.reset();
    }

    void abrirSessao(const QStringList &recursos, const QString &username = u"operador"_s)
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Operador Sandbox"_s;
        dados.usuario.username = username;
        dados.usuario.sistemas << sistema(12, recursos);
        m_amb->cliente.sessao.abrir(dados);
    }

    // Operation, hold 1, tier 2, sequence 1.
    void escolherSequencia()
    {
        m_model->setSelectedEmbarque(operacao());
        aguardar(m_model->getPoroes(operacao()));
        m_model->setSelectedPorao(1);
        aguardar(m_model->getTiers(1));
        m_model->setSelectedTier(2);
        aguardar(m_model->getItensEmbarque());
        QCOMPARE(m_model->itensSequencia().size(), 2);
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().first()));
    }

    // A code as a scanner sends it into the unit field: it waits there for the reads before it.
    void escanear(const QString &codigo)
    {
        m_model->unitController()->editar(codigo);
        m_model->unitController()->terminarEdicao();
    }

    // The readings dialog lists the sequence's codes afresh, as it does when it opens.
    virtual void listarLidas() { }

    // The rows of a test run from each confirmation: the read's, the readings dialog's.
    static void confirmadaDe()
    {
        QTest::addColumn<bool>("daLeitura");
        QTest::newRow("the read's confirmation") << true;
        QTest::newRow("the readings' confirmation") << false;
    }

    // U2 and U3 scanned into sequence 1, chosen with what its load needs, and the full sequence confirmed
    // from the read's "Sim" or, after a "Não", from the readings' "Confirmar": true once the load has left.
    [[nodiscard]] bool confirmarAoLer(bool daLeitura)
    {
        m_amb->ui.respostas = {daLeitura};
        escanear(u"U2"_s);
        escanear(u"U3"_s);
        if (!daLeitura) {
            if (!QTest::qWaitFor([this] { return m_amb->ui.dialogos.size() == 1 && !m_model->carregandoDados(); }))
                return false;
            listarLidas();
            m_model->lidas()->confirmarLidas();
        }
        return QTest::qWaitFor([this] { return pedidos(carregar) == 1; });
    }

    // From "Sim" until the load answers the sequence is not offered for confirmation again: a tap on the
    // readings' "Confirmar" or a scan meanwhile sends no second load, whichever confirmation is on its way.
    void umaCargaACaminhoNaoSeRepete(bool daLeitura, const QString &saldoAtingido)
    {
        const auto carga = segurar("PUT", carregar, textReply("OK"));
        QVERIFY(confirmarAoLer(daLeitura));
        listarLidas(); // the readings dialog, opened meanwhile
        QVERIFY(!m_model->lidas()->podeConfirmarLidas());
        m_model->lidas()->confirmarLidas();
        escanear(u"U4"_s);

        carga->release();
        QTRY_VERIFY(toastsDe(m_amb->ui).contains(saldoAtingido)); // the scan, in its turn
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QVERIFY(toastsDe(m_amb->ui).contains(u"Carregamento Confirmado com sucesso"_s));
        QCOMPARE(pedidos(carregar), size_t(1));
        QCOMPARE(pedidos(validar), size_t(2));
        QVERIFY(m_model->itensSequencia().at(0).estado);
        QVERIFY(!m_model->lidas()->podeConfirmarLidas());
    }

    // A load that answers after the clerk chose another sequence marks neither that one nor, being no
    // longer the chosen one, the one sent.
    void umaCargaRespondidaSobOutraSequenciaNaoMarca(bool daLeitura)
    {
        const auto carga = segurar("PUT", carregar, textReply("OK"));
        // Sequence 2 takes five units and the server lists five: full as soon as it is chosen.
        m_amb->servidor.setReply("GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/502",
                                 jsonReply(R"([{"codigobarra":"V1"},{"codigobarra":"V2"},{"codigobarra":"V3"},)"
                                           R"({"codigobarra":"V4"},{"codigobarra":"V5"}])"));
        QVERIFY(confirmarAoLer(daLeitura));
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1)));
        listarLidas();
        carga->release();
        QTRY_VERIFY(toastsDe(m_amb->ui).contains(u"Carregamento Confirmado com sucesso"_s));
        QTRY_VERIFY(!m_model->carregandoDados());
        QCOMPARE(m_model->itemSelecionado().id, qint64(502));
        QVERIFY(!m_model->itemSelecionado().estado);
        QVERIFY(!m_model->itensSequencia().at(0).estado);
        QVERIFY(!m_model->itensSequencia().at(1).estado);
    }

    // The screen closes while its load is out: once the server took the load, the planner still hears of it,
    // once, and nothing fails.
    void umaCargaRespondidaSemATelaChegaAoPlanejador(bool daLeitura)
    {
        const auto carga = segurar("PUT", carregar, textReply("OK"));
        QVERIFY(confirmarAoLer(daLeitura));
        m_model.reset();
        carga->release();
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(pedidos(carregar), size_t(1));
        QCOMPARE(m_amb->ui.toastsPorCor().filter(u"vermelho"_s), QStringList());
    }

    [[nodiscard]] size_t pedidos(std::string_view caminho) const { return m_amb->pedidos(caminho).size(); }

    // This route answers `resposta` once the test releases the hold (at the latest when the back end stops),
    // as a busy server would after seconds.
    std::shared_ptr<fake::ReplyHold> segurar(const char *metodo, const char *caminho, fake::ScriptedReply resposta)
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(metodo, caminho, fake::heldUntilReleased(std::move(resposta), hold));
        return hold;
    }
};

// The truck screen's set-up: no open sequence in the hold, nothing pending, every validation and export
// declaration accepted, and a clock the test moves.
class CenarioEmbarquePorCaminhao : public CenarioEmbarque<EmbarqueModel>
{
protected:
    // Sequence 1 (item 501) takes 3 units, one of them already read by the user; sequence 2 (item 502) is
    // listed first by the server.
    static constexpr const char *itensJson
        = R"([{"id":502,"sequencia":2,"porao":1,"tierporao":2,"quantidade":5,"iditem":9002,"idcarga":31,)"
          R"("embarcado":"N"},)"
          R"({"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":3,"iditem":9001,"idcarga":31,)"
          R"("embarcado":"N"}])";
    static constexpr const char *unitsJson = R"([{"codigobarra":"U1","status":"LIDA","leu":"operador"}])";
    // Sequence 1 full on the server, every reading the user's.
    static constexpr const char *tresLidas = R"([{"codigobarra":"U1","status":"LIDA","leu":"operador"},)"
                                             R"({"codigobarra":"U2","status":"LIDA","leu":"operador"},)"
                                             R"({"codigobarra":"U3","status":"LIDA","leu":"operador"}])";

    qint64 m_agora = 0;

    void preparar()
    {
        prepararServidor(itensJson);
        fake::FakeBackend &s = m_amb->servidor;
        s.setReply("GET", lidosPorao, jsonReply("[]"));
        s.setReply("GET", pendentes, jsonReply("[]"));
        s.setReply("GET", unitsItem, jsonReply(unitsJson));
        // A handler, not a route: a test may script the validation call by call.
        s.setHandler([](const fake::RecordedRequest &r) {
            return r.path() == validar ? textReply("OK") : textReply("no route", 404);
        });
        s.setReply("POST", due, textReply("OK"));
        m_agora = 1000;
        abrirSessao({});
    }

    void criarModelo()
    {
        Servicos servicos = m_amb->servicos();
        servicos.relogio = [this] { return m_agora; };
        m_model = std::make_unique<EmbarqueModel>(servicos, m_estado.get());
    }

    void ler(const QString &codigo) { aguardar(m_model->onEnterUnit(codigo)); }
};

} // namespace dromik::testing::embarque
