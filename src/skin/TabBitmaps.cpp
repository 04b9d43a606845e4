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
    QColor top;
    QColor bottom;
    QColor ink;       // the caption's colour
    const char* text; // drawn on the music tab only: web tabs have a label
};

// The strip's own background behind the tab's rounded corners.
const QColor kStripColour(0x20, 0x27, 0x38);

void write(const QString& path, const TabBitmap& bmp)
{
    QImage image(kTabBitmapWidth, kTabBitmapHeight, QImage::Format_RGB32);
    image.fill(kStripColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tab(0.5, 1.5, image.width() - 1.0, image.height() + 6.0); // the bottom corners fall outside
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, bmp.top);
    gradient.setColorAt(1, bmp.bottom);
    painter.setBrush(gradient);
    painter.setPen(bmp.bottom.darker(160));
    painter.drawRoundedRect(tab, 6, 6);
    if (*bmp.text) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(bmp.ink);
        painter.drawText(QRectF(12, 1, image.width() - 40, image.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(bmp.text));
    }
    painter.end();
    if (!image.save(path, "BMP"))
        throw data::DataError(QStringLiteral("Cannot write '%1'.").arg(path));
}
} // namespace

QStringList createMissingTabBitmaps(const QString& folder)
{
    static const TabBitmap bitmaps[] = {
        {"dark.bmp", QColor(0x3c, 0x46, 0x5c), QColor(0x27, 0x2e, 0x3e), Qt::white, ""},
        {"pale.bmp", QColor(0x6a, 0xc4, 0xf0), QColor(0x2a, 0x7f, 0xc0), Qt::white, ""},
        {"musictab_dark.bmp", QColor(0x3c, 0x46, 0x5c), QColor(0x27, 0x2e, 0x3e), QColor(0xdf, 0xe6, 0xf2),
         "\u266A  Music"},
        {"musictab_pale.bmp", QColor(0x6a, 0xc4, 0xf0), QColor(0x2a, 0x7f, 0xc0), Qt::white, "\u266A  Music"},
    };
    if (!QDir().mkpath(folder))
        throw data::DataError(QStringLiteral("Cannot create '%1'.").arg(folder));
    QStringList written;
    for (const auto& bmp : bitmaps) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(bmp.name);
        if (QFileInfo::exists(path))
            continue;
        write(path, bmp);
        written << path;
    }
    return written;
}

} // namespace corvane::skin
