#include "app/language.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "builder/campaignbuilder.h"
#include "builder/gamefilebuilder.h"
#include "campaign/platform.h"
#include "campaign/campaignwriter.h"
#include "campaign/texttable.h"
#include "pictures/pictures.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSysInfo>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

using namespace vz;
using namespace vz::ui;
using vz::test::find;
using vz::test::lines;
using vz::test::RecordingSeams;

namespace {

// French text to English text, as the translation file gives them; "%1" stands for a value.
struct Translations
{
    // One message of the file. The same source may stand in several entries with different
    // contexts, so order matters: searches take the first match in file order.
    struct Entry
    {
        QString context; // the class the text is in, e.g. vz::ui::TScoreForm
        QString source;
        QString translation;
    };
    QList<Entry> entries;

    static Translations load(const QString &path)
    {
        Translations t;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        // readNextStartElement() also returns false at an end element, so atEnd() decides when to
        // stop. context and source keep their last values until replaced, which pairs each
        // translation with the source just before it and with the name that heads its group.
        // Malformed XML ends the loop too, with the entries read so far.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
                t.entries.append({context, source, xml.readElementText()});
            else if (xml.isStartElement())
                continue;
            else
                xml.readNext();
        }
        return t;
    }

    // The window whose texts hold the one at place: the innermost one that has texts of its own.
    QString contextOf(const QString &place) const
    {
        // The parts are tried from last to first: "A/B/text" tries "text", then B, then A. A part
        // matches when some entry's context is vz::ui:: followed by it, so a window is found only
        // if its object name equals its class name.
        const QStringList parts = place.split(QLatin1Char('/'));
        for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
            const QString context = QStringLiteral("vz::ui::") + *part;
            for (const Entry &e : entries)
                if (e.context == context)
                    return context;
        }
        return QString();
    }

    // The English of a French text shown at place, or nothing when the text is none of ours (a
    // value). The same French may have another English in another window ("&Annuler": cancel in a
    // dialog, undo in the Édition menu): the window's own entries come first.
    std::optional<QString> english(const QString &french, const QString &place) const
    {
        // This first pass compares whole texts only. A text with a value filled in never equals
        // its source with %1, so it is left to the second pass, which goes through the entries of
        // all contexts.
        const QString context = contextOf(place);
        for (const Entry &e : entries)
            if (e.context == context && e.source == french)
                return e.translation;
        for (const auto &[entryContext, source, translation] : entries) {
            if (source == french)
                return translation;
            if (!source.contains(QLatin1Char('%')))
                continue;
            // Each %n of the source stands for a value, in any order in the translation.
            static const QRegularExpression marker(QStringLiteral("%(\\d)"));
            // Builds a pattern from the source: the text between markers is quoted with \Q and \E,
            // so that a bracket or a dot stands for itself, and each marker becomes a group. "A %1
            // (%2)" gives \QA \E(.*)\Q (\E(.*)\Q)\E, with numbers 1 and 2.
            QString pattern;
            QStringList numbers;
            qsizetype from = 0;
            for (const QRegularExpressionMatch &m : marker.globalMatch(source)) {
                pattern += QLatin1String("\\Q") + source.mid(from, m.capturedStart() - from) + QLatin1String("\\E(.*)");
                numbers << m.captured(1);
                from = m.capturedEnd();
            }
            pattern += QLatin1String("\\Q") + source.mid(from) + QLatin1String("\\E");
            // Anchored, so the source must account for the whole text; otherwise a short source
            // would match inside a longer, unrelated text.
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(french);
            if (!m.hasMatch())
                continue;
            // Group i + 1 belongs to the marker numbers[i], which need not be i + 1. With the
            // source "%2 sur %1" and the text "7 sur 9", 7 goes to %2 and 9 to %1, so the
            // translation "%1, %2" becomes "9, 7".
            QString result = translation;
            for (int i = 0; i < numbers.size(); ++i)
                result.replace(QLatin1Char('%') + numbers.at(i), m.captured(i + 1));
            return result;
        }
        return std::nullopt;
    }
};

