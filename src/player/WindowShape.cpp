/*
 * Works out the rectangle that the docked video picture takes in window pixels; no window is
 * changed here.
 */
#include "player/WindowShape.h"

namespace corvane::player {

std::optional<Hole> SetWindowShape(const QString& Shape, const std::array<qint32, 6>& Coords)
{
    if (Shape != QLatin1String("RectAngle"))
        return std::nullopt;
    // Coords[4] and Coords[5] are not read.
    return Hole{Coords[0], Coords[1], Coords[2], Coords[3]};
}

Hole MakeHole(const QRect& picVideo)
{
    // An area at (10, 20) of size 300 by 200 gives left 12, top 72, right 312, bottom 270.
    const std::array<qint32, 6> Coords = {picVideo.x() + 2, picVideo.y() + 52, picVideo.x() + picVideo.width() + 2,
                                          picVideo.y() + picVideo.height() + 50, 50, 50};
    // The shape name is "RectAngle", so the optional holds a value.
    return *SetWindowShape(QStringLiteral("RectAngle"), Coords);
}

Hole CloseHole()
{
    return *SetWindowShape(QStringLiteral("RectAngle"), {0, 0, 0, 0, 0, 0});
}

} // namespace corvane::player
