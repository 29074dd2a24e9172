/*
 * Lays out a pilot's service record and writes it as a PDF. ServiceRecord::of copies the squadron
 * and sheet out of the campaign view; the caller may then add the portrait and status name. pdf()
 * draws from top to bottom through a PageCursor, whose y is the one position shared by its helpers
 * and by the drawing done directly in pdf(). writeServiceRecord checks the target before it builds
 * the document and hands the bytes to the file writer.
 */
#include "reports/servicerecord.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/safefile.h"
#include "campaign/tables.h"
#include "pictures/charts.h"
#include "pictures/painting.h"
#include "pictures/pictures.h"
#include "reports/careercharts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace vz::reports {

namespace {

// The page is laid out in pixels of a 96 dpi screen, as the charts are drawn.
constexpr int Dpi = 96;
// Kept by PageCursor itself: the writer's own margins are set to zero, so page coordinates start
// at the paper's edge.
constexpr qreal Margin = 48;
constexpr qreal TitleSize = 24;
constexpr qreal HeadingSize = 15;
constexpr qreal TextSize = 11;
// The height of a row in the table of victories, and the unit in which a heading reserves room
// below itself.
constexpr qreal Line = 16;

const QColor ink(0x20, 0x1c, 0x16);
const QColor rule(0x9a, 0x8c, 0x70);

// Writes down the page, opening a new one when the next block would not fit.
class PageCursor
{
public:
    // Keeps references, so the writer and painter must outlive the cursor. The page size is read
    // here once: the writer needs its paper, margins and resolution before a cursor is made.
    PageCursor(QPdfWriter &writer, QPainter &p) : m_writer(writer), m_p(p)
    {
        const QRect page = writer.pageLayout().paintRectPixels(Dpi);
        m_width = page.width();
        m_height = page.height();
        y = Margin;
    }

    qreal left() const { return Margin; }
    qreal remaining() const { return m_height - Margin - y; }
    qreal width() const { return m_width - 2 * Margin; }

    // Call this before taking a position from y, since it may move y to the top of a new page. A
    // block that exactly reaches the bottom margin still fits. The height asked for should be less
    // than a page's, as a new page is the only remedy here.
    void need(qreal height)
    {
        if (y + height <= m_height - Margin)
            return;
        m_writer.newPage();
        y = Margin;
    }

