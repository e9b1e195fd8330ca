#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>

// Position arithmetic of the URL list: the steps forwards and backwards with wrap-around and
// the category filter, the page to load for an entry, the pane positions after a deletion and
// the moves of "File entries". Positions are 1-based, as shown to the user; rows are 0-based.
namespace urllist {

// A list position as the user and load.ini hold it: a decimal number, or nothing.
std::optional<int> parsePosition(const QString& text);

// The row of the entry at a position, when the position is a number within the list.
std::optional<int> entryRow(const QString& position, int count);

struct Step {
    int position = 1;
    bool wrapped = false;  // went round an end: the caller sets ListWrapped, unticks AutoNext
    bool operator==(const Step&) const = default;
};

// Tells whether the entry at a row passes the category filter.
using RowFilter = std::function<bool(int row)>;

// goforw without the navigation: the next position whose entry passes, the last entry being
// taken whatever its category; from the last entry (or beyond) back to entry 1, whatever its
// category. Nothing for an empty list or a position that is not a number or below 0.
std::optional<Step> goforwStep(const QString& position, int count, const RowFilter& passes);
// goback, the mirror image: from entry 1 (or below) round to the last entry. Nothing for an
// empty list or a position that is not a number or beyond count + 1.
std::optional<Step> gobackStep(const QString& position, int count, const RowFilter& passes);

// The radio group "Use" under "When available:".
enum class UsePage { Default, Home, Search, Submit };
// The pages of the entry's site as its site settings give them.
struct SitePages {
    QString home;
    QString search;
    QString submit;
};
// getgoodurltoload: the page the chosen "Use" names; the entry URL when that page is unknown.
QString getgoodurltoload(const QString& entryUrl, UsePage use, const SitePages& pages);

// coinafdel: after the entry at position deleted went, pane positions behind it move up one.
// Slots that hold no number stay as they are.
void coinafdel(std::span<QString> panePositions, int deleted);

// The row an entry lands on when moved by delta (-10, -1, +1, +10) in a list of count rows:
// moves down wrap round the end to the top, moves up that would pass the top leave it.
int moveTarget(int row, int delta, int count);

}  // namespace urllist
