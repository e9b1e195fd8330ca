#pragma once

#include <QString>
#include <optional>

#include "entriesmodel.h"

// The two "Search" windows: finding an entry whose cells hold a text (exact case, anywhere),
// forwards and backwards. Each function returns the row to select, or nothing to leave the
// selection as it is; an empty list or an empty text finds nothing.
namespace urllist {

// Which window searches: "File entries" looks at Cat and Url, "Url Settings" at Url, Check
// keyword, file (relative path) and Fill Mode.
enum class SearchIn { FileEntries, UrlSettings };

bool entryMatches(const EntriesModel& model, int row, SearchIn in, const QString& text);

// "<<": the first match from the top.
std::optional<int> searchFirst(const EntriesModel& model, SearchIn in, const QString& text);
// ">>": the first match from the bottom.
std::optional<int> searchLast(const EntriesModel& model, SearchIn in, const QString& text);
// ">": from the row after the selected one (the first row when none is selected) down to the
// end; without a match the selection still moves to that starting row. The last row selected
// finds nothing.
std::optional<int> searchNext(const EntriesModel& model, SearchIn in, const QString& text,
                              std::optional<int> selected);
// "<": the mirror image, upwards.
std::optional<int> searchPrevious(const EntriesModel& model, SearchIn in, const QString& text,
                                  std::optional<int> selected);
// "0": the row of the current pane's list position, or of the position label when the pane's
// is not a number; nothing when that is not an entry.
std::optional<int> rowOfPosition(const QString& panePosition, const QString& labelPosition,
                                 int count);

}  // namespace urllist
