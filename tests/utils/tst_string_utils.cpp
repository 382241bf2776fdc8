// Text routines: digits only, enumeration names, the shared date format, and opening base64 gzip texts.
#include "support/programa_de_testes.h"
#include "utils/string_utils.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>
#include <zlib.h>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// windowBits 15 + 16 writes a gzip member, plain 15 a zlib stream.
QByteArray deflated(const QByteArray &data, int windowBits = 15 + 16)
{
    // Zeroed fields leave the allocator hooks null, which makes zlib use its own.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2 failed");
    // deflateBound depends on the settings given to deflateInit2, so it comes after it. A buffer
    // of that size lets a single deflate call with Z_FINISH write everything, with no loop.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    // zlib declares its input pointer non-const by default, but deflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // The bound is usually larger than the result, so the buffer is cut to the bytes written,
    // before deflateEnd releases the stream's state.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    // Z_FINISH returns Z_STREAM_END only once the trailer is out; any other status would mean a
    // cut fixture.
    if (status != Z_STREAM_END)
        qFatal("deflate did not finish");
    return out;
}

QString base64Gzip(const QByteArray &data)
{
    return QString::fromLatin1(deflated(data).toBase64());
}

} // namespace

class TestStringUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsOnlyDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");

        QTest::newRow("pasted 12a3") << u"12a3"_s << u"123"_s;
        // Characters are filtered, not parsed as a number: the sign, the point and the e fall away
        // and 1, 5 and 3 join into 153.
        QTest::newRow("signs and blanks") << u" -1.5e3 "_s << u"153"_s;
        // Arabic-Indic and fullwidth digits count as digits for QChar::isDigit, so a filter built
        // on it would fail here.
        QTest::newRow("other scripts' digits are not 0-9") << u"\u0661\u0662\uff13"_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void keepsOnlyDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(StringUtils::somenteDigitos(text), digits);
    }

    void namesEnumValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");

        QTest::newRow("type and value") << u"Direction.up"_s << u"up"_s;
        QTest::newRow("no point") << u"abc"_s << u"abc"_s;
        // The name is what follows the last point, even when nothing does; without a point the
        // whole text is the name.
        QTest::newRow("ends in a point") << u"a."_s << u""_s;
        QTest::newRow("last point wins") << u"a.b.c"_s << u"c"_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void namesEnumValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(StringUtils::enumName(text), name);
    }

    void formatsDateTimes_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");

        QTest::newRow("5 March 2024 09:07:03")
            << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << u"05/03/24 09:07:03"_s;
        // The 999 milliseconds are dropped, not rounded; rounding up would show 01/01/00 00:00:00.
        QTest::newRow("24-hour clock, last second of the century")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)) << u"31/12/99 23:59:59"_s;
        QTest::newRow("year 2000 is 00") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << u"01/01/00 00:00:00"_s;
        // Same clock reading as the first row, but in UTC: no shift to local time may happen, so
        // the result does not depend on the machine's zone.
        QTest::newRow("UTC shown as it stands")
            << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::UTC) << u"05/03/24 09:07:03"_s;
        QTest::newRow("invalid") << QDateTime() << u""_s;
    }

    void formatsDateTimes()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(StringUtils::formatDateTime(dateTime), text);
    }

    // A server's time reads in the screens' pattern; none stays empty; a text that is no date-time is shown
    // as it came.
    void formatsServerTimes_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("text");

        QTest::newRow("date-time") << u"2026-03-05T09:07:03"_s << u"05/03/26 09:07:03"_s;
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("no date-time") << u"ontem"_s << u"ontem"_s;
    }

    void formatsServerTimes()
    {
        QFETCH(QString, iso);
        QFETCH(QString, text);
        QCOMPARE(StringUtils::formatIsoDateTime(iso), text);
    }

    void qmlFormatsDatesThroughTheSingleton()
    {
        QCOMPARE(StringUtils::dateTimePattern.toString(), u"dd/MM/yy HH:mm:ss"_s);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        // JavaScript months count from zero, so month 2 is March and the text expected below has
        // 05/03.
        component.setData(
            "import QtQml\nimport Dromik\n"
            "QtObject { property string text: StringUtils.formatDateTime(new Date(2024, 2, 5, 9, 7, 3)) }",
            QUrl(u"qrc:/inline.qml"_s));
        // create() returns null when the QML does not load, hence the check before the property is
        // read. The caller owns the object; declared last, it is destroyed before the component
        // and the engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), u"05/03/24 09:07:03"_s);
    }

    void decompresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("ação") << base64Gzip(u"ação"_s.toUtf8()) << u"ação"_s;
        QTest::newRow("empty text inside") << base64Gzip({}) << u""_s;
        // The three bytes EF BB BF are U+FEFF in UTF-8. The mark must survive as a character, so a
        // decoder that strips it fails this row.
        QTest::newRow("a leading BOM is kept") << base64Gzip("\xEF\xBB\xBFx") << u"\uFEFFx"_s;
        QTest::newRow("padding left out") << base64Gzip("token").remove(u'=') << u"token"_s;
        // The largest output still accepted; its counterpart in the refusals has one byte more.
        const QByteArray atCap(StringUtils::maxDecompressedBytes, 'a');
        QTest::newRow("exactly 16 MiB") << base64Gzip(atCap) << QString::fromLatin1(atCap);
    }

    void decompresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(StringUtils::decompressString(text), decoded);
    }

    // The second column names the step that must refuse the text: base64 decoding, then gzip, then
    // UTF-8. Each row is sound up to its step, so the failure cannot come from an earlier one.
    void refusesWhatItCannotOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("step");

        const QByteArray gzip = deflated("token");
        // Empty text is valid base64 for zero bytes, so it gets as far as gzip, which finds no
        // stream.
        QTest::newRow("empty") << u""_s << u"gzip"_s;
        QTest::newRow("not base64") << u"@@@@"_s << u"base64"_s;
        QTest::newRow("line break") << base64Gzip("token").insert(4, u'\n') << u"base64"_s;
        QTest::newRow("URL alphabet") << u"-_-_"_s << u"base64"_s;
        // Padded base64 has a length divisible by 4. Five more characters leave a remainder of 1,
        // and a single character carries 6 bits, too few for a byte.
        QTest::newRow("lone last character") << base64Gzip("token") + u"AAAAA"_s << u"base64"_s;
        QTest::newRow("non-ASCII character") << u"YWJj\u00e7"_s << u"base64"_s;
        QTest::newRow("not gzip") << QString::fromLatin1(QByteArray("hello world").toBase64()) << u"gzip"_s;
        QTest::newRow("zlib, not gzip") << QString::fromLatin1(deflated("token", 15).toBase64()) << u"gzip"_s;
        // The last four bytes of a gzip member hold the uncompressed length. The compressed data
        // itself is whole here, so only a reader that insists on the full trailer refuses it.
        QTest::newRow("truncated") << QString::fromLatin1(gzip.left(gzip.size() - 4).toBase64()) << u"gzip"_s;
        QTest::newRow("data after the stream") << QString::fromLatin1((gzip + "xyz").toBase64()) << u"gzip"_s;
        QTest::newRow("16 MiB and one byte")
            << base64Gzip(QByteArray(StringUtils::maxDecompressedBytes + 1, 'a')) << u"gzip"_s;
        // Zeros shrink to a tiny input, so the limit has to be enforced on the output, not on the
        // length of the text.
        QTest::newRow("17 MiB of zeros") << base64Gzip(QByteArray(qsizetype(17) * 1024 * 1024, '\0')) << u"gzip"_s;
        // C3 opens a two-byte sequence, but 28 is no continuation byte. The next row ends right
        // after C3, and the last one encodes U+D800, a surrogate that UTF-8 forbids.
        QTest::newRow("bad UTF-8") << base64Gzip("a\xC3\x28") << u"UTF-8"_s;
        QTest::newRow("UTF-8 cut at the end") << base64Gzip("a\xC3") << u"UTF-8"_s;
        QTest::newRow("UTF-16 surrogate in UTF-8") << base64Gzip("\xED\xA0\x80") << u"UTF-8"_s;
    }

    void refusesWhatItCannotOpen()
    {
        QFETCH(QString, text);
        QFETCH(QString, step);
        // Reaching QFAIL means the text was opened. Only std::runtime_error is caught, so throwing
        // another type also fails the test.
        try {
            const QString decoded = StringUtils::decompressString(text);
            QFAIL(qPrintable(u"decoded %1 characters"_s.arg(decoded.size())));
        } catch (const std::runtime_error &error) {
            // The step must stand between colons, as in "...: gzip: ...", so a chance mention of
            // the word elsewhere in the message does not count.
            QVERIFY2(QString::fromUtf8(error.what()).contains(u": "_s + step + u": "_s), error.what());
        }
    }
};

DROMIK_TEST_MAIN(TestStringUtils)
#include "tst_string_utils.moc"
