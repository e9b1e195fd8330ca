#include "entriesmodel.h"

#include <gtest/gtest.h>

#include "testfiles.h"

using namespace urllist;

namespace {

Entry entry(const QString& category, const QString& url, const QString& keyword = {},
            const QString& fillMode = {}) {
    // The fourth field is always left empty here.
    return {category, url, keyword, {}, fillMode};
}

QStringList urls(const EntriesModel& model) {
    QStringList out;
    for (int row = 0; row < model.size(); ++row) out.append(model.entry(row).url);
    return out;
}

class EntriesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.append({entry("b,", "http://3", "k3", "m3"), entry("a,", "http://1", "k1", "m1"),
                      entry("c,", "http://2", "k2", "m2")});
    }
    ListDir dir;
    EntriesModel model;
};

TEST_F(EntriesModelTest, BothViewsReadTheSameRows) {
    // "File entries" shows Cat and Url, "Url Settings" Url, keyword, file and fill mode.
    model.setCell(1, EntriesModel::RelativeFile, "links/d.html");
    const auto cell = [&](int row, int column) {
        return model.data(model.index(row, column)).toString();
    };
    // Both column sets read row 1 with the same values, including the file set through setCell.
    EXPECT_EQ(cell(1, EntriesModel::kFileEntriesColumns[0]), "a,");
    EXPECT_EQ(cell(1, EntriesModel::kFileEntriesColumns[1]), "http://1");
    QStringList settings;
    for (int column : EntriesModel::kUrlSettingsColumns) settings.append(cell(1, column));
    EXPECT_EQ(settings, QStringList({"http://1", "k1", "links/d.html", "m1"}));
    EXPECT_EQ(model.headerData(EntriesModel::RelativeFile, Qt::Horizontal).toString(),
              "file (relative path)");
}

TEST_F(EntriesModelTest, SortingCarriesEveryFieldAndTheRewriteFollows) {
    model.sort(EntriesModel::Url, Qt::AscendingOrder);
    EXPECT_EQ(urls(model), QStringList({"http://1", "http://2", "http://3"}));
    const QString path = dir.path("list.txt");
    ASSERT_TRUE(model.write(path));
    // Each line holds the category, keyword and fill-mode tags, then ':' and the URL, ending in
    // CRLF, in the current sorted row order.
    EXPECT_EQ(dir.read("list.txt"),
              "<cat1459>a,</cat1459><keyko>k1</keyko><fimodeko>m1</fimodeko>:http://1\r\n"
              "<cat1459>c,</cat1459><keyko>k2</keyko><fimodeko>m2</fimodeko>:http://2\r\n"
              "<cat1459>b,</cat1459><keyko>k3</keyko><fimodeko>m3</fimodeko>:http://3\r\n");
    model.sort(EntriesModel::Cat, Qt::DescendingOrder);
    // Descending by Cat gives c, b, a, so the URLs come out 2, 3, 1.
    EXPECT_EQ(urls(model), QStringList({"http://2", "http://3", "http://1"}));
}

TEST(HeaderSortToggle, NewColumnAscendingSameColumnTurnsAround) {
    HeaderSortToggle toggle;
    // Cat acts as the current column before any click, so its first click turns to descending; a
    // different column starts ascending.
    EXPECT_EQ(toggle.click(EntriesModel::Cat), Qt::DescendingOrder);
    EXPECT_EQ(toggle.click(EntriesModel::Cat), Qt::AscendingOrder);
    EXPECT_EQ(toggle.click(EntriesModel::Url), Qt::AscendingOrder);
    EXPECT_EQ(toggle.click(EntriesModel::Url), Qt::DescendingOrder);
    EXPECT_EQ(toggle.click(EntriesModel::Cat), Qt::AscendingOrder);
}

TEST_F(EntriesModelTest, SortIsCaseSensitiveAndKeepsSelectionsOnTheirEntries) {
    model.append({entry("B,", "http://4")});
    const QPersistentModelIndex selected = model.index(1, EntriesModel::Url);  // http://1
    model.sort(EntriesModel::Cat, Qt::AscendingOrder);
    EXPECT_EQ(urls(model), QStringList({"http://4", "http://1", "http://3", "http://2"}));
    EXPECT_EQ(selected.data().toString(), "http://1");
}

