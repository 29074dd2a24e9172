// Pilot portraits in the manner of old studio photographs, and the blank one shown before a load.
#include "pictures/portraits/portraits.h"

#include "pictures/painting.h"
#include "pictures/pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vz::pictures {
namespace {

// Everything drawPilot needs to know about a sitter. The two public functions fill it in, and
// drawPilot reads it without changing it. Lengths are in the drawing's own units, in which the
// backdrop is 95 wide and 105 high.
struct PilotLook
{
    // Helmet and HelmetGogglesDown share one helmet drawing and differ in the height of the
    // goggles; Cap and Bare are the two that show the ears.
    enum Head { Helmet, HelmetGogglesDown, Cap, Bare };

    QColor background;
    QColor skin;
    QColor hair;
    QColor tunic;
    QColor leather;
    QColor scarf;
    Metal goggleFrame;
    QColor lens;
    Head head = Helmet;
    bool flyingCoat = false; // leather coat with a fur collar rather than the tunic
    bool kepi = false;
    // Above 2 drawPilot draws the waxed ends whatever the number, so a caller that rolls higher
    // must bring the value back first, as pilotPortrait does.
    int moustache = 0; // none, clipped, full, waxed ends
    qreal faceWidth = 31;
    qreal faceHeight = 40;
    qreal shift = 0; // the sitter is never quite in the middle
    bool silhouette = false;
};

// Follows the sitter at the neck alone: the inner ends sit at cx - 12 and cx + 12, while the
// shoulders run to -2 and 97, just outside the 95-wide backdrop, so a shifted head does not bring
// the outline's side edges into view.
QPainterPath torsoPath(qreal cx)
{
    QPainterPath torso;
    torso.moveTo(-2, 106);
    torso.lineTo(-2, 92);
    torso.cubicTo(4, 80, 18, 76, cx - 12, 73);
    torso.lineTo(cx + 12, 73);
    torso.cubicTo(77, 76, 91, 80, 97, 92);
    torso.lineTo(97, 106);
    torso.closeSubpath();
    return torso;
}

void drawPilot(QPainter &p, const PilotLook &look)
{
    const qreal cx = 47.5 + look.shift;
    const qreal rx = look.faceWidth / 2;
    const qreal ry = look.faceHeight / 2;
    const QPointF head(cx, 49);
    const bool dark = look.silhouette;
    const QColor shadowInk = dark ? look.skin : QColor(0x3a, 0x28, 0x1a);
    // In a silhouette a colour passed through here becomes the skin colour, which lets one drawing
    // serve both pictures. Shades taken before the call are flattened; those taken from its
    // result, like the cloth's below, stay visible.
    auto fill = [&](const QColor &c) { return dark ? look.skin : c; };

    // Studio backdrop.
    QRadialGradient backdrop(QPointF(40, 38), 80);
    // The light falls off from a point above and left of the middle. The lower right corner is
    // about 87 units away, past the radius of 80, and there the gradient's default padding holds
    // the darkest tone.
    backdrop.setColorAt(0, look.background.lighter(125));
    backdrop.setColorAt(1, look.background.darker(125));
    p.fillRect(QRectF(0, 0, 95, 105), backdrop);

    // The sitter fills the frame as in a studio print.
    p.save();
    // The last call is the first applied to a point, so together these enlarge by 1.14 about
    // (47.5, 104): the bottom stays put while the head's centre rises from 49 to 104 - 55 * 1.14 =
    // 41.3. The backdrop is painted before them and keeps its size.
    p.translate(47.5, 104);
    p.scale(1.14, 1.14);
    p.translate(-47.5, -104);

    // Shoulders.
    const QPainterPath torso = torsoPath(cx);
    QLinearGradient cloth(0, 72, 0, 105);
    const QColor tunic = fill(look.flyingCoat ? look.leather : look.tunic);
    cloth.setColorAt(0, tunic.lighter(115));
    cloth.setColorAt(1, tunic.darker(135));
    p.setPen(dark ? Qt::NoPen : pen(tunic.darker(200), 0.8));
    p.setBrush(cloth);
    p.drawPath(torso);

    // Neck.
    QPainterPath neck;
    // Longer than the neck that is seen: the face, drawn later, hides the top, and scarf and
    // collar close over the base, so no gap opens when faceHeight moves the chin.
    neck.moveTo(cx - 8, 60);
    neck.lineTo(cx - 8.5, 80);
    neck.lineTo(cx + 8.5, 80);
    neck.lineTo(cx + 8, 60);
    neck.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill(look.skin.darker(118)));
    p.drawPath(neck);

