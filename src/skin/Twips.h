#pragma once

#include <QRect>

class QWidget;

namespace corvane::skin {

constexpr int kTwipsPerPixel = 15;

// A control's rectangle in twips, relative to its container.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Twips to pixels, to the nearest pixel.
int toPixels(int twips);
// The pixel rectangle of a twip rectangle. Edges are rounded, not sizes, so
// controls that touch in twips touch on the screen.
QRect toPixels(const TwipRect& rect);

// Places a control by twips. The twips are kept with the control, so a size
// read back later is the one set, not one rounded to whole pixels.
void setTwipRect(QWidget* control, const TwipRect& rect);
// The control's rectangle in twips: as last set, or from its pixels.
TwipRect twipRect(const QWidget* control);

} // namespace corvane::skin
