/*
 * Draws any missing tab bitmaps from a fixed table that gives each file's name, width and two
 * colours. write paints a 24-pixel-high vertical gradient with a darker outline and saves it as
 * BMP. Only the paths actually written are returned.
 */
#include "skin/TabBitmaps.h"

#include "data/DataError.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace corvane::skin {

namespace {
struct TabBitmap {
    const char* name;
    int width;
    QColor top;
    QColor bottom;
};

void write(const QString& path, const TabBitmap& bmp)
{
    // RGB32 has no alpha, and the gradient fills every pixel, so the image needs no clearing
    // first.
    QImage image(bmp.width, 24, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, bmp.top);
    gradient.setColorAt(1, bmp.bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(bmp.bottom.darker(150));
    painter.drawRect(image.rect().adjusted(0, 0, -1, 0));
    painter.end();
    if (!image.save(path, "BMP"))
        throw data::DataError(QStringLiteral("Cannot write '%1'.").arg(path));
}
} // namespace

QStringList createMissingTabBitmaps(const QString& folder)
{
    static const TabBitmap bitmaps[] = {
        {"dark.bmp", 150, QColor(0x4a, 0x4f, 0x5a), QColor(0x2b, 0x2e, 0x35)},
        {"pale.bmp", 150, QColor(0xd8, 0xdd, 0xe6), QColor(0xa9, 0xb1, 0xbf)},
        {"musictab_dark.bmp", 90, QColor(0x3b, 0x4e, 0x6e), QColor(0x1f, 0x2a, 0x3d)},
        {"musictab_pale.bmp", 90, QColor(0xc9, 0xd8, 0xf0), QColor(0x92, 0xa8, 0xcc)},
    };
    if (!QDir().mkpath(folder))
        throw data::DataError(QStringLiteral("Cannot create '%1'.").arg(folder));
    QStringList written;
    for (const auto& bmp : bitmaps) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(bmp.name);
        // A file already present, such as one the user replaced, is kept and not listed. A failed
        // write throws out of the loop, so files written before it stay on disk but are not
        // returned.
        if (QFileInfo::exists(path))
            continue;
        write(path, bmp);
        written << path;
    }
    return written;
}

} // namespace corvane::skin
