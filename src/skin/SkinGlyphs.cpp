/*
 * Paints the skin's artwork with QPainter: round buttons with a glyph, gradient backgrounds, and
 * one-off pictures such as check boxes, the volume bar and the dance animation frames. shades maps
 * each Palette to a top and bottom colour, and vertical turns that pair into a top-to-bottom
 * gradient. drawButton paints the disc and sheen in pixels, then scales the painter so drawGlyph
 * can draw every glyph in a fixed 100 by 100 box. Pen, brush and font set here stay set on the
 * caller's painter; only transforms are undone.
 */
#include "skin/SkinGlyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace corvane::skin {

namespace {

const QColor kInk(0xe9, 0xef, 0xf8);
const QColor kAccentTop(0x63, 0xcf, 0xf7);
const QColor kAccentBottom(0x1d, 0x78, 0xb4);

struct Shades {
    QColor top, bottom;
};

// Top and bottom colours of each palette. Accent reuses the accent constants that the lit button,
// the check box tick and the dance bars also use.
Shades shades(Palette palette)
{
    switch (palette) {
    case Palette::Window: return {QColor(0x23, 0x2a, 0x3a), QColor(0x12, 0x16, 0x20)};
    case Palette::Panel: return {QColor(0x2a, 0x33, 0x48), QColor(0x1a, 0x20, 0x2e)};
    case Palette::Controls: return {QColor(0x33, 0x3f, 0x59), QColor(0x1c, 0x23, 0x33)};
    case Palette::Inset: return {QColor(0x1c, 0x23, 0x32), QColor(0x15, 0x1a, 0x26)};
    case Palette::Accent: return {kAccentTop, kAccentBottom};
    case Palette::Button: return {QColor(0x50, 0x5e, 0x7c), QColor(0x27, 0x2f, 0x42)};
    case Palette::Tab: return {QColor(0x3b, 0x4e, 0x6e), QColor(0x1f, 0x2a, 0x3d)};
    }
    // Reached only for a value outside the listed palettes.
    return {Qt::gray, Qt::black};
}

// The gradient runs from the area's top edge to its bottom edge, so the two colours stretch to any
// height.
QLinearGradient vertical(const QRectF& area, const Shades& s)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, s.top);
    gradient.setColorAt(1, s.bottom);
    return gradient;
}