    // Scarf in the open collar, then the collar or the fur.
    QPainterPath opening;
    // The wedge is wider than what will show, since the fur or the lapels are painted over its
    // sides; it has to come before them.
    opening.moveTo(cx - 11, 74);
    opening.lineTo(cx, 95);
    opening.lineTo(cx + 11, 74);
    opening.closeSubpath();
    p.setBrush(fill(look.scarf));
    p.drawPath(opening);
    if (!dark) {
        p.setPen(pen(look.scarf.darker(150), 0.7));
        p.drawLine(QPointF(cx - 6, 77), QPointF(cx + 1, 89));
        p.drawLine(QPointF(cx + 5, 76), QPointF(cx - 1, 84));
    }
    if (look.flyingCoat) {
        const QColor fur = fill(QColor(0xd8, 0xc8, 0xa8));
        p.setPen(Qt::NoPen);
        p.setBrush(fur);
        QPainterPath collar;
        // The second half mirrors the first about cx. They stop at cx - 1 and cx + 1 and so do not
        // overlap, which under the path's default odd-even fill would leave a hole.
        collar.moveTo(cx - 26, 78);
        collar.quadTo(cx - 18, 70, cx - 10, 72);
        collar.lineTo(cx - 1, 98);
        collar.quadTo(cx - 14, 90, cx - 26, 78);
        collar.moveTo(cx + 26, 78);
        collar.quadTo(cx + 18, 70, cx + 10, 72);
        collar.lineTo(cx + 1, 98);
        collar.quadTo(cx + 14, 90, cx + 26, 78);
        p.drawPath(collar);
        if (!dark) {
            // Separate dice with a constant seed give each coat the same tufts and take nothing
            // from pilotPortrait's draws.
            Dice tufts(7);
            p.setPen(pen(fur.darker(125), 0.6));
            for (int i = 0; i < 26; ++i) {
                const int side = (i % 2) ? 1 : -1;
                const QPointF at(cx + side * tufts.range(6, 22), tufts.range(74, 92));
                p.drawLine(at, at + QPointF(side * tufts.range(-1.5, 1.5), tufts.range(1, 2.5)));
            }
        }
    } else {
        p.setPen(dark ? Qt::NoPen : pen(tunic.darker(190), 0.8));
        p.setBrush(tunic.lighter(108));
        QPainterPath lapels;
        lapels.moveTo(cx - 12, 73);
        lapels.lineTo(cx - 0.5, 96);
        lapels.lineTo(cx - 17, 84);
        lapels.closeSubpath();
        lapels.moveTo(cx + 12, 73);
        lapels.lineTo(cx + 0.5, 96);
        lapels.lineTo(cx + 17, 84);
        lapels.closeSubpath();
        p.drawPath(lapels);
        if (!dark) {
            p.setPen(pen(QColor(0x3a, 0x2a, 0x10), 0.6));
            p.setBrush(metalBrush(gold, QRectF(cx - 2, 98, 4, 4)));
            p.drawEllipse(QPointF(cx, 100.5), 1.6, 1.6);
        }
    }

