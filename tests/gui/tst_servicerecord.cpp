// The service record as a player reads it: the PDF's pages and text through poppler's tools, in
// French and English, from the record itself and from the window's menu; written safely, never
// over the campaign.

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "reports/servicerecord.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The tests build a campaign in memory, turn it into a service record, have it written as a PDF
// and read that PDF back with pdftotext and pdfinfo. Most rows go from builder to bytes to view to
// record; the window tests take the same road through the menu action, with recorded seams
// answering the file chooser. The tests share one temporary folder, and the campaign file and the
// seams are set afresh before each row. Where poppler's tools are missing, the tests that need
// them are skipped. The metatype declared here lets a test column hold a whole campaign.
Q_DECLARE_METATYPE(vz::build::Campaign)

using namespace vz;
using namespace vz::ui;
using vz::test::find;

namespace {

// The text of a PDF as pdftotext lays it out; empty when the tool failed.
QString pdfText(const QString &path)
{
    // The dash sends the text to standard output, and -layout keeps a table row on one line, so a
    // victory's date, plane and status can be matched as one string.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A tool that does not start, or runs over 30 seconds, makes waitForFinished return false, so
    // no exit code is trusted before it has ended.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns -1 when the tool fails or prints no "Pages:" line; that value fails both page checks in
// whatTheRecordSays, the exact one and the minimum.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    // "Pages:" is six characters long, so mid(6) leaves the padded number, which is trimmed before
    // it is converted.
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Either tool missing is enough to skip: one gives the text, the other the page count.
bool popplerMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Blanks as pdftotext lays out columns: any run of them is one. The fonts' ligatures ("ﬁ") are
// letters again, as a reader's search finds them.
QString oneBlank(const QString &text)
{
    // NFKC also turns no-break spaces into plain ones, and simplified() turns line ends into
    // blanks. Expected strings must be written in that form: an ellipsis character, for one, would
    // come out as three dots and not match.
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

// The campaign goes through its file bytes, so the view is parsed as from a real file; nothing is
// read from disk here. Without tables the view is built on empty ones.
CampaignView viewOf(const build::Campaign &c, const EditorTables &tables = {})
{
    // The file name travels with the bytes as a label.
    return buildCampaignView(Bytes(build::buildCampaign(c).bytes, QStringLiteral("campgn01.dat")), tables,
                             RegionalFormat());
}

// Dates are month, day, year. Days stop at 28, so each date exists in its month, and types run
// from 0 to 42. The last of 120, i = 119, gives month 12, day 8, year 1916 + 9 % 3 = 1916 and type
// 33: the "08/12/1916 Sopwith Pup" the long career row looks for.
build::Campaign withPlayerVictories(int count)
{
    build::Campaign c = build::sampleCampaign();
    c.player.victories.clear();
    for (int i = 0; i < count; ++i)
        c.player.victories.append({{i % 12 + 1, i % 28 + 1, 1916 + i / 12 % 3}, i % 43});
    return c;
}

} // namespace

// Each test function runs once per row of its _data function, with init() before each row.
class TestServiceRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The address of this object is handed to setSeams, so init() resets it by assignment rather
    // than by making another one.
    test::RecordingSeams m_seams;
    // Ends with a slash; both the table loader and the main window take it in that form.
    QString m_editor;
    // Set once, but the file behind it is rewritten by init(), so a test that damaged it could not
    // mislead the next.
    QString m_campaign;

private slots:
    void initTestCase()
    {
        // The expected texts hold French wording and a decimal comma, as in "3,25 h", so the
        // locale cannot be left to the machine.
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        // A failure here makes Qt Test run none of the test functions, which could not work
        // without the tables.
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
        m_campaign = m_dir.filePath("JEU/SAVES/campgn01.dat");
    }

    // The seams are a member of this object, so the pointer is withdrawn before the object goes.
    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        // Written again before each row, since some tests aim the record straight at this file.
        test::writeBytes(m_campaign, build::buildCampaign(build::sampleCampaign()).bytes);
        // An empty saveAnswer stands for a cancelled chooser, and old prompts and errors would
        // spoil the counts.
        m_seams = test::RecordingSeams();
    }

