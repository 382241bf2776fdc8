// The stoppage screen of road and other trips against the fake back end with the recording UI port and a fixed
// clock: the resets of its chain of choices, the take-over of an open stoppage, the date and time dialogs,
// what its six lists offer, and what its start and finish presses send and show.
#include "components/date_time_picker_model.h"
#include "components/veiculo_recebido.h"
#include "estado_paralisacao_tela.h"
#include "paralisacao_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

const char *const modais = "/cadastroread/api/Modal";
const char *const veiculos = "/recebimentoread/api/Nfxml/NfxmlGetByViagemSimplificado";
const char *const tipos = "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetByOperacional";
const char *const abertas = "/recebimentoread/api/Paralisacao/ParalisacaoGetByOperacional";
const char *const responsaveis = "/recebimentoread/api/Responsavel";
const char *const recente = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem";
const char *const simultanea = "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea";
const char *const paralisacao = "/recebimentocrud/api/Paralisacao";

const IsoDateTime agora(QDate(2025, 3, 6), ((9 * 60 + 5) * 60 + 7) * 1'000'000LL + 250'000, false);

Viagem viagem()
{
    Viagem v;
    v.id = 81;
    v.numviagem = u"R-081"_s;
    v.idmodal = 2;
    return v;
}

Nfxml nota(qint64 id, const QString &placa, qint64 recebidas, qint64 total)
{
    Nfxml nf;
    nf.id = id;
    nf.placavagao = placa;
    nf.quantidadeunit = total;
    nf.quantidadeunitrecebida = recebidas;
    nf.dtentradaportaria = u"2025-03-06T07:00:00"_s;
    return nf;
}

Json notaJson(const Nfxml &nf)
{
    return Json::parse(nf.toJson().toStdString());
}

Json abertaJson(qint64 id, const char *inicio)
{
    return Json{{"id", id},
                {"idviagem", 81},
                {"idmotivoparalisacao", 7},
                {"descricaomotivoparalisacao", "Chuva"},
                {"dtinicio", inicio},
                {"dtfim", ""},
                {"usuario", "ana"},
                {"responsavel", "Terminal"},
                {"placavagao", "ABC1D23"},
                {"placacavalo", ""}};
}

MotivoParalisacaoModel tipo(qint64 id, const QString &descricao)
{
    return MotivoParalisacaoModel{.id = id, .descricao = descricao, .responsavel = {}};
}

Responsavel pessoa(qint64 id, const QString &nome)
{
    return Responsavel{.id = id, .responsavel = nome, .useradd = u""_s, .dtadd = u""_s};
}

} // namespace

