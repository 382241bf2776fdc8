// The profile's preferences, password checks and save, against the fake back end and the recording UI port.
#include "api/api_fixture.h"
#include "models/perfil_model.h"
#include "settings/settings_controller.h"
#include "support/fake_ui_port.h"
#include "support/servicos_de_teste.h"
#include "support/session_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Drives PerfilModel through real HTTP requests to a local scripted server and reads the result
// from three places: the request the server received, the toasts the UI port recorded and the
// model's own properties. Each test, and each data row, gets a new server, API, UI port and model
// from init, so requests and toasts start at none. The settings controller is the exception: it is
// shared, and is put back to Portuguese and the light theme before and after.
const std::string caminho = "/login/api/Usuario/AtualizarPerfilPreferencias";

// Only the status varies; a test that needs a dropped connection sets that on the returned reply.
fake::ScriptedReply respostaDoServidor(int status)
{
    return fake::ScriptedReply{.status = status, .contentType = "application/json", .body = "true"};
}

} // namespace

class TestPerfilModel : public QObject
{
    Q_OBJECT

private:
    SettingsController *m_settings = nullptr;
    // The four objects are declared in the order they depend on each other, so the model, which
    // uses the API and the UI port, also goes first if they are destroyed as members.
    std::unique_ptr<fake::FakeBackend> m_server;
    std::unique_ptr<ApiDeTeste> m_api;
    std::unique_ptr<FakeUiPort> m_ui;
    std::unique_ptr<PerfilModel> m_model;

    // Goes through the model's setters, so the password flags that setNewPassword updates match
    // the text typed.
    void preencher(const QString &atual, const QString &nova, const QString &repetida)
    {
        m_model->setCurrentPassword(atual);
        m_model->setNewPassword(nova);
        m_model->setConfirmPassword(repetida);
    }

private Q_SLOTS:
    void initTestCase() { m_settings = &configuracoesDoProcesso(); }

    void init()
    {
        m_settings->changeLocale(u"pt"_s);
        m_settings->updateTheme(false);
        m_server = std::make_unique<fake::FakeBackend>();
        // The default answer is success; tests that need another one replace it for the same
        // method and path.
        m_server->setReply("PUT", caminho, respostaDoServidor(200));
        // The server must exist by now, because its port becomes part of the API's address.
        m_api = std::make_unique<ApiDeTeste>(u"http://127.0.0.1:%1"_s.arg(m_server->port()));
        LoginCompletoV3 dados = sessaoVazia();
        // This is the idUsuario expected in the request bodies.
        dados.usuario.id = 42;
        m_api->sessao.abrir(dados);
        m_ui = std::make_unique<FakeUiPort>();
        m_model = std::make_unique<PerfilModel>(servicosDeTeste(&m_api->api, m_ui.get(), m_settings));
    }

    void cleanup()
    {
        // Taken down in reverse order of creation, so the model never outlives what it uses.
        m_model.reset();
        m_ui.reset();
        m_api.reset();
        m_server.reset();
        m_settings->changeLocale(u"pt"_s);
        m_settings->updateTheme(false);
    }

