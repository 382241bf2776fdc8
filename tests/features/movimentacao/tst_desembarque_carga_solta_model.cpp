// The import discharge model against the fake back end with the recording UI port: the balance a
// consignment's invoice gives, the form check, the quantity against the balance, the request, the balance
// after each post and the registration at zero, the lists, answers for choices the clerk has left, and a
// screen closed while the discharge waits for the clerk or the server.
#include "desembarque_carga_solta_model.h"
#include "support/captura_de_log.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

const char *const viagensPath = "/planejador/api/Importacao/CadastroViagemImportacaoGetLazyLoad";
const char *const remessasPath = "/planejador/api/Importacao/CadastroRemessaImportacaoGetByFiltro";
const char *const notaPath = "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits";
const char *const desembarcarPath = "/recebimentocrud/api/Desembarque/DesembarqueImportacao";
const std::string registrarPrefixo = "/planejador/api/Importacao/RegistraDescarga/";
const char *const blocosPath = "/cadastroread/api/Bloco/GetTodos";
const char *const subBlocosPath = "/cadastroread/api/SubBloco/GetByBloco";
const char *const placasPath = "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate";

ViagemOperacaoSimplificada viagem(qint64 id)
{
    ViagemOperacaoSimplificada v;
    v.id = id;
    v.descricaonavio = u"MV Aurora"_s;
    v.ibvoyage = u"IB"_s + QString::number(id);
    v.numero = u"V"_s + QString::number(id);
    return v;
}

RemessaImportacao remessa(qint64 id, qint64 quantidade)
{
    RemessaImportacao r;
    r.id = id;
    r.quantidade = quantidade;
    r.remessa = u"REM"_s + QString::number(id);
    r.bl = u"BL"_s + QString::number(id);
    r.produto.descricao = u"Bobinas de aço"_s;
    return r;
}

PlacasSemirreboqueEmbarque placa(qint64 id, const QString &veiculo, const QString &carreta)
{
    PlacasSemirreboqueEmbarque p;
    p.id = id;
    p.idcadastroveiculo = id + 100;
    p.placaveiculo = veiculo;
    p.placacarreta = carreta;
    return p;
}

Bloco subBloco(qint64 id)
{
    Bloco b = vaoDeTeste(id);
    b.nome = u"Sub "_s + QString::number(id);
    return b;
}

std::string subBlocosJson(std::initializer_list<int> ids)
{
    Json lista = Json::array();
    for (const int id : ids)
        lista.push_back(Json{{"id", id}, {"nome", "Sub " + std::to_string(id)}});
    return lista.dump();
}

// Consignment 501 has an invoice holding 40 units, 502 one holding all its 30, 503 none, and 504's
// lookup answers a record that does not read.
const std::map<std::string, std::string> notas{
    {"danfe=501", Json{{"id", 9001}, {"quantidadE_UNITS_ASSOCIADAS", 40}}.dump()},
    {"danfe=502", Json{{"id", 9002}, {"quantidadE_UNITS_ASSOCIADAS", 30}}.dump()},
    {"danfe=504", Json{{"id", "not a number"}}.dump()},
};

// Bay 10 has sub-bays 101 and 102, bay 11 has 111; bay 12 none.
const std::map<std::string, std::string> patio{
    {"idBloco=10", subBlocosJson({101, 102})},
    {"idBloco=11", subBlocosJson({111})},
};

const QString tituloIncompleto = u"Falha ao Realizar Desembarque"_s;
const QString textoIncompleto = u"Preencha todos os dados antes de confirmar desembarque"_s;
const QString toastExcede = u"vermelho 5000: Quantidade informada excede o saldo disponível."_s;
const QString toastSucesso = u"verde 3000: Desembarque realizado com sucesso"_s;

} // namespace

class TestDesembarqueCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<DesembarqueCargaSoltaModel> m_model;

    std::mutex m_mutex;
    std::string m_respostaDesembarque = "OK";
    std::string m_respostaRegistro = "OK";
    std::string m_consultaSegura; // a query of the invoice or sub-bay lookups answered only once released
    bool m_segurarDesembarque = false;
    bool m_falharNota = false; // the invoice lookup answers 500
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();

    [[nodiscard]] std::vector<fake::RecordedRequest> desembarques() const { return m_amb->pedidos(desembarcarPath); }

    [[nodiscard]] std::vector<std::string> registros() const
    {
        std::vector<std::string> caminhos;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            if (r.path().starts_with(registrarPrefixo))
                caminhos.push_back(r.method + " " + r.path());
        return caminhos;
    }

    void escolherRemessa(const RemessaImportacao &r)
    {
        aguardar(m_model->setSelectedRemessa(r));
        QVERIFY(!m_model->saldo().isEmpty());
    }

    void escolherVao(qint64 id)
    {
        const size_t antes = m_amb->pedidos(subBlocosPath).size();
        escolherEm(m_model->destino()->vaoDropdown(), vaoDeTeste(id));
        QTRY_COMPARE(m_amb->pedidos(subBlocosPath).size(), antes + 1);
        if (patio.contains("idBloco=" + std::to_string(id)))
            QTRY_VERIFY(m_model->destino()->temSubVaos());
    }

    // Plates ABC1D23, voyage 7, the consignment given, bay 10 and sub-bay 101.
    void formCompleto(const RemessaImportacao &r = remessa(501, 100))
    {
        escolherEm(m_model->placaDropdown(), placa(3, u"ABC1D23"_s, u"XYZ9K87"_s));
        escolherEm(m_model->viagemDropdown(), viagem(7));
        escolherRemessa(r);
        escolherVao(10);
        escolherEm(m_model->destino()->subVaoDropdown(), subBloco(101));
    }

    void confirmarComSim()
    {
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
    }

    // The fake back end's thread reads the held query while the test sets it.
    void segurarConsulta(std::string consulta)
    {
        std::lock_guard trava(m_mutex);
        m_consultaSegura = std::move(consulta);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_respostaDesembarque = "OK";
        m_respostaRegistro = "OK";
        m_consultaSegura.clear();
        m_segurarDesembarque = false;
        m_falharNota = false;
        m_soltar = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            std::lock_guard trava(m_mutex);
            const std::string caminho = r.path();
            const auto segura = [&](fake::ScriptedReply resposta) {
                return r.query() == m_consultaSegura ? fake::heldUntilReleased(std::move(resposta), m_soltar)
                                                     : resposta;
            };
            if (caminho == desembarcarPath) {
                const fake::ScriptedReply resposta = textReply(m_respostaDesembarque);
                return m_segurarDesembarque ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            // An object is a refusal as the planner sends one: a JSON body with the message inside.
            if (caminho.starts_with(registrarPrefixo))
                return m_respostaRegistro.starts_with('{') ? jsonReply(m_respostaRegistro, 400)
                                                           : textReply(m_respostaRegistro);
            if (caminho == viagensPath) {
                // A page of 10 out of order, as the planner may send it.
                Json lista = Json::array();
                for (const int id : {15, 3, 12, 1, 9, 4, 11, 2, 8, 5})
                    lista.push_back(Json{{"id", id}, {"descricaonavio", "MV " + std::to_string(id)}});
                return jsonReply(lista.dump());
            }
            const Json produto{{"id", 301}, {"descricao", "Bobinas de aço"}};
            if (caminho == remessasPath)
                return jsonReply(
                    Json::array({Json{{"id", 501}, {"remessa", "REM501"}, {"bl", "BL1"}, {"produto", produto}},
                                 Json{{"id", 502}, {"remessa", "REM502"}, {"bl", "BL2"}, {"produto", produto}}})
                        .dump());
            if (caminho == notaPath && m_falharNota)
                return textReply("servidor caiu", 500);
            if (caminho == notaPath) {
                const auto nota = notas.find(r.query());
                return segura(nota == notas.end() ? textReply("Nota não encontrada", 404) : jsonReply(nota->second));
            }
            if (caminho == blocosPath)
                return jsonReply(Json::array({Json{{"id", 10}, {"nome", "Vão 10"}}}).dump());
            if (caminho == subBlocosPath) {
                const auto lista = patio.find(r.query());
                return segura(jsonReply(lista == patio.end() ? "[]" : lista->second));
            }
            if (caminho == placasPath)
                return jsonReply(
                    Json::array({Json{{"id", 30}, {"placaveiculo", "QRS4T56"}, {"placacarreta", "ABC0000"}},
                                 Json{{"id", 20}, {"placaveiculo", "ABC1D23"}, {"placacarreta", "Z"}},
                                 Json{{"id", 10}, {"placaveiculo", "xabc999"}, {"placacarreta", "Y"}}})
                        .dump());
            return textReply("no route", 404);
        });
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_model = std::make_unique<DesembarqueCargaSoltaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_soltar->release();
        m_model.reset();
        m_amb.reset();
    }

    // The quantity is prefilled with the balance when the invoice tells how many units it already holds;
    // without an invoice the consignment's own quantity is both; a lookup whose answer does not read gives no
    // balance (the whole consignment would count as still to discharge).
    void theBalanceOfAConsignment_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<QString>("quantidadeTexto");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<bool>("erroNoLog");

        QTest::newRow("units associated") << qint64(501) << qint64(100) << u"60"_s << u"60"_s << true << false;
        QTest::newRow("as many as the consignment") << qint64(502) << qint64(30) << u"0"_s << u"0"_s << true << false;
        QTest::newRow("no invoice") << qint64(503) << qint64(25) << u"25"_s << u"25"_s << false << false;
        QTest::newRow("the lookup throws") << qint64(504) << qint64(25) << u"25"_s << QString() << false << true;
    }

    void theBalanceOfAConsignment()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, quantidade);
        QFETCH(QString, quantidadeTexto);
        QFETCH(QString, saldo);
        QFETCH(bool, comNota);
        QFETCH(bool, erroNoLog);
        const CapturaDeLog log;
        escolherEm(m_model->viagemDropdown(), viagem(7));
        aguardar(m_model->setSelectedRemessa(remessa(id, quantidade)));
        QCOMPARE(m_model->produto(), u"Bobinas de aço"_s);
        QCOMPARE(m_model->quantidade(), quantidadeTexto);
        QCOMPARE(m_model->saldo(), saldo);
        QCOMPARE(m_model->nfxmlComUnits().has_value(), comNota);
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(notaPath);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.front().query()), u"danfe="_s + QString::number(id));
        const bool logou = log.mensagens().filter(u"Erro ao buscar NF: "_s).size() == 1;
        QCOMPARE(logou, erroNoLog);
        QCOMPARE(m_amb->ui.eventos.filter(u"Falha ao carregar os dados."_s).size(), erroNoLog ? 1 : 0);
    }

    // Refused with the alert and the missing-data dialog at any gap, before the question; nothing is sent.
    void theFormCheck_data()
    {
        QTest::addColumn<QString>("falta");
        QTest::newRow("plates") << u"placa"_s;
        QTest::newRow("voyage") << u"viagem"_s;
        QTest::newRow("consignment") << u"remessa"_s;
        QTest::newRow("bay") << u"vao"_s;
        QTest::newRow("sub-bay") << u"subvao"_s;
        QTest::newRow("a bay without sub-bays") << u"vaoSemSubvaos"_s;
        QTest::newRow("quantity") << u"quantidade"_s;
    }

    void theFormCheck()
    {
        QFETCH(QString, falta);
        if (falta != u"placa")
            escolherEm(m_model->placaDropdown(), placa(3, u"ABC1D23"_s, u"XYZ9K87"_s));
        if (falta != u"viagem")
            escolherEm(m_model->viagemDropdown(), viagem(7));
        if (falta != u"remessa")
            escolherRemessa(remessa(501, 100));
        if (falta == u"vaoSemSubvaos") {
            escolherVao(12);
            QVERIFY(!m_model->destino()->temSubVaos());
        } else if (falta != u"vao") {
            escolherVao(10);
            if (falta != u"subvao")
                escolherEm(m_model->destino()->subVaoDropdown(), subBloco(101));
        }
        if (falta == u"quantidade")
            m_model->setQuantidade(QString());

        confirmarComSim();
        QVERIFY(desembarques().empty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().tipo, u"mensagem"_s);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, tituloIncompleto);
        QCOMPARE(m_amb->ui.dialogos.front().texto, textoIncompleto);
        QCOMPARE(m_amb->ui.dialogos.front().botao, u"Ok"_s);
    }

    // The whole balance: the post in key order with the user's name, the green toast, then the registration
    // of the consignment; its "OK" clears all but the voyage.
    void theLastQuantityIsPostedAndRegistered()
    {
        formCompleto();
        QCOMPARE(m_model->quantidade(), u"60"_s);
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());

        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().tipo, u"confirmar"_s);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Realizar o Desembarque?"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Confirmar?"_s);
        QCOMPARE(desembarques().size(), size_t(1));
        QCOMPARE(desembarques().front().method, std::string("POST"));
        const Json esperado{{"idvao", 10},           {"idsubvao", 101},           {"idremessaplanner", 501},
                            {"quantidade", 60},      {"placaveiculo", "ABC1D23"}, {"placacarreta", "XYZ9K87"},
                            {"usuario", "Ana Souza"}};
        QCOMPARE(QString::fromStdString(desembarques().front().body), QString::fromStdString(esperado.dump()));
        // The registration is the client's: it runs on after the screen's action ended.
        QTRY_COMPARE(registros(), std::vector<std::string>{"POST " + registrarPrefixo + "501/true"});
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toastSucesso});
        QVERIFY(!m_model->processando());

        QCOMPARE(m_model->selectedEmbarque(), std::optional(viagem(7)));
        QVERIFY(!m_model->selectedRemessa());
        QVERIFY(!m_model->nfxmlComUnits());
        QCOMPARE(m_model->selectedPlacaSemirreboque().id, 0);
        QCOMPARE(m_model->destino()->selectedBloco().id, 0);
        QCOMPARE(m_model->destino()->selectedSubBloco().id, 0);
        QVERIFY(!m_model->destino()->temSubVaos());
        QCOMPARE(m_model->produto(), QString());
        QCOMPARE(m_model->quantidade(), QString());
        QCOMPARE(m_model->saldo(), QString());
        for (DropdownBusca *d : {m_model->remessaDropdown(), m_model->destino()->vaoDropdown(),
                                 m_model->destino()->subVaoDropdown(), m_model->placaDropdown()})
            QVERIFY(!d->temEscolha());
        QVERIFY(m_model->viagemDropdown()->temEscolha());
    }

    // Partial discharges lower the balance from the texts and ask for no registration.
    void partialDischargesLowerTheBalance()
    {
        formCompleto(remessa(503, 100));
        m_model->setQuantidade(u"40"_s);
        confirmarComSim();
        QCOMPARE(m_model->saldo(), u"60"_s);
        QCOMPARE(m_model->quantidade(), u"40"_s);
        confirmarComSim();
        QCOMPARE(m_model->saldo(), u"20"_s);
        QCOMPARE(desembarques().size(), size_t(2));
        QVERIFY(registros().empty());
        QCOMPARE(m_model->selectedRemessa()->id, 503);
        QCOMPARE(m_model->destino()->selectedSubBloco().id, 101);
        QCOMPARE(m_amb->ui.toastsPorCor(), (QStringList{toastSucesso, toastSucesso}));
    }

    // One above the balance is refused before anything is sent, with a red toast of 5 s and no busy flag.
    void aQuantityAboveTheBalanceIsRefused()
    {
        formCompleto();
        QSignalSpy mudou(m_model.get(), &DesembarqueCargaSoltaModel::changed);
        m_model->setQuantidade(u"61"_s);
        confirmarComSim();
        QVERIFY(desembarques().empty());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toastExcede});
        QCOMPARE(m_model->saldo(), u"60"_s);
        QCOMPARE(mudou.size(), 1); // the typed quantity alone
    }

    // A quantity that does not read (a code scanned into the field, or a balance below zero prefilled as the
    // quantity), or none while cargo remains to discharge, is refused in red for 5 s, nothing sent: it is posted
    // neither as 0 nor as what it is not.
    void aQuantityThatDoesNotReadIsRefused_data()
    {
        QTest::addColumn<QString>("quantidade");
        QTest::newRow("a code scanned into it") << u"99999999999999999999"_s;
        QTest::newRow("negative") << u"-3"_s;
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("zero, two digits") << u"00"_s;
    }

    void aQuantityThatDoesNotReadIsRefused()
    {
        QFETCH(QString, quantidade);
        formCompleto(remessa(501, 100));
        m_model->setQuantidade(quantidade);
        confirmarComSim();
        QVERIFY(desembarques().empty());
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 QStringList{u"vermelho 5000: Quantidade inválida: informe um número inteiro maior que zero"_s});
        QCOMPARE(m_model->saldo(), u"60"_s);
    }

    // A refused post shows the server's text in red for 5 s and changes nothing; a refused registration
    // keeps the balance at "0" and the form, where only a discharge of 0 passes again.
    void refusals_data()
    {
        QTest::addColumn<QString>("desembarque");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("registrosEsperados");

        QTest::newRow("post refused") << u"Remessa bloqueada"_s << u"OK"_s << u"60"_s
                                      << QStringList{u"vermelho 5000: Remessa bloqueada"_s} << 0;
        QTest::newRow("registration refused")
            << u"OK"_s << u"Viagem encerrada"_s << u"0"_s
            << QStringList{toastSucesso,
                           u"vermelho 5000: Não foi possível concluir o registro da descarga da remessa: Viagem encerrada"_s}
            << 1;
        QTest::newRow("registration refused with an object: its message told")
            << u"OK"_s << u"{\"type\":\"about:blank\",\"message\":\"Viagem encerrada\",\"status\":400}"_s << u"0"_s
            << QStringList{toastSucesso,
                           u"vermelho 5000: Não foi possível concluir o registro da descarga da remessa: Viagem encerrada"_s}
            << 1;
    }

    void refusals()
    {
        QFETCH(QString, desembarque);
        QFETCH(QString, registro);
        QFETCH(QString, saldo);
        QFETCH(QStringList, toasts);
        QFETCH(int, registrosEsperados);
        m_respostaDesembarque = desembarque.toStdString();
        m_respostaRegistro = registro.toStdString();
        formCompleto();
        confirmarComSim();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        QCOMPARE(registros().size(), size_t(registrosEsperados));
        QCOMPARE(m_model->saldo(), saldo);
        QCOMPARE(m_model->quantidade(), u"60"_s);
        QCOMPARE(m_model->selectedRemessa()->id, 501);
        QCOMPARE(m_model->selectedPlacaSemirreboque().id, 3);
        QCOMPARE(m_model->destino()->selectedSubBloco().id, 101);
        QVERIFY(!m_model->processando());
        if (saldo != u"0")
            return;

        m_model->setQuantidade(u"1"_s);
        confirmarComSim();
        QCOMPARE(m_amb->ui.toastsPorCor().last(), toastExcede);
        QCOMPARE(desembarques().size(), size_t(1));
        m_respostaRegistro = "OK";
        m_model->setQuantidade(u"0"_s);
        confirmarComSim();
        QCOMPARE(desembarques().size(), size_t(2));
        QTRY_COMPARE(registros().size(), size_t(2));
        QTRY_VERIFY(!m_model->selectedRemessa());
    }

    // While the post is out the flag is up and a press does nothing; the registration runs with it down.
    void theBusyFlagCoversThePostAlone()
    {
        m_segurarDesembarque = true;
        formCompleto();
        m_amb->ui.respostas.push_back(true);
        m_model->confirmar();
        QTRY_VERIFY(m_model->processando());
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->confirmarEAguardar());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        m_soltar->release();
        QTRY_VERIFY(!m_model->selectedRemessa());
        QVERIFY(!m_model->processando());
        QCOMPARE(desembarques().size(), size_t(1));
        QCOMPARE(registros().size(), size_t(1));
    }

    // Page 1 of 10 for the search text, sorted by id; the search reloads once, 1 s after the last keystroke.
    void theVoyageList()
    {
        DropdownBusca *lista = m_model->viagemDropdown();
        QCOMPARE(lista->atrasoBusca(), 1000ms);
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), qsizetype(10));
        QList<qint64> ids;
        for (qsizetype i = 0; i < lista->itens()->tamanho(); ++i)
            ids << std::any_cast<ViagemOperacaoSimplificada>(lista->itens()->entrada(i)->valor).id;
        QCOMPARE(ids, (QList<qint64>{1, 2, 3, 4, 5, 8, 9, 11, 12, 15}));
        QCOMPARE(lista->itens()->entrada(0)->titulo, u"MV 1 - "_s);
        QCOMPARE(lista->itens()->entrada(0)->subtitulo, u"Voyage: "_s);

        lista->setAtrasoBusca(30ms); // the pause itself is the kit's; here only its effect is watched
        lista->setBusca(u"mv 1"_s);
        lista->setBusca(u"MV 1"_s);
        QCOMPARE(m_amb->pedidos(viagensPath).size(), size_t(1));
        QTRY_COMPARE(m_amb->pedidos(viagensPath).size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(viagensPath).back().query()), u"index=1&size=10&search=MV+1"_s);
        // The text form of 1, 11, 12 and 15 holds "MV 1", in any case.
        QTRY_COMPARE(lista->itens()->tamanho(), qsizetype(4));
        nadaAconteceEm(60ms); // a reload for the first keystroke too would reach the back end in this time
        QCOMPARE(m_amb->pedidos(viagensPath).size(), size_t(2));
        lista->carregarMais();
        QVERIFY(!lista->carregando()); // no second page asked: a page asked shows as loading at once
        QCOMPARE(m_amb->pedidos(viagensPath).size(), size_t(2));
    }

    // Nothing asked without a voyage; then the voyage's first page, coloured by the registration flag.
    void theConsignmentList()
    {
        DropdownBusca *lista = m_model->remessaDropdown();
        lista->abrir();
        QVERIFY(!lista->carregando()); // nothing asked: a list asked for shows as loading at once
        QCOMPARE(lista->itens()->tamanho(), qsizetype(0));
        lista->fechar();

        escolherEm(m_model->viagemDropdown(), viagem(7));
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), qsizetype(2));
        // The voyage's list is the only one asked.
        QCOMPARE(m_amb->pedidos(remessasPath).size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(remessasPath).front().query()),
                 u"idcadastroViagem=7&input=&size=10&pagina=1"_s);
        QCOMPARE(lista->itens()->entrada(0)->titulo, u"REM501 - BL1"_s);
    }

    // Only the truck plate is searched, in capitals; sorted by id.
    void thePlateSearch_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("abc") << u"abc"_s << QStringList{u"xabc999 - Y"_s, u"ABC1D23 - Z"_s};
        QTest::newRow("nothing typed") << QString()
                                       << QStringList{u"xabc999 - Y"_s, u"ABC1D23 - Z"_s, u"QRS4T56 - ABC0000"_s};
    }

    void thePlateSearch()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, titulos);
        DropdownBusca *lista = m_model->placaDropdown();
        lista->setAtrasoBusca(0ms);
        lista->abrir();
        lista->setBusca(busca);
        QTRY_COMPARE(m_amb->pedidos(placasPath).size(), size_t(busca.isEmpty() ? 1 : 2));
        QTRY_COMPARE(lista->itens()->tamanho(), qsizetype(titulos.size()));
        QStringList vistos;
        for (qsizetype i = 0; i < lista->itens()->tamanho(); ++i)
            vistos << lista->itens()->entrada(i)->titulo;
        QCOMPARE(vistos, titulos);
    }

    // A voyage clears the consignment, its texts, the bay and the sub-bays, and keeps the plates.
    void aVoyageKeepsOnlyThePlates()
    {
        formCompleto();
        escolherEm(m_model->viagemDropdown(), viagem(8));
        QCOMPARE(m_model->selectedEmbarque()->id, 8);
        QVERIFY(!m_model->selectedRemessa());
        QVERIFY(!m_model->nfxmlComUnits());
        QCOMPARE(m_model->produto(), QString());
        QCOMPARE(m_model->quantidade(), QString());
        QCOMPARE(m_model->saldo(), QString());
        QCOMPARE(m_model->destino()->selectedBloco().id, 0);
        QCOMPARE(m_model->destino()->selectedSubBloco().id, 0);
        QVERIFY(!m_model->destino()->temSubVaos());
        QCOMPARE(m_model->selectedPlacaSemirreboque().id, 3);
        QVERIFY(m_model->placaDropdown()->temEscolha());
    }

    // Answers for a consignment or a bay the clerk has left are dropped: consignment 501 then 503 before
    // 501's invoice comes gives 503's balance; bay 10 then 11 before 10's sub-bays gives 11's.
    void answersForALeftChoiceAreDropped_data()
    {
        QTest::addColumn<bool>("deRemessa");
        QTest::newRow("consignment") << true;
        QTest::newRow("bay") << false;
    }

    void answersForALeftChoiceAreDropped()
    {
        QFETCH(bool, deRemessa);
        escolherEm(m_model->viagemDropdown(), viagem(7));
        if (deRemessa) {
            segurarConsulta("danfe=501");
            escolherEm(m_model->remessaDropdown(), remessa(501, 100));
            QTRY_COMPARE(m_amb->pedidos(notaPath).size(), size_t(1));
            escolherEm(m_model->remessaDropdown(), remessa(503, 25));
            QTRY_COMPARE(m_model->saldo(), u"25"_s);
            m_soltar->release();
            QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
            QCOMPARE(m_model->saldo(), u"25"_s);
            QCOMPARE(m_model->quantidade(), u"25"_s);
            QCOMPARE(m_model->selectedRemessa()->id, 503);
            QVERIFY(!m_model->nfxmlComUnits());
            return;
        }
        segurarConsulta("idBloco=10");
        escolherEm(m_model->destino()->vaoDropdown(), vaoDeTeste(10));
        QTRY_COMPARE(m_amb->pedidos(subBlocosPath).size(), size_t(1));
        escolherVao(11);
        m_soltar->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->destino()->subvaos().size(), 1);
        QCOMPARE(m_model->destino()->subvaos().front().id, 111);
        QCOMPARE(m_model->destino()->selectedBloco().id, 11);
    }

    // The screen closed while the discharge waits for the clerk's yes or for the post's answer: a late yes
    // posts nothing; a post the server took still registers the discharged consignment with the planner, once,
    // and tells the clerk nothing of a screen that is gone; a refused registration is logged and told by name.
    void aScreenClosedMidDischargeStillRegistersWhatWasDischarged_data()
    {
        QTest::addColumn<bool>("naPergunta");
        QTest::addColumn<QString>("registro"); // the registration's answer
        QTest::addColumn<int>("registrosEsperados");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("log"); // under the screen's and the completion's categories
        QTest::newRow("at the question")
            << true << u"OK"_s << 0 << QStringList()
            << QStringList{
                   u"dromik.desembarque.cargasolta: answer to the discharge question dropped: its owner is gone"_s};
        QTest::newRow("while the post is out") << false << u"OK"_s << 1 << QStringList() << QStringList();
        QTest::newRow("while the post is out, the registration refused")
            << false << u"Viagem encerrada"_s << 1
            << QStringList{u"vermelho 5000: Não foi possível concluir o registro da descarga da remessa: Viagem encerrada"_s}
            << QStringList{u"dromik.conclusao: o registro da descarga da remessa - discharge registration of "
                           u"consignment 501 failed: Viagem encerrada"_s};
    }

    void aScreenClosedMidDischargeStillRegistersWhatWasDischarged()
    {
        QFETCH(bool, naPergunta);
        QFETCH(QString, registro);
        QFETCH(int, registrosEsperados);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, log);
        m_respostaRegistro = registro.toStdString();
        // The whole balance: a post answered "OK" brings the registration after it.
        formCompleto();
        const CapturaDeLog captura("dromik.desembarque.cargasolta");
        if (naPergunta) {
            m_amb->ui.segurarDialogos = true;
        } else {
            m_amb->ui.respostas.push_back(true);
            std::lock_guard trava(m_mutex);
            m_segurarDesembarque = true;
        }

        auto confirmacao = m_model->confirmarEAguardar();
        if (naPergunta)
            QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        else
            QTRY_COMPARE(desembarques().size(), size_t(1));
        m_model.reset();
        if (naPergunta)
            m_amb->ui.responder(true);
        else
            m_soltar->release();
        aguardar(std::move(confirmacao));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());

        QCOMPARE(desembarques().size(), size_t(naPergunta ? 0 : 1));
        QCOMPARE(registros().size(), size_t(registrosEsperados));
        if (registrosEsperados)
            QCOMPARE(registros().front(), "POST " + registrarPrefixo + "501/true");
        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        QStringList linhas = captura.linhas().filter(u"dromik.desembarque.cargasolta:"_s);
        linhas << captura.linhas().filter(u"dromik.conclusao:"_s).filter(u" failed:"_s);
        QCOMPARE(linhas, log);
    }

    // A screen opened again on a consignment whose discharge is still out from a screen gone reads the balance
    // only once that discharge has ended, its registration included: until then the invoice is not looked up and
    // no balance is shown.
    void aScreenOpenedAgainReadsTheBalanceAfterTheDischargeOut()
    {
        formCompleto();
        m_amb->ui.respostas.push_back(true);
        {
            std::lock_guard trava(m_mutex);
            m_segurarDesembarque = true;
        }
        auto confirmacao = m_model->confirmarEAguardar();
        QTRY_COMPARE(desembarques().size(), size_t(1));
        m_model.reset();

        m_model = std::make_unique<DesembarqueCargaSoltaModel>(m_amb->servicos());
        const size_t consultas = m_amb->pedidos(notaPath).size();
        auto escolha = m_model->setSelectedRemessa(remessa(501, 100));
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QString::fromLatin1(desembarcarPath)});
        QVERIFY(m_model->saldo().isEmpty());
        m_soltar->release();
        aguardar(std::move(confirmacao));
        aguardar(std::move(escolha));
        QVERIFY(!m_model->saldo().isEmpty());

        QCOMPARE(m_amb->pedidos(notaPath).size(), consultas + 1);
        QStringList ordem;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            if (r.path() == notaPath || r.path().starts_with(registrarPrefixo))
                ordem << QString::fromStdString(r.method + " " + r.path());
        QCOMPARE(ordem.mid(ordem.size() - 2),
                 (QStringList{u"POST "_s + QString::fromStdString(registrarPrefixo) + u"501/true"_s,
                              u"GET "_s + QString::fromLatin1(notaPath)}));
    }

    // A discharge goes with the quantity of the press and lowers the balance by it, whatever the clerk types
    // while it is out: the form is held then, and a quantity that reached the model anyway changes neither.
    // A balance that failed to load is loaded again at the confirm: the quantity the clerk typed meanwhile is
    // posted, not the whole balance the reload would prefill.
    void aQuantityTypedWhileTheBalanceFailedStands()
    {
        {
            std::lock_guard trava(m_mutex);
            m_falharNota = true;
        }
        escolherEm(m_model->placaDropdown(), placa(3, u"ABC1D23"_s, u"XYZ9K87"_s));
        escolherEm(m_model->viagemDropdown(), viagem(7));
        aguardar(m_model->setSelectedRemessa(remessa(501, 100)));
        QVERIFY(m_model->saldo().isEmpty());
        escolherVao(10);
        escolherEm(m_model->destino()->subVaoDropdown(), subBloco(101));
        m_model->setQuantidade(u"3"_s);
        {
            std::lock_guard trava(m_mutex);
            m_falharNota = false;
        }
        confirmarComSim();

        QCOMPARE(desembarques().size(), size_t(1));
        QCOMPARE(Json::parse(desembarques().front().body).at("quantidade").get<int>(), 3);
        QCOMPARE(m_model->quantidade(), u"3"_s);
        QCOMPARE(m_model->saldo(), u"57"_s);
    }

    void aDischargeTakesItsQuantityAtThePress()
    {
        formCompleto();
        m_model->setQuantidade(u"2"_s);
        m_amb->ui.respostas.push_back(true);
        {
            std::lock_guard trava(m_mutex);
            m_segurarDesembarque = true;
        }
        auto confirmacao = m_model->confirmarEAguardar();
        QTRY_COMPARE(desembarques().size(), size_t(1));
        QVERIFY(m_model->envio()->ocupada());
        m_model->setQuantidade(u"5"_s);
        m_soltar->release();
        aguardar(std::move(confirmacao));

        QCOMPARE(Json::parse(desembarques().front().body).at("quantidade").get<int>(), 2);
        QCOMPARE(m_model->saldo(), u"58"_s);
        QVERIFY(registros().empty());
    }
};

DROMIK_TEST_MAIN(TestDesembarqueCargaSoltaModel)

#include "tst_desembarque_carga_solta_model.moc"
