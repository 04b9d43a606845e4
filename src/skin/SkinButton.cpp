/*
 * Builds each skin button's plain and hover images and makes a mouse move over the plain image
 * bring the hover image up, after an optional reset. HoverReset keeps a list of hover images to
 * hide together.
 */
#include "skin/SkinButton.h"

namespace corvane::skin {

SkinButton::SkinButton(QWidget* parent, const QString& name, const QString& overName, const QString& picture,
                       Hover flavour, std::function<void()> reset, const QString& tooltip)
    : plain(new SkinImage(parent, name, picture + QStringLiteral(".png"))),
      over(new SkinImage(parent, overName, picture + QStringLiteral("_over.png")))
{
    over->hide();
    over->setToolTip(tooltip);
    over->setCursor(Qt::PointingHandCursor);
    SkinImage* hoverImage = over;
    // Captures the hover pointer rather than this, so the connection stays valid after the
    // SkinButton is copied. With plain as the context, the connection ends when plain is
    // destroyed.
    QObject::connect(plain, &SkinImage::mouseMoved, plain, [hoverImage, flavour, reset = std::move(reset)] {
        if (flavour == Hover::ResetFirst && reset)
            reset();
        hoverImage->show();
        hoverImage->raise();
    });
}

void HoverReset::add(std::initializer_list<SkinImage*> images)
{
    images_.insert(images_.end(), images);
}

void HoverReset::hideAll() const
{
    for (SkinImage* image : images_)
        image->hide();
}

} // namespace corvane::skin
