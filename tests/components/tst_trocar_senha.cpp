// The forced password change: the password rule and the confirmation, what is sent to the login service
// and how its answers end (against the fake back end), an answer that comes after the dialog went away,
// and the dialog itself opened through the UI port.
#include "components/porta/qml_ui_port.h"
#include "components/telas/trocar_senha_model.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "support/servicos_de_teste.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Serves both as the key of the scripted reply and, after "POST ", as the exact request target
// that saveSendsTheChangeOnce compares, so a query string added to the call would fail that test.
const char *const caminhoTroca = "/login/api/Login/trocarSenhaObrigatoria";

// The expected messages are compared whole, so a change of wording, accent or punctuation in the
// translations has to be repeated here. The rule's text is expected both when the model refuses a
// password itself and when the service answers weak-password.
const QString regraPt
    = u"Mínimo de 8 caracteres, com letra maiúscula, minúscula, número e um caractere especial ($*&@#)"_s;
const QString regraEs = u"Mínimo 8 caracteres, con mayúscula, minúscula, número y un carácter especial ($*&@#)"_s;
const QString regraEn
    = u"At least 8 characters, with upper and lower case letters, a number and a special character ($*&@#)"_s;
const QString diferentesPt = u"As senhas devem ser iguais"_s;
// Expected in Portuguese when the answer carries no known reason: a 500 with an empty body, or no
// reply at all.
const QString genericaPt = u"Não foi possível trocar a senha. Tente novamente."_s;

fake::ScriptedReply respostaJson(int status, std::string body)
{
    return fake::ScriptedReply{.status = status, .contentType = "application/json", .body = std::move(body)};
}

} // namespace