// Glyphs are drawn in a 100 x 100 box centred on the button.
void drawGlyph(QPainter& p, Glyph glyph)
{
    // Default pen for the outline glyphs (the Repeat arc, Cue, Bin and ListView). Filled or
    // thicker glyphs replace it in their own case. Widths are in box units, so they grow or shrink
    // with the scale that drawButton applies.
    QPen pen(kInk, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    // A triangle filled and outlined with a 4-unit round-joined pen, which rounds its corners.
    case Glyph::Play: {
        QPainterPath path;
        path.moveTo(38, 28);
        path.lineTo(74, 50);
        path.lineTo(38, 72);
        path.closeSubpath();
        p.setBrush(kInk);
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        break;
    }
    case Glyph::Pause:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(33, 29, 12, 42), 3, 3);
        p.drawRoundedRect(QRectF(55, 29, 12, 42), 3, 3);
        break;
    case Glyph::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(32, 32, 36, 36), 4, 4);
        break;
    case Glyph::Repeat:
    case Glyph::NoRepeat: {
        // Angles are in sixteenths of a degree. The arc starts at 30 degrees and runs 300 degrees
        // anticlockwise, leaving a 60-degree gap on the right for the arrow head at the upper
        // right.
        p.drawArc(QRectF(26, 26, 48, 48), 30 * 16, 300 * 16);
        QPainterPath head;
        head.moveTo(78, 30);
        head.lineTo(76, 48);
        head.lineTo(60, 40);
        head.closeSubpath();
        p.setBrush(kInk);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(head);
        // NoRepeat is the Repeat drawing with a red diagonal stroke from lower left to upper right
        // on top.
        if (glyph == Glyph::NoRepeat) {
            p.setPen(QPen(QColor(0xf0, 0x6a, 0x5c), 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(26, 74), QPointF(74, 26));
        }
        break;
    }
    case Glyph::Cue:
        p.drawLine(QPointF(28, 34), QPointF(58, 34));
        p.drawLine(QPointF(28, 50), QPointF(58, 50));
        p.drawLine(QPointF(28, 66), QPointF(50, 66));
        // A small right-pointing arrowhead beside the shortest line.
        p.drawLine(QPointF(64, 58), QPointF(76, 66));
        p.drawLine(QPointF(76, 66), QPointF(64, 74));
        break;
    case Glyph::Cross:
        p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(33, 33), QPointF(67, 67));
        p.drawLine(QPointF(67, 33), QPointF(33, 67));
        break;
    case Glyph::Plus:
        p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 28), QPointF(50, 72));
        p.drawLine(QPointF(28, 50), QPointF(72, 50));
        break;
    case Glyph::Minus:
        p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 50), QPointF(72, 50));
        break;
    case Glyph::Tick:
        p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(29, 52), QPointF(44, 67), QPointF(72, 35)}));
        break;
    case Glyph::Bin:
        p.drawLine(QPointF(30, 34), QPointF(70, 34));
        p.drawLine(QPointF(43, 27), QPointF(57, 27));
        p.drawPolyline(QPolygonF({QPointF(35, 38), QPointF(39, 73), QPointF(61, 73), QPointF(65, 38)}));
        break;
    case Glyph::Back:
    case Glyph::Forward: {
        // Forward reuses the Back arrow mirrored: translate and then scale(-1, 1) map x to 100 -
        // x, so the tip at (31, 50) lands at (69, 50). save and restore undo the mirror and keep
        // drawButton's own transform intact.
        p.save();
        if (glyph == Glyph::Forward) {
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(kInk, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(32, 50), QPointF(70, 50));
        p.drawPolyline(QPolygonF({QPointF(50, 31), QPointF(31, 50), QPointF(50, 69)}));
        p.restore();
        break;
    }
    case Glyph::Star:
    case Glyph::StarOff: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between outer radius 27 (even i) and inner radius 12, stepping
            // 36 degrees from straight up around the centre (50, 52). For example, i = 0 gives
            // angle -90 degrees and the top tip (50, 25), and i = 1 gives an inner point at -54
            // degrees.
            const double radius = i % 2 ? 12 : 27;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(50 + radius * std::cos(angle), 52 + radius * std::sin(angle));
        }
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Star is filled gold. StarOff stays hollow and gets a red strike below.
        p.setBrush(glyph == Glyph::Star ? QColor(0xf6, 0xc9, 0x4a) : Qt::NoBrush);
        p.drawPolygon(star);
        if (glyph == Glyph::StarOff) {
            p.setPen(QPen(QColor(0xf0, 0x6a, 0x5c), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(28, 74), QPointF(72, 28));
        }
        break;
    }
    case Glyph::ListView:
        // Three rows 16 units apart, at y = 34, 50 and 66, each a round-capped point as a bullet
        // followed by a line.
        for (int row = 0; row < 3; ++row) {
            const double y = 34 + row * 16;
            p.drawPoint(QPointF(31, y));
            p.drawLine(QPointF(43, y), QPointF(70, y));
        }
        break;
    case Glyph::AddFolder:
    case Glyph::AddFile: {
        p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Both shapes are outlined with a 6-unit pen; AddFile also draws the folded corner.
        if (glyph == Glyph::AddFolder) {
            p.drawPolygon(QPolygonF({QPointF(24, 34), QPointF(40, 34), QPointF(46, 41), QPointF(70, 41),
                                     QPointF(70, 68), QPointF(24, 68)}));
        } else {
            p.drawPolygon(QPolygonF({QPointF(32, 24), QPointF(54, 24), QPointF(66, 36), QPointF(66, 74),
                                     QPointF(32, 74)}));
            p.drawPolyline(QPolygonF({QPointF(54, 24), QPointF(54, 36), QPointF(66, 36)}));
        }
        // The plus of "add", on a disc of its own at the lower right.
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentBottom);
        p.drawEllipse(QPointF(70, 70), 15, 15);
        p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(70, 62), QPointF(70, 78));
        p.drawLine(QPointF(62, 70), QPointF(78, 70));
        break;
    }
    default:
        break;
    }
}

} // namespace

