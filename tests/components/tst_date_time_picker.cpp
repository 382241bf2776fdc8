// The date and time picker: the two-step choice, the timer and clear buttons, the owner's value, and the
// QML component showing what its model holds.
#include "components/controles/date_time_picker_model.h"
#include "components/porta/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace dromik;
using namespace Qt::StringLiterals;
using dromik::testing::clicar;
using dromik::testing::fotografar;

namespace {

// Months count from 1 here, as in QDate; the JavaScript dates in the QML texts below count from 0,
// so March is 3 here and 2 there.
QDateTime local(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return {QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime};
}

// A picker on a fixed clock, with a record of what it reported.
struct Picker {
    // The order of the members matters: the spy connects to the model as it is built, so the model
    // has to come first.
    DateTimePickerModel model;
    QSignalSpy edited{&model, &DateTimePickerModel::edited};
    // Seconds and milliseconds are set on purpose: they show which ways of setting a moment keep
    // them (setNow) and which drop them (a choice in the dialogs).
    QDateTime now = local(2025, 6, 1, 14, 30, 59, 250);

    Picker()
    {
        // The clock reads the member at each call, so a test could move the time by assigning to
        // now. The lambda holds this, so the picker has to stay where it was built.
        model.setClock([this] { return now; });
    }

    void choose(QDate day, int hour, int minute)
    {
        // A whole choice in the order the steps demand: the date dialog must be accepted before
        // the time is set and accepted. It ends in Idle with one edited signal.
        model.open();
        model.chooseDay(day.year(), day.month(), day.day());
        model.acceptDate();
        model.setDraftHour(hour);
        model.setDraftMinute(minute);
        model.acceptTime();
    }
};

// The shown items under `root` (popups included) that `match`.
QList<QQuickItem *> shownItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    QList<QQuickItem *> found;
    // A hidden item cuts off its whole subtree. This is what lets the tests count the buttons of
    // the open dialog alone, though a closed one may still exist.
    if (!root->isVisible())
        return found;
    if (match(root))
        found << root;
    for (QQuickItem *child : root->childItems())
        found << shownItems(child, match);
    return found;
}

} // namespace

