// The application's style draws what Fusion reads from image files, so that no image format
// plugin is loaded to show the main window; what it draws must look as Fusion's does.
#include "widgets/editorstyle.h"

#include "widgets/cardtab.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using vz::ui::CardTab;
using vz::ui::EditorStyle;

namespace {
// The widget does not own a style set this way, so the caller keeps it alive while the widget uses
// it. Both pictures are brought to one pixel format before they are compared.
QImage rendered(QWidget &widget, QStyle *style)
{
    widget.setStyle(style);
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels whose colour differs from the other picture's by more than a few levels.
int differences(const QImage &a, const QImage &b)
{
    // The bounds come from the first picture, so callers check that the sizes match before
    // calling. A pixel counts once however many channels differ: 100 against 103 passes, 100
    // against 104 counts.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 3 || qAbs(qGreen(p) - qGreen(q)) > 3 || qAbs(qBlue(p) - qBlue(q)) > 3
                || qAbs(qAlpha(p) - qAlpha(q)) > 3)
                ++count;
        }
    return count;
}

// Where two pictures differ, for the failure's message.
QString firstDifference(const QImage &a, const QImage &b)
{
    // Goes row by row, so the pixel reported is the leftmost of the topmost row that differs.
    // Unlike differences(), it has no tolerance. Colours are printed as eight hex digits with
    // alpha first, such as ffc0c0c0; identical pictures give an empty string.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
    return QString();
}

// What the pilot tabs and the sheet's lists looked like when a style sheet drew them.
const char CardTabSheet[] = "QToolButton { border: 1px solid #9a9a9a; border-bottom: none; border-top-left-radius: 4px;"
                            " border-top-right-radius: 4px; background: #e4e4e4; padding: 2px 6px; }"
                            "QToolButton:checked { background: #fdfdf8; font-weight: bold; }"
                            "QToolButton:hover:!checked { background: #f0f0f0; }";
const char SilverListSheet[] = "QListWidget { background: #C0C0C0; }";

enum class TabState { Plain, Chosen, Hovered, HoveredChosen, Pressed, Focused, Disabled, DisabledChosen };
} // namespace

// Needed for the TabState column of the test data. The unnamed namespace is closed around it
// because the macro must stand at global scope.
Q_DECLARE_METATYPE(TabState)

