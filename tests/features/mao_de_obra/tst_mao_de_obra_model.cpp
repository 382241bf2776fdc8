// The labour model against the fake back end with the recording UI port and a timer fired by hand: the R.E/CPF
// lookup after its pause and its late answers, the UA and team lists, the request's checks and its call, the
// modes, the pickers, and the reset at a change of session.
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estados_de_tela.h"
#include "mao_de_obra_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The worker lookup is a GET whose typed text starts at the seventh character of the query. Both
// the fake back end and buscas() cut the first six characters blindly, so a change to the
// parameter's name breaks them together.
const char *const buscaPath = "/relatorios/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA";
const char *const uasPath = "/relatorios/api/Relatorio/GetAllUAMaoDeObra";
const char *const equipesPath = "/cadastroread/api/Equipe";
const char *const solicitarPath = "/relatorios/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF";

// The names are chosen for the list tests. PATIO is the UA that colaborador() gives by default, so
// it splits the requester's list from the provider's. "cais velho" stays in small letters to show
// that a search turned into capitals does not find it, while "CAIS" is found.
const std::string uas = R"([{"id":1,"nome":"ARMAZEM","ua":"A1"},{"id":2,"nome":"CAIS","ua":"C1"},)"
                        R"({"id":3,"nome":"PATIO","ua":"P1"},{"id":4,"nome":"cais velho","ua":"C2"}])";

using FakeTemporizador = testing::TemporizadorManual;

// The id is the R.E read as a number, so "123" gives id 123, and a text that is no number would
// give 0.
ColaboradorMaoDeObra colaborador(const QString &re, const QString &uanome = u"PATIO"_s)
{
    ColaboradorMaoDeObra c;
    c.id = re.toLongLong();
    c.re = re;
    c.nome = u"Colaborador "_s + re;
    c.uanome = uanome;
    return c;
}

std::string listaDeRes(const QStringList &res)
{
    std::string json = "[";
    // The opening bracket makes the size 1, so the first worker gets no comma and the later ones
    // do: "9" and "94" give two objects with one comma between them.
    for (const QString &re : res)
        json += std::string(json.size() > 1 ? "," : "") + R"({"id":1,"re":")" + re.toStdString()
            + R"(","uanome":"PATIO"})";
    return json + "]";
}

} // namespace

// Each test gets its own back end, session and model from init(). Typing goes in through busca(),
// choices through solicitacao(), and results are read from the model, from the requests the fake
// back end recorded and from the toasts and dialogs of the recording UI port. Answers still arrive
// through the event loop, hence the QTRY_ macros wherever a request is involved.
class TestMaoDeObraModel : public QObject
{
    Q_OBJECT

private:
    // The order of these three matters. m_estados holds on to the session inside m_amb, and the
    // model is handed a raw pointer to m_estados, so they must go in reverse: model, screen
    // states, environment.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstadosDeTela> m_estados;
    std::unique_ptr<MaoDeObraModel> m_model;

    // Not owned: the timer's ownership passes to the model in init(), so this pointer must not be
    // used once m_model is reset.
    FakeTemporizador *m_pausa = nullptr;

    // The R.E/CPF values looked up so far, decoded, in arrival order.
    [[nodiscard]] QStringList buscas() const
    {
        QStringList valores;
        for (const fake::RecordedRequest &r : m_amb->pedidos(buscaPath)) {
            // A plus sign becomes a blank before the percent-decoding, not after it. That way
            // "+12" reads as " 12", while a plus that was really typed travels as "%2B" and is
            // still a plus at the end.
            QString q = QString::fromStdString(r.query()).mid(6).replace(u'+', u' ');
            valores << QUrl::fromPercentEncoding(q.toUtf8());
        }
        return valores;
    }

    // The lookups answer whatever they are asked, so a last lookup "fim" marks the end of a sequence.
    void terminarBuscas()
    {
        // This waits only until the request has reached the back end, not until its answer is
        // shown, so a caller that needs the options must wait for them itself. A failure here
        // returns from this helper only, and the calling test goes on.
        m_model->busca()->textoBuscaMudou(u"fim"_s);
        m_pausa->disparar();
        QTRY_VERIFY(buscas().contains(u"fim"_s));
    }

