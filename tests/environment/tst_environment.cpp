// The environment file and the values computed from it.
#include "environment/base_config.h"
#include "environment/config_error.h"
#include "environment/env_info.h"
#include "support/programa_de_testes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// The eleven addresses all differ, so a key read into the wrong field shows up as a wrong value.
// QV_LOGIN has to stay on the first line, because missingKeyIsNamed drops it by cutting at the
// first newline, and the text has to end in a newline so that a further entry can be appended.
const QString addresses = u"QV_LOGIN=http://h/login\nQV_WMS_CADASTROREAD=http://h/cr\nQV_WMS_CADASTROCRUD=http://h/cc\n"
                          "QV_WMS_EMBARQUEREAD=http://h/er\nQV_WMS_EMBARQUECRUD=http://h/ec\n"
                          "QV_WMS_RECEBIMENTOREAD=http://h/rr\nQV_WMS_RECEBIMENTOCRUD=http://h/rc\n"
                          "QV_WMS_ARMAZEMREAD=http://h/ar\nQV_APIPLANEJADOR=http://h/p\nQV_APIAGENDAMENTO=http://h/ag\n"
                          "QV_APIRELATORIOS=http://h/rel\n"_s;

// What reading `read` from a file of `text` gives, or the error's message.
QString outcome(const QString &text, const std::function<QString(EnvInfo &)> &read)
{
    // Parsing and construction stay outside the try: an exception from either leaves this function
    // instead of turning into expected text.
    EnvInfo env(EnvFile::parse(text));
    try {
        return read(env);
    } catch (const ConfigError &error) {
        // The prefix keeps a message apart from a value, so one column of expected text serves
        // both the good and the bad rows.
        return u"error: "_s + QString::fromUtf8(error.what());
    }
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesEntries()
    {
        // One text holds a case per line: blanks around key and value, quotes, a second '=', no
        // '=' at all, an empty value and Windows line ends.
        const EnvFile file = EnvFile::parse(u"# comment\n\n KEY = value \nQUOTED=\"a b\"\nURL=http://x/?a=b\nnoequals\n"
                                            "EMPTY=\r\nWIN=crlf\r\n"_s);
        QCOMPARE(file.value(u"KEY"_s), u"value"_s);
        QCOMPARE(file.value(u"QUOTED"_s), u"a b"_s);
        QCOMPARE(file.value(u"URL"_s), u"http://x/?a=b"_s); // only the first '=' splits
        // Nothing after the '=' still counts as a value, the empty text, whereas a line without
        // '=' gives no value at all.
        QCOMPARE(file.value(u"EMPTY"_s), u""_s);
        QCOMPARE(file.value(u"WIN"_s), u"crlf"_s);
        QVERIFY(!file.value(u"noequals"_s));
        QVERIFY(!file.value(u"# comment"_s));
    }

    void refusesMissingOrEmptyFile()
    {
        QTemporaryDir dir;
        // The folder exists but holds no .env yet, so this is the missing-file case; the same call
        // below meets a file of blanks and newlines only.
        QVERIFY_THROWS_EXCEPTION(ConfigError, (void)EnvFile::load(dir.path()));
        QFile empty(dir.filePath(u".env"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write(" \n\n");
        // Closing flushes the buffered bytes, so the load below reads the blanks and not a file
        // that is still empty.
        empty.close();
        QVERIFY_THROWS_EXCEPTION(ConfigError, (void)EnvFile::load(dir.path()));
    }

    void readsVersion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");

        // The version is read as a number, not kept as text: the last zero of 2.20 is lost, and a
        // whole 3 gains a decimal place.
        QTest::newRow("2.20 is 2.2") << u"2.20"_s << u"2.2"_s;
        QTest::newRow("3 is 3.0") << u"3"_s << u"3.0"_s;
        QTest::newRow("blanks around") << u" 1.5 "_s << u"1.5"_s;
        QTest::newRow("two points") << u"2.20.9"_s << u"error: QV_VERSAO is not a decimal number: \"2.20.9\""_s;
        // The key is present with an empty value, so the complaint is about the number and not
        // about a missing variable.
        QTest::newRow("empty") << u""_s << u"error: QV_VERSAO is not a decimal number: \"\""_s;
        QTest::newRow("infinite") << u"inf"_s << u"error: QV_VERSAO is not a decimal number: \"inf\""_s;
    }

    void readsVersion()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(outcome(u"QV_VERSAO="_s + value, [](EnvInfo &env) { return env.appVersion().texto(); }), shown);
    }

    void missingKeyIsNamed()
    {
        QCOMPARE(outcome(u"X=1"_s, [](EnvInfo &env) { return env.appVersion().texto(); }),
                 u"error: QV_VERSAO variable not found. A non-null fallback is required for missing entries"_s);
        // section from field 1 on keeps everything after the first newline, so only QV_LOGIN is
        // missing and the message has to name it.
        QCOMPARE(outcome(addresses.section(u'\n', 1), [](EnvInfo &env) { return env.urls().loginUrl; }),
                 u"error: QV_LOGIN variable not found. A non-null fallback is required for missing entries"_s);
        QCOMPARE(outcome(u"X=1"_s, [](EnvInfo &env) { return QString::number(env.systemId()); }),
                 u"error: QV_SYSTEM_ID variable not found. A non-null fallback is required for missing entries"_s);
    }

    void readsAddressesInOrder()
    {
        // The version is appended because the configuration built below reads it as well as the
        // addresses.
        EnvInfo env(EnvFile::parse(addresses + u"QV_VERSAO=2.20\n"_s));
        const Urls &urls = env.urls();
        // Checking the first, the eighth and the last address catches a shift by one anywhere in
        // the sequence.
        QCOMPARE(urls.loginUrl, u"http://h/login"_s);
        QCOMPARE(urls.wmsArmazemRead, u"http://h/ar"_s);
        QCOMPARE(urls.relatoriosUrl, u"http://h/rel"_s);
        const DefaultQAConfig config(env);
        QCOMPARE(config.urls(), urls);
        QCOMPARE(config.version(), 2.2);
        QCOMPARE(config.name(), u"QA"_s);
        QCOMPARE(config.color(), QColor::fromRgba(0xFF1B5E20));
        QCOMPARE(flavorText(config.flavor()), u"Flavor.QA"_s);
    }

    // The `read` column holds either the number printed back or the whole error message, which
    // quotes the refused text.
    void readsSystemId_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("read");
        QTest::newRow("number") << u"12"_s << u"12"_s;
        QTest::newRow("blanks") << u" 7 "_s << u"7"_s;
        QTest::newRow("not a number") << u"doze"_s << u"error: QV_SYSTEM_ID is not a decimal integer: \"doze\""_s;
        QTest::newRow("real") << u"1.5"_s << u"error: QV_SYSTEM_ID is not a decimal integer: \"1.5\""_s;
    }

    void readsSystemId()
    {
        QFETCH(QString, value);
        QFETCH(QString, read);
        QCOMPARE(outcome(u"QV_SYSTEM_ID="_s + value, [](EnvInfo &env) { return QString::number(env.systemId()); }),
                 read);
    }

    void missingSwitchesAreNotTrue()
    {
        EnvInfo env(EnvFile::parse(u"QV_LEITURA_OFFLINE=True\n"_s));
        // ignoreMessage also fails the test if the warning never comes, so this line demands it
        // once; failOnWarning below then makes a repetition a failure. The order matters: set
        // earlier, failOnWarning would cover the first reading too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"QV_LOGIN_WITH_LDAP is not in the environment file"_s));
        QCOMPARE(env.loginLDAP(), QString());
        QTest::failOnWarning(QRegularExpression(u"QV_LOGIN_WITH_LDAP"_s)); // said once only
        QCOMPARE(env.loginLDAP(), QString());
        QCOMPARE(env.loginOffline(), u"True"_s); // kept as written; only "true" turns the button on
    }

    // The ticket's issuer as written, a neutral text for a missing key.
    void ticketIssuer()
    {
        EnvInfo escrito(
            EnvFile::parse(u"QV_TICKET_EMITENTE=Porto Sul S.A.\nQV_TICKET_EMITENTE_DOCUMENTO=CNPJ: 12\n"_s));
        QCOMPARE(escrito.emitenteTicket(), (EmitenteTicket{u"Porto Sul S.A."_s, u"CNPJ: 12"_s}));
        EnvInfo semChaves(EnvFile::parse(u"QV_VERSAO=1\n"_s));
        // Unlike QV_VERSAO, a missing issuer key raises no error: each of the two fields falls
        // back to its own text.
        QCOMPARE(semChaves.emitenteTicket(), (EmitenteTicket{u"Terminal Portuário"_s, u"CNPJ não informado"_s}));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
