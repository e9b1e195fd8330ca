#pragma once

#include <QString>
#include <QStringList>

// Category texts of list entries and the category filter. An entry's category text is its
// category names, each followed by "," ("crecip,news,"); a name counts only when its "," follows
// it. The built-in category "crecip" marks directories that ask for a reciprocal link.
namespace urllist {

inline const QString kRecipCategory = QStringLiteral("crecip");

// catisinline: the entry has the category when ">" + text holds ">" + name + "," or
// "," + name + ",".
bool hasCategory(const QString& categoryText, const QString& name);

// The names of a text in order: each piece followed by "," (text after the last "," is not a
// name, and neither is an empty piece).
QStringList categoryNames(const QString& categoryText);

// Removes a name as the category menus do: cuts a leading name + ",", otherwise replaces every
// "," + name + "," by ",". A name found elsewhere (malformed text) stays.
QString withoutCategory(const QString& categoryText, const QString& name);

// A menu caption without its accelerator markers ("&&" stays a literal "&").
QString stripAccelerators(const QString& caption);

// Why a new category name is refused, if it is.
enum class NameCheck {
    Ok,
    IllegalCharacter,   // fails the user-input check: "Illegal Character"
    InvalidCharacters,  // holds one of , : [ ]: "Invalid Characters"
};
NameCheck checkCategoryName(const QString& name);

enum class FilterMode {
    Include = 0,           // keep entries that have every checked category
    Exclude = 1,           // keep entries that have none of them
    IncludeIfAtLeast1 = 2  // keep entries that have at least one of them
};

// iscatcheckedinlistview on a snapshot of the categories window: the checked names and the mode.
struct CategoryFilter {
    FilterMode mode = FilterMode::Include;
    QStringList checked;

    bool accepts(const QString& categoryText) const;
    // The decision for an entry that has has[i] of checked[i].
    template <typename Has>
    bool decide(Has&& has) const {
        for (qsizetype i = 0; i < checked.size(); ++i) {
            const bool present = has(i);
            if (mode == FilterMode::Include && !present) return false;
            if (mode == FilterMode::Exclude && present) return false;
            if (mode == FilterMode::IncludeIfAtLeast1 && present) return true;
        }
        return mode != FilterMode::IncludeIfAtLeast1;
    }
};

}  // namespace urllist
