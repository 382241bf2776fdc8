// Photos between base64 text and temporary files: payload after the last comma, fresh names, refusals.
#include "support/programa_de_testes.h"
#include "utils/base64_to_xfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const XFile &file)
{
    QFile in(file.path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestBase64ToXFile : public QObject
{
    Q_OBJECT

private:
    // The system temporary folder of this process, so that every file written here goes away with it.
    QTemporaryDir m_temp;

    [[nodiscard]] QStringList written() const { return QDir(m_temp.path()).entryList(QDir::Files); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        QCOMPARE(QDir::tempPath(), QDir::cleanPath(m_temp.path()));
    }

    void cleanup()
    {
        for (const QString &name : written())
            QVERIFY(QFile::remove(QDir(m_temp.path()).filePath(name)));
    }

    void writesThePayload_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("data address") << u"data:image/png;base64,AAEC"_s << QByteArray("\x00\x01\x02", 3);
        QTest::newRow("bare base64") << u"AAEC"_s << QByteArray("\x00\x01\x02", 3);
        QTest::newRow("after the last comma") << u"x,AAEC,YWJj"_s << QByteArray("abc");
        QTest::newRow("padding left out") << u"YWI"_s << QByteArray("ab");
        QTest::newRow("nothing after the comma") << u"data:image/png;base64,"_s << QByteArray();
    }

    void writesThePayload()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const XFile file = base64ToXFile(text);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        const QFileInfo info(file.path);
        QCOMPARE(info.absolutePath(), QDir::tempPath());
        const auto name = QRegularExpression(u"^image(\\d+)$"_s).match(info.fileName());
        QVERIFY2(name.hasMatch(), qPrintable(info.fileName()));
        QVERIFY(name.captured(1).toLongLong() >= before && name.captured(1).toLongLong() <= after);
        QCOMPARE(contents(file), bytes);
    }

    void neverReplacesAFile()
    {
        const qint64 now = 1'709'629'623'000;
        const XFile first = base64ToXFile(u"YWJj"_s, now);
        const XFile second = base64ToXFile(u"ZGVm"_s, now);
        const XFile third = base64ToXFile(u"Z2hp"_s, now);
        QCOMPARE(QFileInfo(first.path).fileName(), u"image1709629623000"_s);
        QCOMPARE(QFileInfo(second.path).fileName(), u"image1709629623000_1"_s);
        QCOMPARE(QFileInfo(third.path).fileName(), u"image1709629623000_2"_s);
        QCOMPARE(contents(first), QByteArray("abc"));
        QCOMPARE(contents(second), QByteArray("def"));
        QCOMPARE(contents(third), QByteArray("ghi"));
    }

    void twoCallsInARowGiveTwoFiles()
    {
        const XFile first = base64ToXFile(u"YWJj"_s);
        const XFile second = base64ToXFile(u"ZGVm"_s);
        QVERIFY(first.path != second.path);
        QCOMPARE(contents(first), QByteArray("abc"));
        QCOMPARE(contents(second), QByteArray("def"));
    }

    void refusesEmptyText_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << u""_s;
        QTest::newRow("null") << QString();
    }

    void refusesEmptyText()
    {
        QFETCH(QString, text);
        try {
            (void)base64ToXFile(text);
            QFAIL("no error");
        } catch (const std::exception &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Base64 string is null or empty"_s);
        }
        QCOMPARE(written(), QStringList());
    }

    void refusesInvalidBase64_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("symbols") << u"data:image/png;base64,@@@@"_s;
        QTest::newRow("lone last character") << u"data:image/png;base64,AAECA"_s;
        QTest::newRow("blank inside") << u"AA EC"_s;
        QTest::newRow("header only, no comma") << u"data:image/png;base64"_s;
    }

    void refusesInvalidBase64()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)base64ToXFile(text));
        QCOMPARE(written(), QStringList());
    }

    void roundTrips()
    {
        QByteArray every(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            every[i] = char(i);
        const QString text = QString::fromLatin1(every.toBase64());
        QCOMPARE(xFileToBase64(base64ToXFile(u"data:image/jpeg;base64,"_s + text)), text);
        QCOMPARE(xFileToBase64(base64ToXFile(u"data:,AAEC"_s)), u"AAEC"_s);
    }

    void refusesAFileThatCannotBeRead()
    {
        const XFile missing{QDir(m_temp.path()).filePath(u"image0"_s)};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)xFileToBase64(missing));
    }
};

DROMIK_TEST_MAIN(TestBase64ToXFile)
#include "tst_base64_to_xfile.moc"
