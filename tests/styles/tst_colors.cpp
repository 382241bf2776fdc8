// The colour routines, the filled-button style and the two themes.
#include "styles/colors.h"
#include "styles/raised_button_style.h"
#include "support/programa_de_testes.h"
#include "theme/themes.h"

#include <QTest>

using namespace dromik;

// Pins exact channel values, so a change in rounding or in a default shows up as a failure here.
class TestColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void darkensAndLightens_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("darker");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("expected");

        // Each channel keeps 70%: 105 gives 73.5 and rounds to 74, 240 gives 168, and 174 gives
        // 121.8, so 122. Truncating would give 73 for the red.
        QTest::newRow("accent green darkened 30, halves away from zero")
            << QColor::fromRgba(0xFF69F0AE) << true << 30 << QColor(74, 168, 122, 255);
        QTest::newRow("darken 0 keeps the channels")
            << QColor::fromRgba(0x801B5E20) << true << 0 << QColor::fromRgba(0x801B5E20);
        QTest::newRow("darken 100 is black, alpha kept")
            << QColor::fromRgba(0x40FFFFFF) << true << 100 << QColor(0, 0, 0, 0x40);
        QTest::newRow("black lightened 20") << QColor(Qt::black) << false << 20 << QColor(51, 51, 51);
        QTest::newRow("lighten 100 is white") << QColor(10, 20, 30) << false << 100 << QColor(Qt::white);
        // Lightening moves each channel by a share of its distance to 255: 27 + 0.2 × 228 = 72.6,
        // so 73; 94 becomes 126.2, so 126; 32 becomes 76.6, so 77.
        QTest::newRow("flavor green lightened 20")
            << QColor::fromRgba(0xFF1B5E20) << false << 20 << QColor(73, 126, 77);
    }

    void darkensAndLightens()
    {
        QFETCH(QColor, color);
        QFETCH(bool, darker);
        QFETCH(int, percent);
        QFETCH(QColor, expected);
        // Compared as 8-bit RGBA, since QColor's own equality also looks at the colour spec and
        // its 16-bit channels.
        QCOMPARE((darker ? darken(color, percent) : lighten(color, percent)).rgba(), expected.rgba());
    }

    void lightenDefaultsToTen()
    {
        QCOMPARE(lighten(QColor(Qt::black)).rgba(), QColor(26, 26, 26).rgba()); // 25.5 rounds up
    }

    void raisedButtonStyle()
    {
        // The namespace is needed: inside this method the plain name finds the test method, not
        // the function under test.
        const ButtonStyle style = dromik::raisedButtonStyle(QColor::fromRgba(0xFF1B5E20));
        QCOMPARE(style.background, QColor::fromRgba(0xFF1B5E20));
        QCOMPARE(style.foreground, QColor(Qt::white));
        // 0.38 × 255 = 96.9, so an alpha of 97; the background's 0.12 gives 30.6, so 31.
        QCOMPARE(style.disabledForeground.alpha(), qRound(0.38 * 255));
        QCOMPARE(style.disabledBackground.alpha(), qRound(0.12 * 255));
        // rgb() reports an opaque colour whatever the alpha, so this checks the grey apart from
        // the transparency tested above.
        QCOMPARE(style.disabledForeground.rgb(), QColor(0x9E, 0x9E, 0x9E).rgb());
        QCOMPARE(style.minimumWidth, 88);
        QCOMPARE(style.minimumHeight, 36);
        QCOMPARE(style.radius, 2);
    }

    void themesDifferOnlyInBrightness()
    {
        ThemeData light = Themes::light();
        const ThemeData dark = Themes::dark();
        QVERIFY(!light.dark && dark.dark);
        QCOMPARE(light.primary, QColor::fromRgba(0xFF1B5E20)); // the flavor colour even before the flavor exists
        QCOMPARE(light.fieldLabel, light.primary);
        QCOMPARE(light.fieldRadius, 5);
        // With the one expected difference levelled, the whole-value comparison fails on any other
        // field that ThemeData's equality covers.
        light.dark = true;
        QCOMPARE(light, dark);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