TEST_F(EntriesModelTest, MovesShiftEveryField) {
    // The return value is the row's new position. +1 from the last row wraps it to the top, while
    // -1 at row 0 leaves everything in place.
    EXPECT_EQ(model.moveBy(2, 1), 0);  // last to top
    EXPECT_EQ(urls(model), QStringList({"http://2", "http://3", "http://1"}));
    EXPECT_EQ(model.entry(0).keyword, "k2");
    EXPECT_EQ(model.moveBy(0, -1), 0);
    EXPECT_EQ(model.moveBy(0, 1), 1);
    EXPECT_EQ(urls(model), QStringList({"http://3", "http://2", "http://1"}));
    EXPECT_EQ(model.entry(1).category, "c,");
}

TEST_F(EntriesModelTest, DeleteAndRewriteKeepsTheOthers) {
    const QString path = dir.path("list.txt");
    model.remove(1);
    ASSERT_TRUE(model.write(path));
    EntriesModel reread;
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(urls(reread), QStringList({"http://3", "http://2"}));
    EXPECT_EQ(reread.entry(1), entry("c,", "http://2", "k2", "m2"));
}

TEST_F(EntriesModelTest, RelativeFileIsNeverStored) {
    const QString path = dir.path("list.txt");
    model.setCell(0, EntriesModel::RelativeFile, "links/a.html");
    ASSERT_TRUE(model.write(path));
    // The relative file is not written, and load replaces the rows, so it comes back empty.
    EXPECT_FALSE(dir.read("list.txt").contains("links"));
    ASSERT_TRUE(model.load(path));
    EXPECT_TRUE(model.entry(0).relativeFile.isEmpty());
}

TEST_F(EntriesModelTest, CategoryChangesAreSeenByTheFilter) {
    const CategoryFilter onlyNews{FilterMode::Include, {"news"}};
    const EntryFilter before = model.filter(onlyNews);
    EXPECT_FALSE(before(2));
    model.setCell(2, EntriesModel::Cat, "c,news,");
    EXPECT_TRUE(model.filter(onlyNews)(2));
    // The filter reads the row's current text when called, so one made earlier also sees the
    // change.
    EXPECT_TRUE(before(2));  // a filter made earlier judges the new text too
    EXPECT_TRUE(model.hasCategory(2, "news"));
    EXPECT_EQ(model.categoryTextsInOrder(), QStringList({"b,", "a,", "c,news,"}));
}

TEST_F(EntriesModelTest, FilterMadeBeforeALoadStillJudgesByText) {
    // A filter made before a load judges the loaded rows by index: row 1 now holds "a,".
    const EntryFilter onlyA = model.filter({FilterMode::Include, {"a"}});
    const QString path = dir.write(
        "other.txt", "<cat1459>z,</cat1459>:http://z\r\n<cat1459>a,</cat1459>:http://a\r\n");
    ASSERT_TRUE(model.load(path));
    EXPECT_FALSE(onlyA(0));
    EXPECT_TRUE(onlyA(1));
}

TEST_F(EntriesModelTest, SaveListWritesPassingEntries) {
    const CategoryFilter notA{FilterMode::Exclude, {"a"}};
    // With true, only the passing URLs are appended, so two calls list them twice. With false, the
    // file is replaced with full-format lines.
    model.saveList(dir.path("urls.txt"), notA, true);
    model.saveList(dir.path("urls.txt"), notA, true);
    EXPECT_EQ(dir.read("urls.txt"), "http://3\r\nhttp://2\r\nhttp://3\r\nhttp://2\r\n");

    dir.write("full.txt", "old content\r\n");
    model.saveList(dir.path("full.txt"), notA, false);
    EXPECT_EQ(dir.read("full.txt"),
              "<cat1459>b,</cat1459><keyko>k3</keyko><fimodeko>m3</fimodeko>:http://3\r\n"
              "<cat1459>c,</cat1459><keyko>k2</keyko><fimodeko>m2</fimodeko>:http://2\r\n");
}

TEST_F(EntriesModelTest, ResetClearsRelativeFilesOnly) {
    model.setCell(0, EntriesModel::RelativeFile, "a.html");
    model.clearRelativeFiles();
    // Apart from the relative file, the entry stays equal to the original.
    EXPECT_EQ(model.entry(0), entry("b,", "http://3", "k3", "m3"));
}

}  // namespace
