#include "web/TabStrip.h"

#include "skin/MouseHooks.h"

namespace corvane::web {

namespace {
QFrame* borderLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setStyleSheet(QStringLiteral("background: #7d8aa6;"));
    return line;
}
} // namespace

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
      linRight(borderLine(surface, "linRight"))
{
    imgMusicTabMini->hide();
    imgMusicTabMini->setToolTip(QStringLiteral("Music Tab"));
    tabtab << new skin::SkinImage(surface, QStringLiteral("tabtab0"), QStringLiteral("dark.bmp"));
    auto* label = new QLabel(surface);
    label->setObjectName(QStringLiteral("tabLabel0"));
    label->setTextFormat(Qt::PlainText);
    tabLabel << label;
    tabClose << makeCloseBox(surface, QStringLiteral("tabClose0"));
    tabtab[0]->hide();
    tabLabel[0]->hide();
    tabClose[0]->hide();
    skin::onMouseMove(tabtab[0], reset);
}

} // namespace corvane::web
