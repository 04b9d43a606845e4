#pragma once

#include <QString>
#include <QStringView>

namespace corvane::library {

// Makes the many small texts of a large read (every song's path and title,
// every SongID as text) into QStrings that share a few large blocks of
// memory, one after the other, instead of taking one allocation each. A
// fresh program spends most of its first read of a large library taking
// and touching new memory a page at a time; a block is taken at once, in
// large pages where the system has them.
//
// Each text is an ordinary QString: copies share its block (counted, as any
// QString's data), a change gives it memory of its own, and the block goes
// when the last text in it goes. Each text ends in a NUL, as a QString's
// data does.
class TextBlocks {
public:
    // `unitsPerBlock`: UTF-16 units a block holds (a longer text gets a
    // block of its own size).
    explicit TextBlocks(qsizetype unitsPerBlock);

    // A text decoded from UTF-8, as QString::fromUtf8 decodes it; a null
    // QString for `utf8` nullptr.
    QString fromUtf8(const char* utf8, qsizetype size);
    // A copy of this text.
    QString copy(QStringView text);
    // The decimal text of a number, as QString::number writes it.
    QString number(qint64 n);

private:
    // Room for `units` UTF-16 units and a NUL; the place to write them.
    char16_t* room(qsizetype units);
    QString take(char16_t* at, qsizetype units);

    qsizetype unitsPerBlock_;
    QString block_; // holds the block being filled
    char16_t* free_ = nullptr;
    qsizetype left_ = 0;
};

} // namespace corvane::library
