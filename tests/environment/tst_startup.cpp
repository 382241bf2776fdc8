// The start-up sequence against a data folder of its own, and what it leaves behind: configuration,
// flavor, settings, texts and the empty session. Runs in order: the first function sees no flavor yet.
#include "api/api.h"
#include "class/sessao_usuario.h"
#include "environment/config_error.h"
#include "environment/environment.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/programa_de_testes.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

// The slots share the process-wide flavor and settings, and each leaves its state to the next.
// Those after startsFromTheShippedEnvironmentFile need the flavor it creates, so they cannot be
// run alone or moved ahead of it.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Both start-up slots write their .env here, so the shipped file is only read. The folder goes
    // away with the test object.
    QTemporaryDir m_data;

    // Truncate replaces what an earlier slot wrote. The file is closed when `env` goes out of
    // scope, so the content is on disk before the start-up reads it.
    void writeEnv(const QByteArray &content)
    {
        QFile env(m_data.filePath(u".env"_s));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(content);
    }

    // Dereferences the flavor without a check, so it may be called only once iniciarConfiguracao
    // has succeeded.
    static SettingsController &settings() { return *FlavorConfig::instance()->values.settingsController; }

private Q_SLOTS:
    void noFlavorBeforeStartup()
    {
        // Without a flavor, the production question and the current language must still have
        // answers: false and "pt".
        QVERIFY(!FlavorConfig::instance());
        QVERIFY(!FlavorConfig::isProduction());
        QCOMPARE(idiomaAtual(), u"pt"_s);
    }

    void badSystemIdStopsStartup()
    {
        QFile shipped(QStringLiteral(DROMIK_SOURCE_DIR "/assets/.env"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray content = shipped.readAll();
        // Works on the exact text "QV_SYSTEM_ID=12". If the shipped file's id changes, nothing is
        // replaced here and no error is thrown, and the 12 expected in the next slot has to change
        // too.
        content.replace("QV_SYSTEM_ID=12", "QV_SYSTEM_ID=abc");
        writeEnv(content);
        QVERIFY_THROWS_EXCEPTION(ConfigError, iniciarConfiguracao(m_data.path()));
        QVERIFY(!FlavorConfig::instance()); // nothing was built on a configuration that cannot be used
    }

    void startsFromTheShippedEnvironmentFile()
    {
        QFile shipped(QStringLiteral(DROMIK_SOURCE_DIR "/assets/.env"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // Overwrites the file with the bad system id, so this second start-up in the same process
        // begins from a good one.
        writeEnv(shipped.readAll());
        iniciarConfiguracao(m_data.path());

        const FlavorConfig *flavor = FlavorConfig::instance();
        QVERIFY(flavor);
        QCOMPARE(flavor->flavor, Flavor::QA);
        QCOMPARE(flavor->name, u"QA"_s);
        QCOMPARE(flavor->color, QColor::fromRgba(0xFF1B5E20));
        QCOMPARE(flavor->values.loginUrl, Environment::instance().config()->urls().loginUrl);
        QVERIFY(flavor->values.wmsArmazemRead.startsWith(u"http://127.0.0.1:"_s));
        QVERIFY(!FlavorConfig::isProduction());

        QCOMPARE(settings().locale(), u"pt"_s);
        QVERIFY(settings().isSystemMode());

        // The process's services: the client over the empty session, the settings and the system id.
        const Servicos &servicos = Servicos::doProcesso();
        QVERIFY(servicos.api);
        QVERIFY(servicos.sessao);
        // Compares addresses, not contents: the client and the services must hold the same session
        // object, or a login stored in one would be unseen by the other.
        QCOMPARE(&servicos.api->sessao(), servicos.sessao);
        QCOMPARE(servicos.sessao->dados(), sessaoVazia());
        QVERIFY(!servicos.sessao->token().has_value());
        QCOMPARE(servicos.settings, &settings());
        QCOMPARE(servicos.idSistema, qint64(12));

        const QString summary = resumoDaConfiguracao();
        QVERIFY2(summary.contains(u"language pt"_s), qPrintable(summary));
        QVERIFY2(summary.contains(u"sessao: Sessao(id: 0"_s), qPrintable(summary));
    }

    void secondFlavorConstructionReturnsTheFirst()
    {
        FlavorValues other;
        other.loginUrl = u"http://elsewhere"_s;
        // Every argument differs from the first flavor's. Had the call taken effect, the name
        // would be PROD and isProduction() true.
        FlavorConfig &again = FlavorConfig::create(Flavor::PRODUCTION, u"PROD"_s, Qt::red, 9.0, other);
        QCOMPARE(&again, FlavorConfig::instance());
        QCOMPARE(again.name, u"QA"_s);
        QVERIFY(again.values.loginUrl != u"http://elsewhere"_s);
        QVERIFY(!FlavorConfig::isProduction());
    }

    void textsFollowTheLanguage()
    {
        // The language is "pt" at this point, so "es" is a real change and the spy, attached
        // beforehand, must count exactly one signal.
        QSignalSpy changed(&settings(), &SettingsController::localeChanged);
        settings().changeLocale(u"es"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(textosDoDromik().localeName(), u"es"_s);
        QCOMPARE(textosDoDromik().loginButtonLabel(), u"Entrar"_s);
        QCOMPARE(tr3(u"Salvar"_s, u"Guardar"_s, u"Save"_s), u"Guardar"_s);

        // Blanks, letter case and region are all off on purpose: " EN-us " has to end up as the
        // English texts.
        settings().changeLocale(u" EN-us "_s);
        QCOMPARE(textosDoDromik().loginButtonLabel(), u"Sign In"_s);
        QCOMPARE(tr3(u"Salvar"_s, u"Guardar"_s, u"Save"_s), u"Save"_s);

        // An unsupported language falls back to "pt". As English was active just before, the check
        // tells this fallback from simply keeping the old language.
        settings().changeLocale(u"fr"_s);
        QCOMPARE(settings().locale(), u"pt"_s);
        QCOMPARE(textosDoDromik().loginVersionLabel(2.2), u"Versão: 2.2"_s);
    }

    void qmlTextsRedrawOnLanguageChange()
    {
        QQmlEngine engine;
        // Lets the engine find the Dromik module among the compiled-in resources; the import in
        // the text below depends on it.
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Dromik\n"
                          "QtObject { property string text: L.t(\"Salvar\", \"Guardar\", \"Save\") }",
                          QUrl(u"qrc:/texts.qml"_s));
        // A component may load asynchronously, and create() needs it ready; on failure the error
        // string explains why.
        QTRY_VERIFY2(!component.isLoading(), qPrintable(component.errorString()));
        // The caller owns what create() returns. Declared after the engine and the component, the
        // object is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The same object is kept through all three languages, so each new text proves that the
        // binding was evaluated again and not that a new object read it.
        settings().changeLocale(u"pt"_s);
        QCOMPARE(object->property("text").toString(), u"Salvar"_s);
        settings().changeLocale(u"es"_s);
        QCOMPARE(object->property("text").toString(), u"Guardar"_s);
        settings().changeLocale(u"en"_s);
        QCOMPARE(object->property("text").toString(), u"Save"_s);
        // Puts the start-up language back for whatever slot runs next.
        settings().changeLocale(u"pt"_s);
    }

    void themeChangeNotifies()
    {
        // The mode is still "system" from start-up, so going to dark and then to light makes two
        // changes and two signals. Light is a choice of its own: it does not return to system
        // mode.
        QSignalSpy changed(&settings(), &SettingsController::themeModeChanged);
        settings().updateTheme(true);
        QVERIFY(settings().isDarkMode());
        settings().updateTheme(false);
        QVERIFY(!settings().isDarkMode());
        QVERIFY(!settings().isSystemMode());
        QCOMPARE(changed.count(), 2);
    }
};

DROMIK_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
