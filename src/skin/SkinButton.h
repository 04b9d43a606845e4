#pragma once

#include "skin/SkinImage.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace corvane::skin {

// How a button's hover image comes up when the mouse moves onto the button.
enum class Hover {
    ResetFirst, // every hover image of the window is hidden first
    ShowOnly,   // only this hover image is shown; others stay as they are
};

// A push button of the skin: a plain image and its hover image ("Over") at
// the same place. The plain image only notices the mouse; the hover image,
// shown over it, takes the click. Nothing but the hover image's visibility
// changes at run time.
class SkinButton {
public:
    SkinButton() = default;
    // Makes both images in `parent`: `name` and `overName`, with the
    // pictures `picture` + ".png" and `picture` + "_over.png". The hover
    // image starts hidden and carries the tooltip.
    SkinButton(QWidget* parent, const QString& name, const QString& overName, const QString& picture,
               Hover flavour, std::function<void()> reset, const QString& tooltip = QString());

    SkinImage* plain = nullptr;
    SkinImage* over = nullptr;
};

// The hover images a window's reset hides, in the order given.
class HoverReset {
public:
    void add(std::initializer_list<SkinImage*> images);
    void hideAll() const;

private:
    std::vector<SkinImage*> images_;
};

} // namespace corvane::skin
