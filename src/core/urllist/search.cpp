#include "search.h"

#include <span>

#include "navigation.h"

namespace urllist {
namespace {

std::span<const int> searchedColumns(SearchIn in) {
    return in == SearchIn::FileEntries ? std::span<const int>(EntriesModel::kFileEntriesColumns)
                                       : std::span<const int>(EntriesModel::kUrlSettingsColumns);
}

// The first match from row `from` on, walking by step (+1 or -1).
std::optional<int> scan(const EntriesModel& model, SearchIn in, const QString& text, int from,
                        int step) {
    for (int row = from; row >= 0 && row < model.size(); row += step)
        if (entryMatches(model, row, in, text)) return row;
    return std::nullopt;
}

bool searchable(const EntriesModel& model, const QString& text) {
    return !model.isEmpty() && !text.isEmpty();
}

// A selection left over from a longer list counts as none.
std::optional<int> validRow(const EntriesModel& model, std::optional<int> row) {
    return row && *row >= 0 && *row < model.size() ? row : std::nullopt;
}

}  // namespace

bool entryMatches(const EntriesModel& model, int row, SearchIn in, const QString& text) {
    for (int column : searchedColumns(in))
        if (model.cell(row, column).contains(text, Qt::CaseSensitive)) return true;
    return false;
}

std::optional<int> searchFirst(const EntriesModel& model, SearchIn in, const QString& text) {
    if (!searchable(model, text)) return std::nullopt;
    return scan(model, in, text, 0, 1);
}

std::optional<int> searchLast(const EntriesModel& model, SearchIn in, const QString& text) {
    if (!searchable(model, text)) return std::nullopt;
    return scan(model, in, text, model.size() - 1, -1);
}

std::optional<int> searchNext(const EntriesModel& model, SearchIn in, const QString& text,
                              std::optional<int> selected) {
    if (!searchable(model, text)) return std::nullopt;
    selected = validRow(model, selected);
    if (selected && *selected >= model.size() - 1) return std::nullopt;
    const int start = selected ? *selected + 1 : 0;
    return scan(model, in, text, start, 1).value_or(start);
}

std::optional<int> searchPrevious(const EntriesModel& model, SearchIn in, const QString& text,
                                  std::optional<int> selected) {
    if (!searchable(model, text)) return std::nullopt;
    selected = validRow(model, selected);
    if (selected && *selected <= 0) return std::nullopt;
    const int start = selected ? *selected - 1 : model.size() - 1;
    return scan(model, in, text, start, -1).value_or(start);
}

std::optional<int> rowOfPosition(const QString& panePosition, const QString& labelPosition,
                                 int count) {
    return entryRow(parsePosition(panePosition) ? panePosition : labelPosition, count);
}

}  // namespace urllist
