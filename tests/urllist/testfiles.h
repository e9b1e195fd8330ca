/*
 * Helpers shared by the list tests. The gtest PrintTo overloads make failing QString and Entry
 * checks print readable text. ListDir owns a temporary directory that is removed with it and reads
 * and writes files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

#include "entriesmodel.h"

// Readable failure messages for texts and entries.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace urllist {
// This sits in namespace urllist so gtest finds it by argument-dependent lookup for Entry.
inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{cat " << e.category.toStdString() << ", url " << e.url.toStdString() << ", keyword "
        << e.keyword.toStdString() << ", file " << e.relativeFile.toStdString() << ", mode "
        << e.fillMode.toStdString() << "}";
}
}  // namespace urllist

// A temporary directory for list files, with raw byte access.
class ListDir {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A failed open is reported through EXPECT_TRUE, but the path is still returned, so the test
    // goes on to its own checks. The QFile closes at the end of scope, so the bytes are on disk
    // before the caller reads them.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // A missing or unreadable file gives an empty QByteArray.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
