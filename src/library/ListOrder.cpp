#include "library/ListOrder.h"

#include "library/LibraryStore.h"

#include <QSet>
#include <algorithm>

namespace corvane::library {

bool listLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList sortedDistinct(const QStringList& texts, const QStringList& fixed)
{
    QSet<QString> seen;
    seen.reserve(texts.size());
    QStringList out;
    for (const QString& text : texts)
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            out.append(text);
        }
    out.append(fixed);
    std::sort(out.begin(), out.end(), listLess);
    return out;
}

namespace {

int digitCount(quint64 n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

unsigned __int128 powerOfTen(int n)
{
    unsigned __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Compares the decimal texts of two numbers zero-padded to `width` digits,
// as texts: a text that is the start of the other comes first.
int compareDigitTexts(quint64 a, quint64 b, int width)
{
    const int da = std::max(digitCount(a), width);
    const int db = std::max(digitCount(b), width);
    if (da == db)
        return a < b ? -1 : (a > b ? 1 : 0);
    // The shorter text, filled with zeros to the longer's length: equal or
    // less means it is less (a start of the longer one is less).
    if (da < db)
        return static_cast<unsigned __int128>(a) * powerOfTen(db - da) <= b ? -1 : 1;
    return static_cast<unsigned __int128>(b) * powerOfTen(da - db) <= a ? 1 : -1;
}

QString keyText(qint64 count, qint64 id)
{
    return QStringLiteral("%1").arg(count, 5, 10, QLatin1Char('0')) + QString(9, QLatin1Char(' ')) +
           QString::number(id);
}

} // namespace

int compareTopKeys(qint64 countA, qint64 idA, qint64 countB, qint64 idB)
{
    if (countA < 0 || countB < 0 || idA < 0 || idB < 0) // signs: compare the texts themselves
        return QString::compare(keyText(countA, idA), keyText(countB, idB));
    const int byCount = compareDigitTexts(quint64(countA), quint64(countB), 5);
    return byCount != 0 ? byCount : compareDigitTexts(quint64(idA), quint64(idB), 0);
}

std::vector<const Song*> topPlayed(const std::vector<Song>& songs, std::size_t count)
{
    const auto higher = [](const Song* a, const Song* b) {
        return compareTopKeys(a->PlayCount, a->SongID, b->PlayCount, b->SongID) > 0;
    };
    // The best so far as a heap with the lowest of them on top.
    std::vector<const Song*> best;
    best.reserve(count);
    for (const Song& song : songs) {
        if (song.PlayCount <= 0)
            continue;
        if (best.size() < count) {
            best.push_back(&song);
            std::push_heap(best.begin(), best.end(), higher);
        } else if (count > 0 && higher(&song, best.front())) {
            std::pop_heap(best.begin(), best.end(), higher);
            best.back() = &song;
            std::push_heap(best.begin(), best.end(), higher);
        }
    }
    std::sort_heap(best.begin(), best.end(), higher);
    return best;
}

} // namespace corvane::library
