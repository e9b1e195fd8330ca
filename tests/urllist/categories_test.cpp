/*
 * Tests for urllist categories. A category text lists names, each followed by a comma, as in
 * "crecip,news,". The tests cover the text helpers, the CategoryFilter modes, the CategoryModel
 * menu of names, which starts with crecip and keeps it through delete and reset, and
 * EntriesModel's bulk crecip changes.
 */
#include "categories.h"

#include <gtest/gtest.h>

#include "testfiles.h"

#include "categorymodel.h"
#include "entriesmodel.h"

using namespace urllist;

namespace {

TEST(HasCategory, WholeNamesFollowedByComma) {
    struct Case {
        const char* text;
        const char* name;
        bool has;
    };
    // A name counts only when a comma follows it and it begins the text or follows a comma or '>',
    // so "smart," does not hold art and "news" without a comma holds nothing.
    for (const Case& c : std::initializer_list<Case>{{"crecip,news,", "news", true},
                                                     {"crecip,news,", "crecip", true},
                                                     {"smart,", "art", false},
                                                     {"news", "news", false},  // no final ","
                                                     {"a,news", "news", false},
                                                     {",news,", "news", true},
                                                     {"x>news,", "news", true},
                                                     {"", "news", false}}) {
        EXPECT_EQ(hasCategory(c.text, c.name), c.has) << c.text << " / " << c.name;
    }
}

TEST(CategoryNames, PiecesFollowedByComma) {
    EXPECT_EQ(categoryNames("crecip,news,"), QStringList({"crecip", "news"}));
    // A trailing piece with no comma is dropped, and empty pieces between commas are skipped.
    EXPECT_EQ(categoryNames("a,b"), QStringList({"a"}));  // last name lacks its ","
    EXPECT_EQ(categoryNames("a,,b,"), QStringList({"a", "b"}));
    EXPECT_TRUE(categoryNames("").isEmpty());
}

TEST(WithoutCategory, LeadingOrCommaEnclosedOnly) {
    EXPECT_EQ(withoutCategory("news,sport,", "news"), "sport,");
    // Every occurrence is removed together with its comma.
    EXPECT_EQ(withoutCategory("a,news,b,news,", "news"), "a,b,");
    // Written without a leading "," away from the start: the text stays.
    EXPECT_EQ(withoutCategory("a;news,", "news"), "a;news,");
    // A single & is dropped and && becomes a literal &.
    EXPECT_EQ(stripAccelerators("&news && co"), "news & co");
}

// Every filter mode over texts with and without the checked names; the bound entry filter
// must agree with the plain text filter.
TEST(CategoryFilter, ModesAgreeOnTextsAndBoundEntries) {
    const QStringList texts{"",     "news,",   "sport,", "news,sport,", "sport,news,extra,",
                            "news", "x>news,", "smart,", ",sport,"};
    EntriesModel model;
    for (const QString& text : texts) model.append({Entry{text, "http://" + text, {}, {}, {}}});

    struct Case {
        FilterMode mode;
        QStringList checked;
        std::vector<bool> expected;  // per text, in order
    };
    // Include needs all checked names and IncludeIfAtLeast1 needs any of them, while Exclude
    // passes texts holding none. With nothing checked, Include and Exclude pass everything and
    // IncludeIfAtLeast1 passes nothing.
    const std::vector<Case> cases{
        {FilterMode::Include, {}, std::vector<bool>(texts.size(), true)},
        {FilterMode::Exclude, {}, std::vector<bool>(texts.size(), true)},
        {FilterMode::IncludeIfAtLeast1, {}, std::vector<bool>(texts.size(), false)},
        {FilterMode::Include, {"news", "sport"}, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {FilterMode::Exclude, {"news", "sport"}, {1, 0, 0, 0, 0, 1, 0, 1, 0}},
        {FilterMode::IncludeIfAtLeast1, {"news", "sport"}, {0, 1, 1, 1, 1, 0, 1, 0, 1}},
        {FilterMode::Include, {"art"}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {FilterMode::Include, {"unknown"}, std::vector<bool>(texts.size(), false)},
    };
    for (const Case& c : cases) {
        const CategoryFilter filter{c.mode, c.checked};
        // The bound filter judges row i of the model; the rows were appended in the same order as
        // texts.
        const EntryFilter bound = model.filter(filter);
        for (int i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(filter.accepts(texts[i]), c.expected[i])
                << int(c.mode) << " " << c.checked.join('+').toStdString() << " on "
                << texts[i].toStdString();
            EXPECT_EQ(bound(i), c.expected[i]) << "bound, row " << i;
        }
    }
}

TEST(CategoryModel, AddRefusesBadNamesAndIgnoresEmptyOrKnown) {
    CategoryModel model;
    ASSERT_EQ(model.names(), QStringList({"crecip"}));
    // Adding a known name or an empty name reports Ok but adds nothing.
    EXPECT_EQ(model.addtomnu("news"), NameCheck::Ok);
    EXPECT_EQ(model.addtomnu("news"), NameCheck::Ok);
    EXPECT_EQ(model.addtomnu(""), NameCheck::Ok);
    // '<', '>' and '/' give IllegalCharacter, while ',', '[', ']' and ':' give InvalidCharacters;
    // neither kind is added.
    for (const char* bad : {"a<b", "a>b", "a/b"})
        EXPECT_EQ(model.addtomnu(bad), NameCheck::IllegalCharacter) << bad;
    for (const char* bad : {"a,b", "a[b", "a]b", "a:b"})
        EXPECT_EQ(model.addtomnu(bad), NameCheck::InvalidCharacters) << bad;
    EXPECT_EQ(model.names(), QStringList({"crecip", "news"}));
}

TEST(CategoryModel, CrecipStaysThroughDeleteAndReset) {
    CategoryModel model;
    model.addtomnu("news");
    model.addtomnu("sport");
    model.setChecked(0, true);
    int removed = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    // Row 0 (crecip) cannot be deleted, while row 1 (news) can.
    EXPECT_FALSE(model.removeCategory(0));
    EXPECT_TRUE(model.removeCategory(1));
    EXPECT_EQ(model.names(), QStringList({"crecip", "sport"}));
    model.resetavcat();
    EXPECT_EQ(model.names(), QStringList({"crecip"}));
    EXPECT_TRUE(model.isChecked(0));
    // One rowsRemoved comes from the delete and one from the reset; crecip's check state survives
    // the reset.
    EXPECT_EQ(removed, 2);
}

TEST(CategoryModel, LoadwhatishereCollectsNamesInListOrder) {
    CategoryModel model;
    // Names are collected in order of first appearance. crecip is already present, "bad:name" is
    // refused, and "ignored" lacks its comma.
    model.loadwhatishere({"news,crecip,", "", "sport,news,", "bad:name,", "tail,ignored"});
    EXPECT_EQ(model.names(), QStringList({"crecip", "news", "sport", "tail"}));
}

TEST(CategoryModel, ToggleRebuildsInMenuOrderOrRemovesTheName) {
    CategoryModel model;
    model.addtomnu("news");
    model.addtomnu("sport");
    // One mark per menu row (crecip, news, sport), telling whether the text holds that name.
    EXPECT_EQ(model.menuMarks("news,crecip,"), QList<bool>({true, true, false}));
    // Checking sport: menu order, names without a menu item drop out.
    EXPECT_EQ(model.toggledText("news,crecip,orphan,", 2), "crecip,news,sport,");
    // Toggling crecip adds it to an empty text; toggling it on "crecip," leaves an empty text.
    EXPECT_EQ(model.toggledText("", 0), "crecip,");
    EXPECT_EQ(model.toggledText("crecip,", 0), "");
    // Unchecking news removes only that name and keeps a and b even though they have no menu item.
    EXPECT_EQ(model.toggledText("a,news,b,", 1), "a,b,");
}

TEST(CategoryModel, FilterSnapshotsCheckedRowsAndMode) {
    CategoryModel model;
    model.addtomnu("news");
    model.addtomnu("sport");
    // Row 2 is sport. filter() copies the mode and the checked names as they are at the call.
    model.setData(model.index(2), Qt::Checked, Qt::CheckStateRole);
    model.setMode(FilterMode::Exclude);
    const CategoryFilter filter = model.filter();
    EXPECT_EQ(filter.mode, FilterMode::Exclude);
    EXPECT_EQ(filter.checked, QStringList({"sport"}));
}

TEST(RecipForAll, ChecksAndUnchecksEntriesOfTheSelectedCategory) {
    EntriesModel model;
    for (const char* text : {"art,", "smart,", "crecip,art,", "news,art,", "", "art,crecip,"})
        model.append({Entry{text, "http://x", {}, {}, {}}});

    // crecip is put in front of entries that hold art and lack crecip; the count is the entries
    // changed, here "art," and "news,art,".
    EXPECT_EQ(model.checkRecipForAll("art"), 2);
    QStringList after;
    for (int row = 0; row < model.size(); ++row) after.append(model.entry(row).category);
    // A longer name that merely contains the selected one ("smart") is not that category.
    EXPECT_EQ(after, QStringList({"crecip,art,", "smart,", "crecip,art,", "crecip,news,art,", "",
                                  "art,crecip,"}));

    // Unchecking takes crecip out of all four entries that hold both names, whether crecip stands
    // first or last.
    EXPECT_EQ(model.uncheckRecipForAll("art"), 4);
    after.clear();
    for (int row = 0; row < model.size(); ++row) after.append(model.entry(row).category);
    EXPECT_EQ(after, QStringList({"art,", "smart,", "art,", "news,art,", "", "art,"}));

    // Checking for all adds crecip to every entry, the empty one included, giving 6.
    EXPECT_EQ(model.checkRecipForAll("crecip"), 6);
    EXPECT_TRUE(model.hasCategory(4, "crecip"));
}

}  // namespace
