// The project's one ISO-8601 reader and writer.
#include "support/programa_de_testes.h"
#include "utils/iso_date_time.h"

#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

class TestIsoDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: no value

        QTest::newRow("date only") << u"2024-03-05"_s << u"2024-03-05T00:00:00.000"_s;
        QTest::newRow("date without hyphens") << u"20240305"_s << u"2024-03-05T00:00:00.000"_s;
        QTest::newRow("blank before time, no seconds") << u"2024-03-05 07:08"_s << u"2024-03-05T07:08:00.000"_s;
        QTest::newRow("hours only") << u"2024-03-05T07"_s << u"2024-03-05T07:00:00.000"_s;
        QTest::newRow("time without colons") << u"2024-03-05T070809"_s << u"2024-03-05T07:08:09.000"_s;
        QTest::newRow("comma fraction, microseconds kept")
            << u"2024-03-05T07:08:09,123456"_s << u"2024-03-05T07:08:09.123456"_s;
        QTest::newRow("fraction beyond microseconds dropped")
            << u"2024-03-05T07:08:09.1234569"_s << u"2024-03-05T07:08:09.123456"_s;
        QTest::newRow("short fraction") << u"2024-03-05T07:08:09.5"_s << u"2024-03-05T07:08:09.500"_s;
        QTest::newRow("upper Z") << u"2024-03-05T07:08:09Z"_s << u"2024-03-05T07:08:09.000Z"_s;
        QTest::newRow("lower z") << u"2024-03-05T07:08:09z"_s << u"2024-03-05T07:08:09.000Z"_s;
        QTest::newRow("+HHMM to UTC") << u"2024-03-05T07:08:09+0130"_s << u"2024-03-05T05:38:09.000Z"_s;
        QTest::newRow("-HH:MM across midnight") << u"2024-03-05T23:30:00-03:00"_s << u"2024-03-06T02:30:00.000Z"_s;
        QTest::newRow("+HH back a day and a year")
            << u"2025-01-01T01:00:00.000001+02"_s << u"2024-12-31T23:00:00.000001Z"_s;

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("day first") << u"05/03/2024"_s << QString();
        QTest::newRow("no such day") << u"2024-02-30"_s << QString();
        QTest::newRow("month 13") << u"2024-13-01"_s << QString();
        QTest::newRow("hour 24") << u"2024-03-05T24:00"_s << QString();
        QTest::newRow("zone without time") << u"2024-03-05Z"_s << QString();
        QTest::newRow("zone minutes 60") << u"2024-03-05T07:08:09+01:60"_s << QString();
        QTest::newRow("trailing text") << u"2024-03-05T07:08:09 UTC"_s << QString();
    }

    void parses()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const std::optional<IsoDateTime> parsed = IsoDateTime::parse(text);
        QCOMPARE(parsed ? parsed->toIsoString() : QString(), written);
        if (parsed) // what we write reads back to the same value
            QCOMPARE(IsoDateTime::parse(parsed->toIsoString()), parsed);
    }

    void defaultIsYearOneLocal()
    {
        const IsoDateTime yearOne;
        QCOMPARE(yearOne.toIsoString(), u"0001-01-01T00:00:00.000"_s);
        QVERIFY(!yearOne.isUtc());
    }

    void localAndUtcDiffer()
    {
        const auto local = IsoDateTime::parse(u"2024-03-05T07:08:09");
        const auto utc = IsoDateTime::parse(u"2024-03-05T07:08:09Z");
        QVERIFY(local && utc);
        QVERIFY(*local != *utc);
        QCOMPARE(utc->toDisplayString(), u"2024-03-05 07:08:09.000Z"_s);
    }

    void convertsToQDateTime()
    {
        const auto utc = IsoDateTime::parse(u"2024-03-05T07:08:09.250999Z");
        QVERIFY(utc);
        const QDateTime converted = utc->toQDateTime();
        QCOMPARE(converted, QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 250), Qt::UTC));
        QCOMPARE(IsoDateTime::fromQDateTime(converted).toIsoString(), u"2024-03-05T07:08:09.250Z"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestIsoDateTime)
#include "tst_iso_date_time.moc"
