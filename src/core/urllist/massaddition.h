#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "entriesmodel.h"

// "Mass addition": many addresses pasted at once become list entries, optionally with the
// address's domain as check keyword.
namespace urllist {

// extractdomain: the host of an address without a leading label when the address mentions
// "www" (www.example.com/x gives example.com), a port cut off; empty when the "//" is missing
// or comes after the scheme could end. An address without a "/" after the host is kept whole
// from the host on.
QString extractdomain(const QString& url);

// checkdomainok: a domain usable as check keyword holds none of ":", "<", ">", "/".
bool checkdomainok(const QString& text);

// What the pasted text adds: every line that begins with "http://" or "https://", in order, as
// an entry without categories. refused collects the address lines that fail the user-input
// check (checked only when checkInput), for the window's message.
struct MassAddition {
    QList<Entry> entries;
    QStringList refused;
};
MassAddition planMassAddition(const QString& text, bool domainAsKeyword, bool checkInput);

// "New list" starts only when the first line of the text is an address.
bool firstLineIsAddress(const QString& text);

}  // namespace urllist
