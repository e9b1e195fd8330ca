/*
 * Tests the naming helpers and preset groups: parsing typed numbers and JPEG quality, building
 * output names, reducing size ratios, and listing, reading and writing .cwb group files. Group
 * names holding path characters must not map to any file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "naming.h"
#include "presets.h"

namespace {

TEST(Naming, WholeNumbers) {
    EXPECT_EQ(imaging::wholeNumber("90"), 90);
    EXPECT_EQ(imaging::wholeNumber("-7"), -7);
    EXPECT_EQ(imaging::wholeNumber("+3"), 3);
    EXPECT_EQ(imaging::wholeNumber("2147483647"), 2147483647);
    // Written as -2147483647 - 1 because 2147483648 alone does not fit in int.
    EXPECT_EQ(imaging::wholeNumber("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", "-", "abc", "9a", " 9", "1.5", "2147483648", "99999999999999"})
        EXPECT_FALSE(imaging::wholeNumber(bad)) << bad;
}

TEST(Naming, JpegQualityKeepsTheLowByteWithinOneToHundred) {
    // Non-numbers give 90; otherwise the low byte is clamped to 1..100: 300 is 0x12c, low byte 44;
    // 256 gives 0, raised to 1; -1 gives 255, lowered to 100.
    const std::pair<const char*, int> cases[] = {{"300", 44}, {"abc", 90}, {"", 90},
                                                 {"75", 75},  {"0", 1},    {"256", 1},
                                                 {"-1", 100}, {"200", 100}};
    for (const auto& [text, quality] : cases)
        EXPECT_EQ(imaging::jpegQuality(text), quality) << text;
}

// A size prefix puts horizontal then vertical before the name, relative names join the source
// directory, and relative names gain .jpg even if they already end in it.
TEST(Naming, OutputNames) {
    struct Case {
        const char* typed;
        bool size;
        const char* source;
        const char* jpeg;
    } cases[] = {
        {"thumb", true, "/pics/a.png", "/pics/90120thumb.jpg"},
        {"thumb", false, "/pics/a.png", "/pics/thumb.jpg"},
        {"thumb.jpg", false, "/pics/a.png", "/pics/thumb.jpg.jpg"},
        {"/out/t", false, "/pics/a.png", "/out/t.jpg"},
        {"/out/t.jpg", true, "/pics/a.png", "/out/90120t.jpg"},
        {"/out/t.jpg", false, "", "/out/t.jpg"},
        {"thumb", true, "", "/home/u/90120thumb.jpg"},  // pasted picture: no source directory
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::jpegPath(
                      imaging::outputName(c.typed, c.size, c.source, "90", "120", "/home/u")),
                  QString(c.jpeg))
            << c.typed;
    EXPECT_EQ(imaging::presetOutputName("/pics", "150", "200", "logo"), "/pics/150200logo.jpg");
}

TEST(Naming, ExtFileNameAndRatio) {
    EXPECT_EQ(imaging::extfilename("/a/group.cwb"), "group");
    EXPECT_EQ(imaging::extfilename("/a/two.dots.cwb"), "two");
    EXPECT_EQ(imaging::extfilename("/a/none"), "");
    const struct {
        int h, v, rh, rv;
    } ratios[] = {
        {90, 120, 3, 4}, {100, 100, 1, 1}, {7, 5, 7, 5}, {1, 640, 1, 640}, {640, 480, 4, 3}};
    // Each pair is divided by its greatest common divisor: 640:480 by 160 gives 4:3.
    for (const auto& r : ratios) {
        const imaging::Ratio got = imaging::reducedRatio(r.h, r.v);
        EXPECT_EQ(got.h, r.rh) << r.h << ":" << r.v;
        EXPECT_EQ(got.v, r.rv) << r.h << ":" << r.v;
    }
}

TEST(Presets, GroupFilesReadWriteAndStayInsideTheirDirectory) {
    QTemporaryDir dir;
    QFile file(dir.filePath("sizes.cwb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A line with one number and no colon reads as an empty horizontal and that vertical.
    file.write("90:120\r\n150:200\r\n300\r\n");
    file.close();
    QFile(dir.filePath("other.x.cwb")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    // Only .cwb files are listed, named up to the first dot and sorted.
    EXPECT_EQ(imaging::groupNames(dir.path()), (QStringList{"other", "sizes"}));

    const QList<imaging::PresetSize> sizes =
        imaging::readGroup(imaging::groupFile(dir.path(), "sizes"));
    EXPECT_EQ(sizes, (QList<imaging::PresetSize>{{"90", "120"}, {"150", "200"}, {"", "300"}}));

    imaging::writeGroup(dir.filePath("new.cwb"), {{"1", "2"}, {"30", "40"}});
    QFile written(dir.filePath("new.cwb"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("1:2\r\n30:40\r\n"));
    EXPECT_TRUE(imaging::readGroup(dir.filePath("other.x.cwb")).isEmpty());

    for (const char* bad : {"", "../up", "a/b", "a\\b", "c:d", "q?", "x*", "p|q", "<a>", "\"q\""}) {
        // Every one of these names must yield an empty group path.
        EXPECT_FALSE(imaging::isLegalGroupName(bad) && QString(bad).size() > 0) << bad;
        EXPECT_TRUE(imaging::groupFile(dir.path(), bad).isEmpty()) << bad;
    }
    EXPECT_EQ(imaging::groupFile(dir.path(), "ok"), QDir(dir.path()).filePath("ok.cwb"));
}

}  // namespace