    // Ears sit under a helmet's flaps.
    p.setPen(dark ? Qt::NoPen : pen(look.skin.darker(160), 0.6));
    p.setBrush(fill(look.skin.darker(108)));
    if (look.head == PilotLook::Cap || look.head == PilotLook::Bare) {
        // Drawn before the face, which covers the inner part: the centre lies 0.5 inside the
        // cheek, so of a half-width of 2.8 about 2.3 stands out.
        p.drawEllipse(QPointF(cx - rx + 0.5, 51), 2.8, 5);
        p.drawEllipse(QPointF(cx + rx - 0.5, 51), 2.8, 5);
    }

    // Face.
    QRadialGradient face(head + QPointF(-4, -4), rx * 1.5);
    // The bright spot is offset up and to the left, the side from which the backdrop, the helmet
    // and the lenses are lit too.
    face.setColorAt(0, look.skin.lighter(112));
    face.setColorAt(0.7, look.skin);
    face.setColorAt(1, look.skin.darker(130));
    p.setPen(dark ? Qt::NoPen : pen(look.skin.darker(170), 0.7));
    // Both arms are wrapped because the conditional needs one common type, and a colour and a
    // gradient have none.
    p.setBrush(dark ? QBrush(look.skin) : QBrush(face));
    QPainterPath facePath;
    // Goes from the left cheek over the forehead and round the chin. faceHeight moves the chin
    // alone: 40 puts it at 49 + 20 = 69, while the top of the curve stays at 33.5.
    facePath.moveTo(cx - rx, 44);
    facePath.cubicTo(cx - rx, 30, cx + rx, 30, cx + rx, 44);
    facePath.cubicTo(cx + rx, 56, cx + rx * 0.7, head.y() + ry - 1, cx, head.y() + ry);
    facePath.cubicTo(cx - rx * 0.7, head.y() + ry - 1, cx - rx, 56, cx - rx, 44);
    p.drawPath(facePath);