    // Fills the first "campos" fields in the form's order, from 0 for an empty form to 6 for a
    // complete one. With 3 there are a worker, requester 2 and provider 3, but no team, date or
    // time.
    void preencher(int campos)
    {
        // The worker goes in before the UAs because choosing a worker from the lookup's options
        // drops both of them.
        if (campos > 0)
            m_model->solicitacao()->wrapperFunction(colaborador(u"123"_s));
        if (campos > 1)
            m_model->solicitacao()->setUa(UaMaoDeObraModel{.id = 2, .nome = u"CAIS"_s});
        if (campos > 2)
            m_model->solicitacao()->setUaCedente(UaMaoDeObraModel{.id = 3, .nome = u"PATIO"_s});
        if (campos > 3)
            m_model->solicitacao()->setIdEquipe(EquipeModel{.id = 5, .nome = u"EQUIPE ALFA"_s});
        if (campos > 4)
            m_model->solicitacao()->setDataInicio(u"2024-03-05"_s);
        if (campos > 5)
            m_model->solicitacao()->setHoraInicio(u"07:30"_s);
    }

    // Does one whole lookup: types the text, fires the pause and waits for results. It waits for
    // any results at all, so it suits only the first lookup of a test. With earlier results still
    // stored it would return before the new answer came.
    void buscarEResponder(const QString &texto)
    {
        m_model->busca()->textoBuscaMudou(texto);
        m_pausa->disparar();
        QSignalSpy opcoes(m_model->busca(), &MaoDeObraBusca::opcoesChanged);
        QTRY_VERIFY(!m_model->busca()->resultadosBusca().isEmpty());
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The session is open before the screen states and the model are built, so a test starts
        // inside a session and fechar() is a real change. The user name set here is what the
        // request later carries as useradd.
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"ana.souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        m_estados = std::make_unique<EstadosDeTela>(&m_amb->cliente.sessao);
        // The default answers for the lookup and the two lists; any other path gets a 404. The
        // labour request itself is not among them, so a test that lets it through must script its
        // answer with setReply().
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == buscaPath) {
                // Each text finds the workers whose R.E is that text and that text followed by a 4.
                QString texto = QUrl::fromPercentEncoding(QByteArray::fromStdString(r.query().substr(6)));
                return jsonReply(listaDeRes({texto, texto + u"4"_s}));
            }
            if (r.path() == uasPath)
                return jsonReply(uas);
            // The middle team has a null name on purpose: theTeamSearchKeepsNamelessTeams() needs
            // it. BETA is there to be filtered out.
            if (r.path() == equipesPath)
                return jsonReply(R"([{"id":3,"nome":"EQUIPE ALFA"},{"id":5,"nome":null},{"id":6,"nome":"BETA"}])");
            return textReply("no route", 404);
        });
        Servicos servicos = m_amb->servicos();
        servicos.estados = m_estados.get();
        auto pausa = std::make_unique<FakeTemporizador>();
        // The raw pointer has to be taken before the move below, which leaves "pausa" empty.
        m_pausa = pausa.get();
        m_model = std::make_unique<MaoDeObraModel>(servicos, std::move(pausa));
        // A fixed clock, so that the pickers' starting values can be compared exactly: 13:42 for
        // an empty time and 5 March 2024 for the date.
        m_model->setAgora([] { return QDateTime(QDate(2024, 3, 5), QTime(13, 42)); });
    }

    void cleanup()
    {
        // The model goes first because it works with the services and screen states of the other
        // two, and the environment last because the session lives in it.
        m_model.reset();
        m_estados.reset();
        m_amb.reset();
    }

    // One lookup per pause, with the text as typed; blanks look up nothing and offer nothing.
    void theLookupWaitsForAPause_data()
    {
        QTest::addColumn<QStringList>("passos"); // a text typed, or "|" for the pause running out
        QTest::addColumn<QStringList>("esperadas");

        QTest::newRow("123 then a pause") << QStringList{u"1"_s, u"12"_s, u"123"_s, u"|"_s} << QStringList{u"123"_s};
        // Each step hands over the whole text of the field, not the key pressed, so the "3" of the
        // name arrives as "123". Two pauses run out with different texts, hence two lookups.
        QTest::newRow("12, a pause, then 3")
            << QStringList{u"12"_s, u"|"_s, u"123"_s, u"|"_s} << QStringList{u"12"_s, u"123"_s};
        QTest::newRow("blanks only") << QStringList{u"  "_s, u"|"_s} << QStringList{};
        // Blanks typed before the pause ends must cancel the lookup of "12", not merely fail to
        // start one of their own.
        QTest::newRow("12 emptied to blanks before the pause") << QStringList{u"12"_s, u" "_s, u"|"_s} << QStringList{};
        QTest::newRow("a leading blank is kept") << QStringList{u" 12"_s, u"|"_s} << QStringList{u" 12"_s};
    }

    void theLookupWaitsForAPause()
    {
        QFETCH(QStringList, passos);
        QFETCH(QStringList, esperadas);

        for (const QString &passo : passos) {
            if (passo == u"|") {
                // The period is checked only while the timer runs, since a text of blanks may
                // leave it idle. The pause is fired either way, to show that an idle one sends
                // nothing.
                if (m_pausa->ativo())
                    QCOMPARE(m_pausa->periodo, std::chrono::milliseconds(500));
                m_pausa->disparar();
            } else {
                m_model->busca()->textoBuscaMudou(passo);
            }
        }
        // Without an end marker the rows that expect no lookup would pass at once, before a wrong
        // request had time to arrive.
        terminarBuscas();
        // Lookups on their way together may arrive in any order.
        esperadas << u"fim"_s;
        esperadas.sort();
        // A lambda, so that QTRY_COMPARE reads the recorded requests anew on each try instead of
        // comparing one early copy.
        const auto ordenadas = [this] {
            QStringList b = buscas();
            b.sort();
            return b;
        };
        QTRY_COMPARE(ordenadas(), esperadas);
        QTRY_COMPARE(m_model->busca()->opcoes(), (QStringList{u"fim"_s, u"fim4"_s}));
        // The timer is not fired here: blanks empty the options at once, without waiting for a
        // pause.
        m_model->busca()->textoBuscaMudou(u"   "_s);
        QCOMPARE(m_model->busca()->opcoes(), QStringList());
    }

    // An answer that comes after the text changed is neither stored nor offered; the earlier results stay.
    void aLateAnswerIsDropped()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        // Replaces the handler of init(). Only the answer to "12" is held back until release();
        // the others go out immediately. The texts here are plain digits, so they need no
        // decoding.
        m_amb->servidor.setHandler([segura](const fake::RecordedRequest &r) {
            const QString texto = QString::fromStdString(r.query().substr(6));
            const fake::ScriptedReply resposta = jsonReply(listaDeRes({texto, texto + u"4"_s}));
            return texto == u"12" ? fake::heldUntilReleased(resposta, segura) : resposta;
        });
        buscarEResponder(u"9"_s);
        m_model->busca()->textoBuscaMudou(u"12"_s);
        m_pausa->disparar();
        // The lookup of "12" must have reached the back end before the text changes, or there
        // would be no late answer to drop.
        QTRY_COMPARE(buscas().size(), 2);
        // The pause is not fired for "123", so no third lookup can replace the results and hide a
        // wrongly accepted answer.
        m_model->busca()->textoBuscaMudou(u"123"_s);
        QCOMPARE(m_model->busca()->opcoes(), (QStringList{u"9"_s, u"94"_s}));
        segura->release();
        // Once nothing is in flight the late answer has come in. The results must still be 9 and
        // 94 from the first lookup, not 12 and 124.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->busca()->resultadosBusca().size(), 2);
        QCOMPARE(m_model->busca()->resultadosBusca().at(0).re, u"9"_s);
        QCOMPARE(m_model->busca()->opcoes(), (QStringList{u"9"_s, u"94"_s}));

        // Choosing an option takes the worker and drops both UAs.
        preencher(3);
        // Options count from 0, so 1 is "94", the second result of the lookup of "9".
        m_model->busca()->escolherOpcao(1);
        QCOMPARE(m_model->solicitacao()->reText(), u"94"_s);
        QVERIFY(!m_model->solicitacao()->uaSolicitante());
        QVERIFY(!m_model->solicitacao()->uaCedente());
    }

    // The requester list holds every UA but the worker's, the provider list only the worker's; a search
    // matches names holding it in capitals, and neither list offers the UA chosen in the other.
    void theUaListsFollowTheWorker_data()
    {
        QTest::addColumn<bool>("cedente"); // the provider's list, else the requester's
        QTest::addColumn<qint64>("idOutra"); // the id chosen in the other field
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("esperados");

        const QStringList outras{u"ARMAZEM"_s, u"CAIS"_s, u"cais velho"_s};
        // The worker's UA is PATIO, which leaves the other three names. The id in the other field,
        // 3, is PATIO as well, so it takes nothing more away.
        QTest::newRow("requester") << false << qint64(3) << QString() << outras;
        QTest::newRow("requester, the provider's id left out")
            << false << qint64(2) << QString() << QStringList{u"ARMAZEM"_s, u"cais velho"_s};
        // The search "ca" becomes "CA", which is in "CAIS" but not in "cais velho", because the
        // names are compared as they stand.
        QTest::newRow("requester, searched in capitals") << false << qint64(3) << u"ca"_s << QStringList{u"CAIS"_s};
        QTest::newRow("provider") << true << qint64(1) << QString() << QStringList{u"PATIO"_s};
        // PATIO is the only UA the provider's list could hold, and it is taken as requester, so
        // nothing is left.
        QTest::newRow("provider, the requester's id left out") << true << qint64(3) << QString() << QStringList();
    }

    void theUaListsFollowTheWorker()
    {
        QFETCH(bool, cedente);
        QFETCH(qint64, idOutra);
        QFETCH(QString, busca);
        QFETCH(QStringList, esperados);

        m_model->solicitacao()->wrapperFunction(colaborador(u"123"_s));
        // The name matches no UA in the list, so an entry can be left out only by its id.
        const UaMaoDeObraModel outra{.id = idOutra, .nome = u"OUTRA"_s};
        if (cedente)
            m_model->solicitacao()->setUa(outra);
        else
            m_model->solicitacao()->setUaCedente(outra);
        DropdownBusca *dropdown
            = cedente ? m_model->solicitacao()->cedenteDropdown() : m_model->solicitacao()->solicitanteDropdown();
        // No delay between typing and filtering, so the search takes effect without a real wait.
        dropdown->setAtrasoBusca(std::chrono::milliseconds(0));
        dropdown->abrir();
        if (!busca.isEmpty())
            dropdown->setBusca(busca);
        // The request is awaited first because carregando() may still be false before loading
        // starts, and the next check would then pass too early.
        QTRY_VERIFY(!m_amb->pedidos(uasPath).empty());
        QTRY_VERIFY(!dropdown->carregando());
        QTRY_COMPARE(titulos(dropdown), esperados);
    }

    // The list is still fetched, but with no worker there is no UA to match against, so none of
    // the four is offered.
    void withoutAWorkerTheProviderListIsEmpty()
    {
        m_model->solicitacao()->cedenteDropdown()->abrir();
        QTRY_COMPARE(m_amb->pedidos(uasPath).size(), size_t(1));
        QTRY_VERIFY(!m_model->solicitacao()->cedenteDropdown()->carregando());
        QCOMPARE(titulos(m_model->solicitacao()->cedenteDropdown()), QStringList());
    }

    // Teams match in capitals; a team without a name is always offered.
    void theTeamSearchKeepsNamelessTeams()
    {
        DropdownBusca *equipes = m_model->solicitacao()->equipeDropdown();
        equipes->setAtrasoBusca(std::chrono::milliseconds(0));
        equipes->abrir();
        equipes->setBusca(u"alfa"_s);
        // "alfa" is searched as "ALFA": it keeps EQUIPE ALFA and drops BETA, and the team with the
        // null name shows as an empty title.
        QTRY_COMPARE(titulos(equipes), (QStringList{u"EQUIPE ALFA"_s, QString()}));
    }

    // The checks stop at the first missing choice, in the form's order, and send nothing.
    void theChecksGoInTheFormsOrder_data()
    {
        QTest::addColumn<int>("campos");
        QTest::addColumn<QString>("esperado");

        // With n fields filled the message names field n + 1: with 2, worker and requester are
        // there and the provider is asked for.
        QTest::newRow("empty") << 0 << u"Preencha o campo de R.E./CPF"_s;
        QTest::newRow("a worker") << 1 << u"Preencha o campo de Solicitante"_s;
        QTest::newRow("a requester") << 2 << u"Preencha o campo de Cedente"_s;
        QTest::newRow("a provider") << 3 << u"Preencha o campo de Equipe"_s;
        QTest::newRow("a team") << 4 << u"Selecione uma data inicial."_s;
        QTest::newRow("a date") << 5 << u"Selecione um horário inicial."_s;
    }

    void theChecksGoInTheFormsOrder()
    {
        QFETCH(int, campos);
        QFETCH(QString, esperado);

        preencher(campos);
        aguardar(m_model->solicitacao()->confirmOnTap());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: "_s + esperado});
        // The toast alone would not prove that the check stopped the request, so the back end's
        // record is checked too.
        QVERIFY(m_amb->pedidos(solicitarPath).empty());
    }

    // The request carries its choices as form-encoded query values; "OK" clears the form, anything else
    // is shown as it came and keeps every choice.
    void theRequestIsSent_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("limpo");

        QTest::newRow("OK") << u"OK"_s << 200 << u"verde 4000: R.E/CPF cadastrado com sucesso!"_s << true;
        // The body of the failed answer becomes the toast's text unchanged, and the form keeps its
        // values so that the user can correct and resend.
        QTest::newRow("refused") << u"Colaborador já alocado"_s << 400 << u"vermelho 4000: Colaborador já alocado"_s
                                 << false;
    }

    void theRequestIsSent()
    {
        QFETCH(QString, resposta);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(bool, limpo);

        m_amb->servidor.setReply("POST", solicitarPath, textReply(resposta.toStdString(), status));
        preencher(6);
        QSignalSpy limpou(m_model->solicitacao(), &MaoDeObraSolicitacao::formularioLimpo);
        m_model->solicitacao()->confirmar(u"123"_s);
        // confirmar() raises processando() before it returns, so waiting for it to fall covers the
        // whole request and its handling.
        QTRY_VERIFY(!m_model->processando());

        const auto pedidos = m_amb->pedidos(solicitarPath);
        QCOMPARE(pedidos.size(), size_t(1));
        // From preencher(6): idua is the requester, 2, idmaodeobra the provider, 3, and idequipe
        // the team, 5. The time's colons are encoded as %3A, and the seconds and milliseconds are
        // added as zeros.
        QCOMPARE(pedidos.at(0).query(),
                 "re=123&useradd=ana.souza&idua=2&idmaodeobra=3&idequipe=5"
                 "&horario=2024-03-05T07%3A30%3A00.000");
        QCOMPARE(pedidos.at(0).body, "");
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        QCOMPARE(limpou.size(), limpo ? 1 : 0);
        QCOMPARE(m_model->solicitacao()->reText().isEmpty(), limpo);
        QCOMPARE(m_model->solicitacao()->uaSolicitante().has_value(), !limpo);
        QCOMPARE(m_model->solicitacao()->uaCedente().has_value(), !limpo);
        // An id of 0 stands for no team chosen.
        QCOMPARE(m_model->solicitacao()->idEquipe(), limpo ? 0 : 5);
        QCOMPARE(m_model->solicitacao()->dataInicioTexto().isEmpty(), limpo);
        QCOMPARE(m_model->solicitacao()->horaInicioTexto().isEmpty(), limpo);
    }

    void theDateTimeIsSentLocalWithMilliseconds()
    {
        // The date and time are joined as text with no zone mark and no shift to UTC. The second
        // case would show a shift most clearly, since 23:59 on 31 December could slip into another
        // year.
        QCOMPARE(MaoDeObraSolicitacao::horario(u"2024-03-05"_s, u"07:30"_s), u"2024-03-05T07:30:00.000"_s);
        QCOMPARE(MaoDeObraSolicitacao::horario(u"1999-12-31"_s, u"23:59"_s), u"1999-12-31T23:59:00.000"_s);
    }

    // A complete R.E typed without choosing its option counts when the last lookup found it exactly once.
    void aTypedReMatchingOneResultIsTaken_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado"); // the R.E taken, "" for none

        QTest::newRow("exactly one") << u"77"_s << u"77"_s;
        // The blanks around the R.E are ignored at this point, although the lookup itself sends a
        // leading blank as typed.
        QTest::newRow("with surrounding blanks") << u" 77 "_s << u"77"_s;
        // Both results, 77 and 774, begin with 7, but neither equals it, so no worker is taken.
        QTest::newRow("a prefix of results only") << u"7"_s << QString();
    }

    void aTypedReMatchingOneResultIsTaken()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);

        buscarEResponder(u"77"_s); // finds 77 and 774
        m_model->solicitacao()->confirmar(digitado);
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_model->solicitacao()->reText(), esperado);
        QCOMPARE(m_model->solicitacao()->colaborador().has_value(), !esperado.isEmpty());
        // The toast shows how far the checks got: once the worker is taken they move on to the
        // missing requester, otherwise they stop at the worker.
        const QString toast
            = esperado.isEmpty() ? u"Preencha o campo de R.E./CPF"_s : u"Preencha o campo de Solicitante"_s;
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: "_s + toast});
    }

    void aSecondPressDuringARequestIsIgnored()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        // The held answer keeps the first request open, so the second press surely falls while
        // processando() is true.
        m_amb->servidor.setReply("POST", solicitarPath, fake::heldUntilReleased(textReply("OK"), segura));
        preencher(6);
        // An empty typed text is fine here, because preencher(6) has already chosen the worker.
        m_model->solicitacao()->confirmar(QString());
        QVERIFY(m_model->processando());
        QTRY_COMPARE(m_amb->pedidos(solicitarPath).size(), size_t(1));
        m_model->solicitacao()->confirmar(QString());
        segura->release();
        QTRY_VERIFY(!m_model->processando());
        nadaAconteceEm(50ms); // a second request, had the second press gone through, reaches the back end
        QCOMPARE(m_amb->pedidos(solicitarPath).size(), size_t(1));
        QCOMPARE(m_amb->ui.toastsPorCor().size(), 1);
    }

    // The mode survives; back to the cards empties the form but not the lookup; a change of session
    // empties all of it.
    void theModelKeepsItsModeUntilTheSessionChanges()
    {
        QCOMPARE(m_model->modo(), MaoDeObraModel::ESCOLHA);
        QCOMPARE(MaoDeObraModel::texto(MaoDeObraModel::SOLICITAR), u"MAODEOBRAMODOS.SOLICITAR"_s);
        m_model->setMaoDeObraModo(MaoDeObraModel::SOLICITAR);
        buscarEResponder(u"55"_s);
        preencher(6);

        m_model->setMaoDeObraModo(MaoDeObraModel::ESCOLHA);
        QCOMPARE(m_model->solicitacao()->reText(), QString());
        QVERIFY(!m_model->solicitacao()->colaborador());
        QVERIFY(!m_model->solicitacao()->uaSolicitante() && !m_model->solicitacao()->uaCedente()
                && !m_model->solicitacao()->equipe());
        QCOMPARE(m_model->solicitacao()->dataInicioTexto(), QString());
        QCOMPARE(m_model->solicitacao()->horaInicioTexto(), QString());
        // The lookup of "55" found 55 and 554, and both are still there after the form was
        // emptied.
        QCOMPARE(m_model->busca()->resultadosBusca().size(), 2);

        m_model->setMaoDeObraModo(MaoDeObraModel::SOLICITAR);
        // The form is filled again, since the return to the cards emptied it and the session's end
        // would otherwise have nothing to clear.
        preencher(6);
        m_amb->cliente.sessao.fechar();
        // Compared without waiting: the reset has to be complete by the time fechar() returns.
        QCOMPARE(m_model->modo(), MaoDeObraModel::ESCOLHA);
        QCOMPARE(m_model->solicitacao()->reText(), QString());
        QVERIFY(!m_model->solicitacao()->uaSolicitante() && !m_model->solicitacao()->equipe());
        QVERIFY(m_model->busca()->resultadosBusca().isEmpty());
        QCOMPARE(m_model->busca()->opcoes(), QStringList());
    }

    // The time picker starts at the field's time, or now when it is empty; a cancel keeps the field.
    void theTimePickerStartsAtTheFieldsTime_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("hora");
        QTest::addColumn<int>("minuto");

        QTest::newRow("07:05") << u"07:05"_s << 7 << 5;
        QTest::newRow("empty: now") << QString() << 13 << 42;
    }

    void theTimePickerStartsAtTheFieldsTime()
    {
        QFETCH(QString, campo);
        QFETCH(int, hora);
        QFETCH(int, minuto);

        m_model->solicitacao()->setHoraInicio(campo);
        m_model->solicitacao()->escolherHoraInicio();
        // No answer is queued in valoresDialogo, so this first dialog counts as cancelled and the
        // field must keep its value, be it "07:05" or empty.
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        const QVariantMap propriedades = m_amb->ui.propriedadesDialogo.at(0);
        QCOMPARE(propriedades.value(u"hora"_s).toInt(), hora);
        QCOMPARE(propriedades.value(u"minuto"_s).toInt(), minuto);
        QCOMPARE(propriedades.value(u"textoCancelar"_s).toString(), u"CANCELAR"_s);
        QCOMPARE(m_model->solicitacao()->horaInicioTexto(), campo);

        // A queued value is the answer of the next dialog, here as if the user had picked 18:09.
        m_amb->ui.valoresDialogo.push_back(u"18:09"_s);
        m_model->solicitacao()->escolherHoraInicio();
        QTRY_COMPARE(m_model->solicitacao()->horaInicioTexto(), u"18:09"_s);
    }

    void theDatePickerOpensOnToday()
    {
        m_amb->ui.valoresDialogo.push_back(u"2024-03-07"_s);
        m_model->solicitacao()->escolherDataInicio();
        QTRY_COMPARE(m_model->solicitacao()->dataInicioTexto(), u"2024-03-07"_s);
        const QVariantMap propriedades = m_amb->ui.propriedadesDialogo.at(0);
        // The starting day comes from the clock fixed in init(), not from the machine's date.
        QCOMPARE(propriedades.value(u"inicial"_s).toDate(), QDate(2024, 3, 5));
        QCOMPARE(propriedades.value(u"anoMaximo"_s).toInt(), 5000);

        m_model->solicitacao()->escolherDataInicio(); // cancelled
        // The second dialog must have opened before the field is compared, or the unchanged date
        // would prove nothing.
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 2);
        QCOMPARE(m_model->solicitacao()->dataInicioTexto(), u"2024-03-07"_s);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it, or the test would not link.
DROMIK_TEST_MAIN(TestMaoDeObraModel)
#include "tst_mao_de_obra_model.moc"
