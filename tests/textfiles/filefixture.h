/*
 * Holds a temporary directory per instance and writes and reads raw bytes with no encoding or
 * line-end change, so tests can compare exact file contents; write() returns the full path it
 * used.
 */
#pragma once

#include <QFile>
#include <QTemporaryDir>

// A temporary directory with byte-exact file helpers.
class FileFixture {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path(name);
    }

    QByteArray read(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    bool exists(const QString& name) const { return QFile::exists(path(name)); }

private:
    QTemporaryDir dir_;
};
