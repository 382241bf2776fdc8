// Gang loading: the 15 s check of the gang's task (when it runs, what it changes), the task applied to the
// screen (a loaded sequence, its combined partner, the server's units), the gang list's order, the validity
// and what a successful loading by bay or by units leads to.
#include "embarque_de_teste.h"
#include "embarque_terno_model.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QRegularExpression>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::embarque;
using namespace Qt::StringLiterals;
using Modo = EmbarqueTernoModel::EMBARQUEMODO;

namespace {

const char *const tarefas = "/embarquecrud/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno%20";
const char *const sequencias = "/embarqueread/api/ItensEmbarque/7";
const char *const unitsParceiro = "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/502";
const char *const porTerno = "/embarquecrud/api/EmbarqueTernos/EmbarqueTernoSubBloco";
const char *const porUnits = "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta";
const char *const validarSubBloco = "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes";
const char *const subvaosDoBloco = "/cadastroread/api/SubBloco/GetByBloco";
const char *const filhosDoSubBloco = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";
const QString aviso = u"dialogo qrc:/Dromik/Embarque/AvisoSequenciaCombinadaDialog.qml"_s;
const QString sucesso = u"Embarque realizado com sucesso"_s;

// Sequence 1 (item 501) is combined with sequence 2 (item 502); sequence 3 (item 503) stands alone.
std::string sequenciasJson(const char *embarcado1 = "N", int combinada = 5)
{
    return (QStringLiteral(R"([{"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":3,"iditem":9001,)"
                           R"("idcarga":31,"invertida":"N","siglaproduto":"BOB","embarcado":"%1","idcombinada":%2},)"
                           R"({"id":502,"sequencia":2,"porao":1,"tierporao":3,"quantidade":2,"iditem":9002,)"
                           R"("idcarga":31,"invertida":"S","siglaproduto":"BOB","embarcado":"N","idcombinada":%2},)"
                           R"({"id":503,"sequencia":3,"porao":1,"tierporao":2,"quantidade":2,"iditem":9003,)"
                           R"("idcarga":31,"invertida":"N","siglaproduto":"BOB","embarcado":"N","idcombinada":0}])")
                .arg(QString::fromLatin1(embarcado1))
                .arg(combinada))
        .toStdString();
}

std::string tarefa(int id, int iditem, const char *itv = "ITV-01")
{
    return QStringLiteral(R"({"id":%1,"iditemembarque":%2,"idterno":1,"nomenavio":"MV Sandbox","porao":"1",)"
                          R"("equipamentoitv":"%3","combinada":"Seq 1+2","produto":"Bobina","idembarque":7})")
        .arg(id)
        .arg(iditem)
        .arg(QString::fromLatin1(itv))
        .toStdString();
}

Terno terno(qint64 id, const QString &descricao)
{
    Terno t;
    t.id = id;
    t.descricao = descricao;
    t.sigla = u"T"_s + QString::number(id);
    return t;
}

} // namespace

class TestEmbarqueTernoModel : public QObject, private CenarioEmbarque<EmbarqueTernoModel>
{
    Q_OBJECT

private:
    TemporizadorManual *m_timer = nullptr;

    void criarModelo(const QStringList &recursos = {})
    {
        abrirSessao(recursos);
        auto timer = std::make_unique<TemporizadorManual>();
        m_timer = timer.get();
        m_model = std::make_unique<EmbarqueTernoModel>(m_amb->servicos(), m_estado.get(), std::move(timer));
    }

    // The gang's task as the server lists it now.
    void tarefaNoServidor(const std::string &json) { m_amb->servidor.setReply("GET", tarefas, jsonReply(json)); }

    // Gang 1 chosen, with task 81 on sequence 1.
    void escolherTerno()
    {
        aguardar(m_model->tarefaDoTerno()->setSelectedTerno(terno(1, u"1 Terno"_s)));
        QTRY_VERIFY(!m_model->loading());
    }

