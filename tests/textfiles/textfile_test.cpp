/*
 * Tests for the textfile primitives: decodeDetect choosing UTF-8 or Windows-1252, encode,
 * normalizeLineEnds, and atomic write, read and append, together with the FileError messages they
 * produce.
 */
#include "textfile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <csignal>

#include "filefixture.h"

using namespace textfiles;

TEST(Decode, DetectsUtf8ElseWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
        Encoding encoding;
    };
    // A byte-order mark is stripped. Bytes that are not valid UTF-8 decode as Windows-1252, where
    // 0x81 has no character and becomes U+0081. An embedded NUL is kept, and empty input reports
    // UTF-8.
    const Case cases[] = {
        {"caf\xC3\xA9", QString::fromUtf8("café"), Encoding::Utf8},
        {"\xEF\xBB\xBFhi", "hi", Encoding::Utf8},  // byte-order mark dropped
        {"caf\xE9s", QString::fromUtf8("cafés"), Encoding::Windows1252},
        {"\x80 \x9F \x81", QString::fromUtf8("€ Ÿ \xC2\x81"), Encoding::Windows1252},
        {QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString(), Encoding::Utf8},
        {"", "", Encoding::Utf8},
    };
    for (const Case& c : cases) {
        DecodedText d = decodeDetect(c.bytes);
        EXPECT_EQ(d.text, c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes.toHex().toStdString();
    }
}

TEST(Decode, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    all.append("\xE9");  // a lone E9 at the end is never valid UTF-8
    DecodedText d = decodeDetect(all);
    ASSERT_EQ(d.encoding, Encoding::Windows1252);
    // Encoding the decoded text back yields the exact input, so every byte value survives the
    // round trip.
    EXPECT_EQ(encode(d.text, Encoding::Windows1252), all);
}

TEST(Encode, Windows1252FallsBackToUtf8ForForeignCharacters) {
    QString text = QString::fromUtf8("é ☃");
    // One character outside Windows-1252 makes the whole text UTF-8, so é also becomes two bytes.
    EXPECT_EQ(encode(text, Encoding::Windows1252), text.toUtf8());
}

TEST(NormalizeLineEnds, EveryLineEndsInCrLf) {
    // A lone CR, a lone LF and CRLF each become CRLF, and a missing final line end is added, so
    // "a\r\r\nb" has two line ends before b.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\n", "a\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\r\r\nb", "a\r\n\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(normalizeLineEnds(in), out) << in.toStdString();
}

// A file-size limit makes the write fail half-way, as a full disk would, even for root.
TEST(WriteTextAtomic, FailedWriteLeavesOldFileIntact) {
    FileFixture files;
    QString path = files.write("load.ini", "<lang>eng</lang>");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, exceeding the limit makes the write call fail instead of killing the
    // test process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 4096-byte limit against a 100000-character write forces the failure part-way through.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(writeTextAtomic(path, QString(100000, 'x')), FileError);
    // The limit is restored before anything else in the test writes files.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(files.read("load.ini"), "<lang>eng</lang>");
    // Only the original file is left, so the failed write leaves no stray file in the directory.
    EXPECT_EQ(QDir(files.path("")).entryList(QDir::Files), QStringList{"load.ini"});
}

TEST(WriteTextAtomic, MissingDirectoryThrowsNamingTheFile) {
    FileFixture files;
    try {
        writeTextAtomic(files.path("no/such/dir/x.ini"), "x");
        FAIL() << "expected FileError";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("x.ini"), std::string::npos);
    }
}

TEST(ReadText, MissingFileThrowsNamingTheFile) {
    FileFixture files;
    try {
        readText(files.path("gone.ini"));
        FAIL() << "expected FileError";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("gone.ini"), std::string::npos);
    }
}

TEST(AppendText, AppendsAndCreates) {
    FileFixture files;
    appendText(files.path("list.txt"), "a\r\n");
    appendText(files.path("list.txt"), QString::fromUtf8("é\r\n"));
    // appendText creates the file on the first call and appends UTF-8 (é becomes C3 A9) with no
    // line-end change.
    EXPECT_EQ(files.read("list.txt"), "a\r\n\xC3\xA9\r\n");
}
