#pragma once

#include "skin/SkinImage.h"

#include <QFrame>
#include <QList>
#include <functional>

namespace corvane::web {

// The tab strip under the address bar: the music tab with its close box
// and re-open button, the web tabs' control arrays (element 0 of each is
// never a tab) and the border line under the strip with its gap under the
// selected tab. The strip keeps its place at every size.
class TabStrip {
public:
    TabStrip(QWidget* surface, const std::function<void()>& reset);

    QList<skin::SkinImage*> tabtab;
    QList<QLabel*> tabLabel;
    QList<skin::SkinImage*> tabClose;
    skin::SkinImage* imgMusicTab;
    skin::SkinImage* tabMusicClose;
    skin::SkinImage* imgMusicTabMini;
    QFrame* linLeft;
    QFrame* linRight;
};

// A tab's close box: the caption "X", tooltip "Close tab".
skin::SkinImage* makeCloseBox(QWidget* parent, const QString& name);

} // namespace corvane::web
