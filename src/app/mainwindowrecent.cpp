// The campaigns one click away: the ones opened last, the game's own, and a file dropped on the
// window. Each goes through the same open command as the file dialog.
#include "app/mainwindow.h"

#include "campaign/recentcampaigns.h"
#include "widgets/seams.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>

namespace vz::ui {

namespace {
// In a menu text Qt takes a single '&' as the mark of an access key, and a doubled one as a plain
// '&'. A file named "A&B.dat" is therefore given as "A&&B.dat" and shown under its own name.
QString escapeMnemonics(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

// The menu is rebuilt from nothing on each call, so calling it again neither doubles an entry nor
// keeps one that has left the list.
void TVEVoduroAppForm::fillRecentMenu()
{
    m_recentMenu->clear();
    QStringList paths;
    try {
        paths = recent::readRecent(m_settings);
    } catch (const Error &) {
        // A settings file that cannot be read lists nothing; opening a campaign says why.
    }
    // One count serves three ends: the digit of the access key, the object name of the item, and
    // whether there is anything to clear. It stays 0 when the list is empty or could not be read.
    int number = 0;
    for (const recent::CampaignEntry &entry : recent::describeRecent(paths)) {
        ++number;
        const QFileInfo info(entry.path);
        const QString squadron = entry.squadron.isEmpty() ? tr("(escadrille inconnue)") : entry.squadron;
        // The three strings go into one arg() call, which fills %2 to %4 together. Filled one
        // after the other, a file name holding "%3" would itself be taken for a placeholder.
        QAction *item =
            m_recentMenu->addAction(tr("&%1 %2 — %3 — %4")
                                        .arg(number)
                                        .arg(escapeMnemonics(squadron), escapeMnemonics(info.fileName()),
                                             escapeMnemonics(QDir::toNativeSeparators(info.absolutePath()))));
        item->setObjectName(QStringLiteral("RecentItem%1").arg(number));
        item->setToolTip(entry.path);
        // A campaign whose file is gone stays listed but cannot be chosen.
        item->setEnabled(entry.exists);
        // The click comes long after this loop has ended, so the lambda holds its own copy of the
        // path rather than the loop's reference.
        const QString path = entry.path;
        connect(item, &QAction::triggered, this, [this, path] { openCampaign(path); });
    }
    m_recentMenu->addSeparator();
    QAction *clear = m_recentMenu->addAction(tr("&Effacer la liste"));
    clear->setObjectName(QStringLiteral("ClearRecentItem"));
    clear->setEnabled(number > 0);
    connect(clear, &QAction::triggered, this, [this] { guarded(this, [this] { recent::clearRecent(m_settings); }); });
}

// Built like the recent menu, but without numbered access keys: here the count only makes the
// object names, from GameCampaignItem1 upwards.
void TVEVoduroAppForm::fillGameCampaignsMenu()
{
    m_gameCampaignsMenu->clear();
    int number = 0;
    for (const recent::CampaignEntry &entry : recent::gameCampaigns(m_gameFolder)) {
        ++number;
        const QString squadron = entry.squadron.isEmpty() ? tr("(escadrille inconnue)") : entry.squadron;
        QAction *item = m_gameCampaignsMenu->addAction(tr("%1 — %2 — enregistrée le %3")
                                                           .arg(escapeMnemonics(squadron),
                                                                escapeMnemonics(QFileInfo(entry.path).fileName()),
                                                                QLocale().toString(entry.saved, QLocale::ShortFormat)));
        item->setObjectName(QStringLiteral("GameCampaignItem%1").arg(number));
        item->setToolTip(entry.path);
        const QString path = entry.path;
        connect(item, &QAction::triggered, this, [this, path] { openCampaign(path); });
    }
}

// The menu's own action is its entry in the menu above: disabled, it keeps the submenu from being
// opened.
void TVEVoduroAppForm::updateGameCampaignsMenu()
{
    // Empty and disabled while no game folder is known.
    m_gameCampaignsMenu->menuAction()->setEnabled(!m_gameFolder.isEmpty());
}

void TVEVoduroAppForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!recent::singleLocalFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Qt asks again while the pointer moves over the window, so the answer must come from the same
// test as on entering.
void TVEVoduroAppForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (!recent::singleLocalFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TVEVoduroAppForm::dropEvent(QDropEvent *event)
{
    const QString path = recent::singleLocalFile(event->mimeData()->urls());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openCampaign(path);
}

} // namespace vz::ui
