// The status stamped over the player's portrait.
#include "pictures/pictures.h"
#include "pictures/painting.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vz::pictures {
namespace {

// The cut of the text and the type size that goes with it. It stays at no lines and size 0 when
// the text holds no words, since layoutStamp's loop then never runs.
struct StampLayout
{
    QStringList lines;
    int pixelSize = 0;
};

// Wraps the words into the number of lines that lets the type be largest.
StampLayout layoutStamp(const QString &text, qreal width, qreal height, qreal xScale, int maxPixel)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Measured once at 100 pixels and scaled from there, so a candidate needs no font of its own
    // size.
    const QFontMetricsF metrics(pixelFont(100, true));
    StampLayout best;
    for (int lineCount = 1; lineCount <= std::min<int>(3, words.size()); ++lineCount) {
        // Try every way to cut the words into lineCount lines; there are at most three words
        // in any status.
        QList<QStringList> candidates;
        if (lineCount == 1) {
            candidates.append({text});
        } else {
            for (int cut1 = 1; cut1 < words.size(); ++cut1) {
                if (lineCount == 2) {
                    candidates.append({words.mid(0, cut1).join(' '), words.mid(cut1).join(' ')});
                    continue;
                }
                // cut2 starts after cut1 so that no line is empty. Three words leave one candidate
                // here, cut1 = 1 with cut2 = 2.
                for (int cut2 = cut1 + 1; cut2 < words.size(); ++cut2)
                    candidates.append({words.mid(0, cut1).join(' '), words.mid(cut1, cut2 - cut1).join(' '),
                                       words.mid(cut2).join(' ')});
            }
        }
        for (const QStringList &lines : candidates) {
            qreal widest = 0;
            for (const QString &line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line) * xScale);
            // For a width of 71, a widest line of 258 after narrowing gives 71 / 258 * 100, about
            // 27.5 pixels.
            const qreal byWidth = width / widest * 100;
            // More lines cost height: with 31 to fill, one line allows 31.6 pixels, two 15.8 and
            // three 10.5.
            const qreal byHeight = height / (lines.size() * 0.98);
            const int size = int(std::min({byWidth, byHeight, qreal(maxPixel)}));
            // Strictly larger, so at equal size the earlier candidate stays, which is the one with
            // fewer lines.
            if (size > best.pixelSize)
                best = {lines, size};
        }
    }
    return best;
}

// Ink that did not take everywhere: small specks are lifted out of the stamp.
void wearInk(QImage &layer, quint64 seed, int specks)
{
    QPainter p(&layer);
    prepare(p);
    // DestinationOut takes away what lies under the brush in proportion to the brush's alpha. The
    // black itself is never seen.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(Qt::NoPen);
    Dice dice(seed);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(dice.range(0, layer.width()), dice.range(0, layer.height()));
        p.setBrush(QColor(0, 0, 0, 90 + dice.below(150)));
        p.drawEllipse(at, dice.range(0.3, 1.0), dice.range(0.3, 0.9));
    }
}

