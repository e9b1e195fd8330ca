/*
 * Tests for the tagged-text helpers: LoadFile, the <key>value</key> and [key]value[/key] lookups,
 * and the update functions that rewrite one entry of a config file. The lookup tests are case
 * tables. The update tests compare exact file bytes, covering the return value, line-end
 * normalization to CRLF, and input that is empty, binary, Windows-1252 or several megabytes long.
 */
#include "taggedtext.h"

#include <gtest/gtest.h>

#include "filefixture.h"
#include "textfile.h"

using namespace textfiles;

TEST(LoadFile, ReadModes) {
    FileFixture files;
    // IfPresent turns a missing file into empty text, while OrFail throws; neither mode creates
    // the file.
    EXPECT_EQ(LoadFile(files.path("none.ini"), ReadMode::IfPresent), "");
    EXPECT_THROW(LoadFile(files.path("none.ini"), ReadMode::OrFail), FileError);
    EXPECT_FALSE(files.exists("none.ini"));
}

TEST(LoadFile, NormalizesLineEndsAndDecodes) {
    FileFixture files;
    // Loading decodes UTF-8, falls back to Windows-1252 (a lone E9 byte becomes é) and ends every
    // line, the last included, with CRLF; an empty file stays empty.
    const std::pair<QByteArray, QString> cases[] = {
        {"a\nb", "a\r\nb\r\n"},
        {"<k>caf\xC3\xA9</k>", QString::fromUtf8("<k>café</k>\r\n")},
        {"<k>\xE9t\xE9</k>\r\n", QString::fromUtf8("<k>été</k>\r\n")},
        {"", ""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(LoadFile(files.write("f.ini", bytes), ReadMode::OrFail), text);
}

TEST(Getfromstrxml, Lookups) {
    struct Case {
        QString text, key, value;
    };
    const Case cases[] = {
        {"<a>1</a><a>2</a>", "a", "1"},    // first entry wins
        {"</a>x<a>1", "a", ""},            // closing tag before opening tag
        {"<a>1", "a", ""},                 // no closing tag
        {"<a></a>", "a", ""},              //
        {"<ab>1</ab><a>2</a>", "a", "2"},  // keys compared exactly
        {"<A>1</A>", "a", ""},             // case-sensitive
        {"<a>line1\r\nline2</a>", "a", "line1\r\nline2"},
        {"<x><y>5</y></x>", "x|y", "5"},              // one level of nesting
        {"<x><y>5</y></x><x|y>7</x|y>", "x|y", "7"},  // the direct entry wins
        {"<x><y|z>9</y|z></x>", "x|y|z", "9"},        // inner key taken literally
        {"<x><y><z>9</z></y></x>", "x|y|z", ""},      // no second level
        {"<contact><mail>me</mail></contact>", "contact|mail", "me"},
    };
    // On failure the text and key are printed, so the failing row can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(getfromstrxml(c.text, c.key), c.value)
            << c.text.toStdString() << " / " << c.key.toStdString();
}

TEST(Getfromstrpar, Lookups) {
    EXPECT_EQ(getfromstrpar("[start]http://x/[/start]", "start"), "http://x/");
    // A closing marker placed before the opening one yields nothing.
    EXPECT_EQ(getfromstrpar("[/a][a]1", "a"), "");
    // The bracket lookup does not read angle-bracket entries.
    EXPECT_EQ(getfromstrpar("<a>1</a>", "a"), "");
    EXPECT_EQ(getfromstrpar("[x][y]5[/y][/x]", "x|y"), "");  // no nesting in bracket style
}

class XmlUpdateTest : public ::testing::Test {
protected:
    FileFixture files;
};

TEST_F(XmlUpdateTest, ReplacesOnlyThatEntryAndMakesLineEndsCrLf) {
    QString path = files.write("load.ini", "<label7>3</label7>\n<lang>eng</lang>\nfree text\n");
    // True means the file was rewritten. Every line is then rewritten with CRLF, including lines
    // the update did not touch.
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "lang", true, "fra"));
    EXPECT_EQ(files.read("load.ini"), "<label7>3</label7>\r\n<lang>fra</lang>\r\nfree text\r\n");
}

TEST_F(XmlUpdateTest, AbsentKey) {
    QString path = files.write("load.ini", "<a>1</a>\n");
    // With the flag false, an absent key is not added and the file is left as it was. With it
    // true, the entry is appended after a CRLF and gets no line end of its own.
    EXPECT_FALSE(updatexmlconfigfilefromxmlentry(path, "lang", false, "eng"));
    EXPECT_EQ(files.read("load.ini"), "<a>1</a>\n");
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "lang", true, "eng"));
    EXPECT_EQ(files.read("load.ini"), "<a>1</a>\r\n<lang>eng</lang>");
}