void drawButton(QPainter& p, const QRectF& area, Glyph glyph, bool lit)
{
    // Inset one pixel on each side so the one-pixel outline is not cut off at the area's edge.
    const QRectF disc = area.adjusted(1, 1, -1, -1);
    if (lit) {
        // A lit button gets a radial glow that reaches the disc's edge; a plain one gets the
        // Button palette's vertical gradient.
        QRadialGradient glow(disc.center(), disc.width() / 2);
        glow.setColorAt(0.0, kAccentTop.lighter(110));
        glow.setColorAt(0.75, kAccentBottom);
        glow.setColorAt(1.0, kAccentBottom.darker(140));
        p.setBrush(glow);
    } else {
        p.setBrush(vertical(disc, shades(Palette::Button)));
    }
    p.setPen(QPen(QColor(0x0b, 0x0e, 0x15), 1));
    p.drawEllipse(disc);
    // A soft sheen over the upper half.
    QLinearGradient sheen(disc.topLeft(), QPointF(disc.left(), disc.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, lit ? 90 : 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The sheen ellipse is the disc trimmed by 12% at each side and 5% at the top, with its bottom
    // at the disc's middle, where the gradient has faded to transparent.
    p.drawEllipse(disc.adjusted(disc.width() * 0.12, disc.height() * 0.05, -disc.width() * 0.12, -disc.height() * 0.5));
    // Maps the 100 by 100 glyph box onto the area. For a 30 by 30 area the scale is 0.3, so the
    // 9-unit default pen draws 2.7 pixels wide. An area that is not square stretches the glyph.
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 100.0, area.height() / 100.0);
    drawGlyph(p, glyph);
    p.restore();
}

void drawBackground(QPainter& p, const QRectF& area, Palette palette)
{
    // Fills the area with the palette's gradient, then draws a faint white line along the top
    // edge.
    p.fillRect(area, vertical(area, shades(palette)));
    p.setPen(QColor(255, 255, 255, 28));
    p.drawLine(area.topLeft(), area.topRight());
}

void drawPlain(QPainter& p, const QRectF& area, Glyph glyph, Palette palette)
{
    switch (glyph) {
    case Glyph::CheckBox:
    case Glyph::CheckBoxTicked: {
        // The box is half the area's shorter side and centred, so a 20 by 16 area gives an 8-pixel
        // box in its middle.
        const double side = std::min(area.width(), area.height()) * 0.5;
        const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        p.setPen(QPen(QColor(0x8d, 0x9b, 0xb5), 1.5));
        p.setBrush(QColor(0x12, 0x16, 0x20));
        p.drawRoundedRect(box, 3, 3);
        if (glyph == Glyph::CheckBoxTicked) {
            p.setPen(QPen(kAccentTop, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick's points are fractions of the box side, so the tick scales with the box.
            p.drawPolyline(QPolygonF({box.topLeft() + QPointF(side * 0.2, side * 0.5),
                                      box.topLeft() + QPointF(side * 0.42, side * 0.75),
                                      box.topLeft() + QPointF(side * 0.82, side * 0.25)}));
        }
        break;
    }
    case Glyph::DanceUp:
    case Glyph::DanceDown: {
        // The animation's two pictures: level bars on a dark stage, the
        // second with the heights turned over.
        p.fillRect(area, QColor(0x08, 0x0b, 0x12));
        static constexpr double levels[] = {0.35, 0.7, 0.5, 0.9, 0.6, 0.3, 0.8, 0.45};
        constexpr int bars = 8;
        // Eight bars of three gaps each, plus nine gaps between and around them, take 8 * 4 + 1 =
        // 33 gaps and fill the width exactly. A 66-pixel area gives a gap of 2 and bars 6 wide.
        const double gap = area.width() / (bars * 4 + 1);
        const double width = gap * 3;
        for (int i = 0; i < bars; ++i) {
            // DanceDown turns each level over and lifts it by 0.2, so 0.35 becomes 0.85 and 0.9
            // becomes 0.3. A bar's height is that share of the area height less one gap above and
            // one below.
            const double level = glyph == Glyph::DanceUp ? levels[i] : 1.0 - levels[i] + 0.2;
            const double height = (area.height() - 2 * gap) * std::min(level, 1.0);
            const QRectF bar(area.left() + gap + i * (width + gap), area.bottom() - gap - height, width, height);
            QLinearGradient fill(bar.bottomLeft(), bar.topLeft());
            fill.setColorAt(0, kAccentTop.darker(160));
            fill.setColorAt(1, kAccentTop);
            p.fillRect(bar, fill);
        }
        break;
    }
    case Glyph::Help: {
        p.setPen(QPen(QColor(0x0b, 0x0e, 0x15), 1));
        p.setBrush(vertical(area, shades(Palette::Button)));
        p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        QFont font(QStringLiteral("DejaVu Sans"));
        // The question mark is 60% of the area's height, for example 12 pixels in a 20-pixel area.
        font.setPixelSize(static_cast<int>(area.height() * 0.6));
        font.setBold(true);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Note: {
        p.setPen(QPen(QColor(0x0b, 0x0e, 0x15), 1));
        p.setBrush(vertical(area, shades(palette)));
        // The box's right edge is pulled in one pixel. The note is drawn in fixed pixels around
        // the centre and does not scale with the area.
        p.drawRect(area.adjusted(0, 0, -1, 0));
        const QPointF c = area.center();
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QRectF(c.x() - 7, c.y() + 1, 7, 5));
        p.drawEllipse(QRectF(c.x() + 3, c.y() - 1, 7, 5));
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(c.x() - 0.8, c.y() + 3), QPointF(c.x() - 0.8, c.y() - 8));
        p.drawLine(QPointF(c.x() + 9.2, c.y() + 1), QPointF(c.x() + 9.2, c.y() - 10));
        p.drawLine(QPointF(c.x() - 0.8, c.y() - 8), QPointF(c.x() + 9.2, c.y() - 10));
        break;
    }
    case Glyph::VolumeFill: {
        // Louder to the right; the bar is cut to the volume's width.
        QLinearGradient level(area.topLeft(), area.topRight());
        level.setColorAt(0, shades(palette).bottom.darker(130));
        level.setColorAt(1, shades(palette).top);
        // The level band leaves 6 pixels above and below, and its upper half gets a faint white
        // highlight.
        p.fillRect(area.adjusted(0, 6, 0, -6), level);
        p.fillRect(QRectF(area.left(), area.top() + 6, area.width(), (area.height() - 12) / 2),
                   QColor(255, 255, 255, 45));
        break;
    }
    case Glyph::VolumeTrough: {
        // The filled bar lies over pixels 6 to 35 from x = 8: the trough
        // frames that strip and marks the tenths under it.
        const QRectF strip(area.left() + 6, area.top() + 4.5, area.width() - 9, 32);
        p.setPen(QPen(QColor(0x0b, 0x0e, 0x15), 1));
        p.setBrush(QColor(0x10, 0x14, 0x1d));
        p.drawRoundedRect(strip, 4, 4);
        p.setPen(QColor(0x5a, 0x68, 0x84));
        for (int i = 0; i <= 10; ++i) {
            // Eleven ticks mark tenths over 119 pixels from x = 8, one every 11.9 pixels, with
            // longer ticks at 0, 5 and 10.
            const double x = area.left() + 8 + 119.0 * i / 10.0;
            p.drawLine(QPointF(x, strip.bottom() + 3), QPointF(x, strip.bottom() + (i % 5 ? 6 : 9)));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace corvane::skin
