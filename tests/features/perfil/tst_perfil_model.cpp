// The profile's preferences, password checks and save, against the fake back end and the recording UI port.
#include "perfil_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Drives a PerfilModel and reads the effects where they land: the PUT recorded by the fake server,
// the toasts kept by the UI port, and the settings. A save test fills the fields through the
// setters, starts saveProfile, waits for its task with aguardar and only then checks. Qt Test runs
// init and cleanup around each data row, so the environment is new each time and requests and
// toasts can be counted exactly. Theme and language go straight to the settings, with no save
// needed.
const std::string caminho = "/login/api/Usuario/AtualizarPerfilPreferencias";

// The body is "true" whatever the status, so rows that differ only in status prove that the model
// decides by the status and not by the body.
fake::ScriptedReply respostaDoServidor(int status)
{
    return jsonReply("true", status);
}

} // namespace

class TestPerfilModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built from its servicos(): members are destroyed in
    // reverse order, so the environment outlives the model.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<PerfilModel> m_model;

    // Changes the fields only; a test must still call saveProfile for the checks to run or
    // anything to be sent.
    void preencher(const QString &atual, const QString &nova, const QString &repetida)
    {
        m_model->setCurrentPassword(atual);
        m_model->setNewPassword(nova);
        m_model->setConfirmPassword(repetida);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The default answer is success; a test that needs another one sets it again for the same
        // method and path before saving.
        m_amb->servidor.setReply("PUT", caminho, respostaDoServidor(200));
        LoginCompletoV3 dados = sessaoVazia();
        // This id comes back as "idUsuario":42 in the expected bodies, so the two must change
        // together.
        dados.usuario.id = 42;
        m_amb->cliente.sessao.abrir(dados);
        m_model = std::make_unique<PerfilModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model goes first, while the services it was given still exist.
        m_model.reset();
        m_amb.reset();
    }

    // The bodies are compared as whole strings, so key order and spacing count too. The passwords
    // travel as Base64 of their UTF-8 bytes: "sê" is 73 C3 AA, three bytes, which gives "c8Oq"
    // without padding.
    void saveSendsPreferencesAndPasswords_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<bool>("escuro");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("corpo");
        QTest::newRow("no password")
            << u""_s << u""_s << false << u"pt"_s
            << uR"({"idUsuario":42,"darkMode":false,"idioma":"pt","changePassword":false,"senhaAtual":"","senhaNova":""})"_s;
        // The new password decides changePassword: with it empty the flag stays false, although
        // the current one is still encoded and sent.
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
        // The new password doubles as its repetition, so the mismatch check cannot stop the save.
        preencher(atual, nova, nova);
        aguardar(m_model->saveProfile());
        const auto pedido = m_amb->servidor.lastRequest();
        // The request is optional; checking it here ends the test before the dereferences below.
        QVERIFY(pedido);
        QCOMPARE(pedido->method, "PUT");
        QCOMPARE(QString::fromStdString(pedido->body), corpo);
    }

    // Each of the first six rows breaks one requirement, with the repetition equal, so the text
    // can only come from that requirement. The last two differ in the repetition; an empty new
    // password with a repetition typed is reported as a mismatch, not as a weak password.
    void refusedPasswordSendsNothing_data()
    {
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("texto");
        const QString seguranca = u"A senha não atende aos requisitos de segurança."_s;
        const QString diferentes = u"As senhas não coincidem"_s;
        QTest::newRow("seven characters") << u"Abcde1!"_s << u"Abcde1!"_s << seguranca;
        QTest::newRow("underscore is not special") << u"Abcdef1_"_s << u"Abcdef1_"_s << seguranca;
        QTest::newRow("space is not special") << u"Abcdef1 "_s << u"Abcdef1 "_s << seguranca;
        QTest::newRow("no uppercase") << u"abcdef1!"_s << u"abcdef1!"_s << seguranca;
        QTest::newRow("accented capital is no uppercase") << u"Ébcdef1!"_s << u"Ébcdef1!"_s << seguranca;
        QTest::newRow("no digit") << u"Abcdefg!"_s << u"Abcdefg!"_s << seguranca;
        QTest::newRow("repetition differs") << u"Abcdef1!"_s << u"Abcdef1?"_s << diferentes;
        QTest::newRow("empty new, repetition typed") << u""_s << u"Abcdef1!"_s << diferentes;
    }

    // A refusal happens before the busy state: isLoading never changes, no request leaves, and the
    // one toast lasts 2300 ms, against 5000 ms for a server answer. The new password stays as
    // typed.
    void refusedPasswordSendsNothing()
    {
        QFETCH(QString, nova);
        QFETCH(QString, repetida);
        QFETCH(QString, texto);
        QSignalSpy ocupado(m_model.get(), &PerfilModel::isLoadingChanged);
        preencher(u"velha"_s, nova, repetida);
        aguardar(m_model->saveProfile());
        QVERIFY(m_amb->servidor.requests().empty());
        QCOMPARE(ocupado.count(), 0);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts[0].texto, texto);
        QCOMPARE(m_amb->ui.toasts[0].cor, QColor::fromRgba(0xFFF44336));
        QCOMPARE(m_amb->ui.toasts[0].duracaoMs, 2300);
        QCOMPARE(m_model->newPassword(), nova);
    }

    void answerDecidesWhatTheUserSees_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cair");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QRgb>("cor");
        QTest::addColumn<bool>("limpo");
        QTest::newRow("200") << 200 << false << u"Perfil atualizado com sucesso"_s << QRgb(0xFF4CAF50) << true;
        QTest::newRow("201 is no success")
            << 201 << false << u"Erro ao atualizar perfil"_s << QRgb(0xFFF44336) << false;
        QTest::newRow("400") << 400 << false << u"Erro ao atualizar perfil"_s << QRgb(0xFFF44336) << false;
        // The scripted status is 200, yet the drop wins: without an answer received the save
        // counts as failed.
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
        m_amb->servidor.setReply("PUT", caminho, r);
        QSignalSpy ocupado(m_model.get(), &PerfilModel::isLoadingChanged);
        preencher(u"velha"_s, u"Abcdef1!"_s, u"Abcdef1!"_s);
        auto tarefa = m_model->saveProfile();
        // Checked before the task is awaited, so saveProfile must set the busy state during the
        // call itself, not at a later turn of the event loop.
        QVERIFY(m_model->isLoading());
        aguardar(std::move(tarefa));
        QVERIFY(!m_model->isLoading());
        // One change to busy and one back, on failure as on success.
        QCOMPARE(ocupado.count(), 2);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts[0].texto, texto);
        QCOMPARE(m_amb->ui.toasts[0].cor, QColor::fromRgba(cor));
        QCOMPARE(m_amb->ui.toasts[0].duracaoMs, 5000);
        // The three fields are emptied only on success; after a failure they still hold what was
        // typed.
        QCOMPARE(m_model->currentPassword().isEmpty(), limpo);
        QCOMPARE(m_model->newPassword().isEmpty(), limpo);
        QCOMPARE(m_model->confirmPassword().isEmpty(), limpo);
    }

    // The task outlives the model that started it. The request still goes out and the task must
    // finish without touching the destroyed model, so no toast appears.
    void closingThePageDuringTheSaveIsHarmless()
    {
        auto tarefa = m_model->saveProfile();
        m_model.reset();
        aguardar(std::move(tarefa));
        QVERIFY(m_amb->servidor.lastRequest());
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // Only unaccented letters count for case: "ÁÉíóúç-x" has eight characters but no uppercase,
    // its lowercase comes from the x, and the hyphen is not special. "|<>^Z9" has six characters,
    // so it fails on length while the pipe, angle brackets and caret count as special.
    void requirementFlags_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QList<bool>>("flags"); // length, upper, lower, digit, special
        QTest::newRow("empty") << u""_s << QList<bool>{false, false, false, false, false};
        QTest::newRow("all") << u"Abcdef1!"_s << QList<bool>{true, true, true, true, true};
        QTest::newRow("accents, hyphen") << u"ÁÉíóúç-x"_s << QList<bool>{true, false, true, false, false};
        QTest::newRow("quote and braces") << u"\"{}"_s << QList<bool>{false, false, false, false, true};
        QTest::newRow("pipe, angle, caret") << u"|<>^Z9"_s << QList<bool>{false, true, false, true, true};
    }

    void requirementFlags()
    {
        QFETCH(QString, senha);
        QFETCH(QList<bool>, flags);
        // A different value first, so that the empty row is also a real change and its flags are
        // computed anew.
        m_model->setNewPassword(u"x"_s);
        m_model->setNewPassword(senha);
        const QList<bool> obtidas{m_model->hasMinLength(), m_model->hasUppercase(), m_model->hasLowercase(),
                                  m_model->hasNumber(), m_model->hasSpecialChar()};
        QCOMPARE(obtidas, flags);
    }

    // clearFields differs from setting an empty new password: the latter turns all five flags
    // false, as the "empty" row above shows, while clearing leaves them as they were.
    void clearingKeepsTheFlags()
    {
        preencher(u"a"_s, u"Abcdef1!"_s, u"b"_s);
        m_model->clearFields();
        QVERIFY(m_model->newPassword().isEmpty() && m_model->currentPassword().isEmpty()
                && m_model->confirmPassword().isEmpty());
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
        // Starts from a locale other than the expected one, "en" for Español and "es" for the
        // others, so the choice must cause a change.
        m_amb->settings.changeLocale(u"es"_s == locale ? u"en"_s : u"es"_s);
        QSignalSpy mudou(m_model.get(), &PerfilModel::preferenciasChanged);
        m_model->onLanguageNameChosen(nome);
        QCOMPARE(m_amb->settings.locale(), locale);
        QCOMPARE(m_model->languageIndex(), indice);
        QVERIFY(mudou.count() >= 1);
        QVERIFY(m_amb->servidor.requests().empty());
    }

    // An unknown code is ignored, unlike an unknown name, which falls back to Portuguese.
    void unknownCodeChangesNothing()
    {
        m_amb->settings.changeLocale(u"en"_s);
        m_model->onLanguageChanged(u"fr"_s);
        QCOMPARE(m_amb->settings.locale(), u"en"_s);
        // The texts of the screen follow at once.
        preencher(u""_s, u""_s, u"x"_s);
        aguardar(m_model->saveProfile());
        // value(0) yields an empty toast when there is none, so a missing toast fails the
        // comparison instead of indexing out of range.
        QCOMPARE(m_amb->ui.toasts.value(0).texto, u"Passwords do not match"_s);
    }

    void systemThemeShowsLightAndATapMakesItDark()
    {
        SettingsService servico;
        // A controller of the test's own, declared before the model so that it is destroyed after
        // it.
        SettingsController proprio(&servico, u"pt"_s);
        PerfilModel model(servicosDeTeste(&m_amb->cliente.api, &m_amb->ui, &proprio));
        QVERIFY(proprio.isSystemMode());
        QVERIFY(!model.isDarkMode());
        QSignalSpy mudou(&model, &PerfilModel::preferenciasChanged);
        // Passes the opposite of what is shown, as a toggle does: system mode shows false, so true
        // is sent and the mode becomes dark.
        model.onThemeChanged(!model.isDarkMode());
        QVERIFY(proprio.isDarkMode());
        QVERIFY(model.isDarkMode());
        QVERIFY(mudou.count() >= 1);
        // Turning dark off stores Light explicitly; it does not go back to following the system.
        model.onThemeChanged(false);
        QCOMPARE(proprio.themeMode(), ThemeMode::Light);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestPerfilModel)
#include "tst_perfil_model.moc"
