/*
 * Describes every skin picture the program uses, with file name, size, drawing kind, glyph and
 * palette, and can draw any of them. The list is built once and shared by skinPictures, which
 * gives the names and sizes, and by createMissingSkinPictures, which writes any missing picture
 * into a folder as a PNG. Both walk the same list in the same order.
 */
#include "skin/SkinArt.h"

#include "data/DataError.h"
#include "skin/SkinGlyphs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace corvane::skin {

namespace {

enum class Kind { Button, ButtonOver, Background, Plain };

// One skin picture: its file and size, how it is drawn, the glyph on it and the palette it uses.
struct Art {
    Picture picture;
    Kind kind;
    Glyph glyph;
    Palette palette;
};

QList<Art> buildArt()
{
    QList<Art> art;
    // Buttons: a plain and a lit picture each. Sizes follow the controls.
    struct Button {
        const char* name;
        int width, height;
        Glyph glyph;
    };
    const Button buttons[] = {
        {"play", 45, 45, Glyph::Play},           {"pause", 45, 45, Glyph::Pause},
        {"stop", 45, 45, Glyph::Stop},           {"repeat", 40, 40, Glyph::Repeat},
        {"norepeat", 40, 40, Glyph::NoRepeat},   {"cuesong", 45, 45, Glyph::Cue},
        {"uncue", 13, 13, Glyph::Cross},         {"addsong", 45, 45, Glyph::Plus},
        {"removesong", 45, 45, Glyph::Minus},    {"ok", 45, 45, Glyph::Tick},
        {"cancel", 45, 45, Glyph::Cross},        {"deleteplaylist", 45, 45, Glyph::Bin},
        {"back", 45, 45, Glyph::Back},           {"forward", 45, 45, Glyph::Forward},
        {"addfav", 45, 45, Glyph::Star},         {"deletefav", 45, 45, Glyph::StarOff},
        {"viewfavs", 45, 45, Glyph::ListView},   {"addfolder", 45, 45, Glyph::AddFolder},
        {"addfile", 45, 45, Glyph::AddFile},     {"addcancel", 45, 45, Glyph::Cross},
    };
    // Each of the 20 buttons gives two pictures, name.png and name_over.png, of the same size, for
    // 40 entries in all.
    for (const Button& b : buttons) {
        const QString name = QLatin1String(b.name);
        // The over picture differs only in its kind, which draw passes to drawButton as the lit
        // flag.
        art.append({{name + QStringLiteral(".png"), QSize(b.width, b.height)}, Kind::Button, b.glyph, Palette::Button});
        art.append(
            {{name + QStringLiteral("_over.png"), QSize(b.width, b.height)}, Kind::ButtonOver, b.glyph, Palette::Button});
    }
    // These pictures are added as they stand, each with one picture, its own size and its palette.
    const Art plain[] = {
        {{QStringLiteral("help.png"), QSize(41, 24)}, Kind::Plain, Glyph::Help, Palette::Button},
        {{QStringLiteral("check.png"), QSize(41, 39)}, Kind::Plain, Glyph::CheckBox, Palette::Button},
        {{QStringLiteral("check_checked.png"), QSize(41, 39)}, Kind::Plain, Glyph::CheckBoxTicked, Palette::Button},
        {{QStringLiteral("musictab_mini.png"), QSize(41, 24)}, Kind::Plain, Glyph::Note, Palette::Tab},
        {{QStringLiteral("volume.png"), QSize(119, 41)}, Kind::Plain, Glyph::VolumeFill, Palette::Accent},
        {{QStringLiteral("volume_empty.png"), QSize(132, 65)}, Kind::Plain, Glyph::VolumeTrough, Palette::Panel},
        {{QStringLiteral("anim1.png"), QSize(320, 240)}, Kind::Plain, Glyph::DanceUp, Palette::Panel},
        {{QStringLiteral("anim2.png"), QSize(320, 240)}, Kind::Plain, Glyph::DanceDown, Palette::Panel},
    };
    for (const Art& picture : plain)
        art.append(picture);
    // Backgrounds are stretched over their controls.
    struct Background {
        const char* name;
        Palette palette;
    };
    // All 9 backgrounds are drawn at 64×256 and carry no glyph, which brings the list to 57
    // entries.
    const Background backgrounds[] = {
        {"form_bg.png", Palette::Window},        {"bg.png", Palette::Window},
        {"bg2.png", Palette::Panel},             {"controls_bg.png", Palette::Controls},
        {"musictab_bg.png", Palette::Panel},     {"search_bg.png", Palette::Inset},
        {"favs_bg.png", Palette::Inset},         {"addtoplaylist_bg.png", Palette::Inset},
        {"speakertest_bg.png", Palette::Panel},
    };
    for (const Background& b : backgrounds)
        art.append({{QLatin1String(b.name), QSize(64, 256)}, Kind::Background, Glyph::None, b.palette});
    return art;
}

const QList<Art>& allArt()
{
    // A function-local static, so buildArt runs only on the first call and every later call shares
    // the same list.
    static const QList<Art> art = buildArt();
    return art;
}

QImage draw(const Art& art)
{
    // Starts from a fully transparent canvas, so anything the drawing functions leave unpainted
    // stays see-through in the saved PNG.
    QImage image(art.picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(art.picture.size));
    switch (art.kind) {
    case Kind::Button:
    case Kind::ButtonOver:
        drawButton(painter, area, art.glyph, art.kind == Kind::ButtonOver);
        break;
    case Kind::Background:
        drawBackground(painter, area, art.palette);
        break;
    case Kind::Plain:
        drawPlain(painter, area, art.glyph, art.palette);
        break;
    }
    return image;
}

} // namespace

const QList<Picture>& skinPictures()
{
    // Built once from allArt, in the same order, keeping only each entry's file and size.
    static const QList<Picture> pictures = [] {
        QList<Picture> list;
        for (const Art& art : allArt())
            list.append(art.picture);
        return list;
    }();
    return pictures;
}

QStringList createMissingSkinPictures(const QString& folder)
{
    // Creates the folder and any missing parents, and throws a DataError if that fails.
    if (!QDir().mkpath(folder))
        throw data::DataError(QStringLiteral("Cannot create '%1'.").arg(folder));
    QStringList written;
    for (const Art& art : allArt()) {
        const QString path = folder + QLatin1Char('/') + art.picture.file;
        // Existing files are never overwritten, so pictures already in the folder are kept.
        if (QFileInfo::exists(path))
            continue;
        // The first failed write throws, and files written before it stay on disk.
        if (!draw(art).save(path, "PNG"))
            throw data::DataError(QStringLiteral("Cannot write '%1'.").arg(path));
        written << path;
    }
    // Only the paths written on this call are returned; the list is empty when every file already
    // existed.
    return written;
}

} // namespace corvane::skin