TEST_F(XmlUpdateTest, UnchangedValueIsNotRewritten) {
    QString path = files.write("load.ini", "<lang>eng</lang>\n");
    // Writing the value already stored returns false and leaves the bytes untouched, LF included.
    EXPECT_FALSE(updatexmlconfigfilefromxmlentry(path, "lang", true, "eng"));
    EXPECT_EQ(files.read("load.ini"), "<lang>eng</lang>\n");
}

TEST_F(XmlUpdateTest, CommonVariantRefusals) {
    // In the default variant an empty key is refused before any file access, and a missing file
    // throws FileError; neither creates the file.
    EXPECT_FALSE(updatexmlconfigfilefromxmlentry(files.path("load.ini"), "", true, "x"));
    EXPECT_THROW(updatexmlconfigfilefromxmlentry(files.path("load.ini"), "k", true, "x"),
                 FileError);
    EXPECT_FALSE(files.exists("load.ini"));
}

TEST_F(XmlUpdateTest, IdenticalDuplicatesChangeOthersStay) {
    // Entries holding the same value as the first one are all replaced; the entry with a different
    // value is kept.
    QString path = files.write("f", "<a>1</a><a>1</a><a>2</a>");
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "a", false, "3"));
    EXPECT_EQ(files.read("f"), "<a>3</a><a>3</a><a>2</a>\r\n");
}

TEST_F(XmlUpdateTest, OpeningTagWithoutClosingTagRewritesUnchanged) {
    QString path = files.write("f", "<a>1\n");
    // An opening tag with no closing tag still returns true, but only the line ends change.
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "a", true, "2"));
    EXPECT_EQ(files.read("f"), "<a>1\r\n");
}

TEST_F(XmlUpdateTest, KeyListEditorVariantCreatesMissingFile) {
    QString path = files.path("set.ini");
    // In the KeyListEditor variant a missing file with the flag false gives false and stays
    // absent. With the flag true the file is created, holding just the entry with no line end.
    EXPECT_FALSE(updatexmlconfigfilefromxmlentry(path, "k", false, "v", XmlUpdate::KeyListEditor));
    EXPECT_FALSE(files.exists("set.ini"));
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "k", true, "v", XmlUpdate::KeyListEditor));
    EXPECT_EQ(files.read("set.ini"), "<k>v</k>");
    // Neither the unchanged-value check nor the empty-key refusal applies.
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "k", true, "v", XmlUpdate::KeyListEditor));
    EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "", true, "e", XmlUpdate::KeyListEditor));
    EXPECT_EQ(files.read("set.ini"), "<k>v</k>\r\n<>e</>");
}

TEST_F(XmlUpdateTest, BadInputKeepsEveryOtherByte) {
    QByteArray binary;
    // Fills 4096 bytes with a varied pattern of byte values, most of them not valid as UTF-8.
    for (int i = 0; i < 4096; ++i) binary.append(char((i * 7919) & 0xFF));
    // Removing CR and LF bytes means the only line-end change left is the CRLF the update appends.
    binary.replace('\r', 'r').replace('\n', 'n');  // line ends aside
    const QByteArray inputs[] = {
        {},                                // empty
        binary,                            // binary, not UTF-8
        "<lang>\xE9t\xE9</lang>caf\xE9",   // Windows-1252
        QByteArray(3 * 1024 * 1024, 'z'),  // several megabytes, no line break
    };
    for (const QByteArray& input : inputs) {
        QString path = files.write("load.ini", input);
        EXPECT_TRUE(updatexmlconfigfilefromxmlentry(path, "label7", true, "5"));
        // The original bytes are kept exactly, with no re-encoding, followed by CRLF (unless the
        // input was empty) and the new entry.
        QByteArray expected = input + (input.isEmpty() ? "" : "\r\n") + "<label7>5</label7>";
        EXPECT_EQ(files.read("load.ini"), expected) << input.left(20).toHex().toStdString();
        // Reading the file back through the decoder must find the new value.
        EXPECT_EQ(getfromstrxml(LoadFile(path, ReadMode::OrFail), "label7"), "5");
    }
}

TEST(ParUpdate, MissingFileAndUpdates) {
    FileFixture files;
    // A missing .sit file gives false and is not created, even with the flag true.
    EXPECT_FALSE(updatexmlconfigfilefromparentry(files.path("s.sit"), "start", true, "x"));
    EXPECT_FALSE(files.exists("s.sit"));
    QString path = files.write("s.sit", "[start]a[/start]\n<f>k</f>");
    EXPECT_TRUE(updatexmlconfigfilefromparentry(path, "start", false, "b"));
    EXPECT_TRUE(updatexmlconfigfilefromparentry(path, "search", true, "c"));
    // The bracket value is replaced, the new key is appended after a CRLF, and the existing lines
    // are normalized to CRLF.
    EXPECT_EQ(files.read("s.sit"), "[start]b[/start]\r\n<f>k</f>\r\n[search]c[/search]");
}
