// The active workers and their edit page on the labour model, against the fake back end with the recording UI
// port: the tiles' texts, the edit fields filled from a worker, the checks, the questions and the update or
// removal sent, the list reloaded after each, and the edit page closed only when it is still open.
#include "colaborador_tile.h"
#include "mao_de_obra_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const char *const emUsoPath = "/relatorios/api/SolicitacaoMaoDeObra";
const char *const registroPath = "/relatorios/api/SolicitacaoMaoDeObra/101";
const QString paginaEditar = u"empilhar qrc:/Dromik/MaoDeObra/MaoDeObraEditar.qml"_s;

const QString ausente = u"<ausente>"_s;

// A worker in use with id 101 and R.E 300120 starting and ending at these texts (ausente: no such member).
std::string trabalhador(const QString &inicio = u"2024-03-05T07:30:00"_s, const QString &fim = u"2024-03-05T16:00:00"_s)
{
    nlohmann::ordered_json worker{
        {"id", 101}, {"re", "300120"}, {"nome", "ANA COSTA"}, {"cargo", "OPERADOR"}, {"equipe", "EQUIPE A"}};
    if (inicio != ausente)
        worker["dtinicio"] = inicio.toStdString();
    if (fim != ausente)
        worker["dtfim"] = fim.toStdString();
    return worker.dump();
}

} // namespace

