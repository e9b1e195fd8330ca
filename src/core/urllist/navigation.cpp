#include "navigation.h"

namespace urllist {

std::optional<int> parsePosition(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> entryRow(const QString& position, int count) {
    const std::optional<int> p = parsePosition(position);
    if (!p || *p < 1 || *p > count) return std::nullopt;
    return *p - 1;
}

std::optional<Step> goforwStep(const QString& position, int count, const RowFilter& passes) {
    const std::optional<int> p = parsePosition(position);
    if (count <= 0 || !p || *p < 0) return std::nullopt;
    if (*p >= count) return Step{1, true};
    int next = *p + 1;
    while (next < count && !passes(next - 1)) ++next;
    return Step{next, false};
}

std::optional<Step> gobackStep(const QString& position, int count, const RowFilter& passes) {
    const std::optional<int> p = parsePosition(position);
    if (count <= 0 || !p || *p > count + 1) return std::nullopt;
    if (*p <= 1) return Step{count, true};
    int previous = *p - 1;
    while (previous > 1 && !passes(previous - 1)) --previous;
    return Step{previous, false};
}

QString getgoodurltoload(const QString& entryUrl, UsePage use, const SitePages& pages) {
    QString page;
    switch (use) {
        case UsePage::Default:
            return entryUrl;
        case UsePage::Home:
            page = pages.home;
            break;
        case UsePage::Search:
            page = pages.search;
            break;
        case UsePage::Submit:
            page = pages.submit;
            break;
    }
    return page.isEmpty() ? entryUrl : page;
}

void coinafdel(std::span<QString> panePositions, int deleted) {
    for (QString& slot : panePositions) {
        const std::optional<int> p = parsePosition(slot);
        if (p && *p > deleted) slot = QString::number(*p - 1);
    }
}

int moveTarget(int row, int delta, int count) {
    if (count <= 0) return row;
    if (delta > 0) return (row + delta) % count;
    return row + delta < 0 ? row : row + delta;
}

}  // namespace urllist
