#include "library/store/TextBlocks.h"

#include "platform/system/Memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace corvane::library {

TextBlocks::TextBlocks(qsizetype unitsPerBlock) : unitsPerBlock_(std::max<qsizetype>(unitsPerBlock, 256)) {}

char16_t* TextBlocks::room(qsizetype units)
{
    if (units + 1 > left_) {
        const qsizetype size = std::max(unitsPerBlock_, units + 1);
        block_ = QString(size, Qt::Uninitialized);
        // The block's memory, written through this pointer only: its QString
        // is shared by the texts, and writing through it would copy it.
        free_ = block_.data_ptr().data();
        left_ = size;
        platform::preferLargePages(free_, std::size_t(size) * sizeof(char16_t));
    }
    return free_;
}

// The text written at `at`: a QString on the block's shared data.
QString TextBlocks::take(char16_t* at, qsizetype units)
{
    at[units] = u'\0';
    free_ += units + 1;
    left_ -= units + 1;
    QString::DataPointer& block = block_.data_ptr();
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, units));
}

QString TextBlocks::fromUtf8(const char* utf8, qsizetype size)
{
    if (!utf8)
        return QString();
    if (size == 0)
        return QString::fromUtf8(utf8, 0);
    // ASCII, as most names are, widens byte by byte; anything else is
    // decoded by Qt and then copied in.
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8);
    if (std::all_of(bytes, bytes + size, [](unsigned char c) { return c < 0x80; })) {
        char16_t* at = room(size);
        std::copy(bytes, bytes + size, at);
        return take(at, size);
    }
    return copy(QString::fromUtf8(utf8, size));
}

QString TextBlocks::copy(QStringView text)
{
    if (text.isEmpty())
        return text.toString();
    char16_t* at = room(text.size());
    std::memcpy(at, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
    return take(at, text.size());
}

QString TextBlocks::number(qint64 n)
{
    char digits[24];
    const int size = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(n));
    return fromUtf8(digits, size);
}

} // namespace corvane::library
