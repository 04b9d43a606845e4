#include "library/views/ListOrder.h"

#include "library/store/LibraryStore.h"
#include "library/views/TrackText.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <optional>

namespace corvane::library {

namespace {

// The collator of the user's language, case-insensitive; one per thread
// (a collator is not shared between threads), made again when the
// program's locale changes.
const QCollator& listCollator()
{
    thread_local std::optional<QCollator> collator;
    thread_local QLocale madeFor(QLocale::C);
    const QLocale user;
    if (!collator || user != madeFor) {
        // "C" and "POSIX" choose no language: the common order of all.
        collator.emplace(user.language() == QLocale::C ? QLocale(QLocale::English) : user);
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        madeFor = user;
    }
    return *collator;
}

} // namespace

QString artistListForm(const QString& artist)
{
    return artist.normalized(QString::NormalizationForm_C);
}

QString artistKey(const QString& artist)
{
    return artistListForm(trimBlanks(artist));
}

bool listLess(const QString& a, const QString& b)
{
    const int folded = listCollator().compare(a, b);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

std::vector<qsizetype> listOrder(const QStringList& texts)
{
    // One sort key per text: a sort compares keys, not texts.
    const QCollator& collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));
    std::vector<qsizetype> order(std::size_t(texts.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int folded = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return folded != 0 ? folded < 0 : QString::compare(texts.at(a), texts.at(b), Qt::CaseSensitive) < 0;
    });
    return order;
}

QStringList sortedDistinct(const QStringList& texts, const QStringList& fixed)
{
    QSet<QString> seen;
    seen.reserve(texts.size() + fixed.size());
    QStringList distinct;
    for (const QStringList* from : {&fixed, &texts})
        for (const QString& text : *from)
            if (!text.isEmpty() && !seen.contains(text)) {
                seen.insert(text);
                distinct.append(text);
            }
    QStringList out;
    out.reserve(distinct.size());
    for (const qsizetype i : listOrder(distinct))
        out.append(distinct.at(i));
    return out;
}

QStringList distinctArtists(const QStringList& artists, const QStringList& fixed)
{
    QStringList forms;
    forms.reserve(artists.size());
    for (const QString& artist : artists)
        forms.append(artistListForm(artist));
    return sortedDistinct(forms, fixed);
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
