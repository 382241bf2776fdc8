// Both damage report models against the fake back end with the recording UI port: the bodies of the reports,
// the sections the user's rights show, the run over the listed codes and what the clerk is told of each.
#include "avaria_model.h"
#include "avaria_sub_bloco_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const cadastrar = "/recebimentocrud/api/DromikRecebimento/ColetarUnitAvaria";
const char *const embarques = "/embarqueread/api/Embarque/GetAllEmbarqueOperacao";
const char *const subPorBloco = "/cadastroread/api/SubBloco/GetByBloco";
const char *const subPorSub = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";

// The yard of the bay screen's tests: the query that asks for a level and its sub-bays.
const std::map<std::string, std::vector<qint64>> patio{
    {"idBloco=40", {401, 402}},   {"idSubBloco=401", {4011, 4012}}, {"idSubBloco=402", {4021}},
    {"idSubBloco=4011", {40111}}, {"idSubBloco=4012", {40121}},     {"idBloco=41", {411}},
};

std::string blocos(const std::vector<qint64> &ids)
{
    std::string json = "[";
    for (const qint64 id : ids)
        json += std::string(json.size() > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"nome":"SubVão )"
            + std::to_string(id) + R"("})";
    return json + "]";
}

const QStringList todasAsChaves{u"func-habilitar-tipo-avaria"_s, u"func-habilitar-tipo-nao-conformidade"_s,
                                u"func-operacao-avaria-viagem"_s, u"func-nivel-avaria"_s, u"func-observacao-avaria"_s};

template<class R> void escolherEm(DropdownBusca *dropdown, const R &registro)
{
    dropdown->escolher(EntradaDropdown{.valor = registro, .chave = registro.toJson()});
}

TipoOperacao operacao(qint64 id, const QString &descricao)
{
    return TipoOperacao{.id = id, .descricao = descricao, .useradd = QString(), .dtadd = QString()};
}

EmbarqueOperacao navio(qint64 id)
{
    EmbarqueOperacao e;
    e.id = id;
    e.nomenavio = u"Navio "_s + QString::number(id);
    return e;
}

Viagem viagem(qint64 id)
{
    Viagem v;
    v.id = id;
    v.numviagem = u"V-"_s + QString::number(id);
    return v;
}

Bloco bloco(qint64 id)
{
    Bloco b = Bloco::vazio;
    b.id = id;
    b.nome = u"Bloco "_s + QString::number(id);
    return b;
}

} // namespace

class TestAvariaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<AvariaModel> m_model;
    std::unique_ptr<AvariaSubBlocoModel> m_vao;

    std::mutex m_mutex;
    std::map<std::string, std::string> m_recusas; // a code → the server's refusal text
    std::string m_consultaSegura; // a sub-bay query answered only once released
    std::string m_codigoSeguro; // a code whose report is answered only once released
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();

    void recusar(const std::string &codigo, const std::string &texto)
    {
        std::lock_guard trava(m_mutex);
        m_recusas[codigo] = texto;
    }

    // The bay screen's model with its non-conformity and party chosen and a code typed.
    void criarVao(bool completo = true)
    {
        m_vao = std::make_unique<AvariaSubBlocoModel>(m_amb->servicos());
        m_vao->setAgora([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 15, 30, 250)); });
        if (!completo)
            return;
        escolherEm(m_vao->conformidadeDropdown(),
                   TipoNaoConformidade{.id = 4, .descricao = u"Lacre rompido"_s, .codigonc = u"NC4"_s});
        escolherEm(m_vao->responsavelDropdown(),
                   ResponsavelAvaria{.id = 5,
                                     .responsavel = u"Armador"_s,
                                     .descricao = u"Armador"_s,
                                     .sigla = u"ARM"_s,
                                     .modalidade = QString()});
        m_vao->unitController()->editar(u" sbx7 "_s);
    }

    [[nodiscard]] QList<qint64> chavesFilhos() const
    {
        QList<qint64> chaves;
        for (const auto &[id, lista] : m_vao->cadeia()->subvaosFilhos())
            chaves << id;
        return chaves;
    }

    // One step of the chain as the clerk takes it: "b40" the bay, "p401" a first-level sub-bay, "s4011" a
    // deeper one; each waits for its answer, so the levels come in the order chosen.
    void passo(const QString &passo)
    {
        CadeiaSubBlocos *cadeia = m_vao->cadeia();
        const qint64 id = passo.mid(1).toLongLong();
        if (passo.startsWith(u'b')) {
            cadeia->setBloco(id);
            aguardar(cadeia->getSubvaos());
            return;
        }
        const size_t antes = m_amb->pedidos(subPorSub).size();
        cadeia->setSubBloco(id, passo.startsWith(u'p'));
        QTRY_COMPARE(m_amb->pedidos(subPorSub).size(), antes + 1);
        if (patio.contains("idSubBloco=" + std::to_string(id)))
            QTRY_VERIFY(chavesFilhos().contains(id));
    }

    // A model for a user holding these resource keys, its clock stopped.
    void criar(const QStringList &chaves)
    {
        m_model.reset();
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana Souza"_s;
        dados.usuario.sistemas = {sistema(12, chaves)};
        m_amb->cliente.sessao.abrir(dados);
        m_model = std::make_unique<AvariaModel>(m_amb->servicos());
        m_model->setAgora([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 15, 30, 250)); });
    }

    // Everything described: damage, non-conformity, party, an EMBARQUE operation and its vessel, the level.
    void descrever()
    {
        escolherEm(m_model->avariaDropdown(), TipoAvaria{.id = 3, .descricao = u"Amassado"_s});
        escolherEm(m_model->conformidadeDropdown(),
                   TipoNaoConformidade{.id = 4, .descricao = u"Lacre rompido"_s, .codigonc = u"NC4"_s});
        escolherEm(m_model->responsavelDropdown(),
                   ResponsavelAvaria{.id = 5,
                                     .responsavel = u"Armador"_s,
                                     .descricao = u"Armador"_s,
                                     .sigla = u"ARM"_s,
                                     .modalidade = QString()});
        escolherEm(m_model->nivelDropdown(),
                   TipoNivelAvaria{.id = 6, .descricao = u"Grave"_s, .useradd = QString(), .dtadd = QString()});
        escolherEm(m_model->operacaoDropdown(), operacao(7, u"EMBARQUE"_s));
        escolherEm(m_model->embarqueDropdown(), navio(8));
    }

    void ler(const QStringList &codigos)
    {
        for (const QString &codigo : codigos)
            aguardar(m_model->onEnterUnit(codigo));
    }

    [[nodiscard]] QStringList enviados() const
    {
        QStringList codigos;
        for (const fake::RecordedRequest &pedido : m_amb->pedidos(cadastrar))
            codigos << QString::fromStdString(
                nlohmann::ordered_json::parse(pedido.body).at("codigobarraunit").get<std::string>());
        return codigos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_recusas.clear();
        m_consultaSegura.clear();
        m_codigoSeguro.clear();
        m_soltar = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            std::lock_guard trava(m_mutex);
            if (r.path() == cadastrar) {
                const std::string codigo = nlohmann::json::parse(r.body).at("codigobarraunit").get<std::string>();
                const auto recusa = m_recusas.find(codigo);
                const fake::ScriptedReply resposta
                    = recusa == m_recusas.end() ? textReply("OK") : textReply(recusa->second, 400);
                return codigo == m_codigoSeguro ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            if (r.path() == subPorBloco || r.path() == subPorSub) {
                const auto nivel = patio.find(r.query());
                const fake::ScriptedReply resposta = jsonReply(nivel == patio.end() ? "[]" : blocos(nivel->second));
                return r.query() == m_consultaSegura ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            return textReply("no route", 404);
        });
        criar(todasAsChaves);
    }

    void cleanup()
    {
        m_soltar->release();
        m_vao.reset();
        m_model.reset();
        m_amb.reset();
    }

    void theKeysSwitchTheSections_data()
    {
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<QList<bool>>("secoes"); // type, non-conformity, operation, level, observation

        QTest::newRow("none") << QStringList() << QList<bool>{false, false, false, false, false};
        QTest::newRow("all") << todasAsChaves << QList<bool>{true, true, true, true, true};
        for (qsizetype i = 0; i < todasAsChaves.size(); ++i) {
            QList<bool> secoes(5, false);
            secoes[i] = true;
            QTest::newRow(qPrintable(todasAsChaves[i])) << QStringList{todasAsChaves[i]} << secoes;
        }
    }

    void theKeysSwitchTheSections()
    {
        QFETCH(QStringList, chaves);
        QFETCH(QList<bool>, secoes);
        criar(chaves);
        QCOMPARE((QList<bool>{m_model->habilitarTipoAvaria(), m_model->habilitarTipoNaoConformidade(),
                              m_model->operacaoAvariaViagem(), m_model->nivelAvaria(), m_model->observacaoAvaria()}),
                 secoes);
    }

    // Only the exact word shows the vessel picker; both pickers wait for an operation type.
    void onlyEmbarqueShowsTheVessels_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("navio");

        QTest::newRow("EMBARQUE") << u"EMBARQUE"_s << true;
        QTest::newRow("other case") << u"Embarque"_s << false;
        QTest::newRow("trailing blank") << u"EMBARQUE "_s << false;
        QTest::newRow("another type") << u"DESCARGA"_s << false;
    }

    void onlyEmbarqueShowsTheVessels()
    {
        QFETCH(QString, descricao);
        QFETCH(bool, navio);
        QVERIFY(!m_model->temOperacao());
        m_model->setSelectedTipoOperacaoAvaria(operacao(2, descricao));
        QCOMPARE(m_model->operacaoEmbarque(), navio);
        QVERIFY(m_model->temOperacao());
    }

    void theVesselsAreListedByAscendingId()
    {
        m_amb->servidor.setReply(
            "GET", embarques,
            jsonReply(R"([{"id":30,"nomenavio":"C","numeroviagem":"3","documento":"D3","cargas":[]},)"
                      R"({"id":10,"nomenavio":"A","numeroviagem":"1","documento":"D1","cargas":[]},)"
                      R"({"id":20,"nomenavio":"B","numeroviagem":"2","documento":"D2","cargas":[]}])"));
        m_model->embarqueDropdown()->abrir();
        QTRY_COMPARE(m_model->embarqueDropdown()->itens()->tamanho(), qsizetype(3));
        QStringList titulos;
        for (qsizetype i = 0; i < 3; ++i)
            titulos << m_model->embarqueDropdown()->itens()->entrada(i)->titulo;
        QCOMPARE(titulos, (QStringList{u"A - 1"_s, u"B - 2"_s, u"C - 3"_s}));
        QCOMPARE(m_model->embarqueDropdown()->itens()->entrada(0)->subtitulo, u"Voyage: D1"_s);
    }

    // Every key in its order; no block is null, a hidden observation "", an operation type changed after a
    // vessel leaves both the vessel and the trip at 0 and their fields empty.
    void theReportBody_data()
    {
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<bool>("comBloco");
        QTest::addColumn<bool>("trocarOperacao");
        QTest::addColumn<QString>("corpo");

        // The keys up to the moment, the same in every row but the block.
        const QString comeco = uR"({"idblocorecebimento":%1,"idsubblocorecebimento":0,"codigobarraunit":"SBX1",)"
                               uR"("idtipomotivoavaria":3,"idresponsavelavaria":5,"idnaoconformidadeunit":4,)"
                               uR"("mudarPosicao":true,"usuario":"Ana Souza","dtavaria":"2026-03-04T09:15:30.250",)"_s;
        const QString navio = uR"("idtipooperacao":7,"idviagem":0,"idembarque":8,"idtiponivelavaria":6,)"_s;
        const QString observacao = uR"("observacao":"Porta amassada"})"_s;
        QTest::newRow("everything") << todasAsChaves << true << false << comeco.arg(10) + navio + observacao;
        QTest::newRow("no block") << todasAsChaves << false << false << comeco.arg(u"null"_s) + navio + observacao;
        QTest::newRow("observation hidden")
            << todasAsChaves.mid(0, 4) << true << false << comeco.arg(10) + navio + uR"("observacao":""})"_s;
        QTest::newRow("operation type changed after a vessel") << todasAsChaves << true << true
                                                               << comeco.arg(10)
                + uR"("idtipooperacao":11,"idviagem":0,"idembarque":0,"idtiponivelavaria":6,)"_s + observacao;
    }

    void theReportBody()
    {
        QFETCH(QStringList, chaves);
        QFETCH(bool, comBloco);
        QFETCH(bool, trocarOperacao);
        QFETCH(QString, corpo);
        criar(chaves);
        descrever();
        if (comBloco)
            escolherEm(m_model->blocoDropdown(), bloco(10));
        if (trocarOperacao) {
            escolherEm(m_model->operacaoDropdown(), operacao(11, u"DESCARGA"_s));
            QVERIFY(!m_model->embarqueDropdown()->temEscolha());
            QVERIFY(!m_model->viagemDropdown()->temEscolha());
        }
        m_model->setMudarPosicao(true);
        m_model->setObservacao(u"Porta amassada"_s);
        ler({u" SBX1 "_s});

        aguardar(m_model->registrar());
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(cadastrar);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.front().body), corpo);
    }

    // A trip goes for any other operation type.
    void aTripGoesWithItsId()
    {
        m_model->setSelectedTipoOperacaoAvaria(operacao(11, u"DESCARGA"_s));
        escolherEm(m_model->viagemDropdown(), viagem(9));
        ler({u"SBX1"_s});
        aguardar(m_model->registrar());
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(m_amb->pedidos(cadastrar).front().body);
        QCOMPARE(corpo.at("idviagem").get<qint64>(), qint64(9));
        QCOMPARE(corpo.at("idembarque").get<qint64>(), qint64(0));
        QCOMPARE(corpo.at("idtipooperacao").get<qint64>(), qint64(11));
    }

    // One report per entry, in order, each told on its own; the refused one too leaves the list.
    void eachCodeIsReportedAndTheListEmpties()
    {
        recusar("SBX2", "Unit não encontrada");
        ler({u"SBX1"_s, u"SBX2"_s, u"SBX3"_s});

        aguardar(m_model->registrar());
        QCOMPARE(enviados(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX3"_s}));
        const QString sucesso = u"verde 4000: Avaria Registrada com sucesso"_s;
        QCOMPARE(m_amb->ui.toastsPorCor(), (QStringList{sucesso, sucesso}));
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Falha ao Registrar Avaria"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Unit não encontrada"_s);
        QVERIFY(m_model->units().isEmpty());
        QVERIFY(!m_model->processando());
    }

    // A write that gets no answer, or one that is no text (the client throws), reads as a refusal of that
    // code, and the run goes on.
    void aWriteWithoutATextIsARefusal_data()
    {
        QTest::addColumn<bool>("alcancavel");
        QTest::newRow("server out of reach") << false;
        QTest::newRow("an object instead of a text") << true;
    }

    void aWriteWithoutATextIsARefusal()
    {
        QFETCH(bool, alcancavel);
        m_model.reset();
        m_amb = std::make_unique<AmbienteDeModelo>(AmbienteDeModelo::Opcoes{.servidorAlcancavel = alcancavel});
        m_amb->servidor.setReply("PUT", cadastrar, jsonReply(R"({"ok":true})"));
        criar(todasAsChaves);
        ler({u"SBX1"_s, u"SBX2"_s});
        aguardar(m_model->registrar());
        QCOMPARE(m_amb->ui.dialogos.size(), 2);
        for (const FakeUiPort::Dialogo &dialogo : std::as_const(m_amb->ui.dialogos)) {
            QCOMPARE(dialogo.titulo, u"Falha ao Registrar Avaria"_s);
            QVERIFY(!dialogo.texto.isEmpty());
        }
        QCOMPARE(m_amb->ui.sons.size(), 2);
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QVERIFY(m_model->units().isEmpty());
        QVERIFY(!m_model->processando());
    }

    void aCodeReadTwiceIsSentTwiceAndOneTapRemovesBoth()
    {
        ler({u"SBX1"_s, u"SBX2"_s, u"SBX1"_s});
        QCOMPARE(m_model->units(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX1"_s}));
        aguardar(m_model->registrar());
        QCOMPARE(enviados(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX1"_s}));

        ler({u"SBX1"_s, u"SBX2"_s, u"SBX1"_s});
        m_model->removeUnit(u"SBX1"_s);
        QCOMPARE(m_model->units(), QStringList{u"SBX2"_s});
    }

    // The run sends the list as it stood; a code read meanwhile stays for the next run, a tap waits.
    void aCodeReadDuringARunStays()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", cadastrar, fake::heldUntilReleased(textReply("OK"), hold));
        ler({u"SBX1"_s, u"SBX2"_s});
        m_model->confirmar();
        QVERIFY(m_model->processando());
        QTRY_COMPARE(m_amb->pedidos(cadastrar).size(), size_t(1));
        ler({u"SBX9"_s});
        m_model->removeUnit(u"SBX2"_s);
        QCOMPARE(m_model->units(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX9"_s}));
        m_model->confirmar(); // ignored while busy
        hold->release();

        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(enviados(), (QStringList{u"SBX1"_s, u"SBX2"_s}));
        QCOMPARE(m_model->units(), QStringList{u"SBX9"_s});
    }

    // A run the clerk confirmed goes on when the screen is closed mid-way: every listed code is reported once,
    // in order. A choice changed during the run goes with the codes not yet sent, also
    // after the screen is gone.
    void aConfirmedRunOutlivesTheScreen()
    {
        {
            std::lock_guard trava(m_mutex);
            m_codigoSeguro = "SBX1";
        }
        recusar("SBX3", "Unit não encontrada");
        descrever();
        ler({u"SBX1"_s, u"SBX2"_s, u"SBX3"_s});
        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(cadastrar).size(), size_t(1));
        escolherEm(m_model->avariaDropdown(), TipoAvaria{.id = 9, .descricao = u"Riscado"_s});
        m_model.reset();
        m_soltar->release();

        QTRY_COMPARE(enviados(), (QStringList{u"SBX1"_s, u"SBX2"_s, u"SBX3"_s}));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QList<qint64> tipos;
        for (const fake::RecordedRequest &pedido : m_amb->pedidos(cadastrar))
            tipos << nlohmann::ordered_json::parse(pedido.body).at("idtipomotivoavaria").get<qint64>();
        QCOMPARE(tipos, (QList<qint64>{3, 9, 9}));
        // The screen gone, the refusals are told once, at the end, naming their units: no alert per code over
        // whatever screen is up.
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 QStringList{
                     u"vermelho 5000: Não foi possível concluir o registro de avaria: SBX3 (Unit não encontrada)"_s});
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    // The bay screen: nulls where the table has them, 0 for a bay and a sub-bay never chosen, the code trimmed
    // in capitals.
    void theBayReportBody()
    {
        criarVao();
        aguardar(m_vao->registrar());
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(cadastrar);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.front().body),
                 uR"({"idblocorecebimento":0,"idsubblocorecebimento":0,"codigobarraunit":"SBX7",)"
                 uR"("idtipomotivoavaria":0,"idresponsavelavaria":5,"idnaoconformidadeunit":4,"mudarPosicao":false,)"
                 uR"("usuario":"Ana Souza","dtavaria":"2026-03-04T09:15:30.250","idtipooperacao":null,)"
                 uR"("idviagem":null,"idembarque":null,"idtiponivelavaria":0,"observacao":null})"_s);
    }

    // The levels the chain shows and the bay and sub-bay the report carries, after the clerk's steps.
    void theSubBayChain_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<int>("niveis"); // pickers of sub-bays shown
        QTest::addColumn<QList<qint64>>("filhos"); // the deeper levels, by the sub-bay that opened each
        QTest::addColumn<qint64>("idBloco");
        QTest::addColumn<qint64>("idSubBloco");

        QTest::newRow("a bay without sub-bays")
            << QStringList{u"b42"_s} << 0 << QList<qint64>() << qint64(42) << qint64(0);
        QTest::newRow("a bay's first level")
            << QStringList{u"b40"_s} << 1 << QList<qint64>() << qint64(40) << qint64(0);
        QTest::newRow("a sub-bay with its own")
            << QStringList{u"b40"_s, u"p401"_s} << 2 << QList<qint64>{401} << qint64(40) << qint64(401);
        QTest::newRow("two levels down") << QStringList{u"b40"_s, u"p401"_s, u"s4011"_s} << 3
                                         << QList<qint64>{401, 4011} << qint64(40) << qint64(4011);
        QTest::newRow("two choices at the second level keep both")
            << QStringList{u"b40"_s, u"p401"_s, u"s4011"_s, u"s4012"_s} << 4 << QList<qint64>{401, 4011, 4012}
            << qint64(40) << qint64(4012);
        QTest::newRow("the first level again starts over") << QStringList{u"b40"_s, u"p401"_s, u"s4011"_s, u"p402"_s}
                                                           << 2 << QList<qint64>{402} << qint64(40) << qint64(402);
        QTest::newRow("a sub-bay without its own")
            << QStringList{u"b41"_s, u"p411"_s} << 1 << QList<qint64>() << qint64(41) << qint64(411);
        QTest::newRow("another bay sets the sub-bay back")
            << QStringList{u"b40"_s, u"p401"_s, u"b41"_s} << 1 << QList<qint64>() << qint64(41) << qint64(0);
    }

    void theSubBayChain()
    {
        QFETCH(QStringList, passos);
        QFETCH(int, niveis);
        QFETCH(QList<qint64>, filhos);
        QFETCH(qint64, idBloco);
        QFETCH(qint64, idSubBloco);
        criarVao();
        for (const QString &p : passos)
            passo(p);

        QCOMPARE(m_vao->cadeia()->niveis().size(), niveis);
        QCOMPARE(chavesFilhos(), filhos);
        aguardar(m_vao->registrar());
        const nlohmann::json corpo = nlohmann::json::parse(m_amb->pedidos(cadastrar).back().body);
        QCOMPARE(corpo.at("idblocorecebimento").get<qint64>(), idBloco);
        QCOMPARE(corpo.at("idsubblocorecebimento").get<qint64>(), idSubBloco);
    }

    // The sub-bays of a first-level choice the clerk has left come late: no level is filed for it.
    void aLateSubBayAnswerIsDropped()
    {
        criarVao();
        passo(u"b40"_s);
        {
            std::lock_guard trava(m_mutex);
            m_consultaSegura = "idSubBloco=401";
        }
        m_vao->cadeia()->setSubBloco(401, true);
        QTRY_COMPARE(m_amb->pedidos(subPorSub).size(), size_t(1));
        passo(u"p402"_s);
        m_soltar->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the late answer has arrived
        QCOMPARE(chavesFilhos(), QList<qint64>{402});
        QCOMPARE(m_vao->cadeia()->idSubBloco(), qint64(402));
    }

    // Without the non-conformity, the party or a code, the alert and the incomplete-form dialog; nothing sent.
    void anIncompleteBayFormIsRefused_data()
    {
        QTest::addColumn<bool>("conformidade");
        QTest::addColumn<bool>("responsavel");
        QTest::addColumn<QString>("codigo");

        QTest::newRow("only the non-conformity") << true << false << u"SBX7"_s;
        QTest::newRow("only the party") << false << true << u"SBX7"_s;
        QTest::newRow("a blank code") << true << true << u"   "_s;
        QTest::newRow("nothing") << false << false << QString();
    }

    void anIncompleteBayFormIsRefused()
    {
        QFETCH(bool, conformidade);
        QFETCH(bool, responsavel);
        QFETCH(QString, codigo);
        criarVao(false);
        if (conformidade)
            escolherEm(m_vao->conformidadeDropdown(), TipoNaoConformidade{.id = 4, .descricao = u"X"_s});
        if (responsavel)
            escolherEm(m_vao->responsavelDropdown(), ResponsavelAvaria{.id = 5, .descricao = u"Y"_s});
        m_vao->unitController()->editar(codigo);

        m_vao->confirmar();
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().titulo, u"Falha ao Registrar Avaria"_s);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Preencha todos os dados antes de confirmar avaria"_s);
        QVERIFY(!m_vao->processando());
        QVERIFY(m_amb->pedidos(cadastrar).empty());
    }

    // The check comes before the busy flag: an incomplete form is told even while a report goes out, a
    // complete one then waits for nothing and is ignored.
    void theCheckComesFirstEvenWhileBusy()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", cadastrar, fake::heldUntilReleased(textReply("OK"), hold));
        criarVao();
        m_vao->confirmar();
        QVERIFY(m_vao->processando());
        QTRY_COMPARE(m_amb->pedidos(cadastrar).size(), size_t(1));

        m_vao->unitController()->editar(QString());
        m_vao->confirmar();
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.front().texto, u"Preencha todos os dados antes de confirmar avaria"_s);
        m_vao->unitController()->editar(u"sbx8"_s);
        m_vao->confirmar();
        QCOMPARE(m_amb->ui.dialogos.size(), 1);

        hold->release();
        QTRY_VERIFY(!m_vao->processando());
        QCOMPARE(m_amb->pedidos(cadastrar).size(), size_t(1));
    }

    // After "OK" only the code empties; after a refusal everything stays for another try.
    void afterTheAnswerOnlyAnAcceptedCodeEmpties_data()
    {
        QTest::addColumn<bool>("recusada");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    void afterTheAnswerOnlyAnAcceptedCodeEmpties()
    {
        QFETCH(bool, recusada);
        if (recusada)
            recusar("SBX7", "Unit bloqueada");
        criarVao();
        escolherEm(m_vao->nivelDropdown(),
                   TipoNivelAvaria{.id = 6, .descricao = u"Grave"_s, .useradd = QString(), .dtadd = QString()});
        passo(u"b40"_s);
        passo(u"p401"_s);

        aguardar(m_vao->registrar());
        QCOMPARE(m_vao->unitController()->text(), recusada ? u" SBX7 "_s : QString());
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 recusada ? QStringList() : QStringList{u"verde 4000: Avaria Registrada com sucesso"_s});
        QCOMPARE(m_amb->ui.dialogos.size(), recusada ? 1 : 0);
        QCOMPARE(m_vao->selectedConformidade().id, qint64(4));
        QCOMPARE(m_vao->selectedResponsavelAvaria().id, qint64(5));
        QCOMPARE(m_vao->selectedTipoNivelAvaria().id.value_or(0), qint64(6));
        QCOMPARE(m_vao->cadeia()->idSubBloco(), qint64(401));
        QCOMPARE(m_vao->cadeia()->niveis().size(), 2);
    }

    // The report takes its code at the press and frees the field: a code scanned while it is out stands alone
    // there whatever the answer, and is not sent with it; with nothing scanned a refused code comes back.
    void aCodeScannedDuringTheReportIsTheNextOne_data()
    {
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<QString>("lidoNoEnvio");
        QTest::addColumn<QString>("depois");
        QTest::newRow("accepted, a code scanned") << false << u"SBX8"_s << u"SBX8"_s;
        QTest::newRow("refused, a code scanned") << true << u"SBX8"_s << u"SBX8"_s;
        QTest::newRow("refused, nothing scanned") << true << QString() << u" SBX7 "_s;
    }

    void aCodeScannedDuringTheReportIsTheNextOne()
    {
        QFETCH(bool, recusada);
        QFETCH(QString, lidoNoEnvio);
        QFETCH(QString, depois);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", cadastrar,
                                 fake::heldUntilReleased(textReply(recusada ? "Unit bloqueada" : "OK"), hold));
        criarVao();
        m_vao->confirmar();
        QTRY_COMPARE(m_amb->pedidos(cadastrar).size(), size_t(1));
        QCOMPARE(m_vao->unitController()->text(), QString());
        if (!lidoNoEnvio.isEmpty())
            m_vao->unitController()->editar(lidoNoEnvio);
        hold->release();

        QTRY_VERIFY(!m_vao->processando());
        QCOMPARE(m_vao->unitController()->text(), depois);
        QCOMPARE(enviados(), QStringList{u"SBX7"_s});
        QCOMPARE(m_amb->ui.dialogos.size(), recusada ? 1 : 0);
    }

    void anEmptyListSendsNothing()
    {
        aguardar(m_model->registrar());
        QVERIFY(m_amb->pedidos(cadastrar).empty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }
};

DROMIK_TEST_MAIN(TestAvariaModel)
#include "tst_avaria_model.moc"
