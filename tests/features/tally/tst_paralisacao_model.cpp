// The state of the stoppage screen of road and other trips, against the fake back end with the recording UI port
// and a fixed clock: the resets of its chain of choices, the take-over of an open stoppage, the placeholders'
// language and the date and time dialogs.
#include "components/controles/date_time_picker_model.h"
#include "paralisacao_de_teste.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::paralisacoes;
using namespace Qt::StringLiterals;

class TestParalisacaoModel : public QObject, private CenaParalisacao
{
    Q_OBJECT

private Q_SLOTS:
    void init() { abrirCena(); }
    void cleanup() { fecharCena(); }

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
        QCOMPARE(model().viagem().id, ficaViagem ? 88 : 0);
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
        QCOMPARE(model().viagem().id, falha ? 0 : 88);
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

    // Another type starts another stoppage: the start and the end of the one before go, shown and held, or it
    // would be finished with the end of the stoppage before, ahead of its own start.
    void aNewTypeStartsWithNeitherStartNorEnd()
    {
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        model().setHorarioEntrada(u"06/03/25 08:00:00"_s);
        model().setDtinicio(u"2025-03-06T08:00:00.000"_s);
        model().setHorarioSaida(u"06/03/25 09:00:00"_s);
        model().setDtFim(u"2025-03-06T09:00:00.000"_s);
        model().tipos().escolher(tipo(8, u"VENTO"_s));
        QCOMPARE(model().tipoParalisacao().id, std::optional<qint64>(8));
        QCOMPARE(model().horarioEntrada(), QString());
        QCOMPARE(model().horarioSaida(), QString());
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtinicio.value_or(QString()), QString());
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtfim.value_or(QString()), QString());
    }

    // Back on the placeholder, the open stoppage's responsible is gone: a start sends the one the list shows.
    void leavingAnOpenStoppageGivesBackTheResponsibleShown()
    {
        escolherAteVeiculo();
        escolherEm(model().responsavelKey(), pessoa(5, u"TERMINAL"_s));
        escolherAberta();
        QCOMPARE(model().responsavel().id, std::optional<qint64>(1));
        model().emAberto().escolher(model().defaultParalisacaoEmAberto());
        QCOMPARE(model().responsavel().id, std::optional<qint64>(5));
        QCOMPARE(model().horarioEntrada(), QString());
        QCOMPARE(model().paralisacaoEmAbertoSelected().dtinicio.value_or(QString()), QString());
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
};

DROMIK_TEST_GUILESS_MAIN(TestParalisacaoModel)
#include "tst_paralisacao_model.moc"