// Every text a user reads in a window and its dialogs, each under the place it is shown at:
// captions, titles, tool tips, menu items, file filters. The insides of Qt's file dialog are Qt's.
QMap<QString, QString> textsOf(QWidget *window)
{
    // Sorted by key, so the maps of two calls can be compared directly. Empty texts are left out,
    // and objects with the same full path share one key, where the last text wins.
    QMap<QString, QString> texts;
    auto add = [&](const QObject *o, const char *what, const QString &text) {
        if (text.isEmpty())
            return;
        // The path runs from the topmost parent down to the object, then the kind of text: an
        // action named EnglishItem gets a key ending in "/EnglishItem/action". The checks below
        // rely on this form.
        QString place;
        for (const QObject *p = o; p; p = p->parent())
            place.prepend(p->objectName() + QLatin1Char('/'));
        texts.insert(place + QLatin1String(what), text);
    };
    // findChildren() goes down the whole tree, hidden dialogs included, but a dialog not yet made
    // is missing; hence openEveryWindow() before the first call.
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        bool insideQtDialog = false;
        // Looks at the parents only, not at w itself, so a file dialog still gives its own title
        // and filters.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            insideQtDialog = insideQtDialog || qobject_cast<QFileDialog *>(p);
        if (insideQtDialog)
            continue;
        // The title of a widget that is no window is not shown, so it is not collected.
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tip", w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(w, "text", l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, "text", b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add(w, "title", g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            add(w, "text", e->text());
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            add(w, "text", c->currentText());
            // Takes the items not chosen as well, so a list translated only in its current item is
            // noticed. The temporary name lives until add() returns, and add() copies it into the
            // key.
            for (int i = 0; i < c->count(); ++i)
                add(w, QByteArray("item" + QByteArray::number(i)).constData(), c->itemText(i));
        }
        if (auto *l = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < l->count(); ++i)
                add(w, QByteArray("line" + QByteArray::number(i)).constData(), l->item(i)->text());
        }
        if (auto *m = qobject_cast<QMenu *>(w))
            add(w, "title", m->title());
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            // The name of each filter; its patterns are the game's file names.
            const QStringList filters = d->nameFilters();
            for (int i = 0; i < filters.size(); ++i)
                add(w, QByteArray("filter" + QByteArray::number(i)).constData(),
                    filters.at(i).section(QLatin1String(" ("), 0, 0));
        }
    }
    // Actions are not widgets, so the loop above does not meet them.
    for (QAction *a : window->findChildren<QAction *>()) {
        bool insideQtDialog = false;
        for (QObject *p = a->parent(); p; p = p->parent())
            insideQtDialog = insideQtDialog || qobject_cast<QFileDialog *>(p);
        if (!insideQtDialog)
            add(a, "action", a->text());
    }
    return texts;
}

