// The application's style draws what Fusion reads from image files, so that no image format
// plugin is loaded to show the main window; what it draws must look as Fusion's does.
#include "widgets/editorstyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

using vz::ui::EditorStyle;

namespace {
QImage rendered(QWidget &widget, QStyle *style)
{
    widget.setStyle(style);
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels whose colour differs from the other picture's by more than a few levels.
int differences(const QImage &a, const QImage &b)
{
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
} // namespace

class TestEditorStyle : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture read through Fusion's files below loads the plugins for the rest of the run.
    void drawsWithoutImagePlugins()
    {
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
        window.grab();
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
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
        QTest::newRow("small") << QStringLiteral("A") << false << true << false << QSize(14, 30);
    }

    void groupBoxFrameAsFusions()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(bool, enabled);
        QFETCH(bool, bold);
        QFETCH(QSize, size);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        EditorStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setEnabled(enabled);
        QFont font = box.font();
        font.setBold(bold);
        box.setFont(font);
        box.resize(size);
        const QImage expected = rendered(box, fusion.get());
        const QImage actual = rendered(box, &ours);
        QCOMPARE(actual.size(), expected.size());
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
        QStyleOption option;
        option.direction = direction;
        const QIcon expectedIcon = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon actualIcon = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        QCOMPARE(actualIcon.actualSize(requested), expectedIcon.actualSize(requested));
        const QImage expected = expectedIcon.pixmap(requested).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage actual = actualIcon.pixmap(requested).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(actual.size(), expected.size());
        // Ink by quarter, left to right: within a third of Fusion's in each.
        for (int quarter = 0; quarter < 4; ++quarter) {
            double inkExpected = 0, inkActual = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = quarter * expected.width() / 4; x < (quarter + 1) * expected.width() / 4; ++x) {
                    inkExpected += qAlpha(expected.pixel(x, y));
                    inkActual += qAlpha(actual.pixel(x, y));
                }
            QVERIFY2(
                qAbs(inkActual - inkExpected) <= inkExpected / 3 + 255,
                qPrintable(QStringLiteral("quarter %1: %2 against %3").arg(quarter).arg(inkActual).arg(inkExpected)));
        }
    }
};

QTEST_MAIN(TestEditorStyle)
#include "tst_editorstyle.moc"