class TestMaoDeObraEdicao : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MaoDeObraModel> m_model;

    [[nodiscard]] size_t carregamentos() const { return m_amb->pedidos(emUsoPath).size(); }

    // The worker listed in use, taken for editing and its page made.
    void editar(const std::string &worker)
    {
        m_amb->servidor.setReply("GET", emUsoPath, jsonReply("[" + worker + "]"));
        aguardar(m_model->emUso()->getListaMaoDeObraUso());
        QCOMPARE(m_model->emUso()->colaboradoresEmUso().size(), 1);
        m_model->edicao()->editarColaborador(0);
        QCOMPARE(m_amb->ui.navegacao, QStringList{paginaEditar});
        m_model->edicao()->initEdicao();
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_model = std::make_unique<MaoDeObraModel>(m_amb->servicos(), std::make_unique<TemporizadorManual>());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // "-" for an empty value; the default date as dashes; an end that is missing shows dashes, one that
    // cannot be read is left out.
    void theTileShowsTheWorker_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("valores"); // name, role, team, R.E
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<bool>("temFim");
        QTest::addColumn<QString>("fim");

        const QStringList valores{u"ANA COSTA"_s, u"OPERADOR"_s, u"EQUIPE A"_s, u"300120"_s};
        const QString inicio = u"2024-03-05T07:30:00"_s;
        QTest::newRow("both dates") << QString::fromStdString(trabalhador()) << valores << u"05/03/2024 07:30"_s << true
                                    << u"05/03/2024 16:00"_s;
        QTest::newRow("empty values") << uR"({"id":1,"re":"","nome":"","cargo":"","dtinicio":null})"_s
                                      << QStringList{u"-"_s, u"-"_s, u"-"_s, u"-"_s} << u"--/--/---- --:--"_s << true
                                      << u"--/--/---- --:--"_s;
        QTest::newRow("no dtinicio") << QString::fromStdString(trabalhador(ausente)) << valores << u"--/--/---- --:--"_s
                                     << true << u"05/03/2024 16:00"_s;
        QTest::newRow("no dtfim") << QString::fromStdString(trabalhador(inicio, ausente)) << valores
                                  << u"05/03/2024 07:30"_s << true << u"--/--/---- --:--"_s;
        QTest::newRow("an unreadable dtfim") << QString::fromStdString(trabalhador(inicio, u"amanhã"_s)) << valores
                                             << u"05/03/2024 07:30"_s << false << QString();
    }

    void theTileShowsTheWorker()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, valores);
        QFETCH(QString, inicio);
        QFETCH(bool, temFim);
        QFETCH(QString, fim);

        const ColaboradorTile tile = ColaboradorTile::de(ColaboradorMaoDeObra::fromJson(json.toStdString()));
        QCOMPARE((QStringList{tile.nome, tile.cargo, tile.equipe, tile.re}), valores);
        QCOMPARE(tile.inicio, inicio);
        QCOMPARE(tile.temFim, temFim);
        QCOMPARE(tile.fim, fim);
    }

    // The edit page opens on the worker's dates; a worker still on duty (no end, the default date or an
    // unreadable one) opens on empty end fields, never on 0001-01-01.
    void theEditPageOpensOnTheWorkersDates_data()
    {
        QTest::addColumn<QString>("fim"); // the end as sent
        QTest::addColumn<QStringList>("campos"); // start date, start time, end date, end time

        QTest::newRow("07:30 to 16:00") << u"2024-03-05T16:00:00"_s
                                        << QStringList{u"2024-03-05"_s, u"07:30"_s, u"2024-03-05"_s, u"16:00"_s};
        QTest::newRow("no dtfim") << ausente << QStringList{u"2024-03-05"_s, u"07:30"_s, QString(), QString()};
        QTest::newRow("dtfim of the year 1")
            << u"0001-01-01T00:00:00"_s << QStringList{u"2024-03-05"_s, u"07:30"_s, QString(), QString()};
        QTest::newRow("an unreadable dtfim")
            << u"x"_s << QStringList{u"2024-03-05"_s, u"07:30"_s, QString(), QString()};
    }

    void theEditPageOpensOnTheWorkersDates()
    {
        QFETCH(QString, fim);
        QFETCH(QStringList, campos);

        editar(trabalhador(u"2024-03-05T07:30:00"_s, fim));
        QCOMPARE(m_model->edicao()->reEditado(), u"300120"_s);
        QCOMPARE((QStringList{m_model->edicao()->dataInicioEditada(), m_model->edicao()->horaInicioEditada(),
                              m_model->edicao()->dataFimEditada(), m_model->edicao()->horaFimEditada()}),
                 campos);
        QCOMPARE(m_model->edicao()->editado().id, qint64(101));
        QVERIFY(&m_model->edicao()->editado() == &m_model->edicao()->registroEditar());
    }

    // Confirmed with "Sim": the four fields as startAt and endAt, the list reloaded whatever the answer; "OK"
    // says so with the field's R.E and closes the page (unless the clerk already left it).
    void anUpdateIsSentOnYes_data()
    {
        QTest::addColumn<QString>("fim"); // the worker's end as sent
        QTest::addColumn<QString>("re"); // typed into the R.E field, empty: left as it was
        QTest::addColumn<bool>("saiuAntes"); // the page closed by the app bar before the answer
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("fechada");

        const QString fim = u"2024-03-05T16:00:00"_s;
        const QString enviado = uR"({"startAt":"2024-03-05T07:30","endAt":"2024-03-05T16:00"})"_s;
        const QString ok = u"verde 4000: 300120 atualizado com sucesso!"_s;
        QTest::newRow("OK") << fim << QString() << false << 200 << u"OK"_s << enviado << ok << true;
        const QString semFim = uR"({"startAt":"2024-03-05T07:30","endAt":null})"_s;
        QTest::newRow("no dtfim: still on duty")
            << ausente << QString() << false << 200 << u"OK"_s << semFim << ok << true;
        QTest::newRow("dtfim of the year 1: still on duty")
            << u"0001-01-01T00:00:00"_s << QString() << false << 200 << u"OK"_s << semFim << ok << true;
        QTest::newRow("a changed R.E is only told") << fim << u"999"_s << false << 200 << u"OK"_s << enviado
                                                    << u"verde 4000: 999 atualizado com sucesso!"_s << true;
        QTest::newRow("refused") << fim << QString() << false << 400 << u"Período inválido"_s << enviado
                                 << u"vermelho 4000: Período inválido"_s << false;
        QTest::newRow("the page left by the app bar")
            << fim << QString() << true << 200 << u"OK"_s << enviado << ok << false;
    }

    void anUpdateIsSentOnYes()
    {
        QFETCH(QString, fim);
        QFETCH(QString, re);
        QFETCH(bool, saiuAntes);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, corpo);
        QFETCH(QString, toast);
        QFETCH(bool, fechada);

        editar(trabalhador(u"2024-03-05T07:30:00"_s, fim));
        if (!re.isEmpty())
            m_model->edicao()->setEditadoRe(re);
        if (saiuAntes)
            m_model->edicao()->edicaoFechada();
        m_amb->servidor.setReply("PUT", registroPath, textReply(resposta.toStdString(), status));
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->edicao()->getConfirmOnTap());

        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Confimar atualização"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Deseja atualizar os dados do colaborador atual?"_s);
        const auto pedidos = m_amb->pedidos(registroPath);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.at(0).body), corpo);
        QCOMPARE(carregamentos(), size_t(2));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        QCOMPARE(m_amb->ui.navegacao.endsWith(u"voltar"_s), fechada);
        QVERIFY(!m_model->processando());
    }

    // The checks, in order, stop before the question: nothing asked, nothing sent. A worker on duty may stay
    // without an end, but an end date without its time (or the reverse) is incomplete, and an end given comes
    // after the start (07:30 on 5 March).
    void anIncompleteEditIsRefused_data()
    {
        QTest::addColumn<QString>("fim"); // the worker's end as sent
        QTest::addColumn<QString>("campo"); // the field changed
        QTest::addColumn<QString>("valor"); // to this text
        QTest::addColumn<QString>("toast");

        const QString fim = u"2024-03-05T16:00:00"_s;
        QTest::newRow("start date") << fim << u"dataInicio"_s << QString() << u"Selecione uma data inicial válida"_s;
        QTest::newRow("start time") << fim << u"horaInicio"_s << QString() << u"Selecione um tempo inicial válido"_s;
        QTest::newRow("end date") << fim << u"dataFim"_s << QString() << u"Selecione uma data final válida"_s;
        QTest::newRow("end time") << fim << u"horaFim"_s << QString() << u"Selecione um tempo final válida"_s;
        QTest::newRow("on duty, an end date alone")
            << ausente << u"dataFim"_s << u"2024-03-05"_s << u"Selecione um tempo final válida"_s;
        QTest::newRow("on duty, an end time alone")
            << ausente << u"horaFim"_s << u"16:00"_s << u"Selecione uma data final válida"_s;
        const QString antesDoInicio = u"Fim não pode ser uma data anterior ao Inicio"_s;
        QTest::newRow("an end the day before") << fim << u"dataFim"_s << u"2024-03-04"_s << antesDoInicio;
        QTest::newRow("an end earlier that day") << fim << u"horaFim"_s << u"07:00"_s << antesDoInicio;
        QTest::newRow("an end at the start") << fim << u"horaFim"_s << u"07:30"_s << antesDoInicio;
    }

    void anIncompleteEditIsRefused()
    {
        QFETCH(QString, fim);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, toast);

        editar(trabalhador(u"2024-03-05T07:30:00"_s, fim));
        if (campo == u"dataInicio")
            m_model->edicao()->setEditadoDateInicio(valor);
        else if (campo == u"horaInicio")
            m_model->edicao()->setEditadoTempoInicio(valor);
        else if (campo == u"dataFim")
            m_model->edicao()->setEditadoDateFim(valor);
        else
            m_model->edicao()->setEditadoTempoFim(valor);
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->edicao()->getConfirmOnTap());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: "_s + toast});
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->pedidos(registroPath).empty());
    }

    // "Não", or the dialog closed any other way, ends either operation.
    void aNoSendsNothing_data()
    {
        QTest::addColumn<bool>("deletar");

        QTest::newRow("update") << false;
        QTest::newRow("delete") << true;
    }

    void aNoSendsNothing()
    {
        QFETCH(bool, deletar);

        editar(trabalhador());
        m_amb->ui.respostas.push_back(false);
        aguardar(deletar ? m_model->edicao()->getDeleteOnTap() : m_model->edicao()->getConfirmOnTap());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Confimar atualização"_s);
        QVERIFY(m_amb->pedidos(registroPath).empty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(carregamentos(), size_t(1));
    }

    // The removal: "OK" closes the page before its green toast; anything else names the R.E in red.
    void aRemovalIsSentOnYes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("fechada");

        QTest::newRow("OK") << 200 << u"OK"_s << u"verde 4000: 999 deletado com sucesso!"_s << true;
        QTest::newRow("refused") << 500 << u"Falha interna"_s << u"vermelho 4000: Houve um erro ao deletar 999."_s
                                 << false;
    }

    void aRemovalIsSentOnYes()
    {
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, toast);
        QFETCH(bool, fechada);

        editar(trabalhador());
        m_model->edicao()->setEditadoRe(u"999"_s);
        m_amb->servidor.setReply("DELETE", registroPath, textReply(resposta.toStdString(), status));
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->edicao()->getDeleteOnTap());

        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Deseja deletar o colaborador atual?"_s);
        const auto pedidos = m_amb->pedidos(registroPath);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).method, "DELETE");
        QCOMPARE(carregamentos(), size_t(2));
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        // The page goes first, then the toast over the list.
        const QStringList &eventos = m_amb->ui.eventos;
        const qsizetype voltou = eventos.indexOf(u"voltar"_s);
        QCOMPARE(voltou >= 0, fechada);
        if (fechada)
            QVERIFY(eventos.at(voltou + 1).startsWith(u"toast "_s));
    }

    // From "Sim" to the handled answer the flag is up and a second press of either button sends nothing.
    void aSecondPressSendsOnce_data()
    {
        QTest::addColumn<bool>("deletar");

        QTest::newRow("update") << false;
        QTest::newRow("delete") << true;
    }

    void aSecondPressSendsOnce()
    {
        QFETCH(bool, deletar);

        editar(trabalhador());
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(deletar ? "DELETE" : "PUT", registroPath,
                                 fake::heldUntilReleased(textReply("OK"), segura));
        m_amb->ui.respostas = {true, true, true};
        deletar ? m_model->edicao()->deletarEdicao() : m_model->edicao()->confirmarEdicao();
        QTRY_COMPARE(m_amb->pedidos(registroPath).size(), size_t(1));
        QVERIFY(m_model->processando());
        m_model->edicao()->confirmarEdicao();
        m_model->edicao()->deletarEdicao();
        segura->release();
        QTRY_VERIFY(!m_model->processando());
        nadaAconteceEm(50ms); // a second send, had either press gone through, reaches the back end in this time
        QCOMPARE(m_amb->pedidos(registroPath).size(), size_t(1));
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.toastsPorCor().size(), 1);
    }

    // The answer for one worker does not close the page of another opened while it was out.
    void anAnswerLeavesAnotherWorkersPageOpen_data() { aSecondPressSendsOnce_data(); }

    void anAnswerLeavesAnotherWorkersPageOpen()
    {
        QFETCH(bool, deletar);

        nlohmann::ordered_json outro = nlohmann::ordered_json::parse(trabalhador());
        outro["id"] = 102;
        outro["re"] = "300121";
        m_amb->servidor.setReply("GET", emUsoPath, jsonReply("[" + trabalhador() + "," + outro.dump() + "]"));
        aguardar(m_model->emUso()->getListaMaoDeObraUso());
        m_model->edicao()->editarColaborador(0);
        m_model->edicao()->initEdicao();
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(deletar ? "DELETE" : "PUT", registroPath,
                                 fake::heldUntilReleased(textReply("OK"), segura));
        m_amb->ui.respostas = {true};
        deletar ? m_model->edicao()->deletarEdicao() : m_model->edicao()->confirmarEdicao();
        QTRY_COMPARE(m_amb->pedidos(registroPath).size(), size_t(1));
        // The clerk leaves by the app bar and opens the other worker.
        m_model->edicao()->editarColaborador(1);
        QCOMPARE(m_model->edicao()->registroEditar().id, qint64(102));
        segura->release();
        QTRY_VERIFY(!m_model->processando());
        QTRY_COMPARE(m_amb->ui.toastsPorCor().size(), 1);
        QCOMPARE(m_amb->ui.navegacao, (QStringList{paginaEditar, paginaEditar}));
    }

    // Back closes the page, then empties the fields and the edit buffer; the edit record stays until the
    // next edit.
    void backClosesThenEmpties()
    {
        editar(trabalhador());
        m_model->edicao()->voltarDaEdicao();
        QCOMPARE(m_amb->ui.navegacao, (QStringList{paginaEditar, u"voltar"_s}));
        QCOMPARE(m_model->edicao()->reEditado(), QString());
        QCOMPARE(m_model->edicao()->dataFimEditada(), QString());
        QCOMPARE(m_model->edicao()->editado().id, qint64(0));
        QCOMPARE(m_model->edicao()->editado().re, QString());
        QCOMPARE(m_model->edicao()->registroEditar().id, qint64(101));
    }

    // A picker's choice fills its field and the buffer; a cancel keeps both. The time picker starts at
    // the field's time.
    void thePickersFillTheirFields()
    {
        editar(trabalhador());
        m_amb->ui.valoresDialogo.push_back(u"17:45"_s);
        m_model->edicao()->escolherHoraFimEditada();
        QTRY_COMPARE(m_model->edicao()->horaFimEditada(), u"17:45"_s);
        QCOMPARE(m_amb->ui.propriedadesDialogo.at(0).value(u"hora"_s).toInt(), 16);
        QCOMPARE(m_amb->ui.propriedadesDialogo.at(0).value(u"titulo"_s).toString(), u"Tempo Fim"_s);
        QCOMPARE(m_model->edicao()->editado().horaFim.value_or(QString()), u"17:45"_s);

        m_model->edicao()->escolherDataInicioEditada(); // cancelled
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 2);
        QCOMPARE(m_amb->ui.propriedadesDialogo.at(1).value(u"titulo"_s).toString(), u"Data de início"_s);
        QCOMPARE(m_model->edicao()->dataInicioEditada(), u"2024-03-05"_s);
        QCOMPARE(m_model->edicao()->editado().dataInicio.value_or(QString()), u"2024-03-05"_s);
    }
};

DROMIK_TEST_MAIN(TestMaoDeObraEdicao)
#include "tst_mao_de_obra_edicao.moc"
