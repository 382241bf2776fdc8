// The three catalogues: every message exists in each language, and unknown languages are refused. Qt's own
// texts (its file dialogs) follow the session's language too.
#include "localization/app_localizations.h"
#include "localization/traducoes_do_qt.h"
#include "settings/settings_controller.h"
#include "support/programa_de_testes.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

using namespace dromik;
using namespace Qt::StringLiterals;

// Looks up the texts of a language by its code and compares a handful of labels with the expected
// words, then checks that a code without a catalogue ends in an exception. The last test leaves
// the catalogues and follows Qt's own translations. There a SettingsController changes language
// while a TraducoesDoQt object watches it, and the file dialog's text is read after each change.
class TestAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("words"); // error, success, attention

        QTest::newRow("pt") << u"pt"_s << u"Entrar"_s << u"Versão: 3.0"_s << u"Falha no Login"_s
                            << QStringList{u"Erro"_s, u"Sucesso"_s, u"Atenção"_s};
        QTest::newRow("es") << u"es"_s << u"Entrar"_s << u"Versión: 3.0"_s << u"Fallo en el Inicio de Sesión"_s
                            << QStringList{u"Error"_s, u"Éxito"_s, u"Atención"_s};
        QTest::newRow("en") << u"en"_s << u"Sign In"_s << u"Version: 3.0"_s << u"Login Failure"_s
                            << QStringList{u"Error"_s, u"Success"_s, u"Attention"_s};
    }

    void givesEachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QString, version);
        QFETCH(QString, failure);
        QFETCH(QStringList, words);
        // The name is checked along with the labels because labels alone can't tell the languages
        // apart: "Entrar" is the button in both pt and es.
        const AppLocalizations &texts = lookupAppLocalizations(code);
        QCOMPARE(texts.localeName(), code);
        QCOMPARE(texts.loginButtonLabel(), button);
        QCOMPARE(texts.loginVersionLabel(3.0), version);
        QCOMPARE(texts.loginFailureTitle(), failure);
        QCOMPARE(texts.okLabel(), u"Ok"_s);
        QCOMPARE(QStringList({texts.errorLabel(), texts.successLabel(), texts.attentionLabel()}), words);
    }

    void refusesOtherLanguages()
    {
        try {
            (void)lookupAppLocalizations(u"fr"_s);
            // Reached only if the lookup returns; an exception of another type isn't caught here.
            QFAIL("fr has no catalogue");
        } catch (const std::invalid_argument &error) {
            // Only the start of the message is pinned, so more text may follow it.
            QVERIFY(QString::fromUtf8(error.what())
                        .startsWith(u"AppLocalizations.delegate failed to load unsupported locale \"fr\"."_s));
        }
    }

    // The file dialog's own words, in each language and again after a change of language.
    void qtsOwnTextsFollowTheLanguage()
    {
        SettingsService service;
        SettingsController settings(&service, u"pt"_s);
        const auto texto = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
        QCOMPARE(texto(), u"Look in:"_s); // nothing installed yet
        {
            // The inner block sets the lifetime: the translations go at its closing brace, before
            // the last comparison.
            TraducoesDoQt traducoes(&settings);
            QVERIFY2(traducoes.arquivo().endsWith(u"qtbase_pt_BR.qm"_s), qPrintable(traducoes.arquivo()));
            const QString portugues = texto();
            QVERIFY(portugues != u"Look in:"_s);
            settings.changeLocale(u"es"_s);
            QVERIFY2(traducoes.arquivo().endsWith(u"qtbase_es.qm"_s), qPrintable(traducoes.arquivo()));
            QVERIFY(texto() != u"Look in:"_s && texto() != portugues);
            settings.changeLocale(u"en"_s);
            // English needs no file, since Qt's source texts are already English; the es
            // translation must be gone for the next line to hold.
            QCOMPARE(traducoes.arquivo(), QString());
            QCOMPARE(texto(), u"Look in:"_s);
            settings.changeLocale(u"pt"_s);
            // Coming back to pt must give the very text captured at the start, not just some
            // translation.
            QCOMPARE(texto(), portugues);
        }
        QCOMPARE(texto(), u"Look in:"_s); // taken off with the translations
    }
};

DROMIK_TEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
