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
        if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            m_watcher.addPath(m_path);
        emit settled();
    });
}

void CampaignWatcher::watch(const QString &path)
{
    if (path == m_path)
        return;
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
