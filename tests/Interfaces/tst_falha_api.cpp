// The failures the dispatch and loading-interruption endpoints raise.
#include "Interfaces/despacho.h"
#include "Interfaces/interrupcao_embarque.h"
#include "Interfaces/record/json.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

// Both failure types get the same reply in each row, and the result is compared through
// toString(), so a single text checks the label and the message together. A message is expected
// only from a body that is a text with something besides blanks; other bodies leave the brackets
// empty.
class TestFalhaApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageFromReplyBody_data()
    {
        QTest::addColumn<bool>("hasReply");
        QTest::addColumn<QByteArray>("body"); // JSON of the decoded body; a text body is a JSON string
        QTest::addColumn<QString>("despacho");
        QTest::addColumn<QString>("interrupcao");

        QTest::newRow("no reply") << false << QByteArray() << u"FalhaApiDespacho()"_s << u"FalhaApiInterrupcao()"_s;
        // The leading space has to survive: the blank check decides whether there is a message,
        // but does not trim the one it keeps.
        QTest::newRow("text kept untrimmed")
            << true << QByteArray(R"(" Saldo insuficiente")") << u"FalhaApiDespacho( Saldo insuficiente)"_s
            << u"FalhaApiInterrupcao( Saldo insuficiente)"_s;
        // In the raw literal \n and \t reach the parser as JSON escapes, so the decoded text is
        // whitespace alone and counts as no message.
        QTest::newRow("blank text") << true << QByteArray(R"(" \n\t ")") << u"FalhaApiDespacho()"_s
                                    << u"FalhaApiInterrupcao()"_s;
        QTest::newRow("empty text") << true << QByteArray(R"("")") << u"FalhaApiDespacho()"_s
                                    << u"FalhaApiInterrupcao()"_s;
        // The object's "message" member is not looked into, even though it holds a text.
        QTest::newRow("JSON object") << true << QByteArray(R"({"message":"x"})") << u"FalhaApiDespacho()"_s
                                     << u"FalhaApiInterrupcao()"_s;
        QTest::newRow("JSON array") << true << QByteArray(R"(["x"])") << u"FalhaApiDespacho()"_s
                                    << u"FalhaApiInterrupcao()"_s;
        QTest::newRow("number") << true << QByteArray("400") << u"FalhaApiDespacho()"_s << u"FalhaApiInterrupcao()"_s;
    }

    void messageFromReplyBody()
    {
        QFETCH(bool, hasReply);
        QFETCH(QByteArray, body);
        QFETCH(QString, despacho);
        QFETCH(QString, interrupcao);

        // An empty optional stands for no reply. Parsing is skipped then, because an empty byte
        // array is not valid JSON.
        std::optional<Json> reply;
        if (hasReply)
            reply = wire::parse(body);
        QCOMPARE(FalhaApiDespacho::deResposta(reply).toString(), despacho);
        QCOMPARE(FalhaApiInterrupcao::deResposta(reply).toString(), interrupcao);
    }

    void plainConstructionAndCatching()
    {
        // Without an argument the message is absent, not an empty text.
        QVERIFY(!FalhaApiDespacho().mensagem().has_value());
        try {
            throw FalhaApiInterrupcao(u"Porão já paralisado"_s);
        } catch (const FalhaApi &failure) {
            // Caught through the base type, the failure must still carry its message and print the
            // label of the type thrown.
            QCOMPARE(failure.mensagem(), std::optional<QString>(u"Porão já paralisado"_s));
            QCOMPARE(QString::fromUtf8(failure.what()), u"FalhaApiInterrupcao(Porão já paralisado)"_s);
        }
    }
};

DROMIK_TEST_GUILESS_MAIN(TestFalhaApi)
#include "tst_falha_api.moc"
