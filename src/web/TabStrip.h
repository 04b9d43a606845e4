#pragma once

#include "skin/SkinImage.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <functional>

class QAction;

namespace corvane::web {

// The tab bitmaps of images/ (dark.bmp, pale.bmp, musictab_dark.bmp,
// musictab_pale.bmp), read once. A file that could not be read leaves a tab
// with the picture it has.
class TabPictures {
public:
    TabPictures();
    void show(skin::SkinImage* tab, const QString& picture) const;

private:
    QHash<QString, QPixmap> loaded_;
};

// The tab strip under the address bar: the music tab with its close box
// and re-open button, the web tabs' control arrays (element 0 of each is
// never a tab) and the border line under the strip with its gap under the
// selected tab. The strip keeps its place at every size.
class TabStrip {
public:
    TabStrip(QWidget* surface, const std::function<void()>& reset);

    QList<skin::SkinImage*> tabtab;
    QList<skin::SkinImage*> tabLabel;
    QList<skin::SkinImage*> tabClose;
    // The tab pop-up's entries, one for each element (entries of no menu
    // until the menus are made: attachMenu).
    QList<QAction*> mnuTabTab;
    skin::SkinImage* imgMusicTab;
    skin::SkinImage* tabMusicClose;
    skin::SkinImage* imgMusicTabMini;
    QFrame* linLeft;
    QFrame* linRight;
    TabPictures pictures;

    // Takes the pop-up's element 0 ("mnuTabTab0") before any tab is opened;
    // later entries go after it.
    void attachMenu(QAction* mnuTabTab0);
    // Loads element n = the arrays' count from element 0: its tab picture,
    // title, close box (hidden, at element 0's place) and pop-up entry.
    int loadElement();

private:
    QWidget* surface_;
    std::function<void()> reset_;
};

// A tab's close box: the caption "X", tooltip "Close tab".
skin::SkinImage* makeCloseBox(QWidget* parent, const QString& name);

} // namespace corvane::web
