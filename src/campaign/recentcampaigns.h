#pragma once

#include "campaign/inifile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace vz::recent {

// The campaigns opened last, newest first, as the settings file keeps them: section [Recent],
// keys File1 to File8. The keys the open command writes elsewhere are never touched.
constexpr int MaxRecent = 8;

QStringList readRecent(const IniFile &settings);
// Puts path first. The campaigns that no longer exist leave the list at this moment, and the
// list keeps its newest MaxRecent.
void recordRecent(IniFile &settings, const QString &path);
void clearRecent(IniFile &settings);

// A campaign as the menus show it.
struct CampaignEntry
{
    QString path;
    QString squadron; // empty when the file cannot be read
    QDateTime saved;  // the file's last change
    bool exists = false;
};

// The squadron name of each campaign, read from its header; a file that is missing or cannot be
// read is listed all the same, without a name.
CampaignEntry describeCampaign(const QString &path);
QVector<CampaignEntry> describeRecent(const QStringList &paths);

// The campaigns the game keeps: the campgn*.dat files of the game folder's SAVES folder, both
// names found without regard to case, the one saved last first. Empty without a game folder.
QVector<CampaignEntry> gameCampaigns(const QString &gameFolder);

// What a drop may open: exactly one local regular file, else nothing.
QString singleLocalFile(const QList<QUrl> &urls);

} // namespace vz::recent
