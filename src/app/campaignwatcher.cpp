#include "app/campaignwatcher.h"

#include <QFileInfo>

namespace vz::ui {

CampaignWatcher::CampaignWatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("CampaignWatcher"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CampaignWatcher::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CampaignWatcher::changed);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // A file replaced by a rename is no longer watched: the new one is.
        rearm();
        emit settled();
    });
}

void CampaignWatcher::rearm()
{
    if (m_path.isEmpty())
        return;
    // A watch follows the file it was set on, not its name: after a rename over it the old file
    // may live on under another name (a hard link) and still be the one watched.
    if (m_watcher.files().contains(m_path))
        m_watcher.removePath(m_path);
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void CampaignWatcher::watch(const QString &path)
{
    if (path == m_path) {
        rearm();
        return;
    }
    m_settle.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path = path;
    if (path.isEmpty())
        return;
    m_watcher.addPath(path);
    m_watcher.addPath(QFileInfo(path).absolutePath());
}

void CampaignWatcher::retryLater()
{
    m_settle.start();
}

void CampaignWatcher::changed()
{
    // Each change starts the pause again: the file is read once the writes have stopped.
    m_settle.start();
}

} // namespace vz::ui