// The name of each code of a table, for finding what a French name is in English.
QString inOtherTable(const QString &name, const QString &fromTable, const QString &toTable)
{
    // Finds the first code that has this name in fromTable and returns what toTable holds for the
    // same code, or an empty string when no code below 0x1000 has it. Empty names are passed over,
    // so an empty name finds nothing.
    TTextData from;
    TTextData to;
    from.LoadFromFile(fromTable);
    to.LoadFromFile(toTable);
    for (qint32 code = 0; code < 0x1000; ++code) {
        if (!from.LookupCode(code).isEmpty() && from.LookupCode(code) == name)
            return to.LookupCode(code);
    }
    return QString();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    RecordingSeams m_seams;
    QTemporaryDir m_dir;
    // Ends with a slash, as do the game's path and the uses below: file names are appended to it
    // directly.
    QString m_editor;
    QString m_game;
    QString m_campaign;
    Translations m_translations;

    QString settingsFile() const { return m_editor + QStringLiteral("VEVoduro.ini"); }

    // Makes every window of the editor once: they answer a change of language only once made.
    void openEveryWindow(TVEVoduroAppForm *w)
    {
        w->LastNameEditClick();
        w->ScoreEditDblClick();
        w->DateEditDblClick();
        w->EnlistmentDateEditClick();
        w->StatusChangeButtonClick();
        // The slot is called directly, without a mouse click that would select a line, so the row
        // is set first.
        find<QListWidget>(w, "KillsListBox")->setCurrentRow(0);
        w->KillsListBoxDblClick();
        w->PreferencesSpeedButton1Click();
        w->Convertisseurdedate1Click();
        w->Vazavoddescadrillle1Click();
        w->EdteurdeFilelistdat1Click();
        find<QListWidget>(w, "BitmapsListBox")->setCurrentRow(0);
        w->PortraitFileEditDblClick();
        w->SauvegardesItemClick();
        w->HistoryItemClick();
    }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_translations = Translations::load(QStringLiteral(VAZAVOD_TRANSLATIONS));
        // load() does not report malformed XML; the count catches a file that was read only in
        // part.
        QVERIFY(m_translations.entries.size() > 100);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor + "en");
        // The French tables go in the editor's folder and the English ones in en/ under the same
        // names, which lets inOtherTable pair them.
        for (const char *table : {"Medals.txt", "Ranks.txt", "Short Ranks.txt", "Status.txt"}) {
            QVERIFY(QFile::copy(QStringLiteral(VAZAVOD_DATA_DIR "/") + table, m_editor + table));
            QVERIFY(QFile::copy(QStringLiteral(VAZAVOD_DATA_DIR "/en/") + table, m_editor + "en/" + table));
        }
        m_game = m_dir.filePath("JEU/");
        QDir().mkpath(m_game + "SAVES");
        // The viewers show a squadron, its lists and a bitmap's names.
        QVector<build::Squadron> squadrons = build::numberedSquadrons();
        // switchesEveryTextAndBack counts on these values: one plane for the single line of
        // PlanesListBox, and a type that reads "Fighter" in English.
        squadrons[0].type = 1;
        squadrons[0].quality = 3;
        squadrons[0].planes = {{27, {4, 1, 1917}, {11, 11, 1918}}};
        test::writeFile(m_dir, "JEU/Data/Squadron.dat", build::squadronFile(squadrons));
        test::writeFile(m_dir, "JEU/Data/Filelist.dat", build::filelistFile({0x1000500}));
        m_campaign =
            test::writeFile(m_dir, "JEU/SAVES/campgn01.dat", build::buildCampaign(build::sampleCampaign()).bytes);
    }

    // German ranks are long: the list of promotions shows each of its lines whole, in French as
    // in English, with no sideways scrolling.
    void promotionsFitTheirList_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("French") << false;
        QTest::newRow("English") << true;
    }

    void promotionsFitTheirList()
    {
        QFETCH(bool, english);
        build::Campaign c = build::sampleCampaign();
        c.player.nationality = 0;
        c.promotions = {1, 2, 3, 0};
        c.currentRank = 3;
        const QString path = test::writeFile(m_dir, "JEU/SAVES/campgn07.dat", build::buildCampaign(c).bytes);
        setLanguage(english ? Language::English : Language::French);
        TVEVoduroAppForm w(m_editor);
        w.show();
        w.openCampaign(path);
        setLanguage(Language::French);
        auto *list = find<QListWidget>(&w, "PromotionsListBox");
        QCOMPARE(list->count(), 4);
        QVERIFY2(list->item(3)->text().endsWith("Offizierstellvertreter"), qPrintable(list->item(3)->text()));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY(!list->verticalScrollBar()->isVisible());
        for (int row = 0; row < list->count(); ++row) {
            const QRect line = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(line), qPrintable(list->item(row)->text()));
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(row)->text()) < line.width(),
                     qPrintable(list->item(row)->text()));
        }
        QFile::remove(path);
    }

    // An editor folder from a version without the English tables: in English, the sheet names
    // the ranks and medals from the French tables, after one notice.
    void missingEnglishTablesFallBackToFrench()
    {
        const QString editor = m_dir.filePath("old-editor/");
        QDir().mkpath(editor);
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), editor));
        m_seams.errors.clear();
        m_seams.warnings.clear();
        setLanguage(Language::English);
        TVEVoduroAppForm w(editor);
        w.openCampaign(m_campaign);
        m_seams.script = [](QDialog *d) { d->findChild<QPushButton *>("BitBtn1")->click(); };
        w.StatusChangeButtonClick();
        m_seams.script = nullptr;
        setLanguage(Language::French);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        QCOMPARE(m_seams.warnings.size(), 1);
        QVERIFY2(m_seams.warnings.first().contains(QDir::toNativeSeparators(editor + "en/")),
                 qPrintable(m_seams.warnings.first()));
        QCOMPARE(find<QLineEdit>(&w, "LastNameEdit")->text(), QStringLiteral("Lefèvre"));
        QCOMPARE(find<QLineEdit>(&w, "CurrentRankEdit")->text(), QStringLiteral("Sous-lieutenant"));
        QVERIFY(w.roster().size() > 1);
        QVERIFY(!lines(&w, "MedalsListBox").isEmpty());
        QDir(editor).removeRecursively();
        m_seams = RecordingSeams();
    }

    // The core's texts reach the windows in English: the error boxes, the hard-link question, the
    // backups window, the status stamp, the undo texts made before the switch, the "Abandon"
    // buttons. vazavod-cli, which installs no translator, stays French.
    void coreTextsInEnglish()
    {
        const QString path =
            test::writeFile(m_dir, "JEU/SAVES/campgn08.dat", build::buildCampaign(build::sampleCampaign()).bytes);
        m_seams = RecordingSeams();
        TVEVoduroAppForm w(m_editor);
        w.openCampaign(path);
        const QImage frenchStamp = pictures::statusWord(9);
        w.runWrite(&w, EditHost::Reread::Sheet, [&] { return edit::setScore(path, w.shownPilot(), "1234"); });
        auto *undo = w.findChild<QAction *>("UndoItem");
        QCOMPARE(undo->text(), QStringLiteral("&Annuler Score de Lefèvre : 1250 → 1234"));
        w.LanguageItemClick(Language::English);
        const QString englishUndo = *m_translations.english("Score de Lefèvre : 1250 → 1234", "THistoryForm");
        QVERIFY(englishUndo != QStringLiteral("Score de Lefèvre : 1250 → 1234"));
        QTRY_COMPARE(undo->text(),
                     m_translations.english("&Annuler %1", "TVEVoduroAppForm")->replace("%1", englishUndo));
        QVERIFY(pictures::statusWord(9) != frenchStamp);

        // An invalid date, the date dialog's "Abandon" button.
        m_seams.script = [](QDialog *d) {
            QCOMPARE(d->findChild<QPushButton *>("BitBtn2")->text(), QStringLiteral("Discard"));
            auto *entry = d->findChild<QLineEdit *>("NewCurrentDateMaskEdit");
            entry->selectAll();
            QTest::keyClicks(entry, "310218");
            d->findChild<QPushButton *>("BitBtn1")->click();
        };
        w.DateEditDblClick();
        // The campaign changed on disk before the edit.
        QByteArray changed = test::readFile(path);
        changed[3208 + 155 + 16 * 5] = 1;
        test::writeBytes(path, changed);
        QTest::qWait(20);
        m_seams.script = [](QDialog *d) {
            QCOMPARE(d->findChild<QPushButton *>("BitBtn2")->text(), QStringLiteral("Discard"));
            d->findChild<QLineEdit *>("NewScoreEdit")->setText("1300");
            d->findChild<QPushButton *>("BitBtn1")->click();
        };
        w.ScoreEditDblClick();
        // A file that cannot be opened.
        w.openCampaign(m_dir.filePath("JEU/SAVES/campgn99.dat"));
        QCOMPARE(m_seams.errors,
                 (QStringList{QStringLiteral("'31/02/18' is not a valid date and time"),
                              QStringLiteral("The campaign %1 has changed on disk since it was read (perhaps the game "
                                             "saved it): nothing was written. It is read again.")
                                  .arg(path),
                              QStringLiteral("Cannot open file %1").arg(m_dir.filePath("JEU/SAVES/campgn99.dat"))}));

        // The question before a struck-out victory splits a campaign's names, wholly in English.
        const QString other = m_dir.filePath("JEU/SAVES/copie08.dat");
        QFile::remove(other);
        QVERIFY(vz::platform::linkNoReplace(path, other) == vz::platform::Rename::Done);
        m_seams.answer = false;
        m_seams.script = [](QDialog *d) {
            d->findChild<QAbstractButton *>("ConfirmationRadioGroupItem2")->click();
            QCOMPARE(d->findChild<QLineEdit *>("KillEdit")->text(), QStringLiteral("05/03/1917 Doubtful (erased)"));
            d->findChild<QPushButton *>("BitBtn2")->click();
        };
        find<QListWidget>(&w, "KillsListBox")->setCurrentRow(0);
        w.KillsListBoxDblClick();
        QCOMPARE(m_seams.questions.size(), 1);
        QVERIFY2(m_seams.questions.first().startsWith(QStringLiteral("The file %1 has 2 names").arg(path)),
                 qPrintable(m_seams.questions.first()));
        QVERIFY2(!m_seams.questions.first().contains(QStringLiteral(" les ")), qPrintable(m_seams.questions.first()));
        QFile::remove(other);

        // The backups window: the differences from the campaign now.
        m_seams.script = [](QDialog *d) {
            auto *tree = d->findChild<QTreeWidget *>("BackupsListView");
            QVERIFY(tree->topLevelItemCount() > 0);
            const QString differences = tree->topLevelItem(0)->text(4);
            QVERIFY2(differences.startsWith(QStringLiteral("Score of Lefèvre: ")), qPrintable(differences));
        };
        w.SauvegardesItemClick();
        m_seams.script = nullptr;
        w.LanguageItemClick(Language::French);
        QCOMPARE(pictures::statusWord(9), frenchStamp);

        // vazavod-cli, whatever the system's language.
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", "en_US.UTF-8");
        env.insert("LANGUAGE", "en");
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(VAZAVOD_CLI), {"show", m_dir.filePath("JEU/SAVES/campgn99.dat")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()).trimmed(),
                 QStringLiteral("Ne peut ouvrir le fichier %1").arg(m_dir.filePath("JEU/SAVES/campgn99.dat")));
        QFile::remove(path);
        m_seams = RecordingSeams();
    }

    void cleanupTestCase()
    {
        setLanguage(Language::French);
        setSeams(nullptr);
    }

    // Runs before each test and each data row. A row may leave English set or a choice stored, and
    // either would decide the language of the next one.
    void init()
    {
        QFile::remove(settingsFile());
        setLanguage(Language::French);
    }

    void switchesEveryTextAndBack()
    {
        TVEVoduroAppForm w(m_editor);
        w.show();
        w.openCampaign(m_campaign);
        openEveryWindow(&w);
        // Depends on the calls in openEveryWindow(): a dialog added there changes this number.
        QCOMPARE(m_seams.shownDialogs.size(), 11); // the history window is not modal
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join(QLatin1Char('\n'))));
        QCOMPARE(lines(&w, "PlanesListBox").size(), 1);
        // These copies are taken once every window has been opened, just before the switch, so a
        // later difference comes from changing the language.
        const QByteArray campaignBytes = test::readFile(m_campaign);
        const QByteArray settingsBefore = test::readFile(settingsFile());
        const QMap<QString, QString> french = textsOf(&w);
        const QString frenchRank = find<QLineEdit>(&w, "CurrentRankEdit")->text();
        const QStringList frenchMedals = lines(&w, "MedalsListBox");

        find<QAction>(&w, "EnglishItem")->trigger();
        // The windows hear of the change through posted events.
        QCoreApplication::sendPostedEvents();
        QVERIFY(find<QAction>(&w, "EnglishItem")->isChecked());
        QVERIFY(!find<QAction>(&w, "FrenchItem")->isChecked());
        const QMap<QString, QString> english = textsOf(&w);
        // Checked before the values: a text that vanished or appeared with the switch would
        // otherwise have no counterpart.
        QCOMPARE(english.keys(), french.keys());
        // Counts the texts whose English differs from the French. Mismatches are gathered in
        // wrong, so one run reports them all.
        int translated = 0;
        QStringList wrong;
        // In a key the last section is the kind of text and the one before it the object's name:
        // "/MedalsListBox/line0" gives MedalsListBox at section -2.
        for (auto it = french.cbegin(); it != french.cend(); ++it) {
            // Starts as the French text, which stands unless a branch below replaces it. A tab
            // such as "S/Lt Lefèvre" is cut at its first space: "S/Lt" is looked up in the short
            // ranks, and the rest is kept as it is.
            QString expected = it.value();
            if (it.key().endsWith(QLatin1String("/FrenchItem/action"))
                || it.key().endsWith(QLatin1String("/EnglishItem/action"))) {
                // Each language is named in itself, whatever the language chosen.
            } else if (QStringList{"CurrentRankEdit", "MedalsListBox", "PromotionsListBox", "CurrentStatusLabel"}
                           .contains(it.key().section(QLatin1Char('/'), -2, -2))) {
                // Names from the tables: the rank and medals are checked below; the status dialog
                // reads its table again at each opening.
                continue;
            } else if (it.key().section(QLatin1Char('/'), -2, -2).startsWith(QLatin1String("PilotTab"))) {
                // A tab shows the pilot's short rank and last name.
                expected = inOtherTable(it.value().section(QLatin1Char(' '), 0, 0), m_editor + "Short Ranks.txt",
                                        m_editor + "en/Short Ranks.txt")
                    + QLatin1Char(' ') + it.value().section(QLatin1Char(' '), 1);
            } else if (const std::optional<QString> english = m_translations.english(it.value(), it.key())) {
                expected = *english;
                translated += expected != it.value();
            }
            // Any other text is a value from a file (a name, a date), and stays.
            if (english.value(it.key()) != expected)
                wrong << it.key() + QLatin1String(": ") + english.value(it.key()) + QLatin1String(" instead of ")
                        + expected;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // A text without a translation is expected to stay French, so a lookup that found nothing
        // could agree with windows that did not change. This floor rules that out.
        QVERIFY2(translated > 100, qPrintable(QString::number(translated)));
        // Fixed samples that do not depend on the translation file, since a wrong entry there
        // would change the expected and the shown text alike.
        QCOMPARE(find<QMenu>(&w, "FileMenu")->title(), QStringLiteral("&File"));
        // Only the words change: the number keeps its decimal comma.
        QCOMPARE(find<QLabel>(&w, "FlyingTimeLabel")->text(), QStringLiteral("Flying time: 3,25 h"));
        QVERIFY(lines(&w, "PlanesListBox").value(0).startsWith(QStringLiteral("From ")));
        QCOMPARE(find<QComboBox>(&w, "SquadronTypeComboBox")->currentText(), QStringLiteral("Fighter"));
        QCOMPARE(find<QLabel>(&w, "PlanepartLabel")->text(), QStringLiteral("Lower wing, top"));

        // The sheet's names come from the English tables.
        const QString englishRank = inOtherTable(frenchRank, m_editor + "Ranks.txt", m_editor + "en/Ranks.txt");
        // Empty means that the French rank was not found; without this check an empty field would
        // pass the comparison below.
        QVERIFY(!englishRank.isEmpty());
        QCOMPARE(find<QLineEdit>(&w, "CurrentRankEdit")->text(), englishRank);
        // If the rank read the same in both languages, the comparison above would not show which
        // table was used.
        QVERIFY(englishRank != frenchRank);
        const QStringList englishMedals = lines(&w, "MedalsListBox");
        QCOMPARE(englishMedals.size(), frenchMedals.size());
        QVERIFY(englishMedals.filter(QStringLiteral("Officer of the Legion of Honour")).size() == 1);
        QVERIFY(englishMedals.filter(QStringLiteral("Officier")).isEmpty());
        QVERIFY(m_seams.errors.isEmpty());

        find<QAction>(&w, "FrenchItem")->trigger();
        QCoreApplication::sendPostedEvents();
        // Compares the complete maps, so the ranks, medals and status skipped in the loop are
        // covered on the way back.
        QCOMPARE(textsOf(&w), french);
        QCOMPARE(lines(&w, "MedalsListBox"), frenchMedals);

        // Showing the names in another language must not write to the campaign.
        QCOMPARE(test::readFile(m_campaign), campaignBytes);
        // The choice is added to the settings file; what it held before stays byte for byte.
        const QByteArray settingsAfter = test::readFile(settingsFile());
        QVERIFY(settingsAfter.startsWith(settingsBefore));
        QVERIFY(settingsAfter.contains("[Preferences]"));
        // French was chosen last, so fr is what the file must hold.
        QVERIFY(settingsAfter.contains("Language=fr"));
        QVERIFY(m_seams.errors.isEmpty());
    }

    // clang-format off
    void startsInTheLanguageChosen_data()
    {
        // stored is the content of the settings file, with no file written when it is empty;
        // option is the value for --lang, left out when empty. The last two columns are the texts
        // expected in the menu and on the sheet.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("statusButton");

        QTest::newRow("nothing stored") << QByteArray() << QString() << "&Fichier" << "&Changement de statut";
        QTest::newRow("English stored") << QByteArray("[Preferences]\r\nLanguage=en\r\n") << QString() << "&File"
                                        << "&Change of status";
        QTest::newRow("French stored") << QByteArray("[Preferences]\r\nLanguage=fr\r\n") << QString() << "&Fichier"
                                       << "&Changement de statut";
        // A stored code that is not known falls back to French, whereas the same code given as an
        // option is refused, as refusesAnUnknownLanguage checks.
        QTest::newRow("unknown stored") << QByteArray("[Preferences]\r\nLanguage=de\r\n") << QString() << "&Fichier"
                                        << "&Changement de statut";
        // The option wins over the stored choice, in this row and in the next one the other way
        // round.
        QTest::newRow("option over stored") << QByteArray("[Preferences]\r\nLanguage=fr\r\n") << "en" << "&File"
                                            << "&Change of status";
        QTest::newRow("French option") << QByteArray("[Preferences]\r\nLanguage=en\r\n") << "fr" << "&Fichier"
                                       << "&Changement de statut";
    }
    // clang-format on

    void startsInTheLanguageChosen()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, option);
        QFETCH(QString, fileMenu);
        QFETCH(QString, statusButton);
        if (!stored.isEmpty())
            test::writeBytes(settingsFile(), stored);
        QStringList arguments{QStringLiteral("vazavod")};
        if (!option.isEmpty())
            arguments << QStringLiteral("--lang") << option;
        const CommandLine line = parseCommandLine(arguments << m_campaign);
        QVERIFY(!line.exits);
        std::unique_ptr<TVEVoduroAppForm> w(startEditor(line.campaign, m_editor, line.language));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QTRY_VERIFY(!w->waitsForFirstPaint());
        QCOMPARE(find<QMenu>(w.get(), "FileMenu")->title(), fileMenu);
        QCOMPARE(find<QAbstractButton>(w.get(), "StatusChangeButton")->text(), statusButton);
        // The option is for this run: the stored choice stays.
        if (!stored.isEmpty())
            QVERIFY(test::readFile(settingsFile()).startsWith(stored));
    }

    // Qt's catalogue of the language chosen is read the first time Qt asks for one of its own
    // texts: not for ours, nor for the layout direction that Qt asks at every change.
    void qtCatalogueReadWhenQtAsks_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("cancel"); // Qt's own text for a Cancel button
        QTest::newRow("French") << Language::French << "qtbase_fr.qm"
                                << "Annuler";
        QTest::newRow("English") << Language::English << "qtbase_en.qm"
                                 << "Cancel";
    }

    void qtCatalogueReadWhenQtAsks()
    {
        QFETCH(Language, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, cancel);
        // Linux maps a catalogue it reads, so its maps tell whether it was read; Windows reads it
        // into memory (and Wine shows the host's maps of the Wine process).
        QFile maps(QStringLiteral("/proc/self/maps"));
        const bool canSee = QSysInfo::kernelType() == QLatin1String("linux") && maps.exists();
        auto read = [&] {
            QFile list(maps.fileName());
            return list.open(QIODevice::ReadOnly) && list.readAll().contains(catalogue.toUtf8());
        };
        setLanguage(language == Language::French ? Language::English : Language::French);
        setLanguage(language);
        QCOMPARE(QCoreApplication::translate("vz::ui::TVEVoduroAppForm", "&Fichier"),
                 language == Language::French ? QStringLiteral("&Fichier") : QStringLiteral("&File"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        if (canSee)
            QVERIFY2(!read(), "read before Qt asked for a text of its own");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        if (canSee && language == Language::French)
            QVERIFY(read());
    }

    // clang-format off
    void refusesAnUnknownLanguage_data()
    {
        // Codes must match in case, so EN is refused although en is accepted. "--lang=" gives an
        // empty value, while a bare "--lang" gives none.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown") << QStringList{"vazavod", "--lang", "de"};
        QTest::newRow("upper case") << QStringList{"vazavod", "--lang", "EN"};
        QTest::newRow("empty") << QStringList{"vazavod", "--lang="};
        QTest::newRow("missing value") << QStringList{"vazavod", "--lang"};
    }
    // clang-format on

    void refusesAnUnknownLanguage()
    {
        QFETCH(QStringList, arguments);
        // The outcome comes back as a value instead of ending the process, so the exit code and
        // both output texts can be checked here.
        const CommandLine line = parseCommandLine(arguments);
        QVERIFY(line.exits);
        QCOMPARE(line.exitCode, 2);
        QVERIFY2(line.err.startsWith(QStringLiteral("vazavod : ")), qPrintable(line.err));
        QVERIFY(line.out.isEmpty());
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