    // Draws one line without word wrap and moves y past it: text of size 11 takes 17 pixels.
    void text(const QString &line, qreal size = TextSize, bool bold = false, qreal indent = 0)
    {
        need(size + 6);
        m_p.setFont(font(size, bold));
        m_p.setPen(ink);
        m_p.drawText(QRectF(left() + indent, y, width() - indent, size + 6), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += size + 6;
    }

    void heading(const QString &title)
    {
        // Asks for 57 pixels though the heading itself uses 33. The other 24 keep it on the same
        // page as the first line below it, and the page cannot turn inside text() between the gap
        // and the title.
        need(HeadingSize + 10 + 2 * Line);
        y += 8;
        text(title, HeadingSize, true);
        m_p.setPen(QPen(rule, 1));
        m_p.drawLine(QPointF(left(), y), QPointF(left() + width(), y));
        y += 4;
    }

    static QFont font(qreal size, bool bold)
    {
        QFont f = pictures::pixelFont(int(size), bold);
        return f;
    }

    // Public because pdf() also draws beside the cursor, for the portrait, the table, the medals
    // and the chart, and must then move it on by itself.
    qreal y = 0;

private:
    QPdfWriter &m_writer;
    QPainter &m_p;
    qreal m_width = 0;
    qreal m_height = 0;
};

// ReadGameDate takes the month before the day.
QString victoryDateText(const VictoryLine &victory)
{
    return ReadGameDate(victory.month, victory.day, victory.year).trimmed();
}

} // namespace

// Leaves portrait and statusName unset. pdf() then draws the placeholder and gives the player's
// status line without a status name.
ServiceRecord ServiceRecord::of(const CampaignView &view, int tab)
{
    if (tab < 0 || tab >= view.pilots.size())
        throw Error(msg::listIndex(tab));
    const PilotResult &pilot = view.pilots.at(tab);
    // A pilot without a sheet carries the reason in error, which becomes the message thrown.
    if (!pilot.sheet)
        throw Error(pilot.error);
    ServiceRecord record;
    record.squadron = view.model.squadron;
    record.sheet = *pilot.sheet;
    return record;
}

QString ServiceRecord::suggestedFileName(const PilotSheet &sheet)
{
    // Tabs and line breaks turn into single blanks here, so the loop below replaces only the
    // control characters that are left. "A  B/C." becomes "A B/C.", then "A B_C." and at last "A
    // B_C".
    QString name = (sheet.firstName + QLatin1Char(' ') + sheet.lastName).simplified();
    // What Windows refuses in a name, and the separators of both systems.
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    for (QChar &c : name)
        if (refused.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    // Windows drops a trailing dot or blank; a leading dot hides the file elsewhere.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // A name made only of dots and blanks ends up here too, as the trimming leaves nothing of it.
    if (name.isEmpty())
        return tr("Fiche de service.pdf");
    return tr("Fiche de service - %1.pdf").arg(name);
}

QString portraitFile(const QString &gameFolder, const QString &tablesFolder, const QString &portrait)
{
    // Tested first because the name is appended to a folder's path below, where a name with
    // folders in it could lead elsewhere.
    if (!isPlainFileName(portrait))
        return {};
    if (!gameFolder.isEmpty()) {
        const QString inGame = findGameFile(gameFolder, QStringLiteral("Data/Shellpat/") + portrait);
        // A folder of that name does not count, and the search goes on in the defaults.
        if (!inGame.isEmpty() && QFileInfo(inGame).isFile())
            return inGame;
    }
    if (!tablesFolder.isEmpty()) {
        const QString inDefaults = findGameFile(tablesFolder, QStringLiteral("Defaults/") + portrait);
        if (!inDefaults.isEmpty() && QFileInfo(inDefaults).isFile())
            return inDefaults;
    }
    return {};
}

QImage portraitImage(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QImage(path);
}

// Draws the whole document in memory. The order of the blocks is the order on paper, as each one
// starts where the last left page.y.
QByteArray ServiceRecord::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The braces matter: at their end the painter is destroyed first, then the writer, and
        // only then is the PDF in the buffer complete.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Makes one painter unit one pixel at 96 dpi. It must be set before the painter and the
        // cursor are made, as both take their measures from the writer.
        writer.setResolution(Dpi);
        writer.setCreator(QStringLiteral("Vazavod"));
        const QString fullName = (sheet.firstName + QLatin1Char(' ') + sheet.lastName).simplified();
        writer.setTitle(tr("Fiche de service : %1").arg(fullName));

        QPainter p(&writer);
        pictures::prepare(p);
        PageCursor page(writer, p);
        const RegionalFormat format;

        // The portrait at the top right, stamped with the player's status as the sheet shows it.
        const QSizeF portraitBox(pictures::portraitSize * 1.4);
        // Placed at the current y without moving it, so the title and the first lines start level
        // with the portrait, to its left.
        const QRectF portraitRect(page.left() + page.width() - portraitBox.width(), page.y, portraitBox.width(),
                                  portraitBox.height());
        const QImage picture = portrait.isNull() ? pictures::portraitPlaceholder() : portrait;
        p.drawImage(portraitRect, picture);
        // Only the player is stamped, and only when the status is known. A code that statusWord
        // has no word for gives a null image and leaves the portrait bare.
        if (sheet.isPlayer && sheet.status) {
            const QImage stamp = pictures::statusWord(sheet.status->code);
            if (!stamp.isNull())
                p.drawImage(portraitRect, stamp);
        }
        p.setPen(QPen(rule, 1));
        p.drawRect(portraitRect);
        const qreal portraitBottom = portraitRect.bottom();

        page.text(tr("Fiche de service"), TitleSize, true);
        // simplified() also removes the leading blank that an empty rank name would leave.
        page.text((sheet.rankName + QLatin1Char(' ') + fullName).simplified(), HeadingSize + 2, true);
        page.y += 6;
        page.text(tr("Nationalité : %1").arg(sheet.nationalityName));
        page.text(tr("Engagé le : %1").arg(sheet.enlistment.shown));
        page.text(tr("Temps de vol : %1 h").arg(format.fixed(sheet.flyingTime, 2)));
        page.text(tr("Score : %1 points").arg(sheet.scoreShown));
        if (sheet.isPlayer)
            page.text(statusName.isEmpty() ? tr("Statut : votre pilote")
                                           : tr("Statut : votre pilote, %1").arg(statusName));
        else
            page.text(tr("Statut : pilote de l'escadrille"));
        // The portrait and the text beside it end at different heights. The next section starts
        // below the lower of the two.
        page.y = qMax(page.y, portraitBottom + 4);

        page.heading(tr("Escadrille"));
        page.text(squadron.name);
        if (squadron.airfield)
            page.text(tr("Terrain : %1").arg(*squadron.airfield));
        page.text(tr("Service : %1").arg(squadron.serviceName));

        page.heading(tr("Grade et promotions"));
        page.text(tr("Grade : %1").arg(sheet.rankName));
        for (const QString &promotion : sheet.promotions)
            page.text(promotion, TextSize, false, 16);

        page.heading(tr("Caractéristiques"));
        QStringList traits;
        for (const qint32 trait : sheet.traits)
            traits << QString::number(trait);
        page.text(traits.join(QStringLiteral("   ")));

        page.heading(tr("Victoires (%1)").arg(sheet.victoryCount));
        if (sheet.victories.isEmpty())
            page.text(tr("Aucune victoire."));
        // On A4 the usable width is about 698 pixels, so these two columns leave some 288 for the
        // confirmation.
        const qreal dateColumn = 110;
        const qreal planeColumn = 300;
        // Draws three cells at one height and moves y once at the end, which page.text() cannot do
        // since it moves on after each text. need() comes first so that all three cells land on
        // the same page.
        const auto row = [&](const QString &date, const QString &plane, const QString &confirmation, bool bold) {
            page.need(Line);
            p.setFont(PageCursor::font(TextSize, bold));
            p.setPen(ink);
            const qreal x = page.left();
            p.drawText(QRectF(x, page.y, dateColumn, Line), Qt::AlignLeft | Qt::AlignVCenter, date);
            p.drawText(QRectF(x + dateColumn, page.y, planeColumn, Line), Qt::AlignLeft | Qt::AlignVCenter, plane);
            p.drawText(QRectF(x + dateColumn + planeColumn, page.y, page.width() - dateColumn - planeColumn, Line),
                       Qt::AlignLeft | Qt::AlignVCenter, confirmation);
            page.y += Line;
        };
        if (!sheet.victories.isEmpty())
            row(tr("Date"), tr("Appareil"), tr("Homologation"), true);
        for (const VictoryLine &victory : sheet.victories) {
            // Tested before planeTypeKnown, because this value marks a probable victory and is not
            // a plane to look up.
            const bool probable = victory.planeType == layout::ProbablePlaneType;
            // A probable victory's entry holds "Probable" in place of its plane.
            const QString plane = probable ? QStringLiteral("—")
                : victory.planeTypeKnown   ? tables::planeTypeName(victory.planeType).value_or(QString())
                                           : tr("type %1, hors de la liste").arg(victory.planeType);
            row(victoryDateText(victory), plane, probable ? tr("Probable") : tr("Homologuée"), false);
        }
        // The count may exceed the entries listed: 45 victories with 40 entries give "… et 5
        // autres."
        if (sheet.victoryCount > sheet.victories.size())
            page.text(tr("… et %1 autres.").arg(sheet.victoryCount - sheet.victories.size()));

        page.heading(tr("Médailles (%1)").arg(sheet.medalCount));
        if (sheet.medals.isEmpty())
            page.text(tr("Aucune médaille."));
        if (!sheet.medalStrip.isEmpty()) {
            const QSizeF medal(pictures::medalSize);
            // At least one, since the loop divides by it even if a medal were wider than the page.
            const int perRow = qMax(1, int(page.width() / (medal.width() + 8)));
            for (int i = 0; i < sheet.medalStrip.size(); ++i) {
                // y stays at the top of the current row while its medals are drawn. With 10 to a
                // row, medal 10 first moves y down one row, then asks for room. The last row is
                // closed after the loop.
                if (i % perRow == 0) {
                    if (i > 0)
                        page.y += medal.height() + 6;
                    page.need(medal.height() + 6);
                }
                const MedalSlot &slot = sheet.medalStrip.at(i);
                const QPointF at(page.left() + (i % perRow) * (medal.width() + 8), page.y);
                const QImage picture = pictures::medal(slot.code);
                if (!picture.isNull())
                    p.drawImage(at, picture);
                // Drawn at the same point as the medal and after it, so the count lies on top.
                const QImage count = pictures::medalCount(slot.count);
                if (!count.isNull())
                    p.drawImage(at, count);
            }
            page.y += medal.height() + 6;
        }
        for (const MedalLine &medal : sheet.medals)
            page.text(medalLineText(medal).simplified());
        if (sheet.medalCount > sheet.medals.size())
            page.text(tr("… et %1 autres.").arg(sheet.medalCount - sheet.medals.size()));

        const CareerCharts::Steps steps = CareerCharts::pilot(career::pilotCareer(sheet));
        // Smaller rather than alone on a page of its own.
        const qreal room = page.remaining() - 16;
        // The 16 already taken from room are asked for again below. A room of 200 gives a chart of
        // 200 on this page, a room of 400 one of 260. A room of 150 is too little, so the chart
        // takes 260 and need() turns the page.
        const qreal chartHeight = room >= 180 ? qMin<qreal>(room, 260) : 260;
        page.need(chartHeight + 16);
        page.y += 12;
        pictures::paintStepChart(p, QRectF(page.left(), page.y, page.width(), chartHeight), steps.points, steps.texts);
        page.y += chartHeight;
    }
    // Read only after the writer is gone, see the braces above.
    return buffer.data();
}

void writeServiceRecord(const ServiceRecord &record, const QString &campaignPath, const QString &out)
{
    const QFileInfo target(out);
    const QFileInfo campaign(campaignPath);
    // Canonical paths see through links and relative parts, but are empty for a file that does not
    // exist. Two missing files would then seem the same, so absolute paths are compared unless
    // both exist.
    const bool same = target.exists() && campaign.exists() ? target.canonicalFilePath() == campaign.canonicalFilePath()
                                                           : target.absoluteFilePath() == campaign.absoluteFilePath();
    if (same)
        throw Error(ServiceRecord::tr("La fiche de service ne peut pas remplacer la campagne %1.").arg(campaignPath));
    // The document is built in full before the writing starts, so an error while drawing leaves
    // the target untouched.
    writeFileAtomically(out, record.pdf());
}

} // namespace vz::reports