    void saveSendsPreferencesAndPasswords_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<bool>("escuro");
        QTest::addColumn<QString>("idioma");
        // Compared as text, so key order and spacing count too. Passwords travel in Base64 of
        // their UTF-8 bytes: "sê" is 73 C3 AA, which gives "c8Oq".
        QTest::addColumn<QString>("corpo");
        QTest::newRow("no password")
            << u""_s << u""_s << false << u"pt"_s
            << uR"({"idUsuario":42,"darkMode":false,"idioma":"pt","changePassword":false,"senhaAtual":"","senhaNova":""})"_s;
        // A current password alone doesn't ask for a change: changePassword stays false, yet
        // senhaAtual is still sent.
        QTest::newRow("only the current password")
            << u"velha"_s << u""_s << true << u"es"_s
            << uR"({"idUsuario":42,"darkMode":true,"idioma":"es","changePassword":false,"senhaAtual":"dmVsaGE=","senhaNova":""})"_s;
        // Eight characters meeting every rule; the UTF-8 bytes of the accented letter are what travels.
        QTest::newRow("password change")
            << u"sê"_s << u"Abcdef1!"_s << false << u"en"_s
            << uR"({"idUsuario":42,"darkMode":false,"idioma":"en","changePassword":true,"senhaAtual":"c8Oq","senhaNova":"QWJjZGVmMSE="})"_s;
    }

    void saveSendsPreferencesAndPasswords()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(bool, escuro);
        QFETCH(QString, idioma);
        QFETCH(QString, corpo);
        m_model->onThemeChanged(escuro);
        m_model->onLanguageChanged(idioma);
        // The new password is repeated as it is, so the save can't stop at the comparison of the
        // two.
        preencher(atual, nova, nova);
        aguardar(m_model->saveProfile());
        const auto pedido = m_server->lastRequest();
        QVERIFY(pedido);
        QCOMPARE(pedido->method, "PUT");
        QCOMPARE(QString::fromStdString(pedido->body), corpo);
    }

    void refusedPasswordSendsNothing_data()
    {
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("texto");
        const QString seguranca = u"A senha não atende aos requisitos de segurança."_s;
        const QString diferentes = u"As senhas não coincidem"_s;
        // Has every kind of character and misses only the length, with seven instead of eight.
        QTest::newRow("seven characters") << u"Abcde1!"_s << u"Abcde1!"_s << seguranca;
        QTest::newRow("underscore is not special") << u"Abcdef1_"_s << u"Abcdef1_"_s << seguranca;
        QTest::newRow("space is not special") << u"Abcdef1 "_s << u"Abcdef1 "_s << seguranca;
        QTest::newRow("no uppercase") << u"abcdef1!"_s << u"abcdef1!"_s << seguranca;
        // Only A to Z count here: É is a capital letter but doesn't meet the rule.
        QTest::newRow("accented capital is no uppercase") << u"Ébcdef1!"_s << u"Ébcdef1!"_s << seguranca;
        QTest::newRow("no digit") << u"Abcdefg!"_s << u"Abcdefg!"_s << seguranca;
        QTest::newRow("repetition differs") << u"Abcdef1!"_s << u"Abcdef1?"_s << diferentes;
        // An empty new password isn't held to the strength rules, so the mismatch is what gets
        // reported.
        QTest::newRow("empty new, repetition typed") << u""_s << u"Abcdef1!"_s << diferentes;
    }

    void refusedPasswordSendsNothing()
    {
        QFETCH(QString, nova);
        QFETCH(QString, repetida);
        QFETCH(QString, texto);
        QSignalSpy ocupado(m_model.get(), &PerfilModel::isLoadingChanged);
        preencher(u"velha"_s, nova, repetida);
        aguardar(m_model->saveProfile());
        QVERIFY(m_server->requests().empty());
        // The refusal comes before the model turns busy, so the flag never moves.
        QCOMPARE(ocupado.count(), 0);
        QCOMPARE(m_ui->toasts.size(), 1);
        QCOMPARE(m_ui->toasts[0].texto, texto);
        QCOMPARE(m_ui->toasts[0].cor, QColor::fromRgba(0xFFF44336));
        QCOMPARE(m_ui->toasts[0].duracaoMs, 2300);
        // The typed text stays, so the user can correct it.
        QCOMPARE(m_model->newPassword(), nova);
    }

    void answerDecidesWhatTheUserSees_data()
    {
        QTest::addColumn<int>("status");
        // When true, the connection is cut, so the 200 scripted in the last row doesn't make it a
        // success.
        QTest::addColumn<bool>("cair");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QRgb>("cor");
        QTest::addColumn<bool>("limpo");
        QTest::newRow("200") << 200 << false << u"Perfil atualizado com sucesso"_s << QRgb(0xFF4CAF50) << true;
        QTest::newRow("201 is no success")
            << 201 << false << u"Erro ao atualizar perfil"_s << QRgb(0xFFF44336) << false;
        QTest::newRow("400") << 400 << false << u"Erro ao atualizar perfil"_s << QRgb(0xFFF44336) << false;
        QTest::newRow("connection dropped")
            << 200 << true << u"Erro ao atualizar perfil"_s << QRgb(0xFFF44336) << false;
    }

    void answerDecidesWhatTheUserSees()
    {
        QFETCH(int, status);
        QFETCH(bool, cair);
        QFETCH(QString, texto);
        QFETCH(QRgb, cor);
        QFETCH(bool, limpo);
        fake::ScriptedReply r = respostaDoServidor(status);
        r.dropConnection = cair;
        m_server->setReply("PUT", caminho, r);
        QSignalSpy ocupado(m_model.get(), &PerfilModel::isLoadingChanged);
        preencher(u"velha"_s, u"Abcdef1!"_s, u"Abcdef1!"_s);
        auto tarefa = m_model->saveProfile();
        // The task runs up to its first wait as soon as it is called, so the busy flag is already
        // up here.
        QVERIFY(m_model->isLoading());
        aguardar(std::move(tarefa));
        QVERIFY(!m_model->isLoading());
        // Once on and once off, on failure as well as on success.
        QCOMPARE(ocupado.count(), 2);
        QCOMPARE(m_ui->toasts.size(), 1);
        QCOMPARE(m_ui->toasts[0].texto, texto);
        QCOMPARE(m_ui->toasts[0].cor, QColor::fromRgba(cor));
        QCOMPARE(m_ui->toasts[0].duracaoMs, 5000);
        // The three fields are emptied only after a 200; after a failure the user can save again
        // without retyping.
        QCOMPARE(m_model->currentPassword().isEmpty(), limpo);
        QCOMPARE(m_model->newPassword().isEmpty(), limpo);
        QCOMPARE(m_model->confirmPassword().isEmpty(), limpo);
    }

    void closingThePageDuringTheSaveIsHarmless()
    {
        // The fields are empty, which passes the password checks, so a request really goes out
        // before the model is destroyed.
        auto tarefa = m_model->saveProfile();
        m_model.reset();
        aguardar(std::move(tarefa));
        QVERIFY(m_server->lastRequest());
        // The rest of the task must notice that the model is gone: it ends without a toast, even
        // though the server answers 200.
        QVERIFY(m_ui->toasts.isEmpty());
    }

    void requirementFlags_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QList<bool>>("flags"); // length, upper, lower, digit, special
        QTest::newRow("empty") << u""_s << QList<bool>{false, false, false, false, false};
        QTest::newRow("all") << u"Abcdef1!"_s << QList<bool>{true, true, true, true, true};
        // Eight characters, so the length holds, but only the plain x counts as a letter: accented
        // ones meet neither case rule, and the hyphen isn't special.
        QTest::newRow("accents, hyphen") << u"ÁÉíóúç-x"_s << QList<bool>{true, false, true, false, false};
        QTest::newRow("quote and braces") << u"\"{}"_s << QList<bool>{false, false, false, false, true};
        QTest::newRow("pipe, angle, caret") << u"|<>^Z9"_s << QList<bool>{false, true, false, true, true};
    }

    void requirementFlags()
    {
        QFETCH(QString, senha);
        QFETCH(QList<bool>, flags);
        // Raises the lowercase flag first, so the "empty" row proves that flags also fall back to
        // false.
        m_model->setNewPassword(u"x"_s);
        m_model->setNewPassword(senha);
        const QList<bool> obtidas{m_model->hasMinLength(), m_model->hasUppercase(), m_model->hasLowercase(),
                                  m_model->hasNumber(), m_model->hasSpecialChar()};
        QCOMPARE(obtidas, flags);
    }

    void clearingKeepsTheFlags()
    {
        preencher(u"a"_s, u"Abcdef1!"_s, u"b"_s);
        m_model->clearFields();
        QVERIFY(m_model->newPassword().isEmpty() && m_model->currentPassword().isEmpty()
                && m_model->confirmPassword().isEmpty());
        // Still true from the "!" of the cleared password: clearing the fields doesn't work the
        // flags out again.
        QVERIFY(m_model->hasSpecialChar());
    }

    void languageAppliesAtOnce_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("indice");
        QTest::newRow("English") << u"English"_s << u"en"_s << 0;
        QTest::newRow("Español") << u"Español"_s << u"es"_s << 1;
        QTest::newRow("unknown name means Portuguese") << u"Klingon"_s << u"pt"_s << 2;
    }

    void languageAppliesAtOnce()
    {
        QFETCH(QString, nome);
        QFETCH(QString, locale);
        QFETCH(int, indice);
        // Starts from a language other than the expected one. Without this the pt row would begin
        // in pt, set by init, and prove no change.
        m_settings->changeLocale(u"es"_s == locale ? u"en"_s : u"es"_s);
        QSignalSpy mudou(m_model.get(), &PerfilModel::preferenciasChanged);
        m_model->onLanguageNameChosen(nome);
        QCOMPARE(m_settings->locale(), locale);
        QCOMPARE(m_model->languageIndex(), indice);
        QVERIFY(mudou.count() >= 1);
        // The choice takes effect locally; it is sent only when the profile is saved.
        QVERIFY(m_server->requests().empty());
    }

    void unknownCodeChangesNothing()
    {
        // English rather than the pt of init, so a silent fall back to Portuguese would be
        // noticed.
        m_settings->changeLocale(u"en"_s);
        m_model->onLanguageChanged(u"fr"_s);
        QCOMPARE(m_settings->locale(), u"en"_s);
        // The texts of the screen follow at once.
        preencher(u""_s, u""_s, u"x"_s);
        // An empty new password against "x" is refused locally, which brings up a translated text
        // without the server.
        aguardar(m_model->saveProfile());
        QCOMPARE(m_ui->toasts.value(0).texto, u"Passwords do not match"_s);
    }

    void systemThemeShowsLightAndATapMakesItDark()
    {
        SettingsService servico;
        // A controller of its own, because init has already moved the shared one from the system
        // theme to light.
        SettingsController proprio(&servico, u"pt"_s);
        PerfilModel model(servicosDeTeste(&m_api->api, m_ui.get(), &proprio));
        QVERIFY(proprio.isSystemMode());
        QVERIFY(!model.isDarkMode());
        QSignalSpy mudou(&model, &PerfilModel::preferenciasChanged);
        model.onThemeChanged(!model.isDarkMode());
        QVERIFY(proprio.isDarkMode());
        QVERIFY(model.isDarkMode());
        QVERIFY(mudou.count() >= 1);
        model.onThemeChanged(false);
        // Turning dark off picks the light theme explicitly; it doesn't return to the system's.
        QCOMPARE(proprio.themeMode(), ThemeMode::Light);
    }
};

QTEST_GUILESS_MAIN(TestPerfilModel)
#include "tst_perfil_model.moc"