    void whatTheRecordSays_data()
    {
        QTest::addColumn<build::Campaign>("campaign");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("pages"); // at least, and at most when 1
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");

        // Tab 0 is the player. Both victories are confirmed, so neither the "no victory" line nor
        // the "not counted" line may appear.
        QTest::newRow("the player") << build::sampleCampaign() << 0 << 1
                                    << QStringList{"Fiche de service",
                                                   "Étienne Lefèvre",
                                                   "Escadrille SPA 124",
                                                   "Grade : Sous-lieutenant",
                                                   "21/06/1917 Sous-lieutenant",
                                                   "Victoires (2)",
                                                   "05/03/1917 Sopwith Camel Homologuée",
                                                   "15/07/1917 Albatros D.III Homologuée",
                                                   "Médailles (3)",
                                                   "Statut : votre pilote",
                                                   "Temps de vol : 3,25 h",
                                                   "Score : 1250 points",
                                                   "Étienne Lefèvre : victoires homologuées"}
                                    << QStringList{"Aucune victoire", "Non comptées"};
        // Three victories are listed but one is only probable, so it is printed with a dash for
        // the plane and reported as not counted. The player's name and status must be absent: they
        // would mean the wrong tab was taken.
        QTest::newRow("a wingman with a probable victory") << build::sampleCampaign() << 1 << 1
                                                           << QStringList{"Roland Garros",
                                                                          "Victoires (3)",
                                                                          "03/02/1917 — Probable",
                                                                          "04/03/1917 Spad XIII Homologuée",
                                                                          "Statut : pilote de l'escadrille",
                                                                          "Non comptées : probables : 1."}
                                                           << QStringList{"votre pilote", "Étienne"};
        // The search respects case: "Aucune victoire homologuée." is expected while "Homologuée"
        // with a capital, the status in a victory line, is not.
        QTest::newRow("no victory, no medal") << build::sampleCampaign() << 2 << 1
                                              << QStringList{"Charles Nungesser", "Victoires (0)", "Aucune victoire.",
                                                             "Aucune médaille.", "Aucune victoire homologuée."}
                                              << QStringList{"Homologuée"};
        build::Campaign damaged = build::sampleCampaign();
        // The first date has month 13 and day 40 and is printed as it stands, 40/13/1917. The
        // second date is good but type 99 has no name. Just the unreadable date counts among those
        // left out, hence 1 and not 2.
        damaged.player.victories = {{{13, 40, 1917}, 36}, {{3, 5, 1917}, 99}};
        QTest::newRow("an impossible date and a plane out of the list")
            << damaged << 0 << 1
            << QStringList{"40/13/1917 Sopwith Camel Homologuée", "type 99, hors de la liste",
                           "Non comptées : dates illisibles : 1."}
            << QStringList{};
        // Finding the last of the 120 victories shows that the list was not cut at the end of the
        // first page.
        QTest::newRow("a long career goes on over the pages")
            << withPlayerVictories(120) << 0 << 2 << QStringList{"Victoires (120)", "08/12/1916 Sopwith Pup Homologuée"}
            << QStringList{};
    }

    void whatTheRecordSays()
    {
        if (popplerMissing())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QFETCH(build::Campaign, campaign);
        QFETCH(int, tab);
        QFETCH(int, pages);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        EditorTables tables;
        // The loader returns a list of problems, so an empty one means that every table was read.
        QCOMPARE(loadEditorTables(m_editor, &tables), QStringList());
        const reports::ServiceRecord record = reports::ServiceRecord::of(viewOf(campaign, tables), tab);
        const QString out = m_dir.filePath("record.pdf");
        // The same record.pdf serves each row and is replaced each time.
        reports::writeServiceRecord(record, m_campaign, out);
        // One page is checked exactly, so that a short record does not spill over; longer ones
        // have a minimum only.
        if (pages == 1)
            QCOMPARE(pdfPages(out), 1);
        else
            QVERIFY(pdfPages(out) >= pages);
        // The whole text is put in the failure message, which shows at once whether a word is
        // absent or just laid out otherwise.
        const QString text = oneBlank(pdfText(out));
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing from: ") + text));
        for (const QString &s : notShown)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }

    void tabOutOfTheRoster_data()
    {
        QTest::addColumn<int>("tab");
        // The sample campaign has three pilots, tabs 0 to 2, so -1 and 3 are the values right
        // outside the range.
        QTest::newRow("negative") << -1;
        QTest::newRow("past the last") << 3;
    }

    void tabOutOfTheRoster()
    {
        QFETCH(int, tab);
        // errorOf gives back the message of the error raised inside the lambda; it must name the
        // index that was asked for.
        QCOMPARE(test::errorOf([&] { reports::ServiceRecord::of(viewOf(build::sampleCampaign()), tab); }),
                 QStringLiteral("Index de liste hors limites (%1)").arg(tab));
    }

    // The campaign is never the record's file, however its path is spelt; another file is replaced whole.
    void neverOverTheCampaign_data()
    {
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the campaign") << "JEU/SAVES/campgn01.dat" << true;
        // QDir::filePath does not tidy the dots away, so this path differs as text from m_campaign
        // yet leads to the same file.
        QTest::newRow("the campaign by another path") << "JEU/SAVES/../SAVES/./campgn01.dat" << true;
        QTest::newRow("an old record") << "old.pdf" << false;
        QTest::newRow("a new file") << "new.pdf" << false;
    }

    void neverOverTheCampaign()
    {
        QFETCH(QString, out);
        QFETCH(bool, refused);
        // Read before the attempt and compared after it in each row, allowed or refused.
        const QByteArray campaign = test::readFile(m_campaign);
        test::writeBytes(m_dir.filePath("old.pdf"), "old");
        const QString path = m_dir.filePath(out);
        const reports::ServiceRecord record = reports::ServiceRecord::of(viewOf(build::sampleCampaign()), 0);
        const QString error = test::errorOf([&] { reports::writeServiceRecord(record, m_campaign, path); });
        QCOMPARE(test::readFile(m_campaign), campaign);
        if (refused) {
            // The message names the campaign by its own path, even when the output was spelt with
            // dots.
            QCOMPARE(error,
                     QStringLiteral("La fiche de service ne peut pas remplacer la campagne %1.").arg(m_campaign));
        } else {
            QCOMPARE(error, QString());
            // old.pdf held "old" a moment ago, so the PDF signature at the start shows that its
            // content was replaced.
            QVERIFY(test::readFile(path).startsWith("%PDF-"));
        }
        // No temporary file left beside it.
        for (const QString &name : test::entriesOf(QFileInfo(path).absolutePath()))
            QVERIFY2(!name.contains(QLatin1String("vazavod-")), qPrintable(name));
    }