namespace {
// A strip of three tabs as the pilot tab control lays them out, the second in the state asked.
QImage tabStrip(bool ours, TabState state, const QStringList &names)
{
    // Owns the tabs as their parent, so they go with it when the function returns.
    QWidget strip;
    if (!ours)
        strip.setStyleSheet(QLatin1String(CardTabSheet));
    strip.resize(320, 30);
    QList<QToolButton *> tabs;
    int x = 2;
    for (const QString &name : names) {
        QToolButton *tab = ours ? new CardTab(&strip) : new QToolButton(&strip);
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::TabFocus);
        tab->setText(name);
        QFont bold = tab->font();
        bold.setBold(true);
        // Measured in bold even for a tab that is not chosen, so choosing one moves nothing. The
        // tabs touch: a first name 50 pixels wide in bold gives a width of 68, and the second tab
        // starts at 2 + 68 = 70.
        const int w = QFontMetrics(bold).horizontalAdvance(name) + 18;
        tab->setGeometry(x, 4, w, 22);
        x += w;
        tabs.append(tab);
    }
    // The names must hold at least two entries. The middle tab is used so that its borders with a
    // neighbour on each side are in the picture.
    QToolButton *tab = tabs.at(1);
    // When the state asked is not a chosen one, the first tab is checked instead, so the strip
    // still has a chosen tab.
    const bool chosen =
        state == TabState::Chosen || state == TabState::HoveredChosen || state == TabState::DisabledChosen;
    (chosen ? tab : tabs.at(0))->setChecked(true);
    if (state == TabState::Disabled || state == TabState::DisabledChosen)
        strip.setEnabled(false);
    strip.show();
    // A null picture tells the caller that the window never appeared; the tests check for it.
    if (!QTest::qWaitForWindowExposed(&strip))
        return QImage();
    if (state == TabState::Hovered || state == TabState::HoveredChosen) {
        // The real pointer is not moved. Style options take the mouse-over state from this
        // attribute, and the event tells the tab that the hover began.
        tab->setAttribute(Qt::WA_UnderMouse);
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(tab, &enter);
    }
    // Holds the button down without a click, since a release would toggle its checked state.
    if (state == TabState::Pressed)
        tab->setDown(true);
    if (state == TabState::Focused)
        tab->setFocus(Qt::TabFocusReason);
    // The whole strip is taken, so the neighbouring tabs and the ground around them are compared
    // as well.
    return strip.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A list of the pilot sheet: enough lines for its scroll bar, one chosen.
QImage silverList(bool ours, int lines, bool enabled, bool focused)
{
    // Larger than the list on all sides, so that the list's frame and corners are compared
    // together with the ground behind them.
    QWidget page;
    page.resize(300, 140);
    auto *list = new QListWidget(&page);
    list->setGeometry(4, 6, 286, 128);
    if (ours)
        vz::ui::setSilverGround(list);
    else
        list->setStyleSheet(QLatin1String(SilverListSheet));
    for (int i = 0; i < lines; ++i)
        list->addItem(QStringLiteral("12/03/1917 Albatros D.III n° %1").arg(i + 1));
    // An empty list has no row to choose. Row 1 is the second line, which leaves an unchosen one
    // above it.
    if (lines > 1)
        list->setCurrentRow(1);
    list->setEnabled(enabled);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return QImage();
    if (focused)
        list->setFocus(Qt::TabFocusReason);
    // Done once the page is shown, because the bar's range depends on the lines laid out and
    // setValue clamps to that range. A value of 3 takes the handle off the top end.
    if (lines > 10)
        list->verticalScrollBar()->setValue(3);
    return page.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestEditorStyle : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture read through Fusion's files below loads the plugins for the rest of the run.
    void drawsWithoutImagePlugins()
    {
        // Opened and closed here only to learn whether the system offers this list, as Linux does;
        // elsewhere the test is skipped. Its content is read after the drawing, when a loaded
        // plugin would appear in it.
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no list of the process's mappings here");
        maps.close();
        // As the application sets it, before any widget is made.
        QApplication::setStyle(new EditorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QWidget window;
        window.resize(300, 200);
        auto *bar = new QMenuBar(&window);
        for (const char *title : {"Fichier", "Édition", "Options", "Outils", "Aide"})
            bar->addMenu(QString::fromUtf8(title));
        bar->resize(80, 24); // too narrow: the extension button shows
        auto *box = new QGroupBox(QStringLiteral("Escadrille"), &window);
        box->setGeometry(10, 40, 200, 120);
        // Renders the window and its children without showing it, which makes the style draw the
        // frame and the extension button.
        window.grab();
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // Plugins are shared libraries kept in a directory of this name, so the path of a loaded
        // one would stand among the mappings.
        QVERIFY2(!mapped.contains("imageformats"), "an image format plugin was loaded");
    }

    void groupBoxFrameAsFusions_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QSize>("size");
        QTest::newRow("titled") << QStringLiteral("État civil") << false << true << false << QSize(250, 132);
        QTest::newRow("untitled") << QString() << false << true << false << QSize(196, 380);
        QTest::newRow("checkable") << QStringLiteral("Grade") << true << true << false << QSize(210, 132);
        QTest::newRow("disabled") << QStringLiteral("Grade") << false << false << false << QSize(210, 132);
        QTest::newRow("bold title") << QStringLiteral("Escadrille") << false << true << true << QSize(196, 380);
        // Only 14 pixels wide, to try the frame where the title has hardly any room.
        QTest::newRow("small") << QStringLiteral("A") << false << true << false << QSize(14, 30);
    }

    void groupBoxFrameAsFusions()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(bool, enabled);
        QFETCH(bool, bold);
        QFETCH(QSize, size);
        // Both styles are declared before the box, so they are destroyed after it and the box
        // never holds a dead style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        EditorStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setEnabled(enabled);
        QFont font = box.font();
        font.setBold(bold);
        box.setFont(font);
        box.resize(size);
        // The same box is drawn twice, the second style replacing the first, so title, font and
        // size cannot differ between the pictures.
        const QImage expected = rendered(box, fusion.get());
        const QImage actual = rendered(box, &ours);
        QCOMPARE(actual.size(), expected.size());
        // No pixel may differ, within the three levels per channel that differences() lets pass.
        QCOMPARE(differences(actual, expected), 0);
    }

