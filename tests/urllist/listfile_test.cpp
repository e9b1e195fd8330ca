/*
 * Tests the list-file layer: parsing and formatting single tagged lines, splitting text into
 * lines, and loading, writing and appending real files through EntriesModel. The parse cases show
 * that each field is read by its tag name, using the same lookup as textfiles::getfromstrxml, and
 * that the URL comes after a colon. File tests load and then write, and compare raw bytes. That
 * catches any change to line endings, to field layout or to the encoding (UTF-8 or Windows-1252).
 * The plain-URL check, the user lookup and the line appender are tested on small files written
 * byte for byte.
 */
#include "listfile.h"

#include <gtest/gtest.h>

#include "entriesmodel.h"
#include "taggedtext.h"
#include "testfiles.h"
#include "textfile.h"

using namespace urllist;

namespace {

// One parseLine input and the ListLine it must give. PrintTo makes gtest name a failing case by
// its raw line.
struct ParseCase {
    const char* line;
    ListLine expected;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.line; }
};

class ParseLine : public ::testing::TestWithParam<ParseCase> {};

// Each expected ListLine is written in the order category, keyword, fill mode, URL. That matches
// the cat1459, keyko and fimodeko tags and then the URL.
TEST_P(ParseLine, FieldsByTagUrlAfterFirstColon) {
    EXPECT_EQ(parseLine(QString::fromUtf8(GetParam().line)), GetParam().expected);
}

// The last two cases differ only in the tags present. With all three tags, the URL starts after
// the colon that follows them. With only cat1459, it starts at the first colon, which is inside
// the field, so the URL takes in the closing tag. The bare http line is likewise cut after its
// scheme colon.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLine,
    ::testing::Values(
        ParseCase{
            "<cat1459>news,</cat1459><keyko>dir.com</keyko><fimodeko>m1</fimodeko>:http://a/b",
            {"news,", "dir.com", "m1", "http://a/b"}},
        ParseCase{"<cat1459></cat1459><keyko></keyko><fimodeko></fimodeko>:", {"", "", "", ""}},
        // No ":" at all: the whole line is the URL.
        ParseCase{"www.example.com/dir", {"", "", "", "www.example.com/dir"}},
        ParseCase{"http://plain.example/x", {"", "", "", "//plain.example/x"}},
        // Fields in another order or missing read by their tags.
        ParseCase{"<keyko>k</keyko><cat1459>c,</cat1459>:u", {"c,", "k", "", "u"}},
        // A ":" inside a field does not cut the URL out of the tags.
        ParseCase{"<cat1459>a:b,</cat1459><keyko></keyko><fimodeko>m:1</fimodeko>:http://x",
                  {"a:b,", "", "m:1", "http://x"}},
        ParseCase{"<cat1459>a:b,</cat1459>:http://x", {"a:b,", "", "", "b,</cat1459>:http://x"}}));

// Fields are read by the same rule as any tagged text.
TEST(ParseLine, AgreesWithTheTaggedTextLookup) {
    // These inputs are edge cases of tag lookup. The test does not fix each field's value, only
    // that parseLine and getfromstrxml agree, so a change to either must keep both in step.
    for (const char* raw : {"<cat1459>a,</cat1459><cat1459>b,</cat1459>:u",  // first entry counts
                            "</keyko>x<keyko>k</keyko>:u",  // closing tag before the opening one
                            "<fimodeko>unclosed:u", "<cat1459></cat1459>", "plain"}) {
        const QString line = raw;
        const ListLine parsed = parseLine(line);
        EXPECT_EQ(parsed.category, textfiles::getfromstrxml(line, "cat1459")) << raw;
        EXPECT_EQ(parsed.keyword, textfiles::getfromstrxml(line, "keyko")) << raw;
        EXPECT_EQ(parsed.fillMode, textfiles::getfromstrxml(line, "fimodeko")) << raw;
    }
}

// formatLine must rebuild the exact parsed line. listLineSize must give its length in QString
// units, where é is one UTF-16 unit.
TEST(ListLineFormat, WellFormedLinesFormatBackToThemselves) {
    for (const char* raw :
         {"<cat1459>crecip,news,</cat1459><keyko>annuaire.fr</keyko>"
          "<fimodeko>Single</fimodeko>:http://annuaire.fr/ajout?x=1&y=2",
          "<cat1459></cat1459><keyko></keyko><fimodeko></fimodeko>:https://é.fr/"}) {
        const QString line = QString::fromUtf8(raw);
        const ListLine parsed = parseLine(line);
        EXPECT_EQ(formatLine(parsed), line);
        EXPECT_EQ(listLineSize(parsed.category, parsed.keyword, parsed.fillMode, parsed.url),
                  line.size());
    }
}

