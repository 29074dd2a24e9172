#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace vz::ui {

// Watches the open campaign and its folder (the game may save by writing a new file and renaming
// it over the old one, which a watch on the file alone loses), and says once the changes have
// settled: a game's save is several writes, and the file is read once after the last of them.
class CampaignWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int SettleMs = 300;

    explicit CampaignWatcher(QObject *parent);
    // Watches path and its folder from now on; an empty path watches nothing. The same path again
    // watches the file that now bears the name.
    void watch(const QString &path);
    // Says settled() again after another pause: the window cannot read the file just now.
    void retryLater();

signals:
    void settled();

private:
    void changed();
    void rearm();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
};

} // namespace vz::ui
