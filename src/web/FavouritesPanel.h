#pragma once

#include "skin/SkinButton.h"

#include <QFrame>
#include <QListWidget>
#include <functional>

class QPushButton;

namespace corvane::web {

// A view of the favourites. A move of its selection by the keys counts as a
// click, as a click of the mouse does.
class FavouritesList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> movedByKey;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The favourites side panel at the window's left edge: its toggle button,
// heading, the two views of the favourites, the frame of its buttons and
// the maker line at its foot.
class FavouritesPanel {
public:
    FavouritesPanel(QWidget* surface, const std::function<void()>& reset);

    QPushButton* cmdFavs;
    QLabel* lblFavs;
    FavouritesList* lstFavs;
    FavouritesList* lstFavsAlt;
    QFrame* fraFavs;
    skin::SkinImage* imgFavsBG;
    skin::SkinButton add;     // imgAdd / imgAddOver
    skin::SkinButton remove;  // imgdelete / imgdeleteover
    skin::SkinButton view;    // imgView / imgViewOver
    skin::SkinImage* lblCopyright;

    // The side panel is open while the toggle reads "<".
    bool isOpen() const;
};

} // namespace corvane::web