// Two groups of tests share this class. The model tests build a TrocarSenhaModel on a client of
// their own and watch its state, its signal and the requests that reach m_server. The dialog tests
// go through the UI port of m_env and one window kept between them, and read the model inside the
// dialog.
class TestTrocarSenha : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole run. It is declared before m_engine, so it is destroyed after the
    // engine whose QML listens to UiPort.
    std::unique_ptr<QmlEnvironment> m_env;
    // Replaced before each test function and each data row, so the request counts start from zero
    // every time.
    std::unique_ptr<fake::FakeBackend> m_server;
    QString m_base;

    // Changes the locale on the shared settings controller, so it outlasts the row that asked for
    // it; init() puts Portuguese back.
    static void idioma(const QString &codigo)
    {
        FlavorConfig::instance()->values.settingsController->changeLocale(codigo);
    }

    // Fills the four values without saving. The current password has an accented letter on
    // purpose: it is what makes the encoding visible in the body checked by
    // saveSendsTheChangeOnce.
    static void preencher(TrocarSenhaModel &model, const QString &nova, const QString &confirmacao)
    {
        model.setUsuario(u"ana.souza"_s);
        model.setSenhaAtual(u"Sénha atual"_s);
        model.setNovaSenha(nova);
        model.setConfirmacao(confirmacao);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<QmlEnvironment>();
        // The client logs every refused change; what the dialog makes of it is checked here.
        QLoggingCategory::setFilterRules(u"dromik.api.warning=false"_s);
    }

    void init()
    {
        // Qt Test calls init() before each data row too, so a row in Spanish or English does not
        // leak its language into the next one.
        idioma(u"pt"_s);
        m_server = std::make_unique<fake::FakeBackend>();
        // The default is an accepted change; tests of a refusal script another reply for the same
        // method and path before they save.
        m_server->setReply("POST", caminhoTroca, respostaJson(200, "true"));
        m_base = QString::fromStdString(m_server->baseUrl());
    }

    // Runs after the test function has returned, when its local client is already destroyed, so no
    // client of a model test outlives the server it talks to.
    void cleanup() { m_server.reset(); }

    // A refused password or confirmation is told in the dialog and nothing is sent; an empty message means
    // the pair passes and the change goes out.
    void passwordRuleAndConfirmation_data()
    {
        QTest::addColumn<QString>("idiomaAtual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("erro");

        const QString pt = u"pt"_s;
        // Everything but the length is in order here, and the next row only adds one letter: 7
        // characters are refused and 8 pass, which pins the limit.
        QTest::newRow("seven characters") << pt << u"Ab1$cde"_s << u"Ab1$cde"_s << regraPt;
        QTest::newRow("eight characters") << pt << u"Ab1$cdef"_s << u"Ab1$cdef"_s << QString();
        // Two letters, one digit and the five specials make exactly 8 characters, so refusing any
        // one of the five would fail the row.
        QTest::newRow("each of the five specials") << pt << u"Zz9$*&@#"_s << u"Zz9$*&@#"_s << QString();
        QTest::newRow("empty") << pt << QString() << QString() << regraPt;
        // Nine characters with every required kind present: only the space can be the reason for
        // the refusal. The accented letter below works the same way, with 8 characters.
        QTest::newRow("a space") << pt << u"Ab1$ cdef"_s << u"Ab1$ cdef"_s << regraPt;
        QTest::newRow("an accented letter") << pt << u"Ab1$cdéf"_s << u"Ab1$cdéf"_s << regraPt;
        QTest::newRow("special outside the five") << pt << u"Ab1!cdef"_s << u"Ab1!cdef"_s << regraPt;
        // U+0661 is a digit in Unicode but not one of 0 to 9. It is the only digit in the
        // password, so a check that accepts every Unicode digit would let it pass.
        QTest::newRow("a non-ASCII digit") << pt << u"Ab\u0661$cdef"_s << u"Ab\u0661$cdef"_s << regraPt;
        // In Perl-style patterns a plain end anchor also matches just before a final line break.
        // This row fails if the rule relies on such an anchor.
        QTest::newRow("ending in a line break") << pt << u"Ab1$cdef\n"_s << u"Ab1$cdef\n"_s << regraPt;
        QTest::newRow("no upper case") << pt << u"ab1$cdef"_s << u"ab1$cdef"_s << regraPt;
        QTest::newRow("no lower case") << pt << u"AB1$CDEF"_s << u"AB1$CDEF"_s << regraPt;
        QTest::newRow("no digit") << pt << u"Abx$cdef"_s << u"Abx$cdef"_s << regraPt;
        QTest::newRow("no special") << pt << u"Ab1xcdef"_s << u"Ab1xcdef"_s << regraPt;
        // Both checks would refuse this pair; the rule's message has to win, so the rule is tested
        // before the two fields are compared.
        QTest::newRow("rule before mismatch") << pt << u"Ab1$cde"_s << u"outra"_s << regraPt;
        // The comparison is exact: neither the case of a letter nor the space at the end in the
        // next row is forgiven.
        QTest::newRow("case of one letter") << pt << u"Ab1$cdef"_s << u"Ab1$cdeF"_s << diferentesPt;
        QTest::newRow("trailing space") << pt << u"Ab1$cdef"_s << u"Ab1$cdef "_s << diferentesPt;
        QTest::newRow("no confirmation") << pt << u"Ab1$cdef"_s << QString() << diferentesPt;
        QTest::newRow("rule es") << u"es"_s << u"abc"_s << u"abc"_s << regraEs;
        QTest::newRow("rule en") << u"en"_s << u"abc"_s << u"abc"_s << regraEn;
        QTest::newRow("mismatch es") << u"es"_s << u"Ab1$cdef"_s << u"x"_s << u"Las contraseñas deben ser iguales"_s;
        QTest::newRow("mismatch en") << u"en"_s << u"Ab1$cdef"_s << u"x"_s << u"Passwords must match"_s;
    }

    void passwordRuleAndConfirmation()
    {
        QFETCH(QString, idiomaAtual);
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(QString, erro);

        idioma(idiomaAtual);
        ApiDeTeste cliente(m_base, false);
        TrocarSenhaModel model(servicosDeTeste(&cliente.api));
        preencher(model, nova, confirmacao);
        // The spy is attached before the save so that the signal cannot be missed.
        QSignalSpy concluido(&model, &TrocarSenhaModel::concluido);
        model.salvar();

        // A local refusal is immediate: the message is there as soon as salvar() returns, with no
        // event loop run in between, and the model never stays busy.
        if (!erro.isEmpty()) {
            QCOMPARE(model.erro(), erro);
            QVERIFY(!model.processando());
            nadaAconteceEm(20ms); // room for a request that should not be there
            QVERIFY(m_server->requests().empty());
            return;
        }
        QVERIFY(model.erro().isEmpty());
        QVERIFY(model.processando());
        QTRY_COMPARE(concluido.count(), 1);
        // The signal carries the new password as typed, not the base64 form that goes to the
        // service.
        QCOMPARE(concluido.at(0).at(0).toString(), nova);
        QCOMPARE(m_server->requests().size(), size_t(1));
    }

    // The change goes to the login service with both passwords as base64 of their UTF-8 bytes and without
    // the session's token; a second press while it is under way sends nothing more.
    void saveSendsTheChangeOnce()
    {
        ApiDeTeste cliente(m_base);
        TrocarSenhaModel model(servicosDeTeste(&cliente.api));
        preencher(model, u"Ab1$cdef"_s, u"Ab1$cdef"_s);
        QSignalSpy concluido(&model, &TrocarSenhaModel::concluido);
        model.salvar();
        // No events are processed between the two calls, so the first answer cannot have arrived
        // and the second call surely meets a change under way.
        QVERIFY(model.processando());
        model.salvar();
        QTRY_COMPARE(concluido.count(), 1);
        QCOMPARE(concluido.at(0).at(0).toString(), u"Ab1$cdef"_s);
        QVERIFY(model.erro().isEmpty());

        const std::vector<fake::RecordedRequest> requests = m_server->requests();
        QCOMPARE(requests.size(), size_t(1));
        const fake::RecordedRequest &r = requests.front();
        QCOMPARE(QByteArray::fromStdString(r.method + ' ' + r.target), "POST "_ba + caminhoTroca);
        // Compared byte for byte, so the order of the keys and the absence of spaces count. The
        // accent shows the encoding: "Sé" is 53 C3 A9 in UTF-8, which gives "U8Op"; in Latin-1 the
        // text would start with "U+lu" instead.
        QCOMPARE(QByteArray::fromStdString(r.body),
                 QByteArray(R"({"usuario":"ana.souza","senha":"U8OpbmhhIGF0dWFs","senhanova":"QWIxJGNkZWY="})"));
        QVERIFY(!r.header("Authorization"));
    }

    // Any answer but "OK" brings the clerk back to editing with a message; the same pair can be sent again.
    void refusalReturnsToEditing_data()
    {
        QTest::addColumn<QString>("idiomaAtual");
        // When false, the client gets an address that gives no reply, so the status and body of
        // that row are never delivered.
        QTest::addColumn<bool>("alcancavel");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("erro");

        const QByteArray fraca = R"({"code":"weak-password"})";
        const QByteArray usada = R"({"code":"already-used-password"})";
        QTest::newRow("weak password") << u"pt"_s << true << 400 << fraca << regraPt;
        QTest::newRow("weak password en") << u"en"_s << true << 400 << fraca << regraEn;
        QTest::newRow("already used") << u"pt"_s << true << 400 << usada
                                      << u"Senha já utilizada anteriormente. Use uma senha nova."_s;
        QTest::newRow("already used es") << u"es"_s << true << 400 << usada
                                         << u"Contraseña ya utilizada anteriormente. Use una contraseña nueva."_s;
        // A code the dialog has no message for falls back to the generic text, even though the
        // answer is a well-formed 400.
        QTest::newRow("another code en") << u"en"_s << true << 400 << QByteArray(R"({"code":"expired"})")
                                         << u"Could not change the password. Try again."_s;
        QTest::newRow("server error without a body") << u"pt"_s << true << 500 << QByteArray() << genericaPt;
        QTest::newRow("no reply") << u"pt"_s << false << 0 << QByteArray() << genericaPt;
        QTest::newRow("no reply es") << u"es"_s << false << 0 << QByteArray()
                                     << u"No fue posible cambiar la contraseña. Intente nuevamente."_s;
    }

    void refusalReturnsToEditing()
    {
        QFETCH(QString, idiomaAtual);
        QFETCH(bool, alcancavel);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, erro);

        idioma(idiomaAtual);
        m_server->setReply("POST", caminhoTroca, respostaJson(status, corpo.toStdString()));
        ApiDeTeste cliente(alcancavel ? m_base : closedBase(), false);
        TrocarSenhaModel model(servicosDeTeste(&cliente.api));
        preencher(model, u"Ab1$cdef"_s, u"Ab1$cdef"_s);
        QSignalSpy concluido(&model, &TrocarSenhaModel::concluido);

        model.salvar();
        QVERIFY(model.processando());
        QTRY_VERIFY(!model.processando());
        QCOMPARE(model.erro(), erro);

        // The second save proves two things: the model accepts a new attempt with the same values,
        // and the old message is cleared at once rather than when the next answer comes.
        model.salvar();
        QVERIFY(model.processando());
        QVERIFY(model.erro().isEmpty());
        QTRY_VERIFY(!model.processando());
        QCOMPARE(model.erro(), erro);
        QCOMPARE(concluido.count(), 0);
        // One request for each press when the server is reachable. With the closed address
        // m_server sees none, as the attempts go elsewhere.
        QCOMPARE(m_server->requests().size(), size_t(alcancavel ? 2 : 0));
    }

    // The message is in the language of the moment the clerk pressed save.
    void refusalInTheLanguageOfThePress()
    {
        m_server->setReply("POST", caminhoTroca, respostaJson(400, R"({"code":"weak-password"})"));
        ApiDeTeste cliente(m_base, false);
        TrocarSenhaModel model(servicosDeTeste(&cliente.api));
        preencher(model, u"Ab1$cdef"_s, u"Ab1$cdef"_s);
        model.salvar();
        // The language changes after the press but before any event is processed, so the answer is
        // handled under English while the Portuguese message is still expected.
        idioma(u"en"_s);
        QTRY_VERIFY(!model.processando());
        QCOMPARE(model.erro(), regraPt);
    }

    // The dialog closed while the change was under way: its model is gone and the answer is dropped.
    void answerAfterTheModelIsGone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");

        QTest::newRow("accepted") << 200 << QByteArray("true");
        QTest::newRow("refused") << 400 << QByteArray(R"({"code":"weak-password"})");
    }

    void answerAfterTheModelIsGone()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);

        m_server->setReply("POST", caminhoTroca, respostaJson(status, corpo.toStdString()));
        ApiDeTeste cliente(m_base, false);
        auto model = std::make_unique<TrocarSenhaModel>(servicosDeTeste(&cliente.api));
        preencher(*model, u"Ab1$cdef"_s, u"Ab1$cdef"_s);
        model->salvar();
        // Destroyed with the call still pending, since no event has run since salvar(). The client
        // is declared first and stays alive, so the answer does arrive and must not touch the
        // model.
        model.reset();
        // With no model left to watch, the end of the call itself is awaited; only then has the
        // late answer been through the client.
        QTRY_COMPARE(cliente.chamadas.terminadas(), 1);
        QCOMPARE(m_server->requests().size(), size_t(1));
    }

    // The dialog as the login opens it: it hands its properties to the model, writes each field into its
    // own property, shows both fields after one press of either eye, and Cancel answers nothing.
    void dialogCancelAnswersNothing()
    {
        QQuickWindow *window = janela();
        QVERIFY(window);
        // Two levels of emptiness: no value means the dialog has not answered yet, while an
        // invalid QVariant inside means it was closed without a password. It is declared before
        // the coroutine, which keeps its address and writes to it later.
        std::optional<QVariant> answer;
        auto running = abrir(&m_env->ui(), &answer);
        QObject *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = overlay(window)->findChild<QObject *>(u"trocarSenhaObrigatoriaDialog"_s)),
                                 kEsperaMs);
        // A popup reports opened only after its enter transition, so typing and clicking wait for
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), kEsperaMs);
        auto *model = dialog->findChild<TrocarSenhaModel *>();
        QVERIFY(model);
        QCOMPARE(model->usuario(), u"ana.souza"_s);
        QCOMPARE(model->senhaAtual(), u"Sénha atual"_s);

        QPointer<QQuickItem> nova = campo(window, u"novaSenha"_s);
        QPointer<QQuickItem> confirmacao = campo(window, u"confirmacao"_s);
        QVERIFY(nova && confirmacao);
        digitarNoCampo(window, nova, u"Ab1$cdef"_s);
        // The last letter differs from the other field's, so two fields bound to the same
        // property, or swapped, would show in the comparisons below.
        digitarNoCampo(window, confirmacao, u"Ab1$cdeX"_s);
        QCOMPARE(model->novaSenha(), u"Ab1$cdef"_s);
        QCOMPARE(model->confirmacao(), u"Ab1$cdeX"_s);

        QVERIFY(nova->property("obscured").toBool());
        QVERIFY(confirmacao->property("obscured").toBool());
        // Only the confirmation's eye is pressed, yet both fields must change, because they follow
        // the single senhaOculta of the model.
        clicar(window, olho(confirmacao));
        QVERIFY(!model->senhaOculta());
        QVERIFY(!nova->property("obscured").toBool());
        QVERIFY(!confirmacao->property("obscured").toBool());
        clicar(window, olho(nova)); // two taps, not a double tap: the test's events are stamped apart
        QVERIFY(nova->property("obscured").toBool());
        QVERIFY(confirmacao->property("obscured").toBool());

        // The tap lands at once; the answer comes when the dialog's closing transition ends, which on a loaded
        // machine takes longer than QTRY's default wait.
        clicar(window, botao(window, u"Cancelar"_s));
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kEsperaMs);
        QVERIFY(!answer->isValid());
        // The window is reused, so the test waits until the dialog's model is gone; otherwise the
        // next search for a TrocarSenhaModel could find this one.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay(window)->findChild<TrocarSenhaModel *>(), kEsperaMs);
    }

    // Once the service took the change, the dialog answers the new password and closes.
    void dialogAnswersTheNewPassword()
    {
        QQuickWindow *window = janela();
        QVERIFY(window);
        std::optional<QVariant> answer;
        auto running = abrir(&m_env->ui(), &answer);
        TrocarSenhaModel *model = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((model = overlay(window)->findChild<TrocarSenhaModel *>()), kEsperaMs);
        // The signal is raised by name on the dialog's own model, so no request is needed: this
        // checks only the way from the signal to the dialog's answer.
        QVERIFY(QMetaObject::invokeMethod(model, "concluido", Q_ARG(QString, u"Ab1$cdef"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kEsperaMs);
        QCOMPARE(*answer, QVariant(u"Ab1$cdef"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!overlay(window)->findChild<TrocarSenhaModel *>(), kEsperaMs);
    }

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned: the window is a root object of m_engine and goes away with it.
    QQuickWindow *m_window = nullptr;

    // A window with nothing but the dialog host, wired to the UI port as the root view wires it.
    QQuickWindow *janela()
    {
        // Built on first use and then shared by the dialog tests, so each of them has to leave the
        // window without an open dialog.
        if (m_window)
            return m_window;
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_engine->loadData(R"(
import QtQuick
import QtQuick.Controls
import Dromik

ApplicationWindow {
    width: 480
    height: 800
    visible: true
    DialogHost { id: dialogs }
    Connections {
        target: UiPort
        function onDialogRequested(request: DialogRequest) { dialogs.open(request) }
    }
}
)");
        // A load that fails leaves no root object; the null returned here fails the caller's
        // QVERIFY.
        if (m_engine->rootObjects().isEmpty())
            return nullptr;
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        if (m_window && !QTest::qWaitForWindowExposed(m_window))
            return nullptr;
        return m_window;
    }

    // Runs up to the co_await and then returns to the test, whose waiting loops let the dialog
    // live. The pointers are copied into the coroutine but what they point to is not, so both must
    // exist until the dialog answers.
    static QCoro::Task<> abrir(QmlUiPort *ui, std::optional<QVariant> *answer)
    {
        const QVariantMap propriedades{{u"senhaAtual"_s, u"Sénha atual"_s}, {u"usuario"_s, u"ana.souza"_s}};
        *answer
            = co_await ui->abrirDialogo(QUrl(u"qrc:/Dromik/Login/TrocarSenhaObrigatoriaDialog.qml"_s), propriedades);
    }

    // Dialogs live in the overlay, above the window's content.
    static QQuickItem *overlay(QQuickWindow *window) { return window->contentItem(); }

    static QQuickItem *campo(QQuickWindow *window, const QString &nome)
    {
        return acharEntreTodos(overlay(window), [&](QQuickItem *item) { return item->objectName() == nome; });
    }

    // The search starts at the field itself, so the eye of the other field cannot be picked.
    static QQuickItem *olho(QQuickItem *input)
    {
        return acharEntreTodos(
            input, [](QQuickItem *item) { return item->inherits("QQuickAbstractButton") && item->isVisible(); });
    }

    // Found by the exact text it shows, so the caller must pass the wording of the current
    // language.
    static QQuickItem *botao(QQuickWindow *window, const QString &texto)
    {
        return acharEntreTodos(overlay(window), [&](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton") && item->isVisible()
                && item->property("text").toString() == texto;
        });
    }
};

DROMIK_TEST_MAIN(TestTrocarSenha)
#include "tst_trocar_senha.moc"
