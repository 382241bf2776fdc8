// The labour reports against the fake back end with the recording UI port: the interval's checks, the date
// text shared by the one-day and the interval filters, the units of the pending and finished filters, the
// result lines, the empty answers and the order of overlapping date searches.
#include "linha_relatorio_mao_de_obra.h"
#include "mao_de_obra_model.h"
#include "relatorios_mao_de_obra_model.h"
#include "support/escolha_de_teste.h"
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

// Builds a fresh reports model for each test over a scripted server and a UI port that records
// dialogs and toasts, then presses its searches as a clerk would. The scripted answer to a date
// search names its only line after the request's own query, so the names in the results tell which
// search filled them. Requests are answered asynchronously, so a test first waits for a request, a
// flag or a count and only then compares what must not have changed. Where two searches overlap,
// their replies are held back and released in the order under test.
const char *const intervaloPath = "/relatorios/api/SolicitacaoMaoDeObra/getAllRange";
const char *const pendentesPath = "/relatorios/api/SolicitacaoMaoDeObra/getAllPendentes";
const char *const finalizadosPath = "/relatorios/api/SolicitacaoMaoDeObra/getAllFinalizados";
const char *const uasPath = "/relatorios/api/Relatorio/GetAllUAMaoDeObra";

// The three refusals carry the text alone and the interval test puts the colour and the 4000
// before them; nenhum below already has both.
const QString semDatas = u"Selecione uma data início válida."_s;
const QString fimInvalido = u"Selecione uma data fim válida."_s;
const QString inicioDepois = u"Selecione uma data início anterior a data de fim."_s;
const QString nenhum = u"vermelho 4000: Não há nenhum relatório disponível."_s;

// One report line per name, each finished on its day.
std::string relatorios(const QStringList &nomes)
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    int id = 0;
    for (const QString &nome : nomes)
        lista.push_back({{"id", ++id},
                         {"nome", nome.toStdString()},
                         {"dtinicio", "2024-03-05T07:30:00"},
                         {"dtfim", "2024-03-05T17:00:00"},
                         {"tempoutilizado", "09:30"}});
    return lista.dump();
}

// Two of the four names hold "CAIS", so a search for it has to keep both and drop PATIO; leaving
// out unit 7 brings the list down to three.
std::string uas()
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    const std::pair<int, const char *> todas[] = {{2, "CAIS"}, {3, "PATIO"}, {7, "ARMAZEM"}, {8, "CAIS NORTE"}};
    for (const auto &[id, nome] : todas)
        lista.push_back({{"id", id}, {"nome", nome}, {"ua", "U"}});
    return lista.dump();
}

// The names keep the order of the list, so a comparison with them checks the order of the results
// as well as their content.
QStringList nomes(const QList<RelatorioMaoDeObraInterface> &lista)
{
    QStringList n;
    for (const RelatorioMaoDeObraInterface &r : lista)
        n << r.nome;
    return n;
}

} // namespace

class TestRelatoriosMaoDeObraModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the models, which are built on its services, so that it is destroyed after
    // them even if cleanup() did not run.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MaoDeObraModel> m_maoDeObra;
    // Holds a plain pointer to m_maoDeObra, which therefore has to outlive it.
    std::unique_ptr<RelatoriosMaoDeObraModel> m_model;

    // One entry per request made to the path, repeats included, so the size of the list also
    // proves that nothing more was sent.
    [[nodiscard]] QStringList queries(const char *caminho) const
    {
        QStringList q;
        for (const fake::RecordedRequest &r : m_amb->pedidos(caminho))
            q << QString::fromStdString(r.query());
        return q;
    }

    // A date picked (an empty text: the picker cancelled) in the field the call opens.
    void escolher(const QString &data, void (RelatoriosMaoDeObraModel::*campo)())
    {
        // The port keeps the dialogs of the whole test, so the wait below is for one more than
        // before, not for one: a second pick waits for the second dialog.
        const qsizetype abertos = m_amb->ui.propriedadesDialogo.size();
        // Queued before the field is opened, so that the answer is already there when the picker
        // asks for it.
        m_amb->ui.valoresDialogo.push_back(data.isEmpty() ? QVariant() : QVariant(data));
        (m_model.get()->*campo)();
        // Waits for the picker only. The search that the pick may start is still out, and the
        // caller has to wait for it.
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), abertos + 1);
    }

    // A pending search that finds the lines "A" and "B".
    void comResultados()
    {
        m_model->setFiltro(RelatoriosMaoDeObraModel::PENDENTES);
        m_model->buscar();
        QTRY_COMPARE(m_model->relatorios().size(), 2);
        // The lines may be in before the labour model has finished, and a search pressed while it
        // is processing is ignored, so the helper leaves only once it is idle.
        QTRY_VERIFY(!m_maoDeObra->processando());
    }

    void escolherUa(DropdownBusca *dropdown, const QString &nome)
    {
        dropdown->abrir();
        // The units come from the server after the list opens; without this wait indexOf would
        // give -1 for a name still to come.
        QTRY_VERIFY(titulos(dropdown).contains(nome));
        dropdown->escolherIndice(int(titulos(dropdown).indexOf(nome)));
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->cliente.sessao.abrir(sessaoVazia());
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            // A search from 5 to 7 March comes back as one line named
            // "dtInicial=2024-03-05&dtFinal=2024-03-07".
            if (r.path() == intervaloPath)
                return jsonReply(relatorios({QString::fromStdString(r.query())}));
            // Both filters get the same two lines, so a test tells them apart by the path that was
            // asked, not by the results.
            if (r.path() == pendentesPath || r.path() == finalizadosPath)
                return jsonReply(relatorios({u"A"_s, u"B"_s}));
            if (r.path() == uasPath)
                return jsonReply(uas());
            // A request to a path not listed above fails with 404 instead of passing for an empty
            // answer.
            return textReply("no route", 404);
        });
        m_maoDeObra = std::make_unique<MaoDeObraModel>(m_amb->servicos(), std::make_unique<TemporizadorManual>());
        m_model = std::make_unique<RelatoriosMaoDeObraModel>(m_amb->servicos(), m_maoDeObra.get());
        // No pause after typing: a search text reloads the list at once, and the tests need not
        // sit out the usual delay.
        m_model->solicitanteDropdown()->setAtrasoBusca(std::chrono::milliseconds(0));
        m_model->cedenteDropdown()->setAtrasoBusca(std::chrono::milliseconds(0));
    }

    void cleanup()
    {
        // The reverse of init(): the reports model goes before the labour model it points to, and
        // both go before the environment.
        m_model.reset();
        m_maoDeObra.reset();
        m_amb.reset();
    }

    // The interval searches when the end is picked, once both dates are there and in order.
    void theIntervalIsCheckedBeforeItsSearch_data()
    {
        // An empty inicio means that the start is not picked at all, an empty fim that its picker
        // is cancelled, and an empty recusa that the search has to go out.
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("recusa");

        QTest::newRow("only an end") << QString() << u"2024-03-05"_s << semDatas;
        QTest::newRow("end cancelled") << u"2024-03-05"_s << QString() << fimInvalido;
        QTest::newRow("end before start") << u"2024-03-10"_s << u"2024-03-05"_s << inicioDepois;
        // Equal dates pass: only a start later than the end is refused.
        QTest::newRow("one day") << u"2024-03-05"_s << u"2024-03-05"_s << QString();
        // The range crosses a month, so comparing the day numbers alone (28 against 5) would
        // wrongly refuse it.
        QTest::newRow("in order") << u"2024-02-28"_s << u"2024-03-05"_s << QString();
    }

    void theIntervalIsCheckedBeforeItsSearch()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, recusa);

        // Puts "A" and "B" in the results first, so that a refusal can be seen to leave them
        // alone.
        comResultados();
        m_model->setFiltro(RelatoriosMaoDeObraModel::INTERVALO);
        if (!inicio.isEmpty()) {
            escolher(inicio, &RelatoriosMaoDeObraModel::escolherInicio);
            QCOMPARE(m_model->primeiraData(), inicio);
            // A start picked alone sends nothing; only the pick of the end sets off the check and
            // the search.
            QVERIFY(m_amb->pedidos(intervaloPath).empty());
        }
        escolher(fim, &RelatoriosMaoDeObraModel::escolherFim);
        QTRY_VERIFY(!m_model->carregando());
        QCOMPARE(m_model->segundaData(), fim);
        if (!recusa.isEmpty()) {
            QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: "_s + recusa});
            QVERIFY(m_amb->pedidos(intervaloPath).empty());
            // A refused interval keeps the earlier lines, whereas a search that was sent and found
            // nothing clears them.
            QCOMPARE(nomes(m_model->relatorios()), (QStringList{u"A"_s, u"B"_s}));
            return;
        }
        // The dates go out just as picked, with no time added. The same text is expected as the
        // name of the only line, which proves that this search replaced "A" and "B".
        const QString query = u"dtInicial="_s + inicio + u"&dtFinal="_s + fim;
        QCOMPARE(queries(intervaloPath), QStringList{query});
        QCOMPARE(nomes(m_model->relatorios()), QStringList{query});
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList());
    }

    // The one-day field is the interval's end: its day stays the start, and clearing the filter keeps the
    // results.
    void theOneDayFieldIsTheIntervalsEnd()
    {
        m_model->setFiltro(RelatoriosMaoDeObraModel::DIA);
        escolher(u"2024-03-05"_s, &RelatoriosMaoDeObraModel::escolherDia);
        // One pick fills both ends of the range.
        QTRY_COMPARE(queries(intervaloPath), QStringList{u"dtInicial=2024-03-05&dtFinal=2024-03-05"_s});
        QTRY_VERIFY(!m_model->carregando());
        QCOMPARE(m_model->relatorios().size(), 1);

        m_model->setFiltro(RelatoriosMaoDeObraModel::INTERVALO);
        QCOMPARE(m_model->segundaData(), u"2024-03-05"_s);
        // The start field reads empty although the day picked is still the start of the range: the
        // search below goes out with 2024-03-05 without a start being picked.
        QCOMPARE(m_model->primeiraData(), QString());
        QCOMPARE(m_model->relatorios().size(), 1);
        escolher(u"2024-03-07"_s, &RelatoriosMaoDeObraModel::escolherFim);
        QTRY_COMPARE(queries(intervaloPath).size(), 2);
        // The start comes from the one-day pick and the end from the new one, so the range has
        // grown from one day to three.
        QCOMPARE(queries(intervaloPath).at(1), u"dtInicial=2024-03-05&dtFinal=2024-03-07"_s);
        QTRY_VERIFY(!m_model->carregando());

        m_model->limparFiltro();
        QCOMPARE(m_model->filtro(), int(RelatoriosMaoDeObraModel::NENHUM));
        QCOMPARE(nomes(m_model->relatorios()), QStringList{u"dtInicial=2024-03-05&dtFinal=2024-03-07"_s});
        // The lines made for display stay along with the results they were made from.
        QCOMPARE(m_model->linhas().size(), 1);
    }

    // A cancelled one-day picker searches the empty day as it is.
    void aCancelledDayIsSearchedEmpty()
    {
        m_model->setFiltro(RelatoriosMaoDeObraModel::DIA);
        escolher(QString(), &RelatoriosMaoDeObraModel::escolherDia);
        // Unlike the interval, the one-day filter makes no check of its own: both ends go out
        // empty and the server is left to answer.
        QTRY_COMPARE(queries(intervaloPath), QStringList{u"dtInicial=&dtFinal="_s});
        QCOMPARE(m_model->segundaData(), QString());
    }

    // The finished form opens blank, yet searches with the units chosen in the pending one; nothing chosen
    // sends zeros, and a press while the labour model is processing sends nothing.
    void theUnitsOutliveTheForms()
    {
        m_model->setFiltro(RelatoriosMaoDeObraModel::PENDENTES);
        // Holding the reply keeps the labour model processing for as long as the test needs to
        // press again.
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", pendentesPath,
                                 fake::heldUntilReleased(jsonReply(relatorios({u"A"_s})), segura));
        m_model->buscar();
        // Checked without a wait: the flag has to be up by the time buscar() returns, or a quick
        // second press would get through.
        QVERIFY(m_maoDeObra->processando());
        // The first request has to be at the server before the second press, so that the count
        // afterwards tells the two apart.
        QTRY_COMPARE(queries(pendentesPath).size(), 1);
        m_model->buscar();
        segura->release();
        QTRY_VERIFY(!m_maoDeObra->processando());
        nadaAconteceEm(50ms); // a second search, had the press while processing gone through, reaches the back end
        // One entry means that the second press was dropped, not queued until the first had ended.
        QCOMPARE(queries(pendentesPath), QStringList{u"idua=0&iduamaodeobra=0"_s});

        escolherUa(m_model->solicitanteDropdown(), u"CAIS"_s);
        escolherUa(m_model->cedenteDropdown(), u"PATIO"_s);
        m_model->setFiltro(RelatoriosMaoDeObraModel::FINALIZADOS);
        // The new form shows no choice, yet the search below still sends 2 and 3, the ids of CAIS
        // and PATIO: the ids are kept apart from what the drop-downs show.
        QVERIFY(!m_model->solicitanteDropdown()->temEscolha());
        QVERIFY(!m_model->cedenteDropdown()->temEscolha());
        m_model->buscar();
        QTRY_COMPARE(queries(finalizadosPath), QStringList{u"idua=2&iduamaodeobra=3"_s});
        QTRY_VERIFY(!m_maoDeObra->processando());
        QCOMPARE(nomes(m_model->relatorios()), (QStringList{u"A"_s, u"B"_s}));
    }

    // Each drop-down leaves out the other's unit and keeps the names holding the search in upper case.
    void eachUnitListLeavesOutTheOthersChoice_data()
    {
        QTest::addColumn<bool>("solicitanteEscolhido");
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("mostradas");

        // Four units less number 7 leave three, in the order the server sent them.
        QTest::newRow("requester 7, provider's list")
            << true << QString() << QStringList{u"CAIS"_s, u"PATIO"_s, u"CAIS NORTE"_s};
        QTest::newRow("provider 7, requester's list")
            << false << QString() << QStringList{u"CAIS"_s, u"PATIO"_s, u"CAIS NORTE"_s};
        // The typed "cais" has to match names in capitals: CAIS and CAIS NORTE stay and PATIO
        // goes.
        QTest::newRow("search in lower case") << true << u"cais"_s << QStringList{u"CAIS"_s, u"CAIS NORTE"_s};
    }

    void eachUnitListLeavesOutTheOthersChoice()
    {
        QFETCH(bool, solicitanteEscolhido);
        QFETCH(QString, busca);
        QFETCH(QStringList, mostradas);

        m_model->setFiltro(RelatoriosMaoDeObraModel::PENDENTES);
        DropdownBusca *escolhido = solicitanteEscolhido ? m_model->solicitanteDropdown() : m_model->cedenteDropdown();
        DropdownBusca *outro = solicitanteEscolhido ? m_model->cedenteDropdown() : m_model->solicitanteDropdown();
        escolherUa(escolhido, u"ARMAZEM"_s);
        // The requester's unit is kept in idua and the provider's in iduamaodeobra, the two values
        // that the unit searches send.
        QCOMPARE(solicitanteEscolhido ? m_model->idua() : m_model->iduamaodeobra(), qint64(7));
        // Counted after the first list has loaded, so that one more request can only come from
        // opening the other.
        const size_t antes = m_amb->pedidos(uasPath).size();
        outro->abrir();
        QTRY_COMPARE(m_amb->pedidos(uasPath).size(), antes + 1);
        // The full list has to be in before a search is typed, or its late answer could be taken
        // for that of the search.
        QTRY_COMPARE(titulos(outro).size(), 3);
        if (!busca.isEmpty()) {
            outro->setBusca(busca);
            // The text makes the list ask again, but the scripted server sends all four units
            // whatever the query, so the narrowing seen below is done on the program's side.
            QTRY_COMPARE(m_amb->pedidos(uasPath).size(), antes + 2);
        }
        QTRY_COMPARE(titulos(outro), mostradas);
    }

    // Every search that finds nothing says so in red; a search that failed, or whose answer is no list of report
    // lines, says that instead; the date progress ends all the same.
    void anEmptyAnswerSaysSo_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("aviso");

        QTest::newRow("empty list") << 200 << u"[]"_s << nenhum;
        const QString falha = u"vermelho 4000: Falha ao carregar os dados."_s;
        // The body is the same empty list as above; the status alone turns "nothing found" into a
        // failure.
        QTest::newRow("server error") << 500 << u"[]"_s << falha;
        QTest::newRow("not a list") << 200 << u"{\"id\":1}"_s << falha;
        // The entry has a name but no id, which is enough for the whole answer to count as failed.
        QTest::newRow("lines that do not read") << 200 << u"[{\"nome\":\"sem id\"}]"_s << falha;
    }

    void anEmptyAnswerSaysSo()
    {
        QFETCH(int, status);
        QFETCH(QString, corpo);
        QFETCH(QString, aviso);

        comResultados();
        m_amb->servidor.setReply("GET", intervaloPath, jsonReply(corpo.toStdString(), status));
        m_model->setFiltro(RelatoriosMaoDeObraModel::DIA);
        escolher(u"2024-03-05"_s, &RelatoriosMaoDeObraModel::escolherDia);
        QTRY_VERIFY(!m_model->carregando());
        // The lines "A" and "B" from the earlier search are gone in each row, failures included,
        // so old results never pass for those of the day asked.
        QVERIFY(m_model->relatorios().isEmpty());
        // A single notice: a failure does not add the one for an empty list.
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{aviso});
    }

    // Of two one-day picks, only the latest fills the results and ends the progress, whichever answers first.
    void theLatestDaySearchWins_data()
    {
        QTest::addColumn<bool>("seguraAPrimeira");
        QTest::newRow("the first answers last") << true;
        QTest::newRow("the latest answers last") << false;
    }

    void theLatestDaySearchWins()
    {
        QFETCH(bool, seguraAPrimeira);

        // One hold per search, so that each answer can be let go on its own.
        auto primeira = std::make_shared<fake::ReplyHold>();
        auto segunda = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([primeira, segunda](const fake::RecordedRequest &r) {
            const QString query = QString::fromStdString(r.query());
            // The query picks the hold: the one with 2024-03-05 waits on primeira, the other on
            // segunda.
            return fake::heldUntilReleased(jsonReply(relatorios({query})),
                                           query.contains(u"2024-03-05"_s) ? primeira : segunda);
        });
        m_model->setFiltro(RelatoriosMaoDeObraModel::DIA);
        escolher(u"2024-03-05"_s, &RelatoriosMaoDeObraModel::escolherDia);
        // The second day is picked only once the first request has arrived, which fixes which of
        // them is the latest.
        QTRY_COMPARE(m_amb->servidor.requests().size(), size_t(1));
        escolher(u"2024-03-06"_s, &RelatoriosMaoDeObraModel::escolherDia);
        QTRY_COMPARE(m_amb->servidor.requests().size(), size_t(2));
        QVERIFY(m_model->carregando());

        const QStringList ultima{u"dtInicial=2024-03-06&dtFinal=2024-03-06"_s};
        (seguraAPrimeira ? segunda : primeira)->release();
        if (seguraAPrimeira) {
            QTRY_COMPARE(nomes(m_model->relatorios()), ultima);
            // The progress ends with the latest answer even though the first is still out.
            QVERIFY(!m_model->carregando());
        } else {
            QTRY_COMPARE(m_amb->pedidosNoAr().size(), qsizetype(1)); // the first day's answer, the latest still held
            QVERIFY(m_model->carregando());
            // The first day's answer has landed and was dropped: it neither fills the list nor
            // ends the progress of the search still out.
            QVERIFY(m_model->relatorios().isEmpty());
        }
        (seguraAPrimeira ? primeira : segunda)->release();
        QTRY_VERIFY(!m_model->carregando());
        // Without this wait the names could be compared before the late first answer had its
        // chance to overwrite them.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(nomes(m_model->relatorios()), ultima);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList());
    }

    // A pending search pressed while a day's search is out takes over: the results are its own, and the
    // progress does not stay on when the day's answer comes.
    void aPendingSearchTakesOverADaySearch()
    {
        auto dia = std::make_shared<fake::ReplyHold>();
        // Only the day's search is held; the pending one is answered at once, so it overtakes.
        m_amb->servidor.setHandler([dia](const fake::RecordedRequest &r) {
            if (r.path() == pendentesPath)
                return jsonReply(relatorios({u"A"_s, u"B"_s}));
            return fake::heldUntilReleased(jsonReply(relatorios({u"dia"_s})), dia);
        });
        m_model->setFiltro(RelatoriosMaoDeObraModel::DIA);
        escolher(u"2024-03-05"_s, &RelatoriosMaoDeObraModel::escolherDia);
        QTRY_COMPARE(m_amb->servidor.requests().size(), size_t(1));
        QVERIFY(m_model->carregando());
        comResultados();
        // The flag goes down with the pending results and does not wait for the day's answer,
        // which is still held.
        QVERIFY(!m_model->carregando());
        dia->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the day's answer has landed
        QVERIFY(!m_model->carregando());
        QCOMPARE(nomes(m_model->relatorios()), (QStringList{u"A"_s, u"B"_s}));
    }

    // What a result line shows: the name rule, the status from the end's presence, the no-date marker and
    // the total only when sent.
    void aLineShowsItsValues_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("finalizada");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("total");

        const QString semData = u"--/--/---- --:--"_s;
        // nome wins over nomemaodeobra when both are sent. The start comes out as 07:08, the hour
        // in the text, and the total is shown as received.
        QTest::newRow("named, finished")
            << u"{\"id\":1,\"nome\":\"Ana\",\"nomemaodeobra\":\"Bia\",\"dtinicio\":\"2024-03-05T07:08:00Z\","
               "\"dtfim\":\"2024-03-05T17:30:00\",\"tempoutilizado\":\"10h22\"}"_s
            << u"Ana"_s << true << u"05/03/2024 07:08"_s << u"05/03/2024 17:30"_s << u"10h22"_s;
        // An empty nome falls back to nomemaodeobra. The end "x" is no date and counts as no end
        // at all: not finished, with an empty text instead of the marker.
        QTest::newRow("worker's name") << u"{\"id\":1,\"nome\":\"\",\"nomemaodeobra\":\"Bia\",\"dtfim\":\"x\"}"_s
                                       << u"Bia"_s << false << semData << QString() << QString();
        QTest::newRow("name \"=\"") << u"{\"id\":1,\"nome\":\"\",\"nomemaodeobra\":\"=\",\"dtfim\":\"x\"}"_s << u"-"_s
                                    << false << semData << QString() << QString();
        QTest::newRow("no name") << u"{\"id\":1,\"dtfim\":\"x\"}"_s << QString() << false << semData << QString()
                                 << QString();
        // A null end, unlike "x", counts as an end without a date: the line is finished and shows
        // the marker, as the start of year 1 does.
        QTest::newRow("no-date end") << u"{\"id\":1,\"dtinicio\":\"0001-01-01T00:00:00\",\"dtfim\":null}"_s << QString()
                                     << true << semData << semData << QString();
    }

    void aLineShowsItsValues()
    {
        QFETCH(QString, json);
        QFETCH(QString, nome);
        QFETCH(bool, finalizada);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, total);

        const LinhaRelatorioMaoDeObra linha
            = linhaDoRelatorio(RelatorioMaoDeObraInterface::fromJson(json.toStdString()));
        QCOMPARE(linha.nome, nome);
        QCOMPARE(linha.finalizada, finalizada);
        // The two flags go together: a line is finished exactly when it has an end to show.
        QCOMPARE(linha.temFim, finalizada);
        QCOMPARE(linha.inicio, inicio);
        QCOMPARE(linha.fim, fim);
        QCOMPARE(linha.total, total);
        // Both show "-" in each row, unlike the name, which stays empty when none is sent.
        QCOMPARE(linha.cargo, u"-"_s);
        QCOMPARE(linha.re, u"-"_s);
    }
};

DROMIK_TEST_MAIN(TestRelatoriosMaoDeObraModel)
#include "tst_relatorios_mao_de_obra_model.moc"
