// Starts the editor as its main() does (or, as the baseline, a window of one label) and reports
// on standard output the CLOCK_MONOTONIC time at which its first paint was done ("paint NS"),
// then its resident memory two seconds later ("rss KB"), and quits.
//   vazavod-startprobe editor [CAMPAIGN]   |   vazavod-startprobe label [--stay]
// --stay: the label stays until it is ended, for vazavod-damageprobe, which measures it from outside.

#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, bool stay) : m_window(window), m_stay(stay) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && watched == m_window && event->type() == QEvent::Paint) {
            m_seen = true;
            if (m_stay)
                return false;
            // After the whole paint, children included, has been flushed to the screen.
            QTimer::singleShot(0, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("paint %lld\n", (long long)t.tv_sec * 1000000000 + t.tv_nsec);
                std::fflush(stdout);
                QTimer::singleShot(2000, [] {
                    std::printf("rss %ld\n", residentKb());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_stay;
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QWidget *window = nullptr;
    if (args.value(0) == QLatin1String("label")) {
        auto *label = new QLabel(QStringLiteral("Vazavod"));
        window = label;
        label->show();
    } else {
        // As the editor starts: its application set-up, then the window on the campaign given.
        vz::ui::prepareApplication(app);
        window = vz::ui::startEditor(args.value(1));
    }
    FirstPaint probe(window, args.value(1) == QLatin1String("--stay"));
    app.installEventFilter(&probe);
    return app.exec();
}