    void extensionArrowsAsFusions_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QSize>("requested");
        QTest::newRow("16") << Qt::LeftToRight << QSize(16, 16);
        QTest::newRow("32") << Qt::LeftToRight << QSize(32, 32);
        QTest::newRow("right to left") << Qt::RightToLeft << QSize(16, 16);
    }

    // Not the same pixels (Fusion's are drawn by hand), but the same size, and the ink in the same halves.
    void extensionArrowsAsFusions()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QSize, requested);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        EditorStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        // Carries only the layout direction, the one thing about the icon that the rows vary
        // besides its size.
        QStyleOption option;
        option.direction = direction;
        const QIcon expectedIcon = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon actualIcon = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        QCOMPARE(actualIcon.actualSize(requested), expectedIcon.actualSize(requested));
        const QImage expected = expectedIcon.pixmap(requested).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage actual = actualIcon.pixmap(requested).toImage().convertToFormat(QImage::Format_ARGB32);
        // The loops below take their bounds from the expected picture and read both, so the sizes
        // must match first.
        QCOMPARE(actual.size(), expected.size());
        // Ink by quarter, left to right: within a third of Fusion's in each.
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Ink is the sum of alpha, so a half-transparent edge pixel counts for about half.
            // Multiplying before dividing leaves no column out: a width of 10 gives quarters
            // starting at 0, 2, 5 and 7, the last ending at 10.
            double inkExpected = 0, inkActual = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = quarter * expected.width() / 4; x < (quarter + 1) * expected.width() / 4; ++x) {
                    inkExpected += qAlpha(expected.pixel(x, y));
                    inkActual += qAlpha(actual.pixel(x, y));
                }
            // The added 255 is worth one opaque pixel, which leaves some room in a quarter where
            // Fusion draws nothing. An expected sum of 3000 allows a gap of 1000 + 255 = 1255.
            QVERIFY2(
                qAbs(inkActual - inkExpected) <= inkExpected / 3 + 255,
                qPrintable(QStringLiteral("quarter %1: %2 against %3").arg(quarter).arg(inkActual).arg(inkExpected)));
        }
    }

    // The card tabs' own drawing gives the pixels the style sheet gave, in every state a tab has.
    void cardTabsAsTheStyleSheetDrew_data()
    {
        QTest::addColumn<TabState>("state");
        QTest::addColumn<QStringList>("names");
        // The second name is the tab put in the state under test; the other two are its
        // neighbours.
        const QStringList names{QStringLiteral("Lufbery"), QStringLiteral("Rickenbacker"), QStringLiteral("Luke")};
        QTest::newRow("plain") << TabState::Plain << names;
        QTest::newRow("chosen") << TabState::Chosen << names;
        QTest::newRow("under the mouse") << TabState::Hovered << names;
        QTest::newRow("chosen, under the mouse") << TabState::HoveredChosen << names;
        QTest::newRow("pressed") << TabState::Pressed << names;
        QTest::newRow("focused") << TabState::Focused << names;
        QTest::newRow("disabled") << TabState::Disabled << names;
        QTest::newRow("disabled, chosen") << TabState::DisabledChosen << names;
        QTest::newRow("access key, accents")
            << TabState::Chosen << QStringList{QStringLiteral("A&&B"), QStringLiteral("Thénault"), QStringLiteral("W")};
    }

    void cardTabsAsTheStyleSheetDrew()
    {
        QFETCH(TabState, state);
        QFETCH(QStringList, names);
        // tabStrip sets no style of its own, so both strips start from the application's, which
        // drawsWithoutImagePlugins replaces when it runs.
        const QImage expected = tabStrip(false, state, names);
        const QImage actual = tabStrip(true, state, names);
        // Two null pictures would compare as equal, so the expected one must exist. A null actual
        // one then fails on its size.
        QVERIFY(!expected.isNull());
        QCOMPARE(actual.size(), expected.size());
        // Exact equality, with no tolerance such as the group box test has; the message names the
        // first pixel that differs.
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    }

    // The lists' silver ground, given by the palette, gives the pixels the style sheet gave:
    // frame, corners, chosen line and scroll bar.
    void silverListsAsTheStyleSheetDrew_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("focused");
        // No line can be chosen here, so the row compares the bare ground and the frame.
        QTest::newRow("empty") << 0 << true << false;
        // Four lines stay under the limit of ten in silverList, so the list is not scrolled and
        // its chosen second line stays in view.
        QTest::newRow("a few lines") << 4 << true << false;
        QTest::newRow("a scroll bar") << 30 << true << false;
        QTest::newRow("focused") << 30 << true << true;
        // The list alone is disabled, not the page around it, whereas tabStrip disables the whole
        // strip.
        QTest::newRow("disabled") << 30 << false << false;
        QTest::newRow("disabled, empty") << 0 << false << false;
    }

    void silverListsAsTheStyleSheetDrew()
    {
        QFETCH(int, lines);
        QFETCH(bool, enabled);
        QFETCH(bool, focused);
        // Each call builds its own page and list, so no palette or style sheet carries over from
        // one picture to the other.
        const QImage expected = silverList(false, lines, enabled, focused);
        const QImage actual = silverList(true, lines, enabled, focused);
        QVERIFY(!expected.isNull());
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    }
};

QTEST_MAIN(TestEditorStyle)
#include "tst_editorstyle.moc"
