/*
 * Checks how resolveDataDir picks the data directory, in this order: a --data-dir argument, then
 * the executable's own directory when it is writable, then XDG_DATA_HOME plus the application
 * name. It also checks that fileInside accepts a name only when the name stays directly inside the
 * given directory.
 */
#include "datadir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using appkit::resolveDataDir;

TEST(DataDir, CommandLineWins) {
    QTemporaryDir exe, chosen;
    const QString wanted = chosen.filePath("sub/data");
    // Both the split form and the joined form of the option must give the same absolute path. On
    // the second pass the directory already exists, so creating it must not fail then.
    for (const QStringList& args :
         {QStringList{"prog", "--data-dir", wanted}, QStringList{"prog", "--data-dir=" + wanted}}) {
        EXPECT_EQ(resolveDataDir(args, exe.path(), "ravelin"), QDir(wanted).absolutePath());
        EXPECT_TRUE(QDir(wanted).exists());  // created when missing
    }
}

TEST(DataDir, WritableExecutableDirectoryIsPortable) {
    QTemporaryDir exe;
    EXPECT_EQ(resolveDataDir({"prog"}, exe.path(), "ravelin"), QDir(exe.path()).absolutePath());
}

TEST(DataDir, ReadOnlyInstallFallsBackToXdgDataHome) {
    QTemporaryDir xdg;
    qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
    // /proc is a directory no one may write to, as an installed copy's directory would be.
    EXPECT_EQ(resolveDataDir({"prog"}, "/proc", "ravelin"), xdg.filePath("ravelin"));
    // Unset again so the variable does not carry over into later tests in the same process.
    qunsetenv("XDG_DATA_HOME");
}

TEST(FileInside, NamesFromOutsideStayInTheirDirectory) {
    const std::pair<QString, bool> cases[] = {
        {"group", true}, {"a.cwb", true}, {"..", false},          {".", false}, {"../x", false},
        {"a/b", false},  {"a\\b", false}, {"/etc/passwd", false}, {"", false},  {"..x", true},
    };
    // "..x" is an ordinary name and is accepted. "..", ".", any slash or backslash, an absolute
    // path and an empty name all give an empty result.
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(!appkit::fileInside("/data/genr", name).isEmpty(), inside) << name.toStdString();
    EXPECT_EQ(appkit::fileInside("/data/genr", "books.sit"), "/data/genr/books.sit");
}
