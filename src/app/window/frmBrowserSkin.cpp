// The main window's skin: the hover reset, the backgrounds that trigger it
// and the clicks on bare background that give the focus back to the
// address box.
#include "app/window/MainRegions.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"
#include "skin/MouseHooks.h"
#include "web/WebPart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

namespace corvane::app {

void frmBrowser::NoMouseOvers()
{
    player::PlayerControls& p = player_->controls;
    resetButtons_.hideAll();

    // The repeat button settles on the look of the hover image that shows.
    if (p.noRepeat.over->isVisibleTo(p.noRepeat.over->parentWidget())) {
        p.repeat.over->hide();
        p.repeat.plain->hide();
        p.noRepeat.plain->show();
        p.noRepeat.over->hide();
    } else if (p.repeat.over->isVisibleTo(p.repeat.over->parentWidget())) {
        p.repeat.over->hide();
        p.repeat.plain->show();
        p.noRepeat.plain->hide();
        p.noRepeat.over->hide();
    }

    resetPanels_.hideAll();
    web::FavouritesPanel& favs = web_->favourites;
    QFont font = favs.lblCopyright->font();
    font.setUnderline(false);
    favs.lblCopyright->setFont(font);
    favs.view.over->hide();
}

void frmBrowser::wireSkin()
{
    const auto reset = [this] { NoMouseOvers(); };
    player::PlayerControls& p = player_->controls;
    library::MusicLists& lists = library_->lists;
    library::PlaylistPanel& panel = library_->playlists;
    web::FavouritesPanel& favs = web_->favourites;
    MainRegions& r = *regions_;
    web::AddressBar& bar = web_->bar;

    // The hover images the reset hides, before and after it settles the
    // repeat button.
    resetButtons_.add({p.play.over, p.stop.over, p.pause.over, lists.cueSong.over, lists.addSong.over,
                       lists.removeSong.over, lists.unCue.over});
    resetPanels_.add({panel.cancel.over, panel.ok.over, panel.deletePlayList.over, bar.forward.over, bar.back.over,
                      favs.remove.over, favs.add.over});

    // Backgrounds: the mouse over them puts every button back to rest. So do
    // the controls that have work of their own on a mouse move.
    for (QWidget* background :
         std::initializer_list<QWidget*>{r.surface, r.imgFormBG, r.imgBG, panel.imgBG2, r.imgControlsBG,
                                         r.imgMusicTabBG, r.lblMusicBG, r.imgSearchBG, favs.imgFavsBG,
                                         panel.imgAddToPlaylist, p.imgVol, p.lblVol, p.lblMute,
                                         panel.lstAddToPlaylist, lists.lstArtists, favs.cmdFavs, favs.lstFavs,
                                         lists.lstPlayLists, lists.lstTracks, p.picRunningTime, p.picSongProgress,
                                         p.picTrackTitle})
        skin::onMouseMove(background, reset);

    // The maker line looks like a link while the mouse is over it.
    connect(favs.lblCopyright, &skin::SkinImage::mouseMoved, this, [label = favs.lblCopyright] {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    });

    // A click on bare background gives the keyboard back to the address box.
    for (skin::SkinImage* background : {r.imgBG, r.imgFormBG})
        connect(background, &skin::SkinImage::clicked, this, [&bar] {
            if (bar.cmbAddress->isEnabled())
                bar.txtAddress->setFocus();
        });
    for (skin::SkinImage* background : {r.imgMusicTabBG, r.imgSearchBG, r.lblMusicBG})
        connect(background, &skin::SkinImage::clicked, this, [&bar] {
            if (bar.txtAddress->isEnabled())
                bar.txtAddress->setFocus();
        });
    // Focus that cannot be given (the box hidden or disabled) is not an error.
    connect(p.lblRunningTime, &skin::SkinImage::clicked, this, [&bar] { bar.txtAddress->setFocus(); });
}

} // namespace corvane::app
