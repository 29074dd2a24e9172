#include "builder/campaignbuilder.h"
#include "dialogs/dateentry.h"
#include "dialogs/editdialogs.h"
#include "dialogs/edithost.h"
#include "campaign/error.h"
#include "widgets/seams.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vz;
using namespace vz::ui;
using Reread = EditHost::Reread;

// Lets QTest::addColumn and QFETCH carry the enum through QVariant. The macro specializes a
// template, so it stands at global scope and names the type in full.
Q_DECLARE_METATYPE(vz::ui::EditHost::Reread)

namespace {

// A host with no window: it records each write the dialogs hand it and what they ask to read again.
class RecordingHost : public EditHost
{
public:
    struct Call
    {
        QWidget *parent = nullptr;
        Reread reread = Reread::Sheet;
        QString error;
    };

    QString path;
    edit::ShownPilot pilot;
    QVector<Call> calls;

    const QString &campaignPath() const override { return path; }
    edit::ShownPilot shownPilot() const override { return pilot; }
    const edit::FileStamp &stamp() const override { return pilot.stamp; }
    int currentTab() const override { return 0; }
    // Runs the write before returning, so the file is already changed when the click comes back.
    // The backup argument is ignored. An Error is caught here and kept as text; an exception of
    // another type would leave through the dialog.
    void runWrite(QWidget *parent, Reread reread, const Write &write, const WriteBackup & = {}) override
    {
        Call call{parent, reread, {}};
        try {
            write();
        } catch (const Error &e) {
            call.error = e.message();
        }
        // Reached after a failed write too, so the size of calls counts attempts, not successes.
        calls << call;
    }
};

// A QVERIFY that fails returns from this helper only. The caller carries on, and the missing write
// then shows up as an empty calls list.
void click(QWidget *dialog, const char *name)
{
    QPushButton *button = dialog->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    button->click();
}

void typeDate(QDialog *dialog, const QString &shown, const QString &typed)
{
    auto *entry = dialog->findChild<DateEntry *>();
    // The selection makes the first key replace the shown date instead of adding to it. The typed
    // text is digits alone, such as 111118, while the shown one has slashes.
    entry->setShownDate(shown);
    entry->selectAll();
    QTest::keyClicks(entry, typed);
}

// Fills the dialog of that name as its host's handler does, changes its value and presses OK.
std::unique_ptr<QDialog> changeAndConfirm(const QString &which, RecordingHost *host)
{
    std::unique_ptr<QDialog> d;
    if (which == QLatin1String("name")) {
        auto *form = new TNameEditionForm(host, nullptr);
        // The form has no parent, so the unique_ptr takes it on the next line, before anything can
        // fail. The typed pointer stays for fill, which QDialog lacks.
        d.reset(form);
        form->fill(QStringLiteral("Lefèvre"), QStringLiteral("Jean"), host->path, host->pilot);
        form->findChild<QLineEdit *>("LastNameEdit")->setText(QStringLiteral("Fonck"));
        click(form, "BitBtn1");
    } else if (which == QLatin1String("score")) {
        auto *form = new TScoreForm(host, nullptr);
        d.reset(form);
        form->fill(QStringLiteral("1250"));
        form->findChild<QLineEdit *>("NewScoreEdit")->setText(QStringLiteral("1234"));
        click(form, "BitBtn1");
    } else if (which == QLatin1String("current date")) {
        auto *form = new TCurrentDateEditionForm(host, nullptr);
        d.reset(form);
        form->fill(QStringLiteral("29/09/1917"));
        typeDate(form, QStringLiteral("29/09/1917"), QStringLiteral("111118"));
        click(form, "BitBtn1");
    } else if (which == QLatin1String("enlistment date")) {
        auto *form = new TEnlistmentDateEditionForm(host, nullptr);
        d.reset(form);
        form->fill(QStringLiteral("01/01/1917"));
        typeDate(form, QStringLiteral("01/01/1917"), QStringLiteral("150717"));
        click(form, "BitBtn1");
    } else if (which == QLatin1String("status")) {
        auto *form = new TStatusChangeForm(host, nullptr);
        d.reset(form);
        form->fill(QStringLiteral("S/Lt Lefèvre"), QStringLiteral("Actif"), 1, QStringLiteral("Français"), host->pilot);
        form->findChild<QRadioButton *>("StatusRadioGroupItem6")->click();
        click(form, "BitBtn2");
    } else {
        auto *form = new TKillsConfirmationForm(host, nullptr);
        d.reset(form);
        form->fill(QStringLiteral("Lt Garros"), QStringLiteral("04/03/1917  Spad XIII"), 2, host->pilot);
        // This last branch takes whatever name was not matched above: "victory made probable"
        // picks item 1, and any other text, "victory erased" among them, picks item 2.
        const int item = which == QLatin1String("victory made probable") ? 1 : 2;
        form->findChild<QRadioButton *>(QStringLiteral("ConfirmationRadioGroupItem%1").arg(item))->click();
        click(form, "BitBtn2");
    }
    // The dialog is handed back alive, since the tests read its result and compare its address
    // with the recorded parent.
    return d;
}

} // namespace

