/*
 * Builds the widgets of the favourites side panel and gives its views a hook for moves made with
 * the keys. The constructor makes the toggle, the heading, both views, the buttons' frame with its
 * three skin buttons and the foot line, each parented to the surface or to the frame. The flat
 * view starts hidden. Afterwards the panel's state is read from the widgets themselves: whether it
 * is open comes from the toggle's text.
 */
#include "web/FavouritesPanel.h"

#include "skin/Frames.h"

#include <QKeyEvent>
#include <QPushButton>

namespace corvane::web {

void FavouritesList::keyPressEvent(QKeyEvent* event)
{
    // The row is taken before the base class handles the key, so movedByKey runs only when a
    // handler is set and the key really moved the current row (an arrow pressed at the last row
    // does not).
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && movedByKey)
        movedByKey();
}

namespace {
FavouritesList* favouritesList(QWidget* parent, const char* name)
{
    auto* list = new FavouritesList(parent);
    list->setObjectName(QLatin1String(name));
    // Every line has one height, so the view need not measure each item of a long list.
    list->setUniformItemSizes(true);
    return list;
}
} // namespace

FavouritesPanel::FavouritesPanel(QWidget* surface, const std::function<void()>& reset)
    : cmdFavs(new QPushButton(QStringLiteral("<"), surface)),
      lblFavs(new QLabel(QStringLiteral("MySpace Favourites:"), surface)),
      lstFavs(favouritesList(surface, "lstFavs")),
      lstFavsAlt(favouritesList(surface, "lstFavsAlt")),
      fraFavs(skin::makeFrame(surface, "fraFavs")),
      imgFavsBG(new skin::SkinImage(fraFavs, QStringLiteral("imgFavsBG"), QStringLiteral("favs_bg.png"))),
      add(fraFavs, QStringLiteral("imgAdd"), QStringLiteral("imgAddOver"), QStringLiteral("addfav"),
          skin::Hover::ShowOnly, reset, QStringLiteral("Add to favourites")),
      remove(fraFavs, QStringLiteral("imgdelete"), QStringLiteral("imgdeleteover"), QStringLiteral("deletefav"),
             skin::Hover::ShowOnly, reset, QStringLiteral("Remove from favourites")),
      view(fraFavs, QStringLiteral("imgView"), QStringLiteral("imgViewOver"), QStringLiteral("viewfavs"),
           skin::Hover::ShowOnly, reset, QStringLiteral("Change favourites view")),
      lblCopyright(new skin::SkinImage(surface, QStringLiteral("lblCopyright")))
{
    cmdFavs->setObjectName(QStringLiteral("cmdFavs"));
    cmdFavs->setToolTip(QStringLiteral("Show/Hide favourites"));
    cmdFavs->setFocusPolicy(Qt::NoFocus);
    lblFavs->setObjectName(QStringLiteral("lblFavs"));
    lstFavsAlt->hide();
    lblCopyright->setText(QStringLiteral("\u00a9 Corvane"));
    lblCopyright->setCursor(Qt::PointingHandCursor);
    lblCopyright->setProperty("skinRole", QStringLiteral("link"));
}

bool FavouritesPanel::isOpen() const
{
    // The toggle's text holds the state: "<" means open, and any other text counts as closed.
    return cmdFavs->text() == QLatin1String("<");
}

} // namespace corvane::web
