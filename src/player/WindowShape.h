#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace corvane::player {

// The rectangle of the main window that the docked picture takes, in pixels
// from the window's outer top-left corner: left, top, right and bottom. All
// zero: no rectangle (the whole window shows).
struct Hole {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Hole&, const Hole&) = default;
};

// The window's shape: the whole window less the rectangle Coords[0], [1]
// (left, top) to Coords[2], [3] (right, bottom) for the shape "RectAngle".
// Nothing is cut out of the window: the docked picture is a child of the
// video area, so the rectangle is only worked out and returned. Another
// shape gives nothing.
std::optional<Hole> SetWindowShape(const QString& Shape, const std::array<qint32, 6>& Coords);

// The rectangle over the video area picVideo (its place and size in pixels
// within the client area): 2 pixels of border to the left and 52 of border,
// caption and menu bar above, 2 pixels shorter than the area.
Hole MakeHole(const QRect& picVideo);

// No rectangle: the whole window shows.
Hole CloseHole();

} // namespace corvane::player
