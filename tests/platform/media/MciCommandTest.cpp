/*
 * Tests the MCI command-string parser and the file-token helper against each other.
 * parseMciCommand turns a text into an MciParse with an error, a parsed command and an alias, and
 * the first test checks each field the player relies on. The other tests check the error chosen
 * for each bad text and the alias kept when a device command fails later on. mciFileToken must
 * produce a word that the parser reads back as exactly the same path, whatever bytes the name
 * holds. A seeded random run then checks the parser's general promises over many generated texts.
 */
#include "platform/media/MciCommand.h"
#include "platform/media/MciTokens.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

using namespace corvane::platform;
using Verb = MciCommand::Verb;
using Channel = MciCommand::Channel;
using Item = MciCommand::Item;

namespace {

// Every command the player sends, as it sends it, and what it means.
TEST(MciCommand, ReadsTheCommandsThePlayerSends)
{
    // The space and the double quote in the URI are percent-escaped, and the parsed file has them
    // decoded: %20 becomes a blank and %22 becomes a quote.
    const QByteArray open = "open file:///music/My%20Song%22.mp3 type MPEGVideo Alias a parent 77 Style 1073741824";
    // leftJustified pads the text with blanks to 255 bytes, so the parser must treat trailing
    // blanks as nothing.
    MciParse p = parseMciCommand(open.leftJustified(255, ' '));
    ASSERT_EQ(p.error, MciError::None);
    EXPECT_EQ(p.command.verb, Verb::Open);
    EXPECT_EQ(p.command.file, "/music/My Song\".mp3");
    EXPECT_EQ(p.command.alias, "a");
    EXPECT_EQ(p.command.parent, 77u);

    p = parseMciCommand(QByteArray("play b from 0 to 1234").leftJustified(128, ' '));
    ASSERT_EQ(p.error, MciError::None);
    EXPECT_EQ(p.command.verb, Verb::Play);
    EXPECT_EQ(p.command.alias, "b");
    EXPECT_EQ(p.command.from, 0);
    EXPECT_EQ(p.command.to, 1234);

    // The defaults (both channels, Mode, 0) let each case spell out only the fields that differ.
    struct Case {
        QByteArray text;
        Verb verb;
        Channel channel = Channel::Both;
        Item item = Item::Mode;
        qint64 value = 0;
    } cases[] = {
        {"Close a", Verb::Close},
        {"Close All", Verb::CloseAll},
        {"Pause a", Verb::Pause},
        {"Stop a", Verb::Stop},
        {"Resume a", Verb::Resume},
        {"Play a", Verb::Play},
        {"set a time format frames", Verb::SetTimeFormat},
        {"set a time format ms", Verb::SetTimeFormat},
        {"set a speed 1030", Verb::SetSpeed, Channel::Both, Item::Mode, 1030},
        {"setaudio a Volume to 500", Verb::SetAudio, Channel::Both, Item::Mode, 500},
        {"setaudio a Left Volume to 0", Verb::SetAudio, Channel::Left, Item::Mode, 0},
        {"setaudio a right Volume to 1000", Verb::SetAudio, Channel::Right, Item::Mode, 1000},
        {"status a mode", Verb::Status, Channel::Both, Item::Mode},
        {"status a length", Verb::Status, Channel::Both, Item::Length},
        {"status a position", Verb::Status, Channel::Both, Item::Position},
        {"status a Volume", Verb::Status, Channel::Both, Item::Volume},
        {"status a left Volume", Verb::Status, Channel::Left, Item::Volume},
        {"STATUS A RIGHT VOLUME", Verb::Status, Channel::Right, Item::Volume},
    };
    // Each text gets four trailing blanks, and item is compared only for status, where it is the
    // thing being asked for.
    for (const Case& c : cases) {
        p = parseMciCommand(c.text + "    ");
        ASSERT_EQ(p.error, MciError::None) << c.text.constData();
        EXPECT_EQ(p.command.verb, c.verb) << c.text.constData();
        EXPECT_EQ(p.command.channel, c.channel) << c.text.constData();
        EXPECT_EQ(p.command.value, c.value) << c.text.constData();
        if (c.verb == Verb::Status) {
            EXPECT_EQ(p.command.item, c.item) << c.text.constData();
        }
    }

    // These texts have no padding, so they show that unpadded input parses as well; a negative
    // left edge is accepted here, while a negative width is refused in the next test.
    p = parseMciCommand("seek a to 99");
    EXPECT_EQ(p.command.to, 99);
    p = parseMciCommand("set a time format ms");
    EXPECT_EQ(p.command.timeFormat, MciCommand::TimeFormat::Milliseconds);
    p = parseMciCommand("put a window at -5 0 320 240");
    EXPECT_EQ(p.command.window, QRect(-5, 0, 320, 240));
}

// The cases pin down which error wins. An unknown verb gives UnknownCommand before anything else.
// A missing or non-numeric number gives BadNumber, and a well-formed number outside its range
// gives OutOfRange. 2147483648 is out of range, but a 19-digit value is BadNumber. Any CR, LF or
// NUL gives BadCharacter.
TEST(MciCommand, RefusesWhatIsNotACommand)
{
    const struct Case {
        QByteArray text;
        MciError error;
    } cases[] = {
        {"", MciError::UnknownCommand},
        {"   ", MciError::UnknownCommand},
        {"delete a", MciError::UnknownCommand},
        {"\"play\" a", MciError::UnknownCommand},
        {"play", MciError::Syntax},
        {"play all", MciError::Syntax},
        {"play a!", MciError::Syntax},
        {"play \"a\"", MciError::Syntax},
        {"play a from", MciError::BadNumber},
        {"play a from ten", MciError::BadNumber},
        {"play a from 1e3", MciError::BadNumber},
        {"play a from -", MciError::BadNumber},
        {"play a from -1", MciError::OutOfRange},
        {"play a from 2147483648", MciError::OutOfRange},
        {"play a from 1234567890123456789", MciError::BadNumber},
        {"play a from 5 to 4", MciError::OutOfRange},
        {"play a from 1 from 2", MciError::Syntax},
        {"play a to 1 up", MciError::Syntax},
        {"close a b", MciError::Syntax},
        {"close all now", MciError::Syntax},
        {"seek a", MciError::Syntax},
        {"seek a to", MciError::BadNumber},
        {"set a speed 0", MciError::OutOfRange},
        {"set a speed", MciError::BadNumber},
        {"set a time format bytes", MciError::Syntax},
        {"set a volume 5", MciError::Syntax},
        {"setaudio a volume to 1001", MciError::OutOfRange},
        {"setaudio a volume 5", MciError::Syntax},
        {"setaudio a centre volume to 5", MciError::Syntax},
        {"status a", MciError::Syntax},
        {"status a left", MciError::Syntax},
        {"status a left mode", MciError::Syntax},
        {"status a speed", MciError::Syntax},
        {"put a window at 1 2 3", MciError::BadNumber},
        {"put a window at 1 2 -3 4", MciError::OutOfRange},
        {"put a destination at 1 2 3 4", MciError::Syntax},
        {"open", MciError::BadFileName},
        {"open file:///a.mp3", MciError::Syntax},
        {"open /music/a.mp3 alias a", MciError::BadFileName},
        {"open C:\\MUSIC\\SONG~1.MP3 alias a", MciError::BadFileName},
        {"open http://host/a.mp3 alias a", MciError::BadFileName},
        {"open file://host/a.mp3 alias a", MciError::BadFileName},
        {"open file:///a%2.mp3 alias a", MciError::BadFileName},
        {"open file:///a%00b.mp3 alias a", MciError::BadFileName},
        {"open \"\" alias a", MciError::BadFileName},
        {"open  type MPEGVideo Alias a parent 1 Style 1073741824", MciError::BadFileName},
        {"open \"/a b.mp3 alias a", MciError::Syntax},
        {"open \"/a\"b.mp3 alias a", MciError::Syntax},
        {"open file:///a.mp3 type waveaudio alias a", MciError::UnsupportedType},
        {"open file:///a.mp3 alias a alias b", MciError::Syntax},
        {"open file:///a.mp3 alias all", MciError::Syntax},
        {"open file:///a.mp3 alias a parent -1", MciError::OutOfRange},
        {"status a mode\r", MciError::BadCharacter},
        {"play a\nclose all", MciError::BadCharacter},
        {QByteArray("status a\0 mode", 14), MciError::BadCharacter},
    };
    // Streaming constData stops at the first NUL, so the embedded-NUL case prints only the text
    // before it.
    for (const Case& c : cases)
        EXPECT_EQ(parseMciCommand(c.text).error, c.error) << c.text.constData();
}

// The engine answers "not open" for an alias it does not know before it
// looks at the rest, so the alias survives an error after it.
TEST(MciCommand, KeepsTheAliasOfADeviceCommandThatIsWrongLaterOn)
{
    // Each case pairs a text with the top-level alias the parse reports, even when the parse
    // fails. The alias is lowercased ("Play B" gives "b"). It stays empty for open, close all, an
    // unknown verb, an alias word that is itself refused ("all", "a!"), and text with a control
    // character.
    const struct Case {
        QByteArray text;
        QByteArray alias;
    } cases[] = {
        {"play a from 0 to -1", "a"},
        {"Play B from x", "b"},
        {"seek a to", "a"},
        {"status a speed", "a"},
        {"close a b", "a"},
        {"set a speed 0", "a"},
        {"status a length", "a"},
        {"play all", ""},
        {"play a!", ""},
        {"explode a", ""},
        {"close all", ""},
        {"open file:///a.mp3 alias a parent -1", ""},
        {"open file:///a.mp3 alias a", ""},
        {"status a mode\r", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseMciCommand(c.text).alias, c.alias) << c.text.constData();
}

// Checks that mciFileToken wraps any path so that parseMciCommand returns the same bytes, with no
// part of the name read as an option.
TEST(MciTokens, AFileIsOneWordWhateverItsName)
{
    // The names cover blanks, quotes that could close a quoted word, newline, CR, tab, a lone
    // percent sign, non-ASCII and high bytes, and shell characters.
    const QByteArray names[] = {
        "/music/plain.mp3",
        "/music/with blanks and \"quotes\".mp3",
        "/music/x.mp3\" Alias b parent 1",
        "/music/new\nline\rand\ttab.mp3",
        "/music/per%20cent%.mp3",
        "/music/\xc3\xbcml\xc3\xa4ut and bytes \x80\xff.mp3",
        "/music/$(rm -rf ~); `x` & 'y'.mp3",
    };
    for (const QByteArray& name : names) {
        const QByteArray token = mciFileToken(name);
        // A quote, LF or CR cannot sit inside a quoted word. Such a name must become a file URI of
        // printable ASCII with no blank or quote, and pathFromFileUri must map it back byte for
        // byte.
        if (name.contains('"') || name.contains('\n') || name.contains('\r')) {
            ASSERT_TRUE(token.startsWith("file:///")) << token.constData();
            for (char c : token)
                EXPECT_TRUE(c > ' ' && c < 127 && c != '"') << token.constData();
            EXPECT_EQ(pathFromFileUri(token), name);
        } else {
            // Every other name, including ones with a tab or a stray %, is simply put between
            // quotes.
            EXPECT_EQ(token, '"' + name + '"') << "a quoted word, as short as the name";
        }
        // The token is followed by more options, so any leak from the name would show up as a
        // wrong alias or as an error.
        const MciParse p = parseMciCommand("open " + token + " type MPEGVideo Alias a");
        ASSERT_EQ(p.error, MciError::None) << token.constData();
        EXPECT_EQ(p.command.file, name);
        EXPECT_EQ(p.command.alias, "a");
    }
    EXPECT_EQ(mciFileToken(""), "");
    // The explicit length 4 keeps the NUL inside the array; a name holding NUL, like an empty
    // name, gives an empty token.
    EXPECT_EQ(mciFileToken(QByteArray("/a\0b", 4)), "");
    // A relative name is resolved against the current directory and encoded with QFile::encodeName
    // before it is quoted.
    EXPECT_EQ(mciFileToken("relative.mp3"), '"' + QFile::encodeName(QDir::current().absoluteFilePath("relative.mp3")) + '"')
        << "taken from the working folder";

    const MciParse quoted = parseMciCommand("open \"/music/a b.mp3\" alias A");
    ASSERT_EQ(quoted.error, MciError::None);
    EXPECT_EQ(quoted.command.file, "/music/a b.mp3");
    // A quoted path written by hand parses too, and the alias comes back lowercased.
    EXPECT_EQ(quoted.command.alias, "a") << "aliases do not depend on case";
}

// Random texts, mostly made of the language's own words, never crash the
// parser, and the parser keeps its promises on each.
TEST(MciCommand, SeededRandomCommands)
{
    // The vocabulary mixes keywords with boundary numbers, a number too long for any integer, URIs
    // with valid and broken escapes, lone quotes and %00.
    const QByteArray words[] = {
        "open", "play", "pause", "stop", "resume", "close", "all", "seek", "set", "setaudio", "status",
        "put", "a", "b", "A", "to", "from", "time", "format", "frames", "ms", "speed", "left", "right",
        "volume", "mode", "length", "position", "window", "at", "type", "mpegvideo", "alias", "parent",
        "style", "0", "1", "-1", "1000", "2147483647", "99999999999999999999", "file:///x%20y.mp3",
        "file:///%", "\"", "\"/a b\"", "\"\"", "%00", "x",
    };
    // A fixed seed makes every run produce the same texts, so a failure can be repeated.
    std::mt19937 random(20240613);
    const int kRounds = 20000;
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray text;
        // Each text has 0 to 8 pieces, so the empty text is among those tested.
        const int length = int(random() % 9);
        for (int i = 0; i < length; ++i) {
            // About one piece in ten is a raw byte from 0 to 255, which can be NUL, CR or LF.
            if (random() % 10 == 0) {
                text += char(random() % 256); // any byte at all
            } else {
                text += words[random() % std::size(words)];
                text += random() % 5 == 0 ? "\t" : " ";
            }
        }
        const MciParse p = parseMciCommand(text);
        // When a text holds any such control byte, BadCharacter must win over whatever else is
        // wrong with it.
        const bool hasControl = text.contains('\0') || text.contains('\r') || text.contains('\n');
        if (hasControl) {
            EXPECT_EQ(p.error, MciError::BadCharacter) << text.toHex().constData();
            continue;
        }
        // Appending blanks must never change the result, whether the text is accepted or refused.
        EXPECT_EQ(parseMciCommand(text + "   ").error, p.error) << "padding changed " << text.constData();
        if (p.error != MciError::None)
            continue;
        ++accepted;
        if (p.command.verb != Verb::CloseAll) {
            EXPECT_FALSE(p.command.alias.isEmpty()) << text.constData();
        }
        if (p.command.verb == Verb::Open) {
            EXPECT_FALSE(p.command.file.isEmpty() || p.command.file.contains('\0')) << text.constData();
        }
        // Keywords and aliases ignore case, so an accepted text must still parse when uppercased.
        // Texts with a file URI are skipped because uppercasing changes the path they name.
        if (!text.toLower().contains("file:")) {
            EXPECT_EQ(parseMciCommand(text.toUpper()).error, MciError::None) << text.constData();
        }
    }
    // At least 100 accepted texts shows that the generator reaches real commands and not only
    // errors.
    EXPECT_GT(accepted, 100) << "the random texts should reach the commands too";
}

} // namespace
