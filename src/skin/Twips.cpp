/*
 * Converts twips to pixels at 15 per pixel. A control can carry its exact twip rectangle in a
 * dynamic property, which twipRect returns while the pixel geometry still matches it.
 */
#include "skin/Twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace corvane::skin {

namespace {
constexpr const char* kProperty = "corvaneTwips";
} // namespace

int toPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect toPixels(const TwipRect& rect)
{
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // For example, left 20 and width 20 twips give left toPixels(20) = 1 and right toPixels(40) =
    // 3, so the width is 2 pixels. A negative result clamps to 0.
    return QRect(left, top, std::max(0, toPixels(rect.right()) - left), std::max(0, toPixels(rect.bottom()) - top));
}

void setTwipRect(QWidget* control, const TwipRect& rect)
{
    control->setProperty(kProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    control->setGeometry(toPixels(rect));
}

TwipRect twipRect(const QWidget* control)
{
    const QRect pixels = control->geometry();
    const QVariant kept = control->property(kProperty);
    if (kept.isValid()) {
        const QRect twips = kept.toRect();
        // Kept only while nobody has moved the control by pixels since.
        if (toPixels(TwipRect{twips.x(), twips.y(), twips.width(), twips.height()}) == pixels)
            return {twips.x(), twips.y(), twips.width(), twips.height()};
    }
    // With no matching kept value the twips are the pixels times 15, so a control moved to x = 4
    // reads back left 60.
    return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
            pixels.height() * kTwipsPerPixel};
}

} // namespace corvane::skin
