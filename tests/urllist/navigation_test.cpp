/*
 * Tests the helpers that move through and edit the URL list. Positions arrive as 1-based text,
 * while filters and most results use 0-based rows. The step cases fix how refused entries are
 * skipped, when a walk wraps and which inputs are rejected. Other tests cover pane renumbering
 * after a deletion, move targets, the input and domain checks, and how mass addition uses them to
 * turn pasted lines into entries.
 */
#include "navigation.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "massaddition.h"
#include "testfiles.h"
#include "userinput.h"

using namespace urllist;

namespace {

// A filter that refuses the given 1-based positions.
RowFilter refusing(std::set<int> positions) {
    // A RowFilter gets a 0-based row, so row + 1 is compared with the 1-based positions in the
    // cases. A refused position returns false.
    return [positions](int row) { return !positions.contains(row + 1); };
}

// A Step holds the 1-based position landed on and whether the walk wrapped past an end. nullopt
// means the start position was rejected.
struct StepCase {
    const char* name;
    bool forward;
    QString position;
    int count;
    std::set<int> refused;
    std::optional<Step> expected;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class ListStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ListStep, LandsOnTheNextPassingEntryAndWraps) {
    const StepCase& c = GetParam();
    const auto step = c.forward ? goforwStep(c.position, c.count, refusing(c.refused))
                                : gobackStep(c.position, c.count, refusing(c.refused));
    EXPECT_EQ(step, c.expected);
}

// These cases show that the first and last entries are taken even when refused. Forward, 0 lands
// on 1 without wrapping and any position past the end wraps to 1. Backward, count+1 lands on the
// last entry without wrapping, but count+2 is rejected.
INSTANTIATE_TEST_SUITE_P(
    Steps, ListStep,
    ::testing::Values(
        StepCase{"SkipsRefused", true, "2", 5, {3, 4}, Step{5, false}},
        StepCase{"WrapsFromLast", true, "5", 5, {3, 4}, Step{1, true}},
        StepCase{"FirstTakenWhenWrappingEvenIfRefused", true, "5", 5, {1}, Step{1, true}},
        StepCase{"LastTakenEvenIfRefused", true, "4", 5, {5}, Step{5, false}},
        StepCase{"NothingRefused", true, "1", 100, {}, Step{2, false}},
        StepCase{"BeyondTheListWraps", true, "9", 5, {}, Step{1, true}},
        StepCase{"ZeroGoesToFirst", true, "0", 5, {}, Step{1, false}},
        StepCase{"NegativeNoEffect", true, "-1", 5, {}, std::nullopt},
        StepCase{"NotANumberNoEffect", true, "abc", 5, {}, std::nullopt},
        StepCase{"EmptyListNoEffect", true, "1", 0, {}, std::nullopt},
        StepCase{"BackSkipsRefused", false, "5", 5, {3, 4}, Step{2, false}},
        StepCase{"BackFromFirstWraps", false, "1", 5, {}, Step{5, true}},
        StepCase{"BackFirstTakenEvenIfRefused", false, "3", 5, {1, 2}, Step{1, false}},
        StepCase{"BackJustBeyondTheList", false, "6", 5, {}, Step{5, false}},
        StepCase{"BackFarBeyondNoEffect", false, "7", 5, {}, std::nullopt},
        StepCase{"BackNotANumberNoEffect", false, "", 5, {}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// entryRow turns 1-based text into a 0-based row. Leading spaces are accepted. Trailing
// characters, zero, negatives and positions past the count give nullopt.
TEST(EntryRow, OnlyNumbersWithinTheList) {
    EXPECT_EQ(entryRow("1", 3), 0);
    EXPECT_EQ(entryRow(" 3", 3), 2);
    for (const char* outside : {"0", "4", "-1", "", "2x"})
        EXPECT_EQ(entryRow(outside, 3), std::nullopt) << outside;
}

// Even when the filter refuses everything, a step runs to the far end without wrapping instead of
// giving nullopt.
TEST(ListStep, EveryEntryRefusedStillReachesTheEnds) {
    const RowFilter none = [](int) { return false; };
    EXPECT_EQ(goforwStep("1", 100, none), (Step{100, false}));
    EXPECT_EQ(gobackStep("100", 100, none), (Step{1, false}));
}

// Home and Submit pick the first and third fields of SitePages.
TEST(Getgoodurltoload, UsesTheChosenPageOrTheEntry) {
    const SitePages pages{"http://home", "", "http://submit"};
    EXPECT_EQ(getgoodurltoload("http://entry", UsePage::Default, pages), "http://entry");
    EXPECT_EQ(getgoodurltoload("http://entry", UsePage::Home, pages), "http://home");
    EXPECT_EQ(getgoodurltoload("http://entry", UsePage::Submit, pages), "http://submit");
    // Unknown page: the entry is loaded rather than nothing.
    EXPECT_EQ(getgoodurltoload("http://entry", UsePage::Search, pages), "http://entry");
}

// Deleting position 3 lowers each number above 3 by one: 4 becomes 3, 5 becomes 4 and 12 becomes
// 11. Numbers of 3 or less, blanks and "x" are left alone.
TEST(Coinafdel, PanePositionsBehindTheDeletedEntryMoveUp) {
    std::array<QString, 10> panes{"1", "3", "4", "5", "", "x", "3", "12", "2", ""};
    coinafdel(panes, 3);
    EXPECT_EQ(panes, (std::array<QString, 10>{"1", "3", "3", "4", "", "x", "3", "11", "2", ""}));
}

// The results are 0-based target rows. 4+1 of 5 and 10+10 of 20 go to 0, and 15+10 of 20 gives 5.
// Moving up by more than the row, as 9-10, leaves it unchanged. In a short list, 1+10 of 3 gives
// 2.
TEST(MoveTarget, MovesOfFileEntries) {
    struct Case {
        int row, delta, count, expected;
    };
    for (const Case& c : std::initializer_list<Case>{{0, 1, 5, 1},
                                                     {4, 1, 5, 0},   // last to top
                                                     {0, -1, 5, 0},  // first stays
                                                     {3, -1, 5, 2},
                                                     {2, 10, 20, 12},
                                                     {10, 10, 20, 0},  // p + 10 = c
                                                     {15, 10, 20, 5},  // wraps
                                                     {12, -10, 20, 2},
                                                     {9, -10, 20, 9},   // too near the top
                                                     {1, 10, 3, 2}}) {  // short list
        EXPECT_EQ(moveTarget(c.row, c.delta, c.count), c.expected)
            << c.row << " by " << c.delta << " of " << c.count;
    }
}

TEST(Ccheckuserinput, AngleBracketsAndSlashesOutsideAddresses) {
    for (const char* ok : {"", "plain name", "http://a/b/c", "https://x/y", "a:b"})
        EXPECT_TRUE(ccheckuserinput(ok)) << ok;
    for (const char* bad : {"a<b", "a>b", "http://a/<b>", "a/b", "ftp://a/b", "HTTP://a/b"})
        EXPECT_FALSE(ccheckuserinput(bad)) << bad;
}

// The port is dropped only when a "/" follows the host. With no "/", the host is returned as it
// stands. Text without "://", or with a scheme longer than "https", gives an empty string. The
// shop case shows a "www" in the path also makes a host label go.
TEST(Extractdomain, HostWithoutWwwLabelAndPort) {
    struct Case {
        const char* url;
        const char* domain;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"http://www.example.com/add.php", "example.com"},
             {"https://www.example.com/", "example.com"},
             {"http://dir.example.com/add", "dir.example.com"},
             {"http://example.com:8080/add", "example.com"},
             {"http://www.example.com", "www.example.com"},  // no "/" after the host
             {"http://www.example.com:81", "www.example.com:81"},
             {"http://shop.example.com/www/", "example.com"},
             {"example.com/x", ""},
             {"verylongscheme://example.com/", ""}}) {
        EXPECT_EQ(extractdomain(c.url), c.domain) << c.url;
    }
}

TEST(MassAddition, AddressLinesBecomeEntriesWithOptionalDomainKeyword) {
    const QString text =
        "http://www.a.com/x\nnot an address\n  http://indented\nhttps://b.org:8080/y\r\n"
        "http://www.c.net\nhttp://bad/<script>\n";
    const MassAddition plain = planMassAddition(text, false, true);
    ASSERT_EQ(plain.entries.size(), 3);
    EXPECT_EQ(plain.entries[0], (Entry{{}, "http://www.a.com/x", {}, {}, {}}));
    EXPECT_EQ(plain.refused, QStringList({"http://bad/<script>"}));

    const MassAddition withDomain = planMassAddition(text, true, true);
    ASSERT_EQ(withDomain.entries.size(), 3);
    EXPECT_EQ(withDomain.entries[0].keyword, "a.com");
    EXPECT_EQ(withDomain.entries[1].keyword, "b.org");
    EXPECT_EQ(withDomain.entries[2].keyword, "www.c.net");

    // "New list" makes no user-input check.
    EXPECT_EQ(planMassAddition(text, false, false).entries.size(), 4);
}

// Only the first line is checked: an address on a later line does not count, and empty text is
// false.
TEST(MassAddition, NewListNeedsAnAddressFirst) {
    EXPECT_TRUE(firstLineIsAddress("https://a\nb"));
    EXPECT_FALSE(firstLineIsAddress("notes\nhttp://a"));
    EXPECT_FALSE(firstLineIsAddress(""));
}

}  // namespace