    void suggestedFileName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Étienne"
                               << "Lefèvre"
                               << "Fiche de service - Étienne Lefèvre.pdf";
        // Each refused character becomes one underscore, without merging: "/<" gives two, and so
        // does ">?".
        QTest::newRow("what Windows refuses") << "Jean"
                                              << "Du:pont/<2>?"
                                              << "Fiche de service - Jean Du_pont__2__.pdf";
        QTest::newRow("backslash and quote") << "\"Le"
                                             << "Rouge\\"
                                             << "Fiche de service - _Le Rouge_.pdf";
        // Dots are dropped at both ends of the joined name, not replaced by underscores.
        QTest::newRow("trailing dots and leading dots") << "..Jean"
                                                        << "Dupont.."
                                                        << "Fiche de service - Jean Dupont.pdf";
        QTest::newRow("no name") << ""
                                 << ""
                                 << "Fiche de service.pdf";
        // Once its dots are dropped nothing is left, so the name counts as missing and the " - "
        // goes too.
        QTest::newRow("dots only") << "..."
                                   << ""
                                   << "Fiche de service.pdf";
    }

    void suggestedFileName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, name);
        // The two names are all the function needs from the sheet; the other fields keep their
        // defaults.
        PilotSheet sheet;
        sheet.firstName = first;
        sheet.lastName = last;
        QCOMPARE(reports::ServiceRecord::suggestedFileName(sheet), name);
    }

    // From the Fichier menu: the shown pilot, in the language of the windows, in the documents
    // folder unless the user chooses elsewhere; a cancelled chooser writes nothing.
    void fromTheWindow_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("French") << false << "Fiche de service (PDF)…"
                                << QStringList{"Fiche de service", "Roland Garros", "Homologuée", "Probable"};
        QTest::newRow("English") << true << "Service record (PDF)…"
                                 << QStringList{"Service record", "Roland Garros",
                                                "Confirmed",      "Probable",
                                                "Victories (3)",  "Roland Garros: confirmed victories"};
    }

    void fromTheWindow()
    {
        if (popplerMissing())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QFETCH(bool, english);
        QFETCH(QString, item);
        QFETCH(QStringList, shown);
        // Set before the window is built, so that its menu texts are made in that language.
        setLanguage(english ? Language::English : Language::French);
        TVEVoduroAppForm w(m_editor);
        auto *action = find<QAction>(&w, "FichedeservicePDF1");
        // Without a campaign there is no pilot to print, so the item starts disabled.
        QVERIFY(!action->isEnabled());
        // The ampersand that marks the menu's shortcut letter is taken out before the comparison.
        QCOMPARE(action->text().remove(QLatin1Char('&')), item);
        w.openCampaign(m_campaign);
        QVERIFY(action->isEnabled());
        // Tab 1 is Roland Garros; leaving the first tab shows that the record follows the pilot on
        // screen.
        find<PilotTabControl>(&w, "PilotsTabControl")->setCurrentIndex(1);

        action->trigger(); // cancelled
        QCOMPARE(m_seams.savePrompts.size(), 1);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString suggested = m_seams.savePrompts.first();
        // Both sides pass through absolutePath(), so a different spelling of the same folder does
        // not matter.
        QCOMPARE(QFileInfo(suggested).absolutePath(), QDir(documents).absolutePath());
        QCOMPARE(QFileInfo(suggested).fileName(),
                 english ? QStringLiteral("Service record - Roland Garros.pdf")
                         : QStringLiteral("Fiche de service - Roland Garros.pdf"));
        QVERIFY(!QFileInfo::exists(suggested));

        // With an answer set, the same action now writes the file.
        m_seams.saveAnswer = m_dir.filePath(english ? "en.pdf" : "fr.pdf");
        action->trigger();
        QCOMPARE(m_seams.errors, QStringList());
        // French is put back before the text is checked, since the tests that follow compare
        // French messages.
        setLanguage(Language::French);
        const QString text = oneBlank(pdfText(m_seams.saveAnswer));
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing from: ") + text));
    }

    void windowRefusesTheCampaign()
    {
        TVEVoduroAppForm w(m_editor);
        w.openCampaign(m_campaign);
        const QByteArray before = test::readFile(m_campaign);
        // The chooser answers with the open campaign itself. The refusal must reach the user as an
        // error box, and the file must keep its bytes.
        m_seams.saveAnswer = m_campaign;
        find<QAction>(&w, "FichedeservicePDF1")->trigger();
        QCOMPARE(
            m_seams.errors,
            QStringList{QStringLiteral("La fiche de service ne peut pas remplacer la campagne %1.").arg(m_campaign)});
        QCOMPARE(test::readFile(m_campaign), before);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its .moc must be included after it.
QTEST_MAIN(TestServiceRecord)
#include "tst_servicerecord.moc"