    // A tick of the check, waited until its lookup has ended.
    void verificar()
    {
        m_timer->disparar();
        QTRY_VERIFY(!m_model->tarefaDoTerno()->buscandoTarefas());
        QTRY_VERIFY(!m_model->loading());
    }

    void ler(const QString &codigo) { aguardar(m_model->onEnterUnit(codigo)); }

    [[nodiscard]] nlohmann::ordered_json corpo(const char *caminho) const
    {
        return nlohmann::ordered_json::parse(m_amb->pedidos(caminho).at(0).body);
    }

private Q_SLOTS:
    void init()
    {
        prepararServidor("[]");
        fake::FakeBackend &s = m_amb->servidor;
        tarefaNoServidor("[" + tarefa(81, 501) + "]");
        s.setReply("GET", sequencias, jsonReply(sequenciasJson()));
        s.setReply("GET", unitsItem, jsonReply(R"([{"codigobarra":"S1"}])"));
        s.setReply("GET", unitsParceiro, jsonReply("[]"));
        s.setReply("PUT", validarSubBloco, textReply("OK"));
        s.setReply("PUT", porTerno, textReply("OK"));
        s.setReply("PUT", porUnits, textReply("OK"));
        s.setReply("GET", subvaosDoBloco, jsonReply(R"([{"id":61,"nome":"SV-61"}])"));
        s.setReply("GET", filhosDoSubBloco, jsonReply("[]"));
    }

    void cleanup() { encerrar(); }

    // Every 15 s, the first one 15 s after opening; a tick without a gang, or while a lookup runs, does
    // nothing; a lookup that throws leaves the next tick free to run.
    void theCheckRunsEvery15sWithAGangOneAtATime()
    {
        criarModelo();
        QCOMPARE(m_timer->periodo, std::chrono::milliseconds(15000));
        QVERIFY(m_timer->ativo());
        verificar();
        QCOMPARE(pedidos(tarefas), size_t(0));

        escolherTerno();
        QCOMPARE(pedidos(tarefas), size_t(1));
        QCOMPARE(m_amb->pedidos(tarefas).at(0).query(), std::string("idTerno=1"));
        const auto consulta = segurar("GET", tarefas, jsonReply("[" + tarefa(81, 501) + "]"));
        m_timer->disparar();
        QTRY_COMPARE(pedidos(tarefas), size_t(2));
        QVERIFY(m_model->tarefaDoTerno()->buscandoTarefas());
        m_timer->disparar(); // skipped: the last one still runs
        consulta->release();
        QTRY_VERIFY(!m_model->tarefaDoTerno()->buscandoTarefas());
        QCOMPARE(pedidos(tarefas), size_t(2));

        tarefaNoServidor(R"([{"id":"not a number"}])"); // unreadable: the lookup throws
        verificar();
        QCOMPARE(pedidos(tarefas), size_t(3));
        QCOMPARE(m_model->tarefaDoTerno()->tarefa()->id, qint64(81));
        verificar();
        QCOMPARE(pedidos(tarefas), size_t(4));
    }

    // Closed while a lookup runs: its answer changes nothing, and no tick comes after.
    void aClosedScreenTakesNoAnswerAndNoTick()
    {
        criarModelo();
        escolherTerno();
        const auto consulta = segurar("GET", tarefas, jsonReply("[" + tarefa(82, 503) + "]"));
        m_timer->disparar();
        QTRY_COMPARE(pedidos(tarefas), size_t(2));
        m_model.reset();
        consulta->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the lookup's answer has come and been handled
        QCOMPARE(pedidos(sequencias), size_t(1));
        QCOMPARE(pedidos(tarefas), size_t(2));
    }