// The edit dialogs against a host that is not the main window: each hands its write to the host
// and says what must be read again.
class TestEditHost : public QObject
{
    Q_OBJECT

    test::RecordingSeams m_seams;
    QTemporaryDir m_dir;
    QString m_path;
    build::Built m_built;

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
    }

    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        // Runs before each data row, so an edit made by one row is not seen by the next. The
        // remove may find nothing, as after the failed-write test, and its result is ignored.
        m_built = build::buildCampaign(build::sampleCampaign());
        QFile::remove(m_dir.filePath("campgn01.dat"));
        m_path = test::writeFile(m_dir, "campgn01.dat", m_built.bytes);
        m_seams.errors.clear();
    }

    // clang-format off
    void eachDialogWritesThroughItsHost_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("pilot"); // index in the roster
        QTest::addColumn<Reread>("reread");
        // A caption, the squadron panel or the records' places change: the whole campaign.
        QTest::newRow("name") << "name" << 0 << Reread::Campaign;
        QTest::newRow("current date") << "current date" << 0 << Reread::Campaign;
        QTest::newRow("victory erased") << "victory erased" << 1 << Reread::Campaign;
        QTest::newRow("victory made probable") << "victory made probable" << 1 << Reread::Campaign;
        // Only the sheet shows the value.
        QTest::newRow("score") << "score" << 0 << Reread::Sheet;
        QTest::newRow("enlistment date") << "enlistment date" << 0 << Reread::Sheet;
        QTest::newRow("status") << "status" << 0 << Reread::Sheet;
    }
    // clang-format on

    void eachDialogWritesThroughItsHost()
    {
        QFETCH(QString, dialog);
        QFETCH(int, pilot);
        QFETCH(Reread, reread);
        RecordingHost host;
        host.path = m_path;
        // The pilot comes from the file as it stands now, so the stamp the host hands out belongs
        // to the bytes about to be edited.
        host.pilot = edit::pilotInFile(m_path, m_built.rosterOffsets.at(pilot));
        const std::unique_ptr<QDialog> d = changeAndConfirm(dialog, &host);
        // Exactly one write is expected, and this check also guards the at(0) below.
        QCOMPARE(host.calls.size(), 1);
        const RecordingHost::Call &call = host.calls.at(0);
        QVERIFY2(call.error.isEmpty(), qPrintable(call.error));
        QCOMPARE(call.reread, reread);
        // An error would be shown over the dialog, which closes all the same.
        QCOMPARE(call.parent, d.get());
        // A QDialog's result starts as Rejected, so Accepted shows that the click closed it by
        // accepting, although exec was never called.
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // Proves only that some byte changed, not that the right value was stored.
        QVERIFY(test::readFile(m_path) != m_built.bytes);
        QVERIFY(m_seams.errors.isEmpty());
    }

    // The host reports a failed write; the dialog neither throws nor stays open.
    void aFailedWriteReachesTheHost()
    {
        RecordingHost host;
        host.path = m_path;
        host.pilot = edit::pilotInFile(m_path, m_built.rosterOffsets.at(0));
        // Removed after the pilot was read: the dialog gets valid data and the failure comes from
        // the write itself.
        QVERIFY(QFile::remove(m_path));
        const std::unique_ptr<QDialog> d = changeAndConfirm(QStringLiteral("score"), &host);
        QCOMPARE(host.calls.size(), 1);
        QVERIFY(!host.calls.at(0).error.isEmpty());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // A write that failed must not have created a new file at the path.
        QVERIFY(!QFile::exists(m_path));
    }
};

QTEST_MAIN(TestEditHost)
#include "tst_edithost.moc"