class TestParalisacaoTela : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstadoParalisacaoTela> m_tela;

    ParalisacaoModel &model() { return *m_tela->model(); }

    // Mode, trip and vehicle chosen as the clerk chooses them.
    void escolherAteVeiculo()
    {
        escolherEm(m_tela->modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        escolherEm(model().viagemKey(), viagem());
        escolherEm(model().nfKey(), nota(9101, u"ABC1D23"_s, 2, 2));
    }

    void escolherTipoEResponsavel()
    {
        model().tipos().escolher(tipo(7, u"CHUVA"_s));
        escolherEm(model().responsavelKey(), pessoa(5, u"TERMINAL"_s));
    }

    // The open stoppage of the lookup, chosen in its list.
    void escolherAberta(const char *inicio = "2025-03-05T14:30:00")
    {
        m_amb->servidor.setReply("GET", abertas, jsonReply(Json::array({abertaJson(40, inicio)}).dump()));
        const QList<ParalisacaoEmAberto> lista = aguardar(m_tela->listaEmAberto(QString()));
        // The stoppage alone: the placeholder is the choice on screen, which the list does not offer again.
        QCOMPARE(lista.size(), 1);
        model().emAberto().escolher(lista.constFirst());
    }

    // The sent bodies of this method and path, each the single object of its array.
    [[nodiscard]] std::vector<Json> corpos(const char *metodo, const char *caminho) const
    {
        std::vector<Json> lista;
        for (const fake::RecordedRequest &r : m_amb->pedidos(caminho)) {
            if (r.method != metodo)
                continue;
            const Json corpo = Json::parse(r.body);
            lista.push_back(corpo.size() == 1 ? corpo.at(0) : corpo);
        }
        return lista;
    }

    [[nodiscard]] QStringList dialogos() const
    {
        QStringList textos;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos)
            textos << d.titulo + u": "_s + d.texto;
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(55, "2025-03-06T08:00:00.000").dump()));
        m_amb->servidor.setReply("POST", simultanea, textReply("OK"));
        m_amb->servidor.setReply("PUT", paralisacao, textReply("OK"));
        m_tela = std::make_unique<EstadoParalisacaoTela>(m_amb->servicos());
        m_tela->setRelogio([] { return agora; });
    }

    void cleanup()
    {
        m_tela.reset();
        m_amb.reset();
    }

    // A choice empties what hangs below it: the type and open stoppage become the placeholders under a new
    // mode and empty records below a trip or vehicle; times held and shown, responsible and flags always go.
    void aChoiceEmptiesWhatHangsBelowIt_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<bool>("ficaViagem");
        QTest::addColumn<bool>("ficaVeiculo");
        QTest::addColumn<QString>("tipoDepois");
        QTest::addColumn<QString>("abertaDepois");

        QTest::newRow("mode") << u"modal"_s << false << false << u"SELECIONE UM TIPO DE PARALISAÇÃO"_s
                              << u"SELECIONE UMA PARALISAÇÃO EM ABERTO"_s;
        QTest::newRow("trip") << u"viagem"_s << true << false << QString() << QString();
        QTest::newRow("vehicle") << u"veiculo"_s << true << true << QString() << QString();
    }

    void aChoiceEmptiesWhatHangsBelowIt()
    {
        QFETCH(QString, escolha);
        QFETCH(bool, ficaViagem);
        QFETCH(bool, ficaVeiculo);
        QFETCH(QString, tipoDepois);
        QFETCH(QString, abertaDepois);

        escolherAteVeiculo();
        escolherTipoEResponsavel();
        escolherAberta();
        model().setHorarioSaida(u"06/03/25 10:00:00"_s);
        model().setDtFim(u"2025-03-06T10:00:00.000"_s);
        model().setPutOrPost(true);
        model().setinputBotaoFim(true);

        if (escolha == u"modal")
            model().setSelectedTipoViagem(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s});
        else if (escolha == u"viagem")
            model().setViagem(viagem());
        else
            model().setNF(nota(9101, u"ABC1D23"_s, 2, 2));

        QCOMPARE(model().selectedTipoViagem().id, escolha == u"modal" ? 1 : 2);
        QCOMPARE(model().viagem().id, ficaViagem ? 81 : 0);
        QCOMPARE(model().viagens().escolhido().has_value(), ficaViagem);
        QCOMPARE(model().nf().id, ficaVeiculo ? 9101 : 0);
        QCOMPARE(model().veiculos().escolhido().has_value(), ficaVeiculo);
        QCOMPARE(model().tipoParalisacao().id, std::optional<qint64>(0));
        QCOMPARE(model().tipoParalisacao().descricao, tipoDepois);
        QVERIFY(!model().tipos().escolhido());
        QCOMPARE(model().paralisacaoEmAbertoSelected().id, std::optional<qint64>(0));
        QCOMPARE(model().paralisacaoEmAbertoSelected().descricaomotivoparalisacao.value_or(QString()), abertaDepois);
        QVERIFY(!model().emAberto().escolhido());
        QCOMPARE(model().responsavel().id, std::optional<qint64>(0));
        QVERIFY(!model().responsaveis().escolhido());
        QCOMPARE(model().horarioEntrada(), QString());
        QCOMPARE(model().horarioSaida(), QString());
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtinicio.value_or(QString()), QString());
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtfim.value_or(QString()), QString());
        QVERIFY(!model().putOrPost());
        QVERIFY(!model().inputBotaoFim());
    }

    // An open stoppage takes over its responsible and start; its placeholder only empties the times; a start the
    // client cannot read empties everything below the mode and says so after the alert sound.
    void anOpenStoppageTakesOverItsStart_data()
    {
        QTest::addColumn<QByteArray>("inicio"); // empty: the placeholder is chosen
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("falha");

        QTest::newRow("real") << QByteArray("2025-03-05T14:30:00") << u"05/03/25 14:30:00"_s << false;
        QTest::newRow("placeholder") << QByteArray() << QString() << false;
        QTest::newRow("unreadable start") << QByteArray("ontem") << QString() << true;
        QTest::newRow("missing start") << QByteArray("") << QString() << true;
    }

    void anOpenStoppageTakesOverItsStart()
    {
        QFETCH(QByteArray, inicio);
        QFETCH(QString, texto);
        QFETCH(bool, falha);

        escolherAteVeiculo();
        model().setHorarioSaida(u"06/03/25 10:00:00"_s);
        if (inicio.isNull())
            model().emAberto().escolher(model().defaultParalisacaoEmAberto());
        else
            escolherAberta(inicio.constData());

        QCOMPARE(model().horarioEntrada(), texto);
        QCOMPARE(model().horarioSaida(), QString());
        QCOMPARE(model().viagem().id, falha ? 0 : 81);
        QCOMPARE(model().nf().id, falha ? 0 : 9101);
        QCOMPARE(m_amb->ui.sons, falha ? QStringList{UiPort::somAlerta} : QStringList());
        QCOMPARE(dialogos(), falha ? QStringList{u"Erro: Falha ao carregar os dados"_s} : QStringList());
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
        QVERIFY(m_amb->ui.maximoCarregando > 0);
        const bool real = !inicio.isNull() && !falha;
        QCOMPARE(model().responsavel().id, std::optional<qint64>(real ? 1 : 0));
        QCOMPARE(model().responsavel().responsavel.value_or(QString()), real ? u"Terminal"_s : QString());
        QCOMPARE(m_tela->tipoHabilitado(), !real && !falha); // after a failure no trip is chosen either
        QCOMPARE(m_tela->rotuloInicio(), real ? u"Salvar Edição"_s : u"Iniciar Paralisação"_s);
    }

    void thePlaceholdersSpeakTheLanguageOfTheirBuild()
    {
        m_amb->settings.changeLocale(u"es"_s);
        QCOMPARE(model().defaultParalisacaoEmAberto().registro.descricaomotivoparalisacao,
                 std::optional(u"SELECCIONE UNA INTERRUPCIÓN ABIERTA"_s));
        QCOMPARE(model().defaultTipoParalisacao().descricao, u"SELECCIONE UN TIPO DE INTERRUPCIÓN"_s);
        QCOMPARE(model().tipoParalisacao().descricao, QString()); // what was stored stays
    }

    // A day and a time give the moment; no day gives nothing; no time gives the day at midnight. The
    // calendar offers 2024-01-01 to 2100-01-01.
    void theStartIsPickedAsADayThenATime_data()
    {
        QTest::addColumn<bool>("dia");
        QTest::addColumn<bool>("hora");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("enviado");

        QTest::newRow("day and time") << true << true << u"05/03/25 14:30:00"_s << u"2025-03-05T14:30:00.000"_s;
        QTest::newRow("time dismissed") << true << false << u"05/03/25 00:00:00"_s << u"2025-03-05T00:00:00.000"_s;
        QTest::newRow("day dismissed") << false << false << QString() << QString();
    }

    void theStartIsPickedAsADayThenATime()
    {
        QFETCH(bool, dia);
        QFETCH(bool, hora);
        QFETCH(QString, mostrado);
        QFETCH(QString, enviado);

        escolherAteVeiculo();
        escolherTipoEResponsavel();
        DateTimePickerModel *seletor = model().seletor();
        auto escolha = m_tela->escolherHorario(true);
        QCOMPARE(seletor->step(), DateTimePickerModel::Step::ChoosingDate);
        QVERIFY(!seletor->isSelectable(2023, 12, 31));
        QVERIFY(seletor->isSelectable(2024, 1, 1));
        QVERIFY(seletor->isSelectable(2100, 1, 1));
        QCOMPARE(seletor->draftDay(), 6); // opened on today
        if (!dia) {
            seletor->cancel();
        } else {
            seletor->chooseDay(2025, 3, 5);
            seletor->acceptDate();
            QCOMPARE(seletor->draftHour(), 9); // the time dialog opens on the time of day now
            seletor->setDraftHour(14);
            seletor->setDraftMinute(30);
            if (hora)
                seletor->acceptTime();
            else
                seletor->cancel();
        }
        QVERIFY(QTest::qWaitFor([&] { return escolha.isReady(); }, 1000));
        QCOMPARE(model().horarioEntrada(), mostrado);
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtinicio.value_or(QString()), enviado);
        if (!dia)
            return;
        m_tela->iniciar();
        QTRY_COMPARE(corpos("POST", simultanea).size(), size_t(1));
        QCOMPARE(corpos("POST", simultanea).front().at("dtinicio"), enviado.toStdString());
    }

    void theModesLeaveOutTheMaritimeOne()
    {
        m_amb->servidor.setReply(
            "GET", modais, jsonReply(R"([{"id": 1, "descricao": "FERROVIARIO"}, {"id": 3, "descricao": "MARITIMO"},
                         {"id": 4, "descricao": "Maritimo"}])"));
        QStringList nomes;
        for (const ModalModel &modal : aguardar(m_tela->listaModais()))
            nomes << modal.descricao;
        QCOMPARE(nomes, (QStringList{u"FERROVIARIO"_s, u"Maritimo"_s}));
    }

    // Only vehicles in the terminal, all received first, then part, then none, bordered green, amber, red;
    // the vehicle chosen is not offered again; the search looks for the wagon plate in capitals.
    void theVehiclesInTheTerminalRankByWhatIsReceived()
    {
        Nfxml fora = nota(9105, u"OUT1A11"_s, 10, 10);
        fora.dtsaidaportaria = u"2025-03-06T08:00:00"_s;
        Nfxml semEntrada = nota(9104, u"NIN1A11"_s, 10, 10);
        semEntrada.dtentradaportaria.clear();
        m_amb->servidor.setReply(
            "GET", veiculos,
            jsonReply(Json::array({notaJson(nota(9103, u"NON1A11"_s, 0, 10)), notaJson(nota(9102, u"PAR1A11"_s, 3, 10)),
                                   notaJson(fora), notaJson(semEntrada), notaJson(nota(9101, u"ALL1A11"_s, 10, 10))})
                          .dump()));
        const auto placasECores = [&](const QString &busca) {
            QStringList linhas;
            for (const Nfxml &nf : aguardar(m_tela->listaVeiculos(busca)))
                linhas << nf.placaValida() + u' '
                        + entradaVeiculo(nf).extras.value(u"corBorda"_s).value<QColor>().name();
            return linhas;
        };
        QCOMPARE(placasECores(QString()),
                 (QStringList{u"ALL1A11 #4caf50"_s, u"PAR1A11 #f9a825"_s, u"NON1A11 #f44336"_s}));
        QCOMPARE(placasECores(u"par"_s), QStringList{u"PAR1A11 #f9a825"_s});
        escolherEm(m_tela->modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        escolherEm(model().viagemKey(), viagem());
        model().veiculos().escolher(aguardar(m_tela->listaVeiculos(u"PAR"_s)).constFirst());
        QCOMPARE(placasECores(QString()), (QStringList{u"ALL1A11 #4caf50"_s, u"NON1A11 #f44336"_s}));
    }

    // The types search their description in capitals; the type chosen is not offered, so the placeholder at
    // the end is offered only while a real type is chosen, and choosing it undoes the choice.
    void theTypesOfferThePlaceholderOnlyWhileATypeIsChosen()
    {
        m_amb->servidor.setReply("GET", tipos,
                                 jsonReply(R"([{"id": 7, "descricao": "CHUVA ABCD"}, {"id": 8, "descricao": "abc"},
                                              {"id": 9, "descricao": "FALTA DE ENERGIA"}])"));
        const auto ids = [&](const QString &busca) {
            QList<qint64> lista;
            for (const MotivoParalisacaoModel &t : aguardar(m_tela->listaTipos(busca)))
                lista << t.id.value_or(-1);
            return lista;
        };
        QCOMPARE(ids(QString()), (QList<qint64>{7, 8, 9}));
        QCOMPARE(ids(u"abc"_s), QList<qint64>{7});
        escolherAteVeiculo();
        model().tipos().escolher(tipo(9, u"FALTA DE ENERGIA"_s));
        QVERIFY(!m_tela->emAbertoHabilitada());
        QCOMPARE(ids(QString()), (QList<qint64>{7, 8, 0}));
        model().tipos().escolher(model().defaultTipoParalisacao());
        QVERIFY(!model().tipoEscolhido());
        QVERIFY(m_tela->emAbertoHabilitada());
    }

    // The responsibles search their name in capitals, keep those without a name, and leave out the one chosen.
    void theResponsiblesLeaveOutTheOneChosen()
    {
        m_amb->servidor.setReply(
            "GET", responsaveis,
            jsonReply(R"([{"id": 5, "responsavel": "TERMINAL"}, {"id": 6, "responsavel": "FERROVIA"},
                                              {"id": 9, "responsavel": null}])"));
        const auto ids = [&](const QString &busca) {
            QList<qint64> lista;
            for (const Responsavel &r : aguardar(m_tela->listaResponsaveis(busca)))
                lista << r.id.value_or(-1);
            return lista;
        };
        QCOMPARE(ids(u"term"_s), (QList<qint64>{5, 9}));
        model().responsaveis().escolher(aguardar(m_tela->listaResponsaveis(QString())).constFirst());
        QCOMPARE(ids(QString()), (QList<qint64>{6, 9}));
    }

    // A start with a responsible but no type is grey and still creates a stoppage of reason 0 at now; the
    // start then shows, and the next press reads the trip's latest stoppage and rewrites it.
    void aStartCreatesThenEdits()
    {
        escolherAteVeiculo();
        escolherEm(model().responsavelKey(), pessoa(5, u"TERMINAL"_s));
        QVERIFY(!m_tela->inicioPronto());
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        const std::vector<Json> novos = corpos("POST", simultanea);
        QCOMPARE(novos.size(), size_t(1));
        QCOMPARE(novos.front().dump(),
                 R"({"idviagem":81,"idmotivoparalisacao":0,"dtinicio":"2025-03-06T09:05:07.250","dtfim":null,)"
                 R"("usuario":"Ana Souza","observacao":null,"idencoste":null,"seqencoste":null,"idnfxml":9101,)"
                 R"("idresponsavel":5})");
        QCOMPARE(model().horarioEntrada(), u"06/03/25 09:05:07"_s);
        QCOMPARE(m_tela->rotuloInicio(), u"Salvar Edição"_s);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 4000: Paralisação registrada com sucesso"_s});

        m_tela->iniciar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        QCOMPARE(m_amb->pedidos(recente).size(), size_t(1));
        QCOMPARE(corpos("POST", simultanea).size(), size_t(1));
        const Json edicao = corpos("PUT", paralisacao).front();
        QCOMPARE(edicao.at("id"), 55);
        QCOMPARE(edicao.at("idviagem"), 81);
        QCOMPARE(edicao.at("idmotivoparalisacao"), 7);
        QCOMPARE(edicao.at("dtinicio"), "2025-03-06T09:05:07.250");
        QVERIFY(edicao.at("dtfim").is_null());
        QCOMPARE(edicao.at("usuario"), "Ana Souza");
    }

    // A refused start leaves nothing to edit: the next press creates again. A latest stoppage already
    // finished, or none, is never rewritten: nothing is sent and the clerk is told.
    void aStartEditsOnlyWhatItCreated_data()
    {
        QTest::addColumn<QByteArray>("primeira"); // the answer of the first start
        QTest::addColumn<QByteArray>("recenteJson"); // the latest stoppage; empty: none (404)
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("puts");
        QTest::addColumn<QStringList>("mensagens");

        const QByteArray fechada = Json(abertaJson(55, "2025-03-06T08:00:00.000")).dump().c_str();
        Json fechadaJson = abertaJson(55, "2025-03-06T08:00:00.000");
        fechadaJson["dtfim"] = "2025-03-06T08:30:00.000";
        QTest::newRow("refused, then created again") << QByteArray("Viagem bloqueada") << fechada << 2 << 0
                                                     << QStringList{u"Erro: apirecebimentocrud: Viagem bloqueada"_s,
                                                                    u"Erro: apirecebimentocrud: Viagem bloqueada"_s};
        QTest::newRow("latest finished meanwhile") << QByteArray("OK") << QByteArray(fechadaJson.dump().c_str()) << 1
                                                   << 0 << QStringList{u"Erro: Falha ao carregar os dados"_s};
        QTest::newRow("no latest") << QByteArray("OK") << QByteArray() << 1 << 0
                                   << QStringList{u"Erro: Falha ao carregar os dados"_s};
    }

    void aStartEditsOnlyWhatItCreated()
    {
        QFETCH(QByteArray, primeira);
        QFETCH(QByteArray, recenteJson);
        QFETCH(int, posts);
        QFETCH(int, puts);
        QFETCH(QStringList, mensagens);

        m_amb->servidor.setReply("POST", simultanea, textReply(primeira.toStdString(), 400));
        if (primeira == "OK")
            m_amb->servidor.setReply("POST", simultanea, textReply("OK"));
        m_amb->servidor.setReply("GET", recente,
                                 recenteJson.isEmpty() ? textReply("Paralisação não encontrada", 404)
                                                       : jsonReply(recenteJson.toStdString()));
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        QTest::qWait(50);
        QCOMPARE(int(corpos("POST", simultanea).size()), posts);
        QCOMPARE(int(corpos("PUT", paralisacao).size()), puts);
        QCOMPARE(dialogos(), mensagens);
        QCOMPARE(m_amb->ui.sons.size(), mensagens.size());
    }

    // A finish with the end empty ends the latest stoppage now, then shows the end and greys both buttons,
    // whose presses then send nothing.
    void aFinishEndsTheStoppageStartedHere()
    {
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        QVERIFY(m_tela->fimPronto());
        m_tela->finalizar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        const Json fim = corpos("PUT", paralisacao).front();
        QCOMPARE(fim.at("id"), 55);
        QCOMPARE(fim.at("dtinicio"), "2025-03-06T09:05:07.250");
        QCOMPARE(fim.at("dtfim"), "2025-03-06T09:05:07.250");
        QCOMPARE(model().horarioSaida(), u"06/03/25 09:05:07"_s);
        QVERIFY(!m_tela->inicioPronto());
        QVERIFY(!m_tela->fimPronto());
        QVERIFY(!m_tela->inicioAtivo());
        QVERIFY(!m_tela->fimAtivo());
        QCOMPARE(m_amb->ui.toastsPorCor().constLast(), u"verde 4000: Paralisação finalizada com sucesso"_s);

        m_tela->iniciar();
        m_tela->finalizar();
        QTest::qWait(50);
        QCOMPARE(m_amb->servidor.requests().size(), size_t(3)); // the start, the latest stoppage, the finish
        QVERIFY(!model().processando());
    }

    // A chosen open stoppage is finished by its own id at the picked end, without asking for the latest.
    void aChosenOpenStoppageIsFinishedByItsId()
    {
        escolherAteVeiculo();
        escolherAberta("2025-03-05T14:30:00");
        model().setHorarioSaida(u"05/03/25 16:00:00"_s);
        model().setDtFim(u"2025-03-05T16:00:00.000"_s);
        m_tela->finalizar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        QCOMPARE(m_amb->pedidos(recente).size(), size_t(0));
        const Json fim = corpos("PUT", paralisacao).front();
        QCOMPARE(fim.at("id"), 40);
        QCOMPARE(fim.at("idviagem"), 81);
        QCOMPARE(fim.at("idmotivoparalisacao"), 7);
        QCOMPARE(fim.at("dtinicio"), "2025-03-05T14:30:00");
        QCOMPARE(fim.at("dtfim"), "2025-03-05T16:00:00.000");
    }

    // A finish with a type chosen but nothing started here sends nothing: the trip's latest stoppage is not
    // this screen's to end.
    void aFinishWithoutAStartSendsNothing()
    {
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        model().setHorarioEntrada(u"06/03/25 08:00:00"_s);
        model().setDtinicio(u"2025-03-06T08:00:00.000"_s);
        m_tela->finalizar();
        QTest::qWait(50);
        QVERIFY(m_amb->servidor.requests().empty());
        QVERIFY(!model().processando());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    // While a request is under way a second press of either button sends nothing.
    void aPressDuringARequestDoesNothing()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", simultanea, fake::heldUntilReleased(textReply("OK"), segura));
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_COMPARE(m_amb->pedidos(simultanea).size(), size_t(1));
        QVERIFY(model().processando());
        m_tela->iniciar();
        m_tela->finalizar();
        QTest::qWait(50);
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
        segura->release();
        QTRY_VERIFY(!model().processando());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
    }

    // An answer that comes after the clerk moved to another vehicle is shown, but the new choice keeps its
    // empty start and creates its own stoppage.
    void anAnswerForAVehicleLeftChangesNothingOfTheNewOne()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", simultanea, fake::heldUntilReleased(textReply("OK"), segura));
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_COMPARE(m_amb->pedidos(simultanea).size(), size_t(1));
        model().setNF(nota(9102, u"PAR1A11"_s, 1, 2));
        segura->release();
        QTRY_VERIFY(!model().processando());
        QCOMPARE(model().horarioEntrada(), QString());
        QVERIFY(!model().putOrPost());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 4000: Paralisação registrada com sucesso"_s});
    }
};

DROMIK_TEST_GUILESS_MAIN(TestParalisacaoTela)
#include "tst_paralisacao_tela.moc"
