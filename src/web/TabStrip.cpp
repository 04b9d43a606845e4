/*
 * Builds the tab strip's controls on one surface and grows its parallel arrays one element at a
 * time. The constructor makes the music tab, its close box, its mini re-open button, the two
 * border lines and a hidden element 0 of each array. loadElement makes element n from element 0's
 * place and size, so element 0 must keep its place. TabPictures reads the tab bitmaps once, and
 * show() changes a tab's picture only for a bitmap that loaded. Element 0's pop-up entry is a
 * loose action until attachMenu puts the menu's own entry in its slot; from then on each new entry
 * goes into that menu.
 */
#include "web/TabStrip.h"

#include "skin/MouseHooks.h"
#include "skin/Twips.h"

#include <QAction>
#include <QMenu>

namespace corvane::web {

namespace {
// The style sheet's background gives the line its colour, since the frame itself draws nothing.
QFrame* borderLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(QStringLiteral("background: #7d8aa6;"));
    return line;
}

skin::SkinImage* titleLabel(QWidget* parent, const QString& name)
{
    auto* label = new skin::SkinImage(parent, name);
    label->setTextFormat(Qt::PlainText); // a page's title is never markup
    label->setScaledContents(false);
    return label;
}

// A new element takes element 0's place and size.
template <class Control>
Control* likeFirst(Control* control, QWidget* first)
{
    // Copies the twip rectangle, so every element starts exactly on element 0 and stays hidden
    // until its caller places and shows it.
    skin::setTwipRect(control, skin::twipRect(first));
    control->hide();
    return control;
}
} // namespace

TabPictures::TabPictures()
{
    // A bitmap that fails to load is simply left out of loaded_, so a later show() of that name
    // leaves the tab's current picture.
    for (const char* name : {"dark.bmp", "pale.bmp", "musictab_dark.bmp", "musictab_pale.bmp"}) {
        QPixmap pixmap;
        if (pixmap.load(skin::picturePath(QLatin1String(name))))
            loaded_.insert(QLatin1String(name), pixmap);
    }
}

// Looks the name up among the loaded bitmaps; an unknown or unloaded name does nothing.
void TabPictures::show(skin::SkinImage* tab, const QString& picture) const
{
    const auto found = loaded_.constFind(picture);
    if (found != loaded_.constEnd())
        tab->showPicture(picture, *found);
}

skin::SkinImage* makeCloseBox(QWidget* parent, const QString& name)
{
    auto* box = new skin::SkinImage(parent, name);
    box->setText(QStringLiteral("X"));
    box->setToolTip(QStringLiteral("Close tab"));
    box->setAlignment(Qt::AlignCenter);
    box->setProperty("skinRole", QStringLiteral("closeBox"));
    return box;
}

TabStrip::TabStrip(QWidget* surface, const std::function<void()>& reset)
    : imgMusicTab(new skin::SkinImage(surface, QStringLiteral("imgMusicTab"), QStringLiteral("musictab_pale.bmp"))),
      tabMusicClose(makeCloseBox(surface, QStringLiteral("tabMusicClose"))),
      imgMusicTabMini(
          new skin::SkinImage(surface, QStringLiteral("imgMusicTabMini"), QStringLiteral("musictab_mini.png"))),
      linLeft(borderLine(surface, "linLeft")),
      linRight(borderLine(surface, "linRight")),
      surface_(surface),
      reset_(reset)
{
    imgMusicTabMini->hide();
    imgMusicTabMini->setToolTip(QStringLiteral("Music Tab"));
    tabtab << new skin::SkinImage(surface, QStringLiteral("tabtab0"), QStringLiteral("dark.bmp"));
    tabLabel << titleLabel(surface, QStringLiteral("tabLabel0"));
    tabClose << makeCloseBox(surface, QStringLiteral("tabClose0"));
    // Parented to the surface, which keeps it alive until attachMenu deletes it.
    mnuTabTab << new QAction(surface); // an entry of no menu until the menus are made
    tabtab[0]->hide();
    tabLabel[0]->hide();
    tabClose[0]->hide();
    // Each element's tab calls reset on mouse move; loadElement wires the same for every new tab.
    skin::onMouseMove(tabtab[0], reset);
}

void TabStrip::attachMenu(QAction* mnuTabTab0)
{
    // The placeholder is deleted and replaced, so element 0's slot now holds the menu's own entry.
    delete mnuTabTab[0];
    mnuTabTab[0] = mnuTabTab0;
}

int TabStrip::loadElement()
{
    // The count is the new index: after the constructor the arrays hold 1, so the first call makes
    // "tabtab1" and returns 1.
    const auto n = static_cast<int>(tabtab.size());
    const QString number = QString::number(n);
    auto* tab = likeFirst(new skin::SkinImage(surface_, QStringLiteral("tabtab") + number), tabtab[0]);
    // Set explicitly because this tab is made without a picture name.
    pictures.show(tab, QStringLiteral("dark.bmp"));
    skin::onMouseMove(tab, reset_);
    tabtab << tab;
    tabLabel << likeFirst(titleLabel(surface_, QStringLiteral("tabLabel") + number), tabLabel[0]);
    tabClose << likeFirst(makeCloseBox(surface_, QStringLiteral("tabClose") + number), tabClose[0]);

    // The entry goes after the last tab's, before the separator that
    // follows them.
    auto* menu = qobject_cast<QMenu*>(mnuTabTab[0]->parent());
    // Parented to the pop-up once attachMenu has run, otherwise to the surface.
    auto* entry = new QAction(menu ? static_cast<QObject*>(menu) : surface_);
    entry->setObjectName(QStringLiteral("mnuTabTab") + number);
    entry->setCheckable(true);
    // Hidden until its tab is opened.
    entry->setVisible(false);
    if (menu) {
        const QList<QAction*> entries = menu->actions();
        // With entries [mnuTabTab0, separator], the last element's entry is at 0, so the new one
        // goes before entries.value(1), the separator; past the end value() gives nullptr and the
        // entry is appended.
        menu->insertAction(entries.value(entries.indexOf(mnuTabTab.last()) + 1), entry);
    }
    mnuTabTab << entry;
    return n;
}

} // namespace corvane::web