    if (!dark) {
        // Features.
        const qreal eyeY = 48.5;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0xd0, 0xc4));
        p.drawEllipse(QPointF(cx - 6.2, eyeY), 2.2, 1.2);
        p.drawEllipse(QPointF(cx + 6.2, eyeY), 2.2, 1.2);
        p.setBrush(QColor(0x2a, 0x20, 0x18));
        // Both pupils sit 0.3 to the right of their whites, so the eyes look the same way.
        p.drawEllipse(QPointF(cx - 5.9, eyeY), 1.15, 1.15);
        p.drawEllipse(QPointF(cx + 6.5, eyeY), 1.15, 1.15);
        p.setPen(pen(shadowInk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx - 8.6, eyeY - 0.6), QPointF(cx - 3.8, eyeY - 1.2));
        p.drawLine(QPointF(cx + 3.8, eyeY - 1.2), QPointF(cx + 8.6, eyeY - 0.6));
        p.setPen(pen(look.hair.darker(110), 1.3));
        p.drawLine(QPointF(cx - 9, eyeY - 3.4), QPointF(cx - 3.5, eyeY - 4.2));
        p.drawLine(QPointF(cx + 3.5, eyeY - 4.2), QPointF(cx + 9, eyeY - 3.4));
        // Nose: a shadow down one side and the nostrils.
        p.setPen(pen(look.skin.darker(145), 0.9));
        QPainterPath nose;
        nose.moveTo(cx - 1.5, eyeY);
        nose.cubicTo(cx - 1.5, eyeY + 4, cx - 3, eyeY + 6, cx - 2.2, eyeY + 7.6);
        nose.quadTo(cx, eyeY + 8.6, cx + 2.2, eyeY + 7.6);
        p.drawPath(nose);
        // Mouth.
        p.setPen(pen(look.skin.darker(175), 1.0));
        QPainterPath mouth;
        mouth.moveTo(cx - 4, eyeY + 12.5);
        mouth.quadTo(cx, eyeY + 13.3, cx + 4, eyeY + 12.5);
        p.drawPath(mouth);
        // Moustache.
        if (look.moustache > 0) {
            p.setPen(pen(look.hair.darker(140), 0.6));
            p.setBrush(look.hair);
            QPainterPath m;
            // The line the three moustaches are built on: 48.5 + 10.2 = 58.7, between the foot of
            // the nose near 56 and the mouth at 61.
            const qreal y = eyeY + 10.2;
            if (look.moustache == 1) {
                m.addRoundedRect(QRectF(cx - 3.2, y - 1.1, 6.4, 2.4), 1, 1);
            } else if (look.moustache == 2) {
                // Runs out to the right tip, back under the middle and round by the left tip to
                // where it began, which closes the shape for the brush.
                m.moveTo(cx, y - 1.2);
                m.quadTo(cx + 5, y - 2, cx + 6.5, y + 2.2);
                m.quadTo(cx + 3, y + 1, cx, y + 1.4);
                m.quadTo(cx - 3, y + 1, cx - 6.5, y + 2.2);
                m.quadTo(cx - 5, y - 2, cx, y - 1.2);
            } else {
                // The tips, 9.5 from the middle, end 2.4 above the base line, higher than the root
                // at 1.0, which turns them upwards.
                m.moveTo(cx, y - 1.0);
                m.quadTo(cx + 4, y - 1.8, cx + 6, y + 0.2);
                m.quadTo(cx + 8, y + 0.4, cx + 9.5, y - 2.4);
                m.quadTo(cx + 8.5, y + 2.2, cx + 5, y + 1.4);
                m.quadTo(cx + 2, y + 0.8, cx, y + 1.2);
                m.quadTo(cx - 2, y + 0.8, cx - 5, y + 1.4);
                m.quadTo(cx - 8.5, y + 2.2, cx - 9.5, y - 2.4);
                m.quadTo(cx - 8, y + 0.4, cx - 6, y + 0.2);
                m.quadTo(cx - 4, y - 1.8, cx, y - 1.0);
            }
            p.drawPath(m);
        }
        // Jaw shadow.
        QRadialGradient jaw(QPointF(cx + rx * 0.5, 58), rx);
        // A transparent shadow on the side away from the light. Filling the face's own path again
        // keeps it off the neck and collar, and coming after the features it shades those as well.
        jaw.setColorAt(0, QColor(0, 0, 0, 35));
        jaw.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(jaw);
        p.drawPath(facePath);
    }

    // Head covering.
    const bool helmet = look.head == PilotLook::Helmet || look.head == PilotLook::HelmetGogglesDown;
    // The helmet's leather, also used to clip the goggle strap. For a face of 31 by 40 the ellipse
    // is 19.1 by 21.8 in half-axes, and cutting it at 63.5 leaves the flaps.
    QPainterPath shell = ellipsePath(QPointF(cx, 46), rx + 3.6, ry + 1.8);
    {
        QPainterPath below;
        below.addRect(QRectF(cx - 30, 63.5, 60, 30));
        // The second cut opens the helmet for the face: with a height of 40 its top is at 55.5 -
        // 16.4 = 39.1, so the leather covers the forehead down to there.
        shell = shell.subtracted(below).subtracted(ellipsePath(QPointF(cx, 55.5), rx - 2.6, ry - 3.6));
    }
    if (helmet) {
        QRadialGradient leather(QPointF(cx - 7, 32), 32);
        leather.setColorAt(0, look.leather.lighter(150));
        leather.setColorAt(0.5, look.leather);
        leather.setColorAt(1, look.leather.darker(170));
        p.setPen(dark ? Qt::NoPen : pen(look.leather.darker(260), 0.9));
        // Darker than the skin instead of equal to it, or the helmet would merge with the face in
        // a silhouette.
        p.setBrush(dark ? QBrush(look.skin.darker(135)) : QBrush(leather));
        p.drawPath(shell);
        if (!dark) {
            // Seams and stitching.
            p.setPen(pen(look.leather.darker(200), 0.8));
            p.drawLine(QPointF(cx, 27.5), QPointF(cx, 35));
            QPen stitch(look.leather.lighter(160), 0.6, Qt::DashLine);
            p.setPen(stitch);
            p.setBrush(Qt::NoBrush);
            // This ellipse is 1.4 larger each way than the face opening, so intersecting it with
            // the shell leaves a narrow rim of leather to stitch and drops what lies below the
            // flaps.
            p.drawPath(ellipsePath(QPointF(cx, 55.5), rx - 1.2, ry - 2.2).intersected(shell));
            // Chin strap left hanging, and its buckle on the other flap.
            p.setPen(pen(look.leather.darker(180), 1.8));
            QPainterPath strap;
            strap.moveTo(cx - rx + 0.5, 62.5);
            strap.quadTo(cx - rx + 1, 68, cx - rx + 3.5, 71);
            p.drawPath(strap);
            p.setPen(pen(outlineInk, 0.5));
            p.setBrush(metalBrush(look.goggleFrame, QRectF(cx + rx - 4, 60, 4, 4)));
            p.drawRect(QRectF(cx + rx - 3.2, 60.5, 2.6, 2.4));
        }
    } else if (look.head == PilotLook::Cap) {
        const QColor capColor = fill(look.tunic);
        QPainterPath crown;
        if (look.kepi) {
            // The kepi narrows upwards to a higher, slightly tilted top; the other cap flares 4.5
            // beyond the head on both sides.
            crown.moveTo(cx - rx + 1.5, 39);
            crown.lineTo(cx - rx + 3.5, 22);
            crown.quadTo(cx, 20, cx + rx - 1.5, 23.5);
            crown.lineTo(cx + rx - 0.5, 39);
            crown.closeSubpath();
        } else {
            crown.moveTo(cx - rx + 0.5, 39);
            crown.lineTo(cx - rx - 4.5, 27.5);
            crown.quadTo(cx, 20, cx + rx + 4.5, 27.5);
            crown.lineTo(cx + rx - 0.5, 39);
            crown.closeSubpath();
        }
        // Hair at the temples.
        p.setPen(Qt::NoPen);
        p.setBrush(fill(look.hair));
        // Comes before the crown, which hides the upper part: the tufts span 37 to 47 and the
        // crown reaches down to 39.
        p.drawPath(ellipsePath(QPointF(cx - rx + 2, 42), 2.6, 5));
        p.drawPath(ellipsePath(QPointF(cx + rx - 2, 42), 2.6, 5));
        QLinearGradient capShade(cx - rx, 0, cx + rx, 0);
        capShade.setColorAt(0, capColor.lighter(120));
        capShade.setColorAt(1, capColor.darker(140));
        p.setPen(dark ? Qt::NoPen : pen(capColor.darker(220), 0.8));
        p.setBrush(dark ? QBrush(capColor) : QBrush(capShade));
        p.drawPath(crown);
        if (!dark) {
            p.setBrush(capColor.darker(160));
            p.drawRect(QRectF(cx - rx + 1, 34.5, 2 * rx - 2, 4.5));
        }
        QPainterPath peak;
        peak.moveTo(cx - rx + 1, 39);
        // Two curves between the same end points enclose a crescent: their middles lie at 42.25
        // and 40.25, so the peak is 2 deep there.
        peak.quadTo(cx, 45.5, cx + rx - 1, 39);
        peak.quadTo(cx, 41.5, cx - rx + 1, 39);
        p.setBrush(fill(QColor(0x1c, 0x16, 0x10)));
        p.drawPath(peak);
        if (!dark) {
            p.setPen(pen(QColor(0x3a, 0x2a, 0x10), 0.6));
            p.setBrush(metalBrush(gold, QRectF(cx - 3, 33, 6, 5)));
            p.drawEllipse(QPointF(cx, look.kepi ? 31 : 32.5), 2.2, 2.6);
        }
    } else {
        // Bare head: hair parted at one side.
        QPainterPath hair = ellipsePath(QPointF(cx, 43), rx + 1.5, ry - 2);
        QPainterPath cut;
        // Whatever this outline covers is taken off the hair. Its upper edge is the hairline; the
        // rest reaches 3 beyond the face and down to 70, past the hair ellipse on those sides, so
        // no rim of hair is left round the jaw.
        cut.moveTo(cx - rx - 3, 47);
        cut.lineTo(cx - rx + 2, 40);
        cut.quadTo(cx - 4, 33.5, cx + rx - 3, 37);
        cut.lineTo(cx + rx + 3, 47);
        cut.lineTo(cx + rx + 3, 70);
        cut.lineTo(cx - rx - 3, 70);
        cut.closeSubpath();
        hair = hair.subtracted(cut);
        QLinearGradient sheen(cx - rx, 26, cx + rx, 40);
        sheen.setColorAt(0, look.hair.lighter(150));
        sheen.setColorAt(1, look.hair.darker(130));
        p.setPen(dark ? Qt::NoPen : pen(look.hair.darker(170), 0.7));
        p.setBrush(dark ? QBrush(look.skin) : QBrush(sheen));
        p.drawPath(hair);
        if (!dark) {
            p.setPen(pen(look.hair.darker(150), 0.7));
            p.drawLine(QPointF(cx - 5, 29), QPointF(cx - 6, 36));
        }
    }

    // Goggles, pushed up on the helmet or worn.
    if (helmet) {
        const bool down = look.head == PilotLook::HelmetGogglesDown;
        // 48.5 is the height of the eyes, so worn goggles cover them; at 35.5 they rest on the
        // leather and leave the face clear.
        const qreal y = down ? 48.5 : 35.5;
        // The rims are filled with the skin colour in a silhouette, so a lighter line is what
        // makes them visible.
        const QColor frameLine = dark ? look.skin.lighter(190) : outlineInk;
        // The strap round the head.
        p.setPen(pen(dark ? look.skin.darker(160) : look.leather.darker(220), 2.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath band;
        band.moveTo(cx - rx - 3.4, y + 2.5);
        band.quadTo(cx, y - 1.5, cx + rx + 3.4, y + 2.5);
        p.save();
        // The strap's ends pass the helmet, and with the goggles down its middle crosses the face;
        // the clip keeps it to the leather. The inner save and restore lift the clip before the
        // lenses are drawn.
        p.setClipPath(shell);
        p.drawPath(band);
        p.restore();
        for (int side = -1; side <= 1; side += 2) {
            const QPointF at(cx + side * 6.4, y);
            const QRectF box(at.x() - 5.5, at.y() - 4.6, 11, 9.2);
            p.setPen(pen(frameLine, 0.9));
            p.setBrush(dark ? QBrush(look.skin) : metalBrush(look.goggleFrame, box));
            p.drawEllipse(at, 5.4, 4.6);
            if (dark) {
                p.setPen(pen(look.skin.lighter(170), 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(at, 3.7, 3.0);
                continue;
            }
            QRadialGradient glass(at + QPointF(-1.3, -1.2), 4.5);
            glass.setColorAt(0, look.lens.lighter(190));
            glass.setColorAt(0.45, look.lens);
            glass.setColorAt(1, look.lens.darker(180));
            p.setPen(pen(outlineInk, 0.6));
            p.setBrush(glass);
            p.drawEllipse(at, 3.8, 3.1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(at + QPointF(-1.4, -1.2), 1.0, 0.7);
        }
        // The rims end 1.0 either side of the middle, so a line reaching 1.2 each way joins them.
        p.setPen(pen(dark ? look.skin.lighter(135) : look.goggleFrame.dark, 1.4));
        p.drawLine(QPointF(cx - 1.2, y - 0.5), QPointF(cx + 1.2, y - 0.5));
    }
    p.restore();
}

// Maps a brightness from 0 to 1 onto two straight ramps that meet at the middle tone. 0.25 gives
// the mean of shadow and middle, and 0.75 the mean of middle and light.
QColor sepiaRamp(qreal l)
{
    static const QColor shadow(0x24, 0x17, 0x0e);
    static const QColor middle(0x8e, 0x6a, 0x44);
    static const QColor light(0xf5, 0xea, 0xd2);
    return l < 0.5 ? mix(shadow, middle, l * 2) : mix(middle, light, (l - 0.5) * 2);
}

// Turns a coloured drawing into a faintly hand-tinted print: sepia tones, a darkened edge and
// the grain of the paper.
void agePhotograph(QImage &img, qreal tint, quint64 seed)
{
    // One draw is taken per pixel, row by row, so the same seed and size give the same grain.
    Dice grain(seed);
    const qreal w = img.width();
    const qreal h = img.height();
    for (int y = 0; y < img.height(); ++y) {
        // Reading a row as QRgb requires a 32-bit image, and qRgb below writes opaque pixels, so
        // transparency does not survive.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgb(line[x]);
            const qreal l = 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
            // The power darkens the middle tones, 0.5 becoming about 0.44, before the sepia is
            // looked up. A tint of 0 leaves pure sepia, and 0.3 lets three tenths of the drawn
            // colour through.
            QColor out = mix(sepiaRamp(std::pow(l, 1.2)), c, tint);
            const qreal dx = (x + 0.5) / w - 0.5;
            const qreal dy = (y + 0.5) / h - 0.45;
            // The vignette is centred a little above the middle, nearer the face. The factor is 1
            // there and falls to about 0.44 in the bottom corners, where dx is 0.5 and dy 0.55.
            const qreal edge = 1.0 - 0.55 * std::pow(dx * dx + dy * dy, 1.3) * 2.2;
            // At most about 0.03 up or down, some 8 levels of 255. The three channels share it, so
            // the grain changes brightness and not hue.
            const qreal noise = (grain.unit() - 0.5) * 0.06;
            const auto channel = [&](qreal v) {
                // Noise can carry a near-white or near-black value out of range, and qRgb keeps
                // just the low eight bits, so without the clamp white could wrap round to black.
                return std::clamp(int(std::lround((v * edge + noise) * 255)), 0, 255);
            };
            line[x] = qRgb(channel(out.redF()), channel(out.greenF()), channel(out.blueF()));
        }
    }
}

QColor uniformOf(int nationality)
{
    switch (nationality) {
    case 0:
        return QColor(0x70, 0x74, 0x64); // field grey
    case 1:
        return QColor(0x78, 0x8c, 0xa8); // horizon blue
    case 2:
        return QColor(0x8a, 0x7a, 0x50); // khaki
    case 3:
        return QColor(0x6a, 0x5e, 0x3a); // olive drab
    default:
        return QColor(0x6e, 0x6a, 0x5a);
    }
}

} // namespace

// Takes no input and uses a constant grain seed, so the picture comes out the same each time.
QImage drawPortraitPlaceholder()
{
    PilotLook look;
    look.background = QColor(0xd8, 0xd8, 0xd8);
    look.skin = QColor(0x4c, 0x4c, 0x4c);
    look.hair = look.skin;
    look.tunic = look.skin;
    look.leather = look.skin;
    look.scarf = look.skin;
    look.goggleFrame = silver;
    look.head = PilotLook::Helmet;
    look.silhouette = true;
    QImage img = canvas(portraitSize, Qt::white);
    {
        // The inner block ends the painter before agePhotograph writes to the pixels directly.
        QPainter p(&img);
        prepare(p);
        drawPilot(p, look);
    }
    agePhotograph(img, 0.0, 1);
    return img;
}

// The same arguments give the same portrait. Each draw depends on those before it, so adding,
// removing or reordering one changes the portraits of existing seeds.
QImage pilotPortrait(int seed, int nationality)
{
    // Gives each pair of seed and nationality from 0 to 3 its own number: 5 and 2 make 22. Going
    // through 32 unsigned bits first keeps a negative seed from overflowing the product. Other
    // nationalities share these numbers but get uniformOf's default cloth.
    Dice dice(quint64(quint32(seed)) * 4 + quint64(nationality & 3));
    static const QColor skins[] = {QColor(0xe8, 0xc4, 0xa4), QColor(0xd8, 0xac, 0x88), QColor(0xf0, 0xd2, 0xb8),
                                   QColor(0xc4, 0x92, 0x6c), QColor(0xe0, 0xb8, 0x96), QColor(0x9c, 0x6c, 0x4a)};
    static const QColor hairs[] = {QColor(0x2a, 0x1e, 0x16), QColor(0x5a, 0x3c, 0x22), QColor(0xb8, 0x94, 0x58),
                                   QColor(0x8a, 0x4a, 0x26), QColor(0x3e, 0x2e, 0x22), QColor(0x86, 0x82, 0x7a)};
    static const QColor leathers[] = {QColor(0x6a, 0x42, 0x22), QColor(0x3a, 0x2a, 0x1e), QColor(0x9a, 0x6e, 0x3e),
                                      QColor(0x26, 0x22, 0x20), QColor(0x7e, 0x52, 0x2e)};
    static const QColor backgrounds[] = {QColor(0xb4, 0xae, 0xa0), QColor(0xc8, 0xb8, 0x98), QColor(0x8a, 0x8e, 0x94),
                                         QColor(0xa4, 0x98, 0x84), QColor(0x9c, 0xa4, 0x9a), QColor(0xd0, 0xc8, 0xb4)};
    static const QColor lenses[] = {QColor(0x3c, 0x50, 0x48), QColor(0x8a, 0x6a, 0x2a), QColor(0x40, 0x44, 0x5a),
                                    QColor(0x56, 0x5a, 0x50)};
    static const QColor scarves[] = {QColor(0xf4, 0xf0, 0xe6), QColor(0xe8, 0xdc, 0xc0), QColor(0xc8, 0xc0, 0xb0),
                                     QColor(0x8a, 0x2a, 0x2a)};

    PilotLook look;
    look.skin = skins[dice.below(6)];
    look.hair = hairs[dice.below(6)];
    look.leather = leathers[dice.below(5)];
    look.background = backgrounds[dice.below(6)];
    look.lens = lenses[dice.below(4)];
    look.scarf = scarves[dice.below(4)];
    // One in three for each metal; the second draw is made when the first did not choose silver.
    look.goggleFrame = dice.below(3) == 0 ? silver : (dice.below(2) ? leatherMetal : gold);
    // The factor runs from 90 to 114, and below 100 Qt's lighter() darkens, so cloth varies both
    // ways.
    look.tunic = uniformOf(nationality).lighter(90 + dice.below(25));
    const int headRoll = dice.below(20);
    // Out of twenty: nine helmets, three with goggles down, five caps and three bare heads.
    look.head = headRoll < 9 ? PilotLook::Helmet
        : headRoll < 12      ? PilotLook::HelmetGogglesDown
        : headRoll < 17      ? PilotLook::Cap
                             : PilotLook::Bare;
    // The draw is made for nationality 1 whatever the head, though drawPilot looks at the result
    // for a cap alone.
    look.kepi = nationality == 1 && dice.below(2) == 0;
    look.flyingCoat = look.head != PilotLook::Cap && dice.below(3) == 0;
    // Rolls 4 to 6 are turned into 0 below, so four in seven are clean-shaven.
    look.moustache = dice.below(7);
    if (look.moustache > 3)
        look.moustache = 0;
    look.faceWidth = dice.range(28.5, 33);
    look.faceHeight = dice.range(38, 42);
    look.shift = dice.range(-2.5, 2.5);

    QImage img = canvas(portraitSize, Qt::white);
    {
        QPainter p(&img);
        prepare(p);
        drawPilot(p, look);
    }
    agePhotograph(img, 0.3, dice.next());
    return img;
}

} // namespace vz::pictures