// Builds the word and frames as one path around the origin, then places it with a single
// transform, so they tilt together. A pale copy goes underneath and the worn ink on top.
QImage stamp(const QString &text, const QColor &ink, QPointF centre, QSizeF box, qreal degrees, int maxPixel,
             quint64 seed)
{
    const qreal xScale = 0.86;                   // stamp type is narrow
    const bool doubleFrame = box.height() >= 24; // a small stamp keeps its room for the word
    const qreal pad = doubleFrame ? 4.5 : 2.5;
    // The room inside the frames: a box of 82 by 40 has a pad of 4.5, which leaves 71 by 31.
    const StampLayout layout = layoutStamp(text, box.width() - 2 * pad - 2, box.height() - 2 * pad, xScale, maxPixel);
    const QFont font = pixelFont(layout.pixelSize, true);
    const qreal lineStep = layout.pixelSize * 1.0;

    QPainterPath inkPath;
    // Winding fill keeps overlapping parts of the letters and frames solid, where the odd-even
    // rule would cut holes.
    inkPath.setFillRule(Qt::WindingFill);
    // Centres the block of lines on the origin: three lines of 10 pixels sit at -10, 0 and 10.
    const qreal firstLine = -lineStep * (layout.lines.size() - 1) / 2.0;
    for (int i = 0; i < layout.lines.size(); ++i)
        inkPath.addPath(textPath(layout.lines[i], font, QPointF(0, firstLine + i * lineStep), xScale));

    // A double frame, as on a rubber stamp.
    QPainterPath frame;
    const QRectF outer(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    frame.addRoundedRect(outer, 4, 4);
    QPainterPathStroker stroker;
    stroker.setWidth(1.9);
    stroker.setJoinStyle(Qt::RoundJoin);
    inkPath.addPath(stroker.createStroke(frame));
    if (doubleFrame) {
        QPainterPath innerFrame;
        innerFrame.addRoundedRect(outer.adjusted(3, 3, -3, -3), 2.5, 2.5);
        stroker.setWidth(0.8);
        inkPath.addPath(stroker.createStroke(innerFrame));
    }

    const QTransform place = around(centre, degrees);
    const QPainterPath placed = place.map(inkPath);

    QImage halo = canvas(portraitSize);
    {
        QPainter p(&halo);
        prepare(p);
        // The stroke carries the pale shape past the ink's edge, which sets the stamp off from the
        // portrait.
        p.strokePath(placed, pen(QColor(0xfb, 0xf6, 0xe8, 150), 2.4));
        p.fillPath(placed, QColor(0xfb, 0xf6, 0xe8, 150));
    }
    QImage inked = canvas(portraitSize);
    {
        // The braces end this painter before wearInk opens its own, as an image takes one painter
        // at a time.
        QPainter p(&inked);
        prepare(p);
        p.fillPath(placed, ink);
    }
    // Only the ink is worn, so the specks show the pale layer below. The count follows the area:
    // 82 by 40 gives 136, 44 by 19 gives 34.
    wearInk(inked, seed, int(box.width() * box.height() / 24));

    QPainter p(&halo);
    p.drawImage(0, 0, inked);
    // The return value is made before p would be destroyed, so painting has to be ended by hand.
    p.end();
    return halo;
}

} // namespace

// Gives a null image for a code out of range. Codes 0 to 4 share one small mark; from 5 on, each
// code has its own word.
QImage statusWord(int code)
{
    if (code < 0 || code >= statusWordCount)
        return {};
    if (code <= 4) {
        // Active: a small mark in the corner, so the face stays clear.
        static const char *const active = QT_TRANSLATE_NOOP("vz::Core", "Actif");
        return stamp(QCoreApplication::translate("vz::Core", active), QColor(0x2e, 0x6b, 0x34), QPointF(69, 91.5),
                     QSizeF(44, 19), -6, 14, 1);
    }
    // Drawn in the language of the windows.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("vz::Core", "Estropié"),   QT_TRANSLATE_NOOP("vz::Core", "Tué au combat"),
        QT_TRANSLATE_NOOP("vz::Core", "Amputé"),     QT_TRANSLATE_NOOP("vz::Core", "Prisonnier de guerre"),
        QT_TRANSLATE_NOOP("vz::Core", "Emprisonné"), QT_TRANSLATE_NOOP("vz::Core", "Fusillé"),
    };
    // Code 5 is the first entry. The six words cover codes 5 to 10, so raising statusWordCount
    // past 11 needs another word here.
    const QString word = QCoreApplication::translate("vz::Core", words[code - 5]);
    const bool grave = code == 6 || code == 10;
    const QColor ink = grave ? QColor(0x7a, 0x0e, 0x14) : QColor(0xb3, 0x1b, 0x22);
    // The seed follows the code, so each word has its own pattern of wear.
    return stamp(word, ink, QPointF(47.5, 66), QSizeF(82, 40), -14, 22, quint64(code) * 7919);
}

} // namespace vz::pictures
