// The career charts, painted offscreen: bars as tall as their counts, the steps, the tooltips
// and the texts a player reads, at any size.

#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "pictures/charts.h"
#include "testsupport.h"
#include "widgets/careerchartswidget.h"

#include <QImage>
#include <QTest>

using namespace vz;

namespace {

// Both colours have to equal the ones the charts paint with. Pixels are compared exactly, so edges
// blended by antialiasing do not count.
const QColor barFill(0x5a, 0x6e, 0x3c);
const QColor lineInk(0x8a, 0x2a, 0x1e);

// Height, in pixels, of the bar colour in each column of the image where it appears at all,
// one entry per run of such columns.
QVector<int> barHeights(const QImage &image)
{
    // Only the first column of a run is measured, so two bars are told apart by at least one
    // column without the bar colour between them. A count of zero leaves no entry.
    QVector<int> heights;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixelColor(x, y).rgb() == barFill.rgb();
        if (n > 0 && !inBar)
            heights.append(n);
        inBar = n > 0;
    }
    return heights;
}

int pixelsOf(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == color.rgb();
    return n;
}

// The campaign is built in memory and no file is read; the name only labels the bytes.
CampaignView sampleView()
{
    const build::Built built = build::buildCampaign(build::sampleCampaign());
    return buildCampaignView(Bytes(built.bytes, QStringLiteral("campgn01.dat")), EditorTables(), RegionalFormat());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name.
class TestCareerCharts : public QObject
{
    Q_OBJECT

private slots:
    // The month names and sentences expected below are French, so the locale is set before the
    // first test.
    void initTestCase() { test::pinFrenchLocale(); }

    void barsAsTallAsTheirCounts_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::newRow("one") << QVector<int>{3};
        QTest::newRow("rising") << QVector<int>{1, 2, 4};
        // The zero has to take its place without being painted: two bars are expected, not three.
        QTest::newRow("a month without") << QVector<int>{2, 0, 2};
        // Round brackets make 36 values of 1; braces would make the two values 36 and 1.
        QTest::newRow("many months") << QVector<int>(36, 1);
    }

    void barsAsTallAsTheirCounts()
    {
        QFETCH(QVector<int>, values);
        QVector<pictures::ChartBar> bars;
        for (int i = 0; i < values.size(); ++i)
            bars.append({QStringLiteral("m%1").arg(i), values[i]});
        QImage image(800, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        pictures::paintBarChart(p, image.rect(), bars, {QStringLiteral("Titre"), QString(), QString()});
        p.end();

        QVector<int> expected;
        for (const int v : values)
            if (v > 0)
                expected.append(v);
        const QVector<int> heights = barHeights(image);
        // A failed comparison leaves the test here, so the loop can index both lists alike. It
        // compares by cross-multiplying, which avoids division: with counts 1, 2, 4 and a first
        // bar of 50 px, the third may measure 192 to 208 px. A single bar is only checked for
        // being there.
        QCOMPARE(heights.size(), expected.size());
        // Heights in proportion to the counts, to a pixel of antialiasing.
        for (int i = 1; i < heights.size(); ++i)
            QVERIFY2(qAbs(heights[i] * expected[0] - heights[0] * expected[i]) <= 2 * expected[i],
                     qPrintable(QStringLiteral("bar %1: %2 px, first %3 px").arg(i).arg(heights[i]).arg(heights[0])));
    }

    void widgetPaintsAtAnySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(260, 300);
        QTest::newRow("large") << QSize(1200, 800);
    }

    void widgetPaintsAtAnySize()
    {
        QFETCH(QSize, size);
        ui::CareerChartsWidget charts;
        charts.setData(sampleView(), 0);
        charts.resize(size);
        charts.show();
        // The charts get their sizes from the layout, so their heights are read once the window is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&charts));
        QVERIFY(charts.monthsChart()->height() > 100);
        QVERIFY(charts.scoreChart()->height() > 100);
        const QImage months = charts.monthsChart()->grab().toImage();
        const QImage score = charts.scoreChart()->grab().toImage();
        // A grab is measured in device pixels: at a ratio of 2, a chart of 400 x 150 gives an
        // image of 800 x 300.
        QCOMPARE(months.size(), charts.monthsChart()->size() * months.devicePixelRatio());
        QVERIFY(!barHeights(months).isEmpty());
        QVERIFY(pixelsOf(score, lineInk) > 0);
    }

    void whatThePlayerReads()
    {
        ui::CareerChartsWidget charts;
        charts.setData(sampleView(), 0);
        QCOMPARE(charts.findChild<ui::VictoriesPerMonthChart *>(QStringLiteral("VictoriesPerMonthChart")),
                 charts.monthsChart());
        // The sample: the player in March and July 1917, a wingman in January and March, and
        // his probable one of February left out.
        QStringList bars;
        for (const pictures::ChartBar &bar : charts.monthsChart()->shown().bars)
            bars << bar.label + QLatin1Char('=') + QString::number(bar.value);
        // The months run without a gap from the first victory to the last, those without any at 0.
        // March has 2 because the player and a wingman both scored.
        QCOMPARE(bars.join(QLatin1Char(' ')),
                 QStringLiteral("janv. 17=1 févr. 17=0 mars 17=2 avr. 17=0 mai 17=0 juin 17=0 juil. 17=1"));
        // Used only up to the next setData; after that the test asks shown() again.
        const auto &steps = charts.scoreChart()->shown();
        QCOMPARE(steps.texts.title, QStringLiteral("Étienne Lefèvre : victoires homologuées"));
        QCOMPARE(steps.points.size(), 2);
        QCOMPARE(steps.notes.first(), QStringLiteral("05/03/1917 : Sopwith Camel (victoire n° 1)"));
        QVERIFY(steps.texts.footnote.isEmpty());

        // An index beyond the sample's pilots empties the steps and brings back the general title.
        charts.setData(sampleView(), 99);
        QCOMPARE(charts.scoreChart()->shown().points.size(), 0);
        QCOMPARE(charts.scoreChart()->shown().texts.title, QStringLiteral("Victoires homologuées du pilote choisi"));
    }

    void leftOutVictoriesAreSaid()
    {
        // Filled by hand, so the numbers in the footnote can only come from these counters.
        career::PilotCareer c;
        c.name = QStringLiteral("Jean Dupont");
        c.probable = 2;
        c.unreadableDates = 1;
        ui::ScoreChart chart;
        chart.setCareer(c);
        QCOMPARE(chart.shown().texts.footnote, QStringLiteral("Non comptées : probables : 2, dates illisibles : 1."));
        career::SquadronMonths m;
        m.unreadableDates = 3;
        ui::VictoriesPerMonthChart bars;
        bars.setMonths(m);
        QCOMPARE(bars.shown().texts.footnote, QStringLiteral("Dates illisibles : 3 victoire(s) non comptée(s)."));
    }

    // The tooltip names the point under the mouse, and no point away from every point.
    void pointUnderTheMouse()
    {
        // Painting and hit-testing get the same rectangle, points and texts. With different ones,
        // the dots could be looked for where they were not painted.
        const QVector<pictures::ChartPoint> points{{QDate(1917, 3, 5), 1}, {QDate(1917, 9, 1), 2}};
        const pictures::ChartTexts texts{QStringLiteral("Titre"), QString(), QStringLiteral("note")};
        const QRectF rect(0, 0, 600, 300);
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        pictures::paintStepChart(p, rect, points, texts);
        p.end();
        // Find the painted dots: the line's ink, hit-tested where it is densest.
        int found = 0;
        for (int y = 0; y < 300; y += 2)
            for (int x = 0; x < 600; x += 2)
                if (image.pixelColor(x, y).rgb() == lineInk.rgb()
                    && pictures::stepChartPointAt(rect, points, texts, QPointF(x, y)) >= 0)
                    ++found;
        QVERIFY(found > 0);
        QCOMPARE(pictures::stepChartPointAt(rect, points, texts, QPointF(5, 5)), -1);
    }
};

QTEST_MAIN(TestCareerCharts)
#include "tst_careercharts.moc"
