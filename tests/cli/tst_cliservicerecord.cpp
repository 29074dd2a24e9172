// vazavod-cli service-record, the executable itself: it draws without a display, and refuses
// what the other commands refuse, in French.

#include "builder/campaignbuilder.h"
#include "testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;

namespace {

struct Run
{
    // Stays -1 when the program cannot start, runs out of time or crashes. The tests expect 0, 1
    // or 2, so such a run fails them.
    int code = -1;
    QString err;
};

// The command as a shell without a display starts it: no QT_QPA_PLATFORM, no X, no Wayland.
Run runCli(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is kept, since the program may need it to start and find its
    // libraries.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VAZAVOD_CLI), args);
    // Also false when the program did not start. On a timeout, the destructor of p kills the
    // process.
    if (!p.waitForFinished(60000))
        return {};
    Run r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Windows ends the lines with CR LF.
    r.err = QString::fromUtf8(p.readAllStandardError()).remove(QLatin1Char('\r')).trimmed();
    return r;
}

// The argument "-" makes pdftotext write to its standard output. simplified() turns line breaks
// and runs of blanks into single blanks, so a phrase is found even where the page breaks it.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class TestCliServiceRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_campaign;

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        m_campaign = m_dir.filePath("SAVES/campgn01.dat");
    }

    // Qt Test calls this before each test function and before each data row, so no row sees a
    // campaign changed by the one before.
    void init() { test::writeBytes(m_campaign, build::buildCampaign(build::sampleCampaign()).bytes); }

    void writesWithoutADisplay()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString out = m_dir.filePath("fiche.pdf");
        const Run r = runCli({QStringLiteral("service-record"), m_campaign, QStringLiteral("1"), out});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        const QString text = pdfText(out);
        QVERIFY2(text.contains(QStringLiteral("Roland Garros")), qPrintable(text));
        // Three victories: tst_cliroster.cpp reads 2 confirmed and 1 probable for this pilot of
        // the same sample.
        QVERIFY2(text.contains(QStringLiteral("Victoires (3)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Homologuée")), qPrintable(text));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("out"); // "=": the campaign itself
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The sample has three pilots, tabs 0 to 2, so 3 is the first value past the end.
        QTest::newRow("tab past the roster") << "3"
                                             << "x.pdf" << 1 << "Index de liste hors limites (3)";
        QTest::newRow("negative tab") << "-1"
                                      << "x.pdf" << 1 << "Index de liste hors limites (-1)";
        QTest::newRow("tab no number") << "un"
                                       << "x.pdf" << 1 << "'un' n'est pas une valeur entière correcte";
        // %1 stands for the campaign path and %2 for the output path; refused() fills them in.
        QTest::newRow("over the campaign") << "0"
                                           << "=" << 1 << "La fiche de service ne peut pas remplacer la campagne %1.";
        QTest::newRow("no such folder") << "0"
                                        << "none/x.pdf" << 1 << "Ne peut créer le fichier %2";
    }

    void refused()
    {
        QFETCH(QString, tab);
        QFETCH(QString, out);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QByteArray before = test::readFile(m_campaign);
        const QString path = out == QLatin1String("=") ? m_campaign : m_dir.filePath(out);
        const Run r = runCli({QStringLiteral("service-record"), m_campaign, tab, path});
        QCOMPARE(r.code, code);
        // The whole error text must match. replace leaves a message without markers as it is,
        // where arg would print a warning.
        QCOMPARE(r.err, QString(message).replace(QLatin1String("%1"), m_campaign).replace(QLatin1String("%2"), path));
        QCOMPARE(test::readFile(m_campaign), before);
        // A refusal leaves no output file behind. With "=" the path is the campaign itself, which
        // must still exist.
        QVERIFY(out == QLatin1String("=") || !QFileInfo::exists(path));
    }

    void usage()
    {
        // The output path is left out, which is a usage error and so code 2.
        const Run r = runCli({QStringLiteral("service-record"), m_campaign, QStringLiteral("0")});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("service-record")), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestCliServiceRecord)
#include "tst_cliservicerecord.moc"
