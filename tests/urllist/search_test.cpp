/*
 * Tests searching an EntriesModel in two groups of fields. FileEntries looks at category and URL,
 * and UrlSettings at keyword, relative file and fill mode, and matching is case-sensitive.
 * searchFirst and searchLast look over the whole list. searchNext and searchPrevious take the
 * selected row, or nullopt when nothing is selected.
 */
#include "search.h"

#include <gtest/gtest.h>

#include "testfiles.h"

using namespace urllist;

namespace {

// Rows 0 and 1 fill only category and URL, and rows 2 and 3 fill the settings fields, so each
// search group can be told apart by the rows it finds.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.append({Entry{"alpha", "old dir", {}, {}, {}}, Entry{"beta", "new", {}, {}, {}},
                      Entry{"gamma", "http://g", "dirkey", {}, {}},
                      Entry{"delta", "http://d", {}, "dir/p.html", "dirmode"}});
    }
    EntriesModel model;
};

TEST_F(SearchTest, FileEntriesSearchCategoryAndUrl) {
    EXPECT_EQ(searchFirst(model, SearchIn::FileEntries, "dir"), 0);
    // ">" from the first finds nothing further and leaves the selection moved on.
    EXPECT_EQ(searchNext(model, SearchIn::FileEntries, "dir", 0), 1);
    EXPECT_EQ(searchLast(model, SearchIn::FileEntries, "dir"), 0);
    EXPECT_EQ(searchFirst(model, SearchIn::FileEntries, "DIR"), std::nullopt);
    EXPECT_EQ(searchFirst(model, SearchIn::FileEntries, "ta"), 1);
}

TEST_F(SearchTest, UrlSettingsSearchKeywordFileAndFillMode) {
    EXPECT_EQ(searchNext(model, SearchIn::UrlSettings, "dir", 0), 2);
    EXPECT_EQ(searchLast(model, SearchIn::UrlSettings, "dirmode"), 3);
    EXPECT_EQ(searchPrevious(model, SearchIn::UrlSettings, "dir", 3), 2);
    EXPECT_EQ(searchFirst(model, SearchIn::UrlSettings, "alpha"), std::nullopt);
}

TEST_F(SearchTest, NextAndPreviousAtTheEndsOrWithoutSelection) {
    EXPECT_EQ(searchNext(model, SearchIn::FileEntries, "a", 3), std::nullopt);
    EXPECT_EQ(searchPrevious(model, SearchIn::FileEntries, "a", 0), std::nullopt);
    EXPECT_EQ(searchNext(model, SearchIn::FileEntries, "new", std::nullopt), 1);
    EXPECT_EQ(searchPrevious(model, SearchIn::FileEntries, "alpha", std::nullopt), 0);
    EXPECT_EQ(searchPrevious(model, SearchIn::FileEntries, "zzz", std::nullopt), 3);
    EXPECT_EQ(searchNext(model, SearchIn::FileEntries, "", 0), std::nullopt);
    EntriesModel empty;
    EXPECT_EQ(searchFirst(empty, SearchIn::FileEntries, "a"), std::nullopt);
}

// The first text wins, and the second is used only when the first is empty. A first value out of
// range gives nullopt and does not fall back to the second.
TEST_F(SearchTest, GoToTheListPosition) {
    EXPECT_EQ(rowOfPosition("3", "1", model.size()), 2);
    EXPECT_EQ(rowOfPosition("", "2", model.size()), 1);
    EXPECT_EQ(rowOfPosition("9", "2", model.size()), std::nullopt);
    EXPECT_EQ(rowOfPosition("x", "y", model.size()), std::nullopt);
}

}  // namespace
