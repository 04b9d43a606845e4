// What the address bar makes of the texts it is given.
#include "core/Addresses.h"
#include "support/QtPrinters.h"
#include "web/AddressText.h"

#include <gtest/gtest.h>

using namespace corvane::web;

namespace {

// The expected text after "q=" is percent-encoded UTF-8: for "C# 100%" the '#' becomes %23, the
// blank becomes '+' and the '%' becomes %25, giving "C%23+100%25". Because '&' and '=' are encoded
// as well, typed words such as "x&hl=de" stay inside q and add no key of their own. The characters
// '-', '_', '.' and '~' pass unchanged.
TEST(AddressText, SearchWordsCannotEndTheQueryOrAddKeys)
{
    const struct {
        const char* words;
        const char* query;
    } cases[] = {
        {"AT&T", "AT%26T"},
        {"  two  words ", "two++words"}, // a "+" per blank between, none at the ends
        {"C# 100%", "C%23+100%25"},
        {"x&hl=de&q=other", "x%26hl%3Dde%26q%3Dother"},
        {"1+1=2?", "1%2B1%3D2%3F"},
        {"Beyonc\u00e9 / \u00c5se", "Beyonc%C3%A9+%2F+%C3%85se"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // One loop runs every case, so the trace labels any failure with the words that caused it.
        SCOPED_TRACE(c.words);
        // fromUtf8 makes "é" and "Å" arrive as single characters, which then encode to their two
        // UTF-8 bytes each. The empty case still gives the whole address, with an empty q.
        EXPECT_EQ(AddressText::searchAddress(QString::fromUtf8(c.words), AddressText::kSearchTail),
                  corvane::core::searchEngine() + "/search?hl=en&q=" + c.query + "&btnG=Google+Search&meta=");
    }
    // With the lyrics tail, "+Lyrics" follows the encoded words, so "Abba - Waterloo" becomes
    // "Abba+-+Waterloo+Lyrics".
    EXPECT_EQ(AddressText::searchAddress("Abba - Waterloo", AddressText::kLyricsTail),
              corvane::core::searchEngine() + "/search?hl=en&q=Abba+-+Waterloo+Lyrics&btnG=Google+Search&meta=");
}

TEST(AddressText, ATitleWithItsAddressInBracketsOpensTheAddress)
{
    const struct {
        const char* text;
        const char* opens;
    } cases[] = {
        {"Some Page (http://www.example.com/a)", "http://www.example.com/a"},
        {"  Spaced (http://www.example.com/)  ", "http://www.example.com/"},
        {"Two (parts) (http://www.example.com/)", "http://www.example.com/"},
        {"notes (1)", "notes (1"}, // brackets without an address lose the last character
        {"no brackets", "no brackets"},
        // An address with a scheme stands as it is, whatever brackets it has.
        {"http://en.example.org/wiki/Tea_(drink)", "http://en.example.org/wiki/Tea_(drink)"},
        {"file:///home/ann/page(1).html", "file:///home/ann/page(1).html"},
        {"www.example.com/wiki/Tea_(drink)", "www.example.com/wiki/Tea_(drink"},
    };
    // Blanks around the text are ignored, and only the last bracket pair is taken, so "(parts)" is
    // skipped.
    for (const auto& c : cases)
        EXPECT_EQ(AddressText::withoutTitle(c.text), c.opens) << c.text;
}

TEST(AddressText, TheModesTests)
{
    const struct {
        const char* text;
        bool webLike;
    } addresses[] = {
        {"www.example", true}, {"http", true},       {"a.org", true},   {"index.php", true}, {"x.co.uk", true},
        {"notes.txt", false},  {"WWW.example", false}, {"a.ORG", false}, {"Http://x", false}, {"", false},
    };
    for (const auto& c : addresses)
        EXPECT_EQ(AddressText::looksLikeWebAddress(c.text), c.webLike) << c.text;

    // The messenger's text: the now-playing title cut from its front.
    const struct {
        const char* typed;
        const char* nowPlaying;
        const char* sent;
    } messages[] = {
        {"Abba - Waterloo   great", "Abba - Waterloo", "   great"},
        {"hello", "Abba - Waterloo", "hello"},
        {"I like Abba - Waterloo", "Abba - Waterloo", "aterloo"}, // found later: still the first characters go
        {"Abba", "Abba - Waterloo", "Abba"},
        {"Abba - Waterloo", "Abba - Waterloo", ""},
        {"anything", "", "anything"},
    };
    for (const auto& c : messages)
        EXPECT_EQ(AddressText::messengerText(c.typed, c.nowPlaying), c.sent) << c.typed;

    const struct {
        const char* path;
        bool media;
    } drops[] = {
        {"/m/a.mp3", true},      {"/m/a.MPEG", true}, {"/m/a.midi", true}, {"/m/a.peg", true},
        {"/m/a.mp4", false},     {"/m/a.png", false}, {"/m/a", false},     {"/m.mp3/a", false},
        {"/m/list.mpl", false},
    };
    // The extension check ignores case ("MPEG") and looks only at the last path part, so
    // "/m.mp3/a" is not media. "peg" counts as media, while "mp4" and "mpl" do not.
    for (const auto& c : drops)
        EXPECT_EQ(AddressText::isDroppedMediaFile(c.path), c.media) << c.path;
}

TEST(AddressText, OnlyALocalPlaylistFileIsImported)
{
    const struct {
        const char* page;
        const char* path;
    } cases[] = {
        {"file:///home/ann/list.mpl", "/home/ann/list.mpl"},
        {"file:///home/ann/LIST.MPL", "/home/ann/LIST.MPL"},
        {"http://www.example.com/list.mpl", ""},
        {"https://www.example.com/sampl", ""},
        {"file:///home/ann/sampl", ""},
    };
    // Only a file: address ending in ".mpl", in any case, gives its local path. An http address
    // gives "" even for an .mpl file, and "sampl" ends in "mpl" without the dot, so it gives ""
    // too.
    for (const auto& c : cases)
        EXPECT_EQ(AddressText::localPlayListPath(QUrl(c.page)), c.path) << c.page;
}

} // namespace
