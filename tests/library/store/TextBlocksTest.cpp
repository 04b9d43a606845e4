// The texts of a large read made in shared blocks behave as any QString: as
// QString::fromUtf8 decodes, NUL-ended, copied and changed on their own,
// alive after the maker and the other texts are gone.
#include "library/store/TextBlocks.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

using corvane::library::TextBlocks;

namespace {

TEST(TextBlocks, DecodeAsQtDoes)
{
    const QByteArray cases[] = {
        "/home/user/Music/Abba - Waterloo.mp3",
        "Bj\xc3\xb6rk - J\xc3\xb3ga",                // UTF-8
        "Caf\xe9 - Cr\xe8me",                          // no UTF-8: as Qt decodes it
        "\xe5\xae\x87\xe5\xa4\x9a\xe7\x94\xb0 \xf0\x9f\x8e\xb5", // beyond the first plane too
        "cut \xe2\x82",                                // a sequence cut short
        QByteArray(300, 'a'),                          // longer than a block
    };
    TextBlocks texts(256);
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const QString made = texts.fromUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(made, QString::fromUtf8(bytes));
        EXPECT_EQ(made.utf16()[made.size()], u'\0') << "NUL-ended";
    }
    EXPECT_TRUE(texts.fromUtf8(nullptr, 0).isNull());
    const QString empty = texts.fromUtf8("", 0);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    for (const qint64 n : {qint64(0), qint64(7), qint64(100000), qint64(-42), std::numeric_limits<qint64>::max()})
        EXPECT_EQ(texts.number(n), QString::number(n));
    EXPECT_EQ(texts.copy(u"Zoë"), QStringLiteral("Zoë"));
}

TEST(TextBlocks, EachTextIsItsOwnAndOutlivesTheBlocks)
{
    std::vector<QString> kept;
    {
        auto texts = std::make_unique<TextBlocks>(256);
        for (int i = 0; i < 200; ++i) // several blocks
            kept.push_back(texts->number(1000 + i));
        texts.reset();
    }
    QString changed = kept[10];
    changed += QStringLiteral(" and more");
    changed[0] = u'X';
    EXPECT_EQ(kept[10], "1010") << "a copy that changes gets memory of its own";
    EXPECT_EQ(kept[11], "1011") << "its neighbour in the block is untouched";
    EXPECT_EQ(changed, "X010 and more");

    // The last text alive in a block may grow where the others were.
    QString last = kept[5];
    kept.clear();
    last.append(QString(100, u'y')); // within the block
    last.append(QString(500, u'z')); // beyond it
    EXPECT_EQ(last, QStringLiteral("1005") + QString(100, u'y') + QString(500, u'z'));

    QStringList list;
    {
        TextBlocks texts(256);
        for (int i = 0; i < 50; ++i)
            list.append(texts.number(i));
    }
    list.sort();
    EXPECT_EQ(list.first(), "0");
    EXPECT_EQ(list.last(), "9");
}

} // namespace