// A "\r\n" is one break, not two, so the second case has one empty line between a and b. A final
// line end adds no empty element, and empty input gives an empty list.
TEST(SplitLines, AnyLineEndAndNoTrailingEmptyLine) {
    EXPECT_EQ(splitLines(u"a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(u"a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(splitLines(u"").isEmpty());
}

// Each test gets a fresh temporary directory and an empty model. Files are written as raw bytes,
// so their encoding and line endings are fixed exactly.
class ListFileTest : public ::testing::Test {
protected:
    ListDir dir;
    EntriesModel model;
};

// The first file is UTF-8, with é as two bytes. The second holds Windows-1252 bytes that are not
// valid UTF-8: E9 for é and 80 for the euro sign. Writing back must give the same bytes, so the
// encoding found on load must be used again on write.
TEST_F(ListFileTest, WellFormedFileRoundTripsByteForByte) {
    const QByteArray utf8 =
        "<cat1459>crecip,news,</cat1459><keyko>annuaire.fr</keyko><fimodeko>Single</fimodeko>"
        ":http://www.annuaire.fr/soumettre.php\r\n"
        "<cat1459></cat1459><keyko></keyko><fimodeko></fimodeko>:https://caf\xc3\xa9.example/\r\n"
        "<cat1459>sport,</cat1459><keyko>k</keyko><fimodeko>mode 2</fimodeko>:http://x.org/a:b\r\n";
    const QByteArray cp1252 =
        "<cat1459>r\xe9gional,</cat1459><keyko>\x80uro</keyko><fimodeko></fimodeko>:http://a.fr/"
        "\r\n";
    for (const QByteArray& bytes : {utf8, cp1252}) {
        const QString path = dir.write("list.txt", bytes);
        ASSERT_TRUE(model.load(path));
        ASSERT_TRUE(model.write(path));
        EXPECT_EQ(dir.read("list.txt"), bytes);
    }
    // The model still holds the last file loaded in the loop, the Windows-1252 one, so these
    // checks show its bytes were decoded as Windows-1252.
    EXPECT_EQ(model.entry(0).category, QString::fromUtf8("régional,"));
    EXPECT_EQ(model.entry(0).keyword, QString::fromUtf8("€uro"));
}

// One file holds every awkward input: a line with no colon, blank lines, a lone "\r" line end,
// Windows-1252 bytes, NUL bytes, a line over a megabyte long and a last line with no end.
TEST_F(ListFileTest, BadInputOpensAndARewriteKeepsEveryEntry) {
    QByteArray bytes;
    bytes += "no colon here\r\n";
    bytes += "\r\n\n";  // empty lines are no entries
    bytes += "<cat1459>a,</cat1459>:http://one\n";
    bytes += "<cat1459>\xe9t\xe9,</cat1459>:http://caf\xe9\r";  // Windows-1252 accents
    // A char array sized with sizeof - 1 keeps the embedded NULs and drops only the terminator.
    // Appending a plain literal would stop at its first NUL.
    static const char nul[] = "<keyko>n\0ul</keyko>:http://nul\0byte\r\n";
    bytes += QByteArray(nul, sizeof nul - 1);
    bytes += "<cat1459>big,</cat1459>:http://big/" + QByteArray(1 << 20, 'x') + "\r\n";
    bytes += "last line without end:http://end";
    const QString path = dir.write("bad.txt", bytes);

    ASSERT_TRUE(model.load(path));
    // The blank lines give no entries, so the rows are: no-colon, one, été, nul, big, last.
    ASSERT_EQ(model.size(), 6);
    EXPECT_EQ(model.entry(0).url, "no colon here");
    EXPECT_EQ(model.entry(2).category, QString::fromUtf8("été,"));
    EXPECT_EQ(model.entry(2).url, QString::fromUtf8("http://café"));
    EXPECT_EQ(model.entry(3).keyword, QString::fromUtf8("n\0ul", 4));
    EXPECT_EQ(model.entry(4).url.size(), 11 + (1 << 20));
    EXPECT_EQ(model.entry(5).url, "http://end");

    // The rewrite is compared by entries rather than bytes. Line endings and blank lines may
    // change, but every field of every row must come back equal.
    std::vector<Entry> before;
    for (int row = 0; row < model.size(); ++row) before.push_back(model.entry(row));
    ASSERT_TRUE(model.write(path));
    ASSERT_TRUE(model.load(path));
    ASSERT_EQ(model.size(), int(before.size()));
    for (int row = 0; row < model.size(); ++row)
        EXPECT_EQ(model.entry(row), before[row]) << "row " << row;
}

// 100,000 lines with 50 different categories check that load and write handle a large file and
// still give it back byte for byte.
TEST_F(ListFileTest, HundredThousandLinesLoadAndRewrite) {
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "<cat1459>c" + QByteArray::number(i % 50) +
                 ",</cat1459><keyko></keyko><fimodeko></fimodeko>:http://site" +
                 QByteArray::number(i) + ".example/\r\n";
    const QString path = dir.write("big.txt", bytes);
    ASSERT_TRUE(model.load(path));
    EXPECT_EQ(model.size(), 100000);
    EXPECT_EQ(model.entry(99999).url, "http://site99999.example/");
    ASSERT_TRUE(model.write(path));
    EXPECT_EQ(dir.read("big.txt"), bytes);
}

// Two rounds of load and write would catch a colon inside cat1459 or fimodeko being read as the
// start of the URL, since that would change the file on the second pass.
TEST_F(ListFileTest, FieldsWithColonsSurviveRewrites) {
    const QByteArray bytes =
        "<cat1459>a:b,</cat1459><keyko>k</keyko><fimodeko>mode:2</fimodeko>:http://x/\r\n";
    const QString path = dir.write("list.txt", bytes);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(model.load(path));
        ASSERT_TRUE(model.write(path));
        EXPECT_EQ(dir.read("list.txt"), bytes);
    }
}

// load on a missing file returns false and clears the entries added earlier. write on an empty
// model returns false and leaves the file on disk unchanged.
TEST_F(ListFileTest, MissingFileLeavesTheListEmptyAndEmptyListWritesNothing) {
    model.append({Entry{"a,", "http://a", {}, {}, {}}});
    EXPECT_FALSE(model.load(dir.path("missing.txt")));
    EXPECT_EQ(model.size(), 0);
    const QString path = dir.write("kept.txt", "keep me\r\n");
    EXPECT_FALSE(model.write(path));
    EXPECT_EQ(dir.read("kept.txt"), "keep me\r\n");
}

TEST_F(ListFileTest, PlainUrlFileIsRecognisedByItsFirstLine) {
    EXPECT_TRUE(isPlainUrlFile(dir.write("plain.txt", "http://a.example/\r\n")));
    EXPECT_TRUE(isPlainUrlFile(dir.write("bom.txt", "\xef\xbb\xbfhttp://a.example/")));
    EXPECT_FALSE(isPlainUrlFile(dir.write("https.txt", "https://a.example/\r\n")));
    EXPECT_FALSE(isPlainUrlFile(dir.write("list.txt", "<cat1459></cat1459>:http://a\r\n")));
    EXPECT_FALSE(isPlainUrlFile(dir.path("missing.txt")));
}

TEST_F(ListFileTest, UserfrompasscomboFindsTheNthLineOfAnUrl) {
    const QString path = dir.write("fill.txt",
                                   "one:http://a\r\n"
                                   "two:http://b\r\n"
                                   "three:http://a\r\n"
                                   "four:http://a/\r\n");
    EXPECT_EQ(userfrompasscombo(path, "http://a"), "one");
    EXPECT_EQ(userfrompasscombo(path, "http://a", 2), "three");
    EXPECT_EQ(userfrompasscombo(path, "http://a", 3), std::nullopt);
    EXPECT_EQ(userfrompasscombo(path, "http://c"), std::nullopt);
    EXPECT_EQ(userfrompasscombo(dir.path("missing.txt"), "http://a"), std::nullopt);
}

// appendLines creates a missing file, ends each line with CRLF and first closes a last line that
// has no line end. It writes in the file's existing encoding, so "été" goes in as single
// Windows-1252 bytes after "caf" plus E9.
TEST_F(ListFileTest, AppendingClosesAnUnfinishedLastLineAndKeepsTheEncoding) {
    appendLines(dir.path("new.txt"), {"first"});
    EXPECT_EQ(dir.read("new.txt"), "first\r\n");

    dir.write("open.txt", "no line end");
    appendLines(dir.path("open.txt"), {"next", "more"});
    EXPECT_EQ(dir.read("open.txt"), "no line end\r\nnext\r\nmore\r\n");

    dir.write("ansi.txt", "caf\xe9\r\n");
    appendLines(dir.path("ansi.txt"), {QString::fromUtf8("été")});
    EXPECT_EQ(dir.read("ansi.txt"), "caf\xe9\r\n\xe9t\xe9\r\n");
}

// Every field tag is written, even when empty. An Entry's third field is the keyword, so the
// second line gets "b" inside keyko. The entries are also added to the model.
TEST_F(ListFileTest, AppendToFileAddsLinesAndEntries) {
    const QString path = dir.path("list.txt");
    model.appendToFile(path,
                       {Entry{{}, "http://a", {}, {}, {}}, Entry{{}, "http://b", "b", {}, {}}});
    EXPECT_EQ(dir.read("list.txt"),
              "<cat1459></cat1459><keyko></keyko><fimodeko></fimodeko>:http://a\r\n"
              "<cat1459></cat1459><keyko>b</keyko><fimodeko></fimodeko>:http://b\r\n");
    EXPECT_EQ(model.size(), 2);
}

// Under missing directories, appendToFile throws FileError and adds no entry. write also throws,
// unlike its false return for an empty list.
TEST_F(ListFileTest, UnwritableFileThrowsAndLeavesTheListAlone) {
    const QString path = dir.path("no/such/dir/list.txt");
    EXPECT_THROW(model.appendToFile(path, {Entry{{}, "http://a", {}, {}, {}}}),
                 textfiles::FileError);
    EXPECT_EQ(model.size(), 0);
    model.append({Entry{{}, "http://a", {}, {}, {}}});
    EXPECT_THROW(model.write(path), textfiles::FileError);
}

}  // namespace