    // A task replaced while its sequence was still being filled in: the late answer fills nothing.
    void aSelectionOvertakenByAnotherTaskIsDropped()
    {
        criarModelo();
        m_amb->servidor.setReply("GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/503", jsonReply("[]"));
        const auto units = segurar("GET", unitsItem, jsonReply(R"([{"codigobarra":"S1"}])"));
        QCoro::Task<> escolha = m_model->tarefaDoTerno()->setSelectedTerno(terno(1, u"1 Terno"_s));
        QTRY_COMPARE(pedidos(unitsItem), size_t(1));
        tarefaNoServidor("[" + tarefa(82, 503) + "]");
        m_timer->disparar();
        QTRY_COMPARE(m_model->itemSelecionado().id, qint64(503));
        QTRY_VERIFY(!m_model->tarefaDoTerno()->buscandoTarefas());
        units->release();
        aguardar(std::move(escolha));
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_model->itemSelecionado().id, qint64(503));
        QCOMPARE(m_model->unitsLidas(), QStringList{});
        QCOMPARE(m_model->figuras()->textoLido(), u"0"_s);
    }

    // The same first task keeps the clerk's work (the codes read included); another re-applies the gang and
    // clears it; none forgets the task and clears the screen; a failed lookup says nothing of the task: it keeps
    // it all, and the clerk is told.
    void theCheckFollowsTheServersTask_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<qint64>("tarefa"); // 0: none
        QTest::addColumn<qint64>("sequencia"); // 0: none
        QTest::addColumn<QStringList>("lidas");
        QTest::newRow("the same task") << 200 << QString::fromStdString("[" + tarefa(81, 501) + "]") << qint64(81)
                                       << qint64(501) << QStringList{u"S1"_s, u"N1"_s};
        QTest::newRow("another task") << 200
                                      << QString::fromStdString("[" + tarefa(82, 503) + "," + tarefa(81, 501) + "]")
                                      << qint64(82) << qint64(503) << QStringList{u"S1"_s};
        QTest::newRow("no task") << 200 << u"[]"_s << qint64(0) << qint64(0) << QStringList{};
        QTest::newRow("a failed lookup") << 500 << u"erro"_s << qint64(81) << qint64(501)
                                         << QStringList{u"S1"_s, u"N1"_s};
    }

    void theCheckFollowsTheServersTask()
    {
        QFETCH(int, status);
        QFETCH(QString, lista);
        QFETCH(qint64, tarefa);
        QFETCH(qint64, sequencia);
        QFETCH(QStringList, lidas);
        criarModelo();
        escolherTerno();
        m_model->setEmbarqueModo(Modo::COLETA);
        ler(u"N1"_s);
        QCOMPARE(m_model->unitsLidas(), (QStringList{u"S1"_s, u"N1"_s}));
        // Sequence 3's server list holds the code sequence 1 had: it is not counted twice.
        m_amb->servidor.setReply("GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/503",
                                 jsonReply(R"([{"codigobarra":"S1"},{"codigobarra":"S1"}])"));

        m_amb->servidor.setReply("GET", tarefas, fake::ScriptedReply{status, "application/json", lista.toStdString()});
        verificar();
        QCOMPARE(m_model->tarefaDoTerno()->tarefa() ? m_model->tarefaDoTerno()->tarefa()->id : 0, tarefa);
        QCOMPARE(m_model->itemSelecionado().id, sequencia);
        QTRY_COMPARE(m_model->unitsLidas(), lidas);
        QCOMPARE(m_model->tarefaDoTerno()->textoNavio(), tarefa ? u"MV Sandbox"_s : QString());
        QTRY_COMPARE(m_model->figuras()->textoLido(), sequencia ? QString::number(lidas.size()) : QString());
        QCOMPARE(m_model->tarefaDoTerno()->terno()->id, qint64(1));
        QCOMPARE(toastsDe(m_amb->ui).contains(u"Falha ao carregar os dados"_s), status != 200);
    }

    // The task fills the screen; a loaded ("S") sequence gives its partner, or an empty screen without one.
    void theTaskFillsTheScreen_data()
    {
        QTest::addColumn<QString>("embarcado");
        QTest::addColumn<int>("combinada");
        QTest::addColumn<qint64>("sequencia");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<bool>("comParceiro");
        QTest::newRow("open, combined") << u"N"_s << 5 << qint64(501) << u"2"_s << true;
        QTest::newRow("loaded, combined") << u"S"_s << 5 << qint64(502) << u"3"_s << false;
        QTest::newRow("loaded, alone") << u"S"_s << 0 << qint64(0) << QString() << false;
    }

    void theTaskFillsTheScreen()
    {
        QFETCH(QString, embarcado);
        QFETCH(int, combinada);
        QFETCH(qint64, sequencia);
        QFETCH(QString, tier);
        QFETCH(bool, comParceiro);
        m_amb->servidor.setReply("GET", sequencias,
                                 jsonReply(sequenciasJson(embarcado.toLatin1().constData(), combinada)));
        criarModelo();
        escolherTerno();
        QCOMPARE(m_model->itemSelecionado().id, sequencia);
        QCOMPARE(m_model->itemCombinado().has_value(), comParceiro);
        QCOMPARE(m_model->tarefaDoTerno()->textoTier(), tier);
        QVERIFY(!m_model->loading());
        if (sequencia == 0) {
            QVERIFY(m_model->tarefaDoTerno()->textoNavio().isEmpty());
            QVERIFY(m_model->figuras()->textoRemessa().isEmpty());
            return;
        }
        QCOMPARE(m_model->tarefaDoTerno()->textoNavio(), u"MV Sandbox"_s);
        QCOMPARE(m_model->tarefaDoTerno()->textoPorao(), u"1"_s);
        QCOMPARE(m_model->tarefaDoTerno()->textoPlaca(), u"ITV-01"_s);
        QCOMPARE(m_model->tarefaDoTerno()->textoCombinada(), u"Seq 1+2"_s);
        QCOMPARE(m_model->figuras()->textoCarga(), u"BOB"_s);
        QCOMPARE(m_model->figuras()->textoDescricao(), u"Bobina"_s);
        QCOMPARE(m_model->figuras()->textoRemessa(), u"R-77"_s);
        QCOMPARE(m_model->figuras()->textoLingada(), u"3"_s);
    }

    // By bay with a partner: the partner is selected, the notice (with its sound) is closed, then the toast;
    // the next success looks the task up and shows no notice. The gang and the task travel, without a second
    // pair or a two-step flag, and without the codes the server holds already.
    void aLoadingByBayMovesOnToThePartnerThenToTheTask()
    {
        criarModelo({u"embarque-duas-etapas"_s});
        escolherTerno();
        m_model->setEmbarqueModo(Modo::SUBVAO);
        m_model->escolhaDosPares()->setBloco(12, 0);
        aguardar(m_model->escolhaDosPares()->getSubvaos(0));
        QVERIFY(!m_model->isInvalid());
        m_amb->ui.eventos.clear();
        aguardar(m_model->Embarcar());
        QCOMPARE(pedidos(porTerno), size_t(1));
        const nlohmann::ordered_json esperado{{"idbloco", 12},
                                              {"idsubbloco", 0},
                                              {"iditemembarque", 501},
                                              {"idterno", 1},
                                              {"idtarefaterno", 81},
                                              {"usuario", "Operador Sandbox"},
                                              {"codigobarraunits", nlohmann::ordered_json::array()},
                                              {"placa", "ITV-01"},
                                              {"embarqueduasetapas", nullptr}};
        QCOMPARE(QString::fromStdString(corpo(porTerno).dump()), QString::fromStdString(esperado.dump()));
        QCOMPARE(m_model->itemSelecionado().id, qint64(502));
        QVERIFY(!m_model->itemCombinado());
        const QStringList &eventos = m_amb->ui.eventos;
        const qsizetype som = eventos.indexOf(u"som lib/assets/notification.mp3"_s);
        const qsizetype dialogo = eventos.indexOf(aviso);
        const qsizetype toast = eventos.indexOf(QRegularExpression(u"^toast .*: "_s + sucesso));
        QVERIFY2(som >= 0 && som < dialogo && dialogo < toast, qPrintable(eventos.join(u" | "_s)));
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(pedidos(tarefas), size_t(1));

        m_amb->ui.eventos.clear();
        aguardar(m_model->Embarcar());
        QTRY_COMPARE(pedidos(tarefas), size_t(2));
        QCOMPARE(pedidos(porTerno), size_t(2));
        QVERIFY(!m_amb->ui.eventos.contains(aviso));
        QVERIFY(toastsDe(m_amb->ui).contains(sucesso));
    }

    // By units: the planner confirms the item; then the partner is selected without a notice, or the screen
    // is cleared and the task looked up (the same task changes nothing: the screen stays empty).
    void aLoadingByUnitsConfirmsTheItemAndMovesOn_data()
    {
        QTest::addColumn<int>("combinada");
        QTest::addColumn<qint64>("depois");
        QTest::newRow("with a partner") << 5 << qint64(502);
        QTest::newRow("alone") << 0 << qint64(0);
    }

    void aLoadingByUnitsConfirmsTheItemAndMovesOn()
    {
        QFETCH(int, combinada);
        QFETCH(qint64, depois);
        m_amb->servidor.setReply("GET", sequencias, jsonReply(sequenciasJson("N", combinada)));
        criarModelo();
        escolherTerno();
        m_model->setEmbarqueModo(Modo::COLETA);
        ler(u"N1"_s);
        ler(u"N2"_s);
        QVERIFY(!m_model->isInvalid());
        aguardar(m_model->Embarcar());
        QCOMPARE(corpo(porUnits)["codigobarraunits"].dump(), std::string(R"(["N1","N2"])"));
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QTRY_VERIFY(!m_model->loading());
        QTRY_COMPARE(pedidos(tarefas), size_t(depois ? 1 : 2));
        QTRY_COMPARE(m_model->itemSelecionado().id, depois);
        QVERIFY(!m_amb->ui.eventos.contains(aviso));
        QVERIFY(toastsDe(m_amb->ui).contains(sucesso));
        if (!depois) {
            QVERIFY(m_model->tarefaDoTerno()->textoNavio().isEmpty());
            QVERIFY(m_model->unitsLidas().isEmpty());
        }
    }

    // A loading by units the server took is confirmed in the planner, once, also when the screen was closed
    // while it was out; the closed screen shows nothing.
    void aLoadingByUnitsIsConfirmedWhateverBecomesOfTheScreen()
    {
        criarModelo();
        escolherTerno();
        m_model->setEmbarqueModo(Modo::COLETA);
        ler(u"N1"_s);
        ler(u"N2"_s);
        QVERIFY(!m_model->isInvalid());
        const auto segurada = segurar("PUT", porUnits, textReply("OK"));
        auto embarque = m_model->Embarcar();
        QTRY_COMPARE(pedidos(porUnits), size_t(1));
        const qsizetype toastsAntes = m_amb->ui.toasts.size();
        m_model.reset();
        segurada->release();
        aguardar(std::move(embarque));
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(pedidos(confirmarPlanejador), size_t(1));
        QCOMPARE(m_amb->ui.toasts.size(), toastsAntes);
    }

    // With the plate right the task's vehicle is the plate: without one the clerk is told and nothing goes;
    // a sequence without a valid export declaration goes only on "Sim".
    void thePlateIsTheTasksVehicleAndTheDeclarationIsAsked_data()
    {
        QTest::addColumn<QString>("itv");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<bool>("enviado");
        const QString semDue = u"confirmar Atenção!: A sequência informada não possui DUE vinculada ou válida para "
                               u"embarque, deseja continuar? Essa é uma ação irreversível!"_s;
        QTest::newRow("no vehicle") << QString() << true
                                    << u"mensagem Atenção!: Selecione uma placa válida e tente novamente."_s << false;
        QTest::newRow("no declaration, Não") << u"ITV-01"_s << false << semDue << false;
        QTest::newRow("no declaration, Sim") << u"ITV-01"_s << true << semDue << true;
    }

    void thePlateIsTheTasksVehicleAndTheDeclarationIsAsked()
    {
        QFETCH(QString, itv);
        QFETCH(bool, sim);
        QFETCH(QString, dialogo);
        QFETCH(bool, enviado);
        tarefaNoServidor("[" + tarefa(81, 501, itv.toLatin1().constData()) + "]");
        m_amb->servidor.setReply("POST", due, textReply("sem DUE", 412));
        criarModelo({u"func-selecionar-placa-embarque"_s});
        escolherTerno();
        m_model->setEmbarqueModo(Modo::SUBVAO);
        m_model->escolhaDosPares()->setBloco(12, 0);
        m_amb->ui.respostas = {sim};
        aguardar(m_model->Embarcar());
        QCOMPARE(m_amb->ui.eventos.filter(u"Atenção!"_s), QStringList{dialogo});
        QCOMPARE(pedidos(porTerno), size_t(enviado ? 1 : 0));
        QTRY_VERIFY(!m_model->loading());
    }

    // By the first character's number: "10" among the "1"s, before "2"; a letter or nothing counts 0.
    void theGangsSortByTheFirstCharacter()
    {
        const QList<Terno> ordenados
            = TarefaDoTerno::ordenarTernos({terno(1, u"2 Tarde"_s), terno(2, u"10 Noite"_s), terno(3, u"Reserva"_s),
                                            terno(4, u"1 Dia"_s), terno(5, QString()), terno(6, u"3 Extra"_s)});
        QList<qint64> ids;
        for (const Terno &t : ordenados)
            ids << t.id;
        QCOMPARE(ids, (QList<qint64>{3, 5, 2, 4, 1, 6}));
    }

    void isInvalid_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("comTarefa");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("comVao");
        QTest::addColumn<bool>("comSubVao");
        QTest::addColumn<int>("lidas"); // codes read besides the server's one
        QTest::addColumn<bool>("invalido");
        QTest::newRow("no task") << false << false << int(Modo::SUBVAO) << true << false << 0 << true;
        QTest::newRow("the cards") << false << true << int(Modo::ESCOLHA) << true << false << 0 << true;
        QTest::newRow("by bay without a bay") << false << true << int(Modo::SUBVAO) << false << false << 0 << true;
        QTest::newRow("by bay") << false << true << int(Modo::SUBVAO) << true << false << 0 << false;
        QTest::newRow("occupancy, by bay without a sub-bay")
            << true << true << int(Modo::SUBVAO) << true << false << 0 << true;
        QTest::newRow("occupancy, by bay") << true << true << int(Modo::SUBVAO) << true << true << 0 << false;
        QTest::newRow("by units, one short") << false << true << int(Modo::COLETA) << false << false << 1 << true;
        QTest::newRow("by units, full") << false << true << int(Modo::COLETA) << false << false << 2 << false;
    }

    void isInvalid()
    {
        QFETCH(bool, multi);
        QFETCH(bool, comTarefa);
        QFETCH(int, modo);
        QFETCH(bool, comVao);
        QFETCH(bool, comSubVao);
        QFETCH(int, lidas);
        QFETCH(bool, invalido);
        m_amb->servidor.setReply("GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco", jsonReply("[]"));
        if (!comTarefa)
            tarefaNoServidor("[]");
        criarModelo(multi ? QStringList{u"func-embarque-sem-leitura-multi-subvao"_s} : QStringList{});
        escolherTerno();
        m_model->setEmbarqueModo(modo);
        if (comVao) {
            m_model->escolhaDosPares()->setBloco(12, 0);
            aguardar(m_model->escolhaDosPares()->getSubvaos(0));
        }
        if (comSubVao)
            m_model->escolhaDosPares()->setSubBloco(61, true, u"SV-61"_s, 0);
        for (int i = 0; i < lidas; ++i)
            ler(u"N%1"_s.arg(i));
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_model->isInvalid(), invalido);
    }
};

DROMIK_TEST_MAIN(TestEmbarqueTernoModel)
#include "tst_embarque_terno_model.moc"