// The tests work at three levels: the model alone on a fixed clock, the component without a
// window, and the component in a real window driven by mouse and keys. They share one environment
// and its language setting, so a test that changes the language has to put Portuguese back.
class TestDateTimePicker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing::QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<testing::QmlEnvironment>(); }

    void choosingDayThenTimeShowsAndReportsItOnce()
    {
        Picker picker;
        picker.model.setPlaceholder(u"Selecione uma Data"_s);
        QCOMPARE(picker.model.displayText(), u"Selecione uma Data"_s);

        picker.choose(QDate(2025, 3, 10), 7, 5);

        // Day, month, hour and minute are padded to two digits: 7 and 5 read 07:05.
        QCOMPARE(picker.model.displayText(), u"10/03/2025 07:05"_s);
        QCOMPARE(picker.model.step(), DateTimePickerModel::Step::Idle);
        QCOMPARE(picker.edited.count(), 1);
        const auto reported = picker.edited.first().first().toDateTime();
        QCOMPARE(reported, local(2025, 3, 10, 7, 5));
        // The fixed clock stands at 59 seconds and 250 milliseconds, so zeros here prove that a
        // chosen moment doesn't pick them up from the clock.
        QCOMPARE(reported.time().second(), 0);
        QCOMPARE(reported.time().msec(), 0);
        QCOMPARE(picker.model.dateTime(), reported);
    }

    // A day alone: OK on the calendar reports the day at midnight and no time dialog follows.
    void dayOnlyEndsAtTheCalendar()
    {
        Picker picker;
        picker.model.setSomenteData(true);
        picker.model.setSelectedDateTime(local(2025, 1, 2, 0, 0));
        picker.model.open();
        picker.model.chooseDay(2025, 3, 10);
        // With the day alone the title has no time part; in the two-step choice the same dialog
        // would add the clock's time, as in "10/03/2025 14:30".
        QCOMPARE(picker.model.draftText(), u"10/03/2025"_s);
        picker.model.acceptDate();

        QCOMPARE(picker.model.step(), DateTimePickerModel::Step::Idle);
        QCOMPARE(picker.edited.count(), 1);
        QCOMPARE(picker.edited.first().first().toDateTime(), local(2025, 3, 10, 0, 0));
        // The choice is already over, so a stray OK for the time must not report it again.
        picker.model.acceptTime();
        QCOMPARE(picker.edited.count(), 1);
    }

    // Each dialog starts where the shown moment is, or at the clock's moment when none is shown.
    void choiceStartsAtTheShownMomentOrNow_data()
    {
        QTest::addColumn<QDateTime>("shown");
        QTest::addColumn<QDate>("startDay");
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");

        // An invalid QDateTime stands for "nothing shown", and the start then comes from the fixed
        // clock, 1 June 2025 at 14:30.
        QTest::newRow("nothing shown: now") << QDateTime() << QDate(2025, 6, 1) << 14 << 30;
        QTest::newRow("a moment shown") << local(2024, 2, 29, 8, 15) << QDate(2024, 2, 29) << 8 << 15;
        // The day alone is moved into the range; the time of day stays. 31/12/1999 23:00 therefore
        // starts at 01/01/2000 23:00, and in the next row 02/01/2100 06:45 starts at 01/01/2100
        // 06:45.
        QTest::newRow("before the calendar: its first day")
            << local(1999, 12, 31, 23, 0) << QDate(2000, 1, 1) << 23 << 0;
        QTest::newRow("after the calendar: its last day") << local(2100, 1, 2, 6, 45) << QDate(2100, 1, 1) << 6 << 45;
    }

    void choiceStartsAtTheShownMomentOrNow()
    {
        QFETCH(QDateTime, shown);
        QFETCH(QDate, startDay);
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        Picker picker;
        picker.model.setSelectedDateTime(shown);

        picker.model.open();
        QCOMPARE(picker.model.step(), DateTimePickerModel::Step::ChoosingDate);
        QCOMPARE(QDate(picker.model.draftYear(), picker.model.draftMonth(), picker.model.draftDay()), startDay);
        QCOMPARE(picker.model.calendarYear(), startDay.year());
        QCOMPARE(picker.model.calendarMonth(), startDay.month());
        // The date dialog's title takes the clock's time of day, not the starting moment's.
        QCOMPARE(picker.model.draftText(), startDay.toString(u"dd/MM/yyyy"_s) + u" 14:30"_s);

        // Accepting without tapping a day takes the starting day, so the time dialog can be
        // reached with OK alone.
        picker.model.acceptDate();
        QCOMPARE(picker.model.step(), DateTimePickerModel::Step::ChoosingTime);
        QCOMPARE(picker.model.draftHour(), startHour);
        QCOMPARE(picker.model.draftMinute(), startMinute);
        // From this step on the title shows the draft's own time. For the row with a moment shown
        // it goes from "29/02/2024 14:30" in the date dialog to "29/02/2024 08:15" here.
        QCOMPARE(picker.model.draftText(),
                 QDateTime(startDay, QTime(startHour, startMinute)).toString(u"dd/MM/yyyy HH:mm"_s));
    }

    void cancellingEitherDialogChangesNothing_data()
    {
        QTest::addColumn<bool>("dayAccepted");
        QTest::newRow("in the date dialog") << false;
        QTest::newRow("in the time dialog") << true;
    }

    void cancellingEitherDialogChangesNothing()
    {
        QFETCH(bool, dayAccepted);
        Picker picker;
        picker.model.setSelectedDateTime(local(2025, 1, 2, 3, 4));
        // Made after the owner's value is set, so the change counted as zero below is the
        // cancelled choice's and not the setup's.
        QSignalSpy shownChanged(&picker.model, &DateTimePickerModel::dateTimeChanged);

        picker.model.open();
        picker.model.chooseDay(2025, 3, 10);
        // In the second row both a day and an hour have been changed by the time of the cancel, so
        // drafts of both steps have to be dropped.
        if (dayAccepted) {
            picker.model.acceptDate();
            picker.model.setDraftHour(7);
        }
        picker.model.cancel();

        QCOMPARE(picker.model.step(), DateTimePickerModel::Step::Idle);
        QCOMPARE(picker.model.displayText(), u"02/01/2025 03:04"_s);
        QCOMPARE(shownChanged.count(), 0);
        QCOMPARE(picker.edited.count(), 0);
        // A late OK of the closed dialog must not bring the dropped choice back.
        picker.model.acceptTime();
        QCOMPARE(picker.edited.count(), 0);
        // The next tap starts again from the moment shown.
        picker.model.open();
        QCOMPARE(picker.model.draftDay(), 2);
    }

    // A choice begun at a moment ends once, with the moment or with none; with the time optional a closed
    // time dialog ends it at the chosen day's midnight.
    void aChoiceEndsOnceWithItsMoment_data()
    {
        QTest::addColumn<bool>("horaOpcional");
        QTest::addColumn<bool>("dayAccepted");
        QTest::addColumn<QDateTime>("ended");

        // The optional time makes no difference while the calendar is open: no day has been
        // accepted yet, so the choice ends with an invalid date.
        QTest::newRow("date dialog closed") << true << false << QDateTime();
        QTest::newRow("time dialog closed") << false << true << QDateTime();
        // The choice began at 09:45, yet it ends at 00:00: a time dialog that is closed drops its
        // time and keeps just the day that was accepted.
        QTest::newRow("time dialog closed, time optional") << true << true << local(2025, 3, 5, 0, 0);
    }

    void aChoiceEndsOnceWithItsMoment()
    {
        QFETCH(bool, horaOpcional);
        QFETCH(bool, dayAccepted);
        QFETCH(QDateTime, ended);
        Picker picker;
        picker.model.setHoraOpcional(horaOpcional);
        QSignalSpy endings(&picker.model, &DateTimePickerModel::choiceEnded);

        picker.model.openAt(local(2025, 2, 20, 9, 45));
        QCOMPARE(picker.model.draftDay(), 20);
        picker.model.chooseDay(2025, 3, 5);
        if (dayAccepted) {
            picker.model.acceptDate();
            QCOMPARE(picker.model.draftHour(), 9);
        }
        picker.model.cancel();
        picker.model.cancel(); // a second close ends nothing more

        QCOMPARE(endings.count(), 1);
        QCOMPARE(endings.at(0).at(0).toDateTime(), ended);
        // choiceEnded comes for an abandoned choice too, while edited is emitted only if there is
        // a moment to report. A listener that must know the dialogs are gone needs the first
        // signal.
        QCOMPARE(picker.edited.count(), ended.isValid() ? 1 : 0);
        // A choice accepted to its end also emits choiceEnded, so the count goes from one to two,
        // and the second cancel above has left nothing behind that would block a new choice.
        picker.choose(QDate(2025, 3, 6), 14, 30);
        QCOMPARE(endings.count(), 2);
        QCOMPARE(endings.at(1).at(0).toDateTime(), local(2025, 3, 6, 14, 30));
    }

    void aRangeOfItsOwnBoundsTheCalendar()
    {
        Picker picker;
        // Replaces the model's own range, 1 January 2000 to 1 January 2100, as the tests on either
        // side of this one show it. The first day given is itself selectable.
        picker.model.setIntervalo(QDate(2024, 1, 1), QDate(2100, 1, 1));
        QVERIFY(!picker.model.isSelectable(2023, 12, 31));
        QVERIFY(picker.model.isSelectable(2024, 1, 1));
        picker.model.openAt(local(2020, 5, 5, 8, 0)); // before the range: the calendar opens on its first day
        QCOMPARE(picker.model.calendarYear(), 2024);
        QCOMPARE(picker.model.calendarMonth(), 1);
        QVERIFY(!picker.model.canShowPreviousMonth());
    }

    void calendarKeepsToItsRange()
    {
        Picker picker;
        // One month above the lower end of the range: the first step back reaches January 2000,
        // and the second must leave year and month alone instead of going on to December 1999.
        picker.model.setSelectedDateTime(local(2000, 2, 15, 0, 0));
        picker.model.open();

        picker.model.showPreviousMonth();
        QCOMPARE(picker.model.calendarMonth(), 1);
        QVERIFY(!picker.model.canShowPreviousMonth());
        picker.model.showPreviousMonth();
        QCOMPARE(picker.model.calendarYear(), 2000);
        QCOMPARE(picker.model.calendarMonth(), 1);

        picker.model.chooseDay(1999, 12, 31);
        QCOMPARE(picker.model.draftDay(), 15); // outside the range: not taken

        picker.model.cancel();
        // The upper end likewise: December 2099 steps into January 2100, carrying the year, and
        // stays there. That month is shown although its first day is the last one of the range.
        picker.model.setSelectedDateTime(local(2099, 12, 31, 0, 0));
        picker.model.open();
        picker.model.showNextMonth();
        QCOMPARE(picker.model.calendarYear(), 2100);
        QVERIFY(!picker.model.canShowNextMonth());
        picker.model.showNextMonth();
        QCOMPARE(picker.model.calendarYear(), 2100);
        QCOMPARE(picker.model.calendarMonth(), 1);
    }

    // The arrows on the calendar move the chosen day, a day across and a week down, into the next month
    // with the calendar, never out of the range.
    void arrowsMoveTheChosenDay()
    {
        Picker picker;
        picker.model.setIntervalo(QDate(2024, 1, 1), QDate(2100, 1, 1));
        picker.model.openAt(local(2024, 1, 3, 8, 0));
        // 3 January less 7 days is 27 December 2023. The move is refused as a whole and not cut
        // short at 1 January, so the draft stays on the 3rd.
        picker.model.moveDay(-7); // before the range
        QCOMPARE(picker.model.draftDay(), 3);
        picker.model.moveDay(1);
        QCOMPARE(picker.model.draftDay(), 4);
        picker.model.moveDay(-1);
        QCOMPARE(picker.model.draftDay(), 3);
        // 3 + 28 is 31, the last day of January and still the same month. The next 7 days lead to
        // 7 February, and the calendar has to turn its page with the chosen day.
        picker.model.moveDay(7 * 4);
        QCOMPARE(picker.model.draftMonth(), 1);
        QCOMPARE(picker.model.draftDay(), 31);
        picker.model.moveDay(7);
        QCOMPARE(picker.model.draftMonth(), 2);
        QCOMPARE(picker.model.draftDay(), 7);
        QCOMPARE(picker.model.calendarMonth(), 2);
    }

    void timerButtonShowsAndReportsTheClocksMoment()
    {
        Picker picker;
        picker.model.setSelectedDateTime(local(2025, 1, 2, 3, 4));

        // Sets the moment in one go, with no dialog opened. The text stops at the minute, but the
        // value reported keeps the clock's 59.250 seconds.
        picker.model.setNow();

        QCOMPARE(picker.model.displayText(), u"01/06/2025 14:30"_s);
        QCOMPARE(picker.edited.count(), 1);
        QCOMPARE(picker.edited.first().first().toDateTime(), picker.now); // seconds and all
    }

    void clearReportsNoneOnlyWhenSomethingWasShown()
    {
        Picker picker;
        picker.model.setPlaceholder(u"Agora"_s);
        // Nothing is shown yet, so there is nothing to report; an owner listening to edited isn't
        // told of a change that didn't happen.
        picker.model.clear();
        QCOMPARE(picker.edited.count(), 0);

        picker.model.setNow();
        // Empties the spy's record, not the picker. The single signal counted below then comes
        // from the two clear calls, of which the second finds nothing to clear.
        picker.edited.clear();
        picker.model.clear();
        picker.model.clear();

        QVERIFY(!picker.model.hasValue());
        QCOMPARE(picker.model.displayText(), u"Agora"_s);
        QCOMPARE(picker.edited.count(), 1);
        QVERIFY(!picker.edited.first().first().toDateTime().isValid());
    }

    // The owner's value replaces what is shown only when it differs from the value it gave before.
    void ownersValueAtARebuild_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("second");
        QTest::addColumn<QString>("shown");

        const QDateTime a = local(2025, 1, 2, 3, 4);
        const QDateTime b = local(2025, 5, 6, 7, 8);
        QTest::newRow("new value") << a << b << u"06/05/2025 07:08"_s;
        QTest::newRow("new value: none") << a << QDateTime() << u"(vazio)"_s;
        // The comparison is with the owner's previous value and not with what is shown. The
        // clerk's 10/03 differs from a, yet a given again is no news and must not wipe out the
        // choice.
        QTest::newRow("same value: keeps the clerk's") << a << a << u"10/03/2025 07:05"_s;
        // QDateTime compares moments, whatever their time zone, so the same instant given in UTC
        // counts as unchanged.
        QTest::newRow("same moment in UTC: keeps the clerk's") << a << a.toUTC() << u"10/03/2025 07:05"_s;
        QTest::newRow("none again: keeps the clerk's") << QDateTime() << QDateTime() << u"10/03/2025 07:05"_s;
    }

    void ownersValueAtARebuild()
    {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, second);
        QFETCH(QString, shown);
        Picker picker;
        picker.model.setPlaceholder(u"(vazio)"_s);
        picker.model.setSelectedDateTime(first);
        // The clerk's choice falls between the owner's two values, as when a screen is rebuilt
        // after an edit. The spy is emptied next, so that any signal counted below comes from the
        // owner's second value.
        picker.choose(QDate(2025, 3, 10), 7, 5);
        picker.edited.clear();

        picker.model.setSelectedDateTime(second);

        QCOMPARE(picker.model.displayText(), shown);
        // A value from the owner doesn't come back to it as an edit; a screen that binds the value
        // and listens to edited could otherwise answer itself.
        QCOMPARE(picker.edited.count(), 0);
    }

    // The component shows its model's text (the owner's value, else the default hint in the screen's language)
    // and passes the clerk's changes on, none as an invalid date.
    void componentShowsTheOwnersValueAndPassesEditsOn()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        // Month 2 is March in a JavaScript date. The 42 seconds are there to show that the text
        // stops at the minute.
        component.setData("import Dromik\nCustomDateTimePicker { selectedDateTime: new Date(2025, 2, 10, 7, 5, 42) }",
                          QUrl(u"qrc:/test/Picker.qml"_s));
        std::unique_ptr<QObject> picker(component.create());
        QVERIFY2(picker, qPrintable(component.errorString()));
        auto *shown = picker->findChild<QQuickItem *>(u"shownText"_s);
        QVERIFY(shown);
        // The signal belongs to the QML component, which has no C++ class to name in a member
        // pointer, so the spy connects by the signal's text.
        QSignalSpy edited(picker.get(), SIGNAL(edited(QDateTime)));

        QCOMPARE(shown->property("text").toString(), u"10/03/2025 07:05"_s);
        auto *model = picker->findChild<DateTimePickerModel *>();
        QVERIFY(model);
        // Clearing through the model checks the whole way out: the model's signal has to be passed
        // on by the component, with the invalid date still invalid after going through QML.
        model->clear();
        QCOMPARE(edited.count(), 1);
        QVERIFY(!edited.first().first().toDateTime().isValid());
        edited.clear();

        auto *settings = FlavorConfig::instance()->values.settingsController;
        settings->changeLocale(u"es"_s);
        picker->setProperty("selectedDateTime", QDateTime());
        QCOMPARE(shown->property("text").toString(), u"Seleccione una Fecha"_s);
        // The value isn't touched this time: the language change alone has to renew the hint
        // already on screen. It also leaves Portuguese in place for the tests that follow.
        settings->changeLocale(u"pt"_s);
        QCOMPARE(shown->property("text").toString(), u"Selecione uma Data"_s);
        QCOMPARE(edited.count(), 0);
    }

    // A day sits under its own weekday, whichever day the language starts the week on (Sunday in Portuguese,
    // Monday in Spanish): a clerk picks "last Monday" by its column.
    void eachDaySitsUnderItsWeekday_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QDate>("dia");
        QTest::newRow("pt, a Monday") << u"pt"_s << u"pt_BR"_s << QDate(2026, 12, 14);
        QTest::newRow("es, a Thursday") << u"es"_s << u"es_ES"_s << QDate(2026, 12, 17);
        // Where the 1st falls is the hard part. August 2026 begins on a Saturday, the last column
        // of a week that starts on Sunday. November 2026 begins on a Sunday: the last column in
        // Spanish, but the first in Portuguese, where the month needs no blank cells before it.
        QTest::newRow("pt, a month starting on Saturday") << u"pt"_s << u"pt_BR"_s << QDate(2026, 8, 3);
        QTest::newRow("es, a month starting on Sunday") << u"es"_s << u"es_ES"_s << QDate(2026, 11, 30);
        QTest::newRow("pt, a month starting on Sunday") << u"pt"_s << u"pt_BR"_s << QDate(2026, 11, 10);
    }

    void eachDaySitsUnderItsWeekday()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, localeName);
        QFETCH(QDate, dia);
        auto *settings = FlavorConfig::instance()->values.settingsController;
        settings->changeLocale(idioma);
        // The settings are shared by the whole class, so the guard restores Portuguese even if a
        // check leaves the test early.
        const auto voltar = qScopeGuard([settings] { settings->changeLocale(u"pt"_s); });
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        // The month is lowered by one for the JavaScript date: 14 December 2026 is passed as 2026,
        // 11, 14.
        component.setData(u"import QtQuick.Controls\nimport Dromik\nApplicationWindow { width: 480; height: 800; "
                          "visible: true; CustomDateTimePicker { width: 300; selectedDateTime: new Date(%1, %2, %3, 8, "
                          "0) } }"_s.arg(dia.year())
                              .arg(dia.month() - 1)
                              .arg(dia.day())
                              .toUtf8(),
                          QUrl(u"qrc:/test/Window.qml"_s));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto shown = [&](const QString &text) {
            return shownItems(window->contentItem(),
                              [&](QQuickItem *item) { return item->property("text").toString() == text; });
        };
        clicar(window, shown(dia.toString(u"dd/MM/yyyy 08:00"_s)).value(0));
        // The expected weekday name comes from QLocale and the date, not from the calendar, so the
        // calendar isn't checked against itself.
        const QString diaDaSemana = QLocale(localeName).dayName(dia.dayOfWeek(), QLocale::ShortFormat);
        QTRY_COMPARE(shown(diaDaSemana).size(), 1);
        // Positions are compared from here on, so the layout has to be finished; the items can be
        // found before they stand in their final place.
        QVERIFY(testing::esperarLayout(window));
        // Only buttons are counted, because other items, such as a button's own label, can carry
        // the same text and would spoil the count of one.
        const QList<QQuickItem *> dias = shownItems(window->contentItem(), [&](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton")
                && item->property("text").toString() == QString::number(dia.day());
        });
        QCOMPARE(dias.size(), 1); // the other months' cells show nothing
        // Scene coordinates, since the day and the weekday name sit under different parents. The
        // day passes if its centre is less than half a column from the name's centre, which a day
        // in a neighbouring column can't be.
        const auto centro = [](const QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
        const QQuickItem *coluna = shown(diaDaSemana).first();
        QVERIFY2(qAbs(centro(dias.first()) - centro(coluna)) < coluna->width() / 2,
                 qPrintable(u"%1 is not under %2"_s.arg(dia.toString(Qt::ISODate), diaDaSemana)));
        // The month's first day is in the row right under the weekday names: no empty week above it.
        const QList<QQuickItem *> primeiro = shownItems(window->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton") && item->property("text").toString() == u"1"_s;
        });
        QCOMPARE(primeiro.size(), 1);
        fotografar(window, u"calendario-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        // The gap between the bottom of the weekday names and the top of day 1. An empty week in
        // between would add about a full cell, so half a cell is enough to tell the two apart.
        const qreal abaixoDosNomes
            = primeiro.first()->mapToScene(QPointF(0, 0)).y() - coluna->mapToScene(QPointF(0, coluna->height())).y();
        QVERIFY2(abaixoDosNomes < primeiro.first()->height() / 2, qPrintable(QString::number(abaixoDosNomes)));
    }

    // As a clerk drives it: a tap, a day, OK, OK; then a tap, OK, and Escape in the time dialog.
    void clerkChoosesThroughTheDialogs()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls\nimport Dromik\nApplicationWindow { width: 800; height: 600; "
                          "visible: true; CustomDateTimePicker { width: 300; "
                          "selectedDateTime: new Date(2025, 2, 10, 7, 5) } }",
                          QUrl(u"qrc:/test/Window.qml"_s));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *model = root->findChild<DateTimePickerModel *>();
        QVERIFY(model);
        QSignalSpy edited(model, &DateTimePickerModel::edited);
        // The lookups run anew at each call because the dialogs' items come and go; a list kept
        // from before a tap could be out of date.
        const auto shownText = [&] {
            return shownItems(window->contentItem(),
                              [](QQuickItem *item) { return item->objectName() == u"shownText"_s; })
                .value(0);
        };
        const auto buttons = [&](const QString &text) {
            return shownItems(window->contentItem(), [&](QQuickItem *item) {
                return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
            });
        };

        clicar(window, shownText());
        // Retried, because the dialog takes time to appear. Exactly one visible 15 also means that
        // the tap below can't land on another button with that text.
        QTRY_COMPARE(buttons(u"15"_s).size(), 1);
        clicar(window, buttons(u"15"_s).first());
        QCOMPARE(model->draftDay(), 15);
        clicar(window, buttons(u"OK"_s).first());
        QCOMPARE(model->step(), DateTimePickerModel::Step::ChoosingTime);
        QTRY_COMPARE(buttons(u"OK"_s).size(), 1); // the date dialog has gone
        // The wheels aren't touched, so the time is that of the moment shown before, 07:05, joined
        // to the new day.
        clicar(window, buttons(u"OK"_s).first());

        QCOMPARE(model->step(), DateTimePickerModel::Step::Idle);
        QCOMPARE(shownText()->property("text").toString(), u"15/03/2025 07:05"_s);
        QCOMPARE(edited.count(), 1);
        QTRY_COMPARE(buttons(u"OK"_s).size(), 0);
        // The keyboard is back on the field, not lost on the window.
        QTRY_VERIFY(window->activeFocusItem() && window->activeFocusItem()->isAncestorOf(shownText()));

        clicar(window, shownText());
        QTRY_COMPARE(buttons(u"OK"_s).size(), 1);
        clicar(window, buttons(u"OK"_s).first());
        QTRY_COMPARE(buttons(u"OK"_s).size(), 1);
        // Escape must act as cancel on the model and not just hide the popup: the step returns to
        // Idle, the text stays at 15/03 07:05 and the edit count stays at one.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(model->step(), DateTimePickerModel::Step::Idle);
        QTRY_COMPARE(buttons(u"OK"_s).size(), 0);
        QCOMPARE(shownText()->property("text").toString(), u"15/03/2025 07:05"_s);
        QCOMPARE(edited.count(), 1);
    }

    // The date dialog by keyboard: Tab reaches the days and the arrows move the chosen one.
    void dayGridAnswersTheArrows()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls\nimport Dromik\nApplicationWindow { width: 480; height: 800; "
                          "visible: true; CustomDateTimePicker { width: 300; "
                          "selectedDateTime: new Date(2025, 2, 10, 7, 5) } }",
                          QUrl(u"qrc:/test/Window.qml"_s));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *model = root->findChild<DateTimePickerModel *>();
        QVERIFY(model);
        clicar(window, shownItems(window->contentItem(), [](QQuickItem *item) {
                           return item->objectName() == u"shownText"_s;
                       }).value(0));
        QTRY_COMPARE(model->step(), DateTimePickerModel::Step::ChoosingDate);
        // Walks up from the focused item, as the focus may sit on something inside the grid. The
        // grid's C++ class is private to Qt Quick Controls, so it is recognised by its class name.
        const auto naGrade = [&] {
            for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
                if (item->inherits("QQuickMonthGrid"))
                    return true;
            }
            return false;
        };
        // The number of Tabs is limited, so a grid that can't be reached ends in a failed check
        // instead of an endless loop.
        for (int i = 0; i < 10 && !naGrade(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QTRY_VERIFY(naGrade());
        // From the 10th: Right gives 11, Down a week later gives 18, then Up returns to 11 and
        // Left to 10.
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(model->draftDay(), 11);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(model->draftDay(), 18);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(model->draftDay(), 10);
    }

    // The time dialog by keyboard: Tab goes round both wheels and the buttons, Up and Down turn the wheel
    // that has the focus, and OK reports what the wheels show.
    void timeWheelsAreReachedByTabAndTurnedByArrows()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls\nimport Dromik\nApplicationWindow { width: 480; height: 800; "
                          "visible: true; CustomDateTimePicker { width: 300; "
                          "selectedDateTime: new Date(2025, 2, 10, 7, 5) } }",
                          QUrl(u"qrc:/test/Window.qml"_s));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *model = root->findChild<DateTimePickerModel *>();
        QVERIFY(model);
        QSignalSpy edited(model, &DateTimePickerModel::edited);
        const auto shown
            = [&](const std::function<bool(QQuickItem *)> &match) { return shownItems(window->contentItem(), match); };
        const auto okButtons = [&] {
            return shown([](QQuickItem *item) {
                return item->inherits("QQuickAbstractButton") && item->property("text").toString() == u"OK"_s;
            });
        };
        const auto wheels = [&] { return shown([](QQuickItem *item) { return item->inherits("QQuickTumbler"); }); };
        // Gives the one of these items that has the focus or contains the focused item, and null
        // when the focus is elsewhere. A wheel's focus may rest on an item inside it, so comparing
        // with activeFocusItem alone could miss it.
        const auto holder = [&](const QList<QQuickItem *> &items) -> QQuickItem * {
            for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
                if (items.contains(item))
                    return item;
            }
            return nullptr;
        };

        clicar(window, shown([](QQuickItem *item) { return item->objectName() == u"shownText"_s; }).value(0));
        QTRY_COMPARE(okButtons().size(), 1);
        clicar(window, okButtons().first());
        QTRY_COMPARE(wheels().size(), 2);
        QTRY_COMPARE(okButtons().size(), 1); // the date dialog has gone
        const QList<QQuickItem *> rodas = wheels();
        // The wheels are told apart by their place, hours on the left, and not by the order in
        // which the search found them.
        QQuickItem *horas = rodas.at(0)->x() < rodas.at(1)->x() ? rodas.at(0) : rodas.at(1);
        QQuickItem *minutos = horas == rodas.at(0) ? rodas.at(1) : rodas.at(0);

        // Eight Tabs are enough to go round the dialog; the set keeps the stops met on the way, in
        // any order, with null for those that are neither a wheel nor OK.
        QSet<QQuickItem *> alcancados;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            alcancados.insert(holder(rodas + okButtons()));
        }
        QVERIFY(alcancados.contains(horas));
        QVERIFY(alcancados.contains(minutos));
        QVERIFY(alcancados.contains(okButtons().first()));

        // The round above may have stopped anywhere, so Tab goes on until the hours have the
        // focus, again with a limit.
        for (int i = 0; i < 8 && holder(rodas) != horas; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(holder(rodas), horas);
        fotografar(window, u"time_dialog_hour_wheel_focused"_s);
        QTest::keyClick(window, Qt::Key_Down);
        // Retried, since the wheel may take a moment to turn. The second key is sent once the
        // first has arrived at 8, so the two steps can't run together.
        QTRY_COMPARE(model->draftHour(), 8);
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(model->draftHour(), 9);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(holder(rodas), minutos);
        // Up goes to the smaller value, from 5 to 4, as Down went to the larger. The hour must
        // still be 9 afterwards: a key turns the focused wheel alone.
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(model->draftMinute(), 4);
        QCOMPARE(model->draftHour(), 9);

        clicar(window, okButtons().first());
        QCOMPARE(edited.count(), 1);
        // The day comes from the date dialog, accepted as it opened, and 09:04 from the two
        // wheels: one report for the whole choice.
        QCOMPARE(edited.first().first().toDateTime(), local(2025, 3, 10, 9, 4));
    }
};

DROMIK_TEST_MAIN(TestDateTimePicker)
#include "tst_date_time_picker.moc"
