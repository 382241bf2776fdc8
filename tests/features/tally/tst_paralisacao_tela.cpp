// The stoppage screen of road and other trips against the fake back end with the recording UI port and a fixed
// clock: what its lists offer, and what its start and finish presses send and show.
#include "components/terminal/veiculo_recebido.h"
#include "paralisacao_de_teste.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::paralisacoes;
using namespace Qt::StringLiterals;

class TestParalisacaoTela : public QObject, private CenaParalisacao
{
    Q_OBJECT

private:
    // A start pressed with everything chosen, whose answer waits until the hold is released.
    [[nodiscard]] std::shared_ptr<fake::ReplyHold> iniciarComRespostaSegura()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", simultanea, fake::heldUntilReleased(textReply("OK"), segura));
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        [[maybe_unused]] const bool enviado
            = QTest::qWaitFor([&] { return m_amb->pedidos(simultanea).size() == 1; }, 5000);
        return segura;
    }

private Q_SLOTS:
    void init() { abrirCena(); }
    void cleanup() { fecharCena(); }

    void theModesLeaveOutTheMaritimeOne()
    {
        m_amb->servidor.setReply(
            "GET", modais, jsonReply(R"([{"id": 1, "descricao": "FERROVIARIO"}, {"id": 3, "descricao": "MARITIMO"},
                         {"id": 4, "descricao": "Maritimo"}])"));
        QStringList nomes;
        for (const ModalModel &modal : aguardar(m_tela->listas()->listaModais()))
            nomes << modal.descricao;
        QCOMPARE(nomes, (QStringList{u"FERROVIARIO"_s, u"Maritimo"_s}));
    }

    // Only vehicles in the terminal, all received first, then part, then none, bordered green, amber, red;
    // the vehicle chosen is not offered again; the search looks in capitals for the plate the list shows, a
    // wagon's own or a truck's tractor's.
    void theVehiclesInTheTerminalRankByWhatIsReceived()
    {
        Nfxml fora = nota(9105, u"OUT1A11"_s, 10, 10);
        fora.dtsaidaportaria = u"2025-03-06T08:00:00"_s;
        Nfxml semEntrada = nota(9104, u"NIN1A11"_s, 10, 10);
        semEntrada.dtentradaportaria.clear();
        Nfxml caminhao = nota(9106, QString(), 0, 10);
        caminhao.placacavalo = u"PRD3C33"_s;
        m_amb->servidor.setReply(
            "GET", veiculos,
            jsonReply(Json::array({notaJson(nota(9103, u"NON1A11"_s, 0, 10)), notaJson(nota(9102, u"PAR1A11"_s, 3, 10)),
                                   notaJson(fora), notaJson(semEntrada), notaJson(nota(9101, u"ALL1A11"_s, 10, 10)),
                                   notaJson(caminhao)})
                          .dump()));
        const auto placasECores = [&](const QString &busca) {
            QStringList linhas;
            for (const Nfxml &nf : aguardar(m_tela->listas()->listaVeiculos(busca)))
                linhas << nf.placaValida() + u' '
                        + entradaVeiculo(nf).extras.value(u"corBorda"_s).value<QColor>().name();
            return linhas;
        };
        QCOMPARE(placasECores(QString()),
                 (QStringList{u"ALL1A11 #4caf50"_s, u"PAR1A11 #f9a825"_s, u"NON1A11 #f44336"_s, u"PRD3C33 #f44336"_s}));
        QCOMPARE(placasECores(u"par"_s), QStringList{u"PAR1A11 #f9a825"_s});
        QCOMPARE(placasECores(u"prd3c"_s), QStringList{u"PRD3C33 #f44336"_s});
        escolherEm(m_tela->modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        escolherEm(model().viagemKey(), viagem());
        model().veiculos().escolher(aguardar(m_tela->listas()->listaVeiculos(u"PAR"_s)).constFirst());
        QCOMPARE(placasECores(QString()),
                 (QStringList{u"ALL1A11 #4caf50"_s, u"NON1A11 #f44336"_s, u"PRD3C33 #f44336"_s}));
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
            for (const MotivoParalisacaoModel &t : aguardar(m_tela->listas()->listaTipos(busca)))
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
        QCOMPARE(ids(QString()), (QList<qint64>{7, 8, 9}));
        // A vehicle chosen again empties the type: the placeholder is not offered then either.
        model().tipos().escolher(tipo(9, u"FALTA DE ENERGIA"_s));
        escolherAteVeiculo();
        QVERIFY(!model().tipoEscolhido());
        QCOMPARE(ids(QString()), (QList<qint64>{7, 8, 9}));
    }

    // The open stoppages offer the placeholder only while one of them is chosen, also after a new vehicle.
    void theOpenStoppagesOfferThePlaceholderOnlyWhileOneIsChosen()
    {
        escolherAteVeiculo();
        escolherAberta();
        const auto ids = [&] {
            QList<qint64> lista;
            for (const ParalisacaoEmAberto &p : aguardar(m_tela->listas()->listaEmAberto(QString())))
                lista << p.registro.id.value_or(-1);
            return lista;
        };
        // A new lookup makes new objects, so the stoppage chosen is offered again, as another object.
        QVERIFY(model().emAbertoEscolhida());
        QCOMPARE(ids(), (QList<qint64>{40, 0}));
        escolherAteVeiculo();
        QVERIFY(!model().emAbertoEscolhida());
        QCOMPARE(ids(), QList<qint64>{40});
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
            for (const Responsavel &r : aguardar(m_tela->listas()->listaResponsaveis(busca)))
                lista << r.id.value_or(-1);
            return lista;
        };
        QCOMPARE(ids(u"term"_s), (QList<qint64>{5, 9}));
        model().responsaveis().escolher(aguardar(m_tela->listas()->listaResponsaveis(QString())).constFirst());
        QCOMPARE(ids(QString()), (QList<qint64>{6, 9}));
    }

    // A start with a responsible but no type is grey and still creates a stoppage of reason 0 at now; the
    // start then shows, and the next press finds that stoppage among the vehicle's open ones (not the older one
    // of another reason) and rewrites it.
    void aStartCreatesThenEdits()
    {
        m_amb->servidor.setReply("GET", abertas,
                                 jsonReply(Json::array({abertaJson(40, "2025-03-06T08:00:00.000"),
                                                        abertaJson(55, "2025-03-06T09:05:07.250", 0)})
                                               .dump()));
        escolherAteVeiculo();
        escolherEm(model().responsavelKey(), pessoa(5, u"TERMINAL"_s));
        QVERIFY(!m_tela->inicioPronto());
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        const std::vector<Json> novos = corpos("POST", simultanea);
        QCOMPARE(novos.size(), size_t(1));
        QCOMPARE(novos.front().dump(),
                 R"({"idviagem":88,"idmotivoparalisacao":0,"dtinicio":"2025-03-06T09:05:07.250","dtfim":null,)"
                 R"("usuario":"Ana Souza","observacao":null,"idencoste":null,"seqencoste":null,"idnfxml":9101,)"
                 R"("idresponsavel":5})");
        QCOMPARE(model().horarioEntrada(), u"06/03/25 09:05:07"_s);
        QCOMPARE(m_tela->rotuloInicio(), u"Salvar Edição"_s);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 4000: Paralisação registrada com sucesso"_s});

        m_tela->iniciar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        // The vehicle's stoppages, never the trip's latest, which may be another vehicle's.
        QCOMPARE(m_amb->pedidos(abertas).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(abertas).front().query(), "_operacional=S&idViagem=88&idNfxml=9101");
        QCOMPARE(m_amb->pedidos(recente).size(), size_t(0));
        QCOMPARE(corpos("POST", simultanea).size(), size_t(1));
        const Json edicao = corpos("PUT", paralisacao).front();
        QCOMPARE(edicao.at("id"), 55);
        QCOMPARE(edicao.at("idviagem"), 88);
        QCOMPARE(edicao.at("idmotivoparalisacao"), 0);
        QCOMPARE(edicao.at("dtinicio"), "2025-03-06T09:05:07.250");
        QVERIFY(edicao.at("dtfim").is_null());
        QCOMPARE(edicao.at("usuario"), "Ana Souza");
    }

    // A refused start leaves nothing to edit: the next press creates again. A stoppage of this vehicle that is no
    // longer open, or another of its stoppages, is never rewritten: nothing is sent and the clerk is told.
    void aStartEditsOnlyWhatItCreated_data()
    {
        QTest::addColumn<QByteArray>("primeira"); // the answer of the first start
        QTest::addColumn<QByteArray>("abertasJson"); // the vehicle's open stoppages
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("puts");
        QTest::addColumn<QStringList>("mensagens");

        const QByteArray nenhuma = "[]";
        const QString semAberta = u"Erro: O veículo ABC1D23 não tem paralisação em aberto"_s;
        Json fechada = abertaJson(55, "2025-03-06T09:05:07.250");
        fechada["dtfim"] = "2025-03-06T09:30:00.000";
        QTest::newRow("refused, then created again") << QByteArray("Viagem bloqueada") << nenhuma << 2 << 0
                                                     << QStringList{u"Erro: apirecebimentocrud: Viagem bloqueada"_s,
                                                                    u"Erro: apirecebimentocrud: Viagem bloqueada"_s};
        QTest::newRow("finished meanwhile") << QByteArray("OK") << nenhuma << 1 << 0 << QStringList{semAberta};
        QTest::newRow("given finished") << QByteArray("OK") << QByteArray(Json::array({fechada}).dump().c_str()) << 1
                                        << 0 << QStringList{semAberta};
        QTest::newRow("only one of another reason open")
            << QByteArray("OK")
            << QByteArray(Json::array({abertaJson(40, "2025-03-06T09:05:07.250", 8)}).dump().c_str()) << 1 << 0
            << QStringList{semAberta};
        QTest::newRow("a list that does not read") << QByteArray("OK") << QByteArray(R"([{"id": "quarenta"}])") << 1
                                                   << 0 << QStringList{u"Erro: Falha ao carregar os dados"_s};
    }

    void aStartEditsOnlyWhatItCreated()
    {
        QFETCH(QByteArray, primeira);
        QFETCH(QByteArray, abertasJson);
        QFETCH(int, posts);
        QFETCH(int, puts);
        QFETCH(QStringList, mensagens);

        m_amb->servidor.setReply("POST", simultanea, textReply(primeira.toStdString(), 400));
        if (primeira == "OK")
            m_amb->servidor.setReply("POST", simultanea, textReply("OK"));
        m_amb->servidor.setReply("GET", abertas, jsonReply(abertasJson.toStdString()));
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        m_tela->iniciar();
        // Every request of a press is awaited before its end.
        QTRY_VERIFY(!model().processando());
        QCOMPARE(int(corpos("POST", simultanea).size()), posts);
        QCOMPARE(int(corpos("PUT", paralisacao).size()), puts);
        QCOMPARE(dialogos(), mensagens);
        QCOMPARE(m_amb->ui.sons.size(), mensagens.size());
    }

    // The vehicle's open stoppages read for a finish are dropped once the clerk chose another type: nothing is
    // sent and nothing is told about a stoppage left behind.
    void aStoppageReadForALeftChoiceIsDropped()
    {
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", abertas, fake::heldUntilReleased(jsonReply("[]"), segura));
        m_tela->finalizar();
        QTRY_COMPARE(m_amb->pedidos(abertas).size(), size_t(1));
        model().tipos().escolher(tipo(8, u"FALTA DE ENERGIA"_s));
        segura->release();
        // The finish would have sent its end before it ended.
        QTRY_VERIFY(!model().processando());
        QCOMPARE(corpos("PUT", paralisacao).size(), size_t(0));
        QCOMPARE(dialogos(), QStringList());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    // A finish with the end empty ends the stoppage started here now (a minute after its start), then shows the
    // end and greys both buttons, whose presses then send nothing.
    void aFinishEndsTheStoppageStartedHere()
    {
        escolherAteVeiculo();
        escolherTipoEResponsavel();
        m_tela->iniciar();
        QTRY_VERIFY(!model().processando());
        QVERIFY(m_tela->fimPronto());
        m_tela->setRelogio([] { return IsoDateTime::fromQDateTime(agora.toQDateTime().addSecs(60)); });
        m_tela->finalizar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        const Json fim = corpos("PUT", paralisacao).front();
        QCOMPARE(fim.at("id"), 55);
        QCOMPARE(fim.at("dtinicio"), "2025-03-06T09:05:07.250");
        QCOMPARE(fim.at("dtfim"), "2025-03-06T09:06:07.250");
        QCOMPARE(model().horarioSaida(), u"06/03/25 09:06:07"_s);
        QVERIFY(!m_tela->inicioPronto());
        QVERIFY(!m_tela->fimPronto());
        QVERIFY(!m_tela->inicioAtivo());
        QVERIFY(!m_tela->fimAtivo());
        QCOMPARE(m_amb->ui.toastsPorCor().constLast(), u"verde 4000: Paralisação finalizada com sucesso"_s);

        // Each press is refused at once: nothing started, nothing on its way.
        m_tela->iniciar();
        QVERIFY(!model().processando());
        m_tela->finalizar();
        QVERIFY(!model().processando());
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(3)); // the start, the vehicle's stoppages, the finish
    }

    // A chosen open stoppage is finished by its own id at the picked end, without asking for the vehicle's
    // stoppages again.
    void aChosenOpenStoppageIsFinishedByItsId()
    {
        escolherAteVeiculo();
        escolherAberta("2025-03-05T14:30:00");
        model().setHorarioSaida(u"05/03/25 16:00:00"_s);
        model().setDtFim(u"2025-03-05T16:00:00.000"_s);
        m_amb->servidor.clearRequests();
        m_tela->finalizar();
        QTRY_COMPARE(corpos("PUT", paralisacao).size(), size_t(1));
        QTRY_VERIFY(!model().processando());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
        const Json fim = corpos("PUT", paralisacao).front();
        QCOMPARE(fim.at("id"), 40);
        QCOMPARE(fim.at("idviagem"), 88);
        QCOMPARE(fim.at("idmotivoparalisacao"), 7);
        QCOMPARE(fim.at("dtinicio"), "2025-03-05T14:30:00");
        QCOMPARE(fim.at("dtfim"), "2025-03-05T16:00:00.000");
    }

    // A finish whose end does not come after its start is refused with the alert and the error dialog, nothing
    // sent: an end picked a day before the open stoppage's start or at it, or the end of now for a start picked
    // ahead of it.
    void aFinishBeforeItsStartIsRefused_data()
    {
        QTest::addColumn<QString>("inicioDaAberta"); // empty: a stoppage started here at the picked start
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim"); // empty: now
        QTest::newRow("an end a day before") << u"2025-03-05T14:30:00"_s << QString() << u"2025-03-04T16:00:00"_s;
        QTest::newRow("an end at the start") << u"2025-03-05T14:30:00"_s << QString() << u"2025-03-05T14:30:00"_s;
        QTest::newRow("a start after now") << QString() << u"2025-03-07T08:00:00"_s << QString();
    }

    void aFinishBeforeItsStartIsRefused()
    {
        QFETCH(QString, inicioDaAberta);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        escolherAteVeiculo();
        if (!inicioDaAberta.isEmpty()) {
            escolherAberta(inicioDaAberta.toLatin1().constData());
        } else {
            escolherTipoEResponsavel();
            model().setHorarioEntrada(inicio);
            model().setDtinicio(inicio + u".000"_s);
            m_tela->iniciar();
            QTRY_VERIFY(model().putOrPost());
        }
        if (!fim.isEmpty()) {
            model().setHorarioSaida(fim);
            model().setDtFim(fim + u".000"_s);
        }
        m_amb->ui.sons.clear();
        m_tela->finalizar();
        QTRY_VERIFY(!model().processando());
        QVERIFY(corpos("PUT", paralisacao).empty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.constLast().titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.constLast().texto, u"Fim não pode ser uma data anterior ao Inicio"_s);
        QVERIFY(!model().inputBotaoFim());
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
        // Refused at once: nothing started, nothing on its way.
        QVERIFY(!model().processando());
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());
        QVERIFY(m_amb->servidor.requests().empty());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    // While a request is under way a second press of either button sends nothing.
    void aPressDuringARequestDoesNothing()
    {
        const std::shared_ptr<fake::ReplyHold> segura = iniciarComRespostaSegura();
        QCOMPARE(m_amb->pedidos(simultanea).size(), size_t(1));
        QVERIFY(model().processando());
        m_tela->iniciar();
        m_tela->finalizar();
        // Both refused at once: the first start alone is on its way.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(simultanea)});
        segura->release();
        QTRY_VERIFY(!model().processando());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
    }

    // An answer that comes after the clerk moved to another vehicle is shown, but the new choice keeps its
    // empty start and creates its own stoppage.
    void anAnswerForAVehicleLeftChangesNothingOfTheNewOne()
    {
        const std::shared_ptr<fake::ReplyHold> segura = iniciarComRespostaSegura();
        QCOMPARE(m_amb->pedidos(simultanea).size(), size_t(1));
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
