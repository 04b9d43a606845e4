/*
 * Builds the regions the subsystems share, each widget parented either on the surface or on a
 * frame made earlier in the same list. The nesting therefore rests on the order of initialisation.
 * Among siblings, a later-made widget lies on top.
 */
#include "app/window/MainRegions.h"

#include "skin/Frames.h"

namespace corvane::app {

// Members are set in the header's declaration order. That order makes fraMusicTab, fraControls and
// fraSearch exist before the images inside them, so reordering the declarations would hand those
// images an unset parent.
MainRegions::MainRegions(QWidget* surface_)
    : surface(surface_),
      imgFormBG(new skin::SkinImage(surface, QStringLiteral("imgFormBG"), QStringLiteral("form_bg.png"))),
      imgBG(new skin::SkinImage(surface, QStringLiteral("imgBG"), QStringLiteral("bg.png"))),
      fraMusicTab(skin::makeFrame(surface, "fraMusicTab")),
      imgMusicTabBG(new skin::SkinImage(fraMusicTab, QStringLiteral("imgMusicTabBG"), QStringLiteral("musictab_bg.png"))),
      lblMusicBG(new skin::SkinImage(fraMusicTab, QStringLiteral("lblMusicBG"))),
      fraControls(skin::makeFrame(fraMusicTab, "fraControls")),
      imgControlsBG(new skin::SkinImage(fraControls, QStringLiteral("imgControlsBG"), QStringLiteral("controls_bg.png"))),
      fraSearch(skin::makeFrame(fraMusicTab, "fraSearch")),
      imgSearchBG(new skin::SkinImage(fraSearch, QStringLiteral("imgSearchBG"), QStringLiteral("search_bg.png"))),
      lblSearchCaption(new QLabel(QStringLiteral("Search"), fraSearch))
{
    // The label is named here because the QLabel constructor takes no name, unlike the skin
    // images.
    lblSearchCaption->setObjectName(QStringLiteral("lblSearchCaption"));
    // The label over the music page's picture is see-through: it only
    // catches the mouse.
    lblMusicBG->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace corvane::app
