// Measures how long ravelin takes from program start to its main window shown, and the memory
// of the whole process tree (the program and its browser processes) with ten panes and one page.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "tform1.h"
#include "webbrowser.h"

namespace {

// Proportional set size in kB of one process, from /proc/PID/smaps_rollup.
long pssKb(const QString& pid) {
    QFile f("/proc/" + pid + "/smaps_rollup");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').value(0).toLong();
    return 0;
}

QString parentOf(const QString& pid) {
    QFile f("/proc/" + pid + "/stat");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray stat = f.readAll();
    // The fields after the command name, which may hold spaces, start after the last ')'.
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1));
}

// PSS of this process and all its descendants.
long treePssKb() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList tree{self};
    const QStringList all = QDir("/proc").entryList(QDir::Dirs);
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& pid : all)
            if (!tree.contains(pid) && tree.contains(parentOf(pid))) tree << pid, grew = true;
    }
    long total = 0;
    for (const QString& pid : tree) total += pssKb(pid);
    std::printf("processes in tree: %lld\n", static_cast<long long>(tree.size()));
    return total;
}

void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QTemporaryDir dataDir;
    ravelin::TForm1 form(dataDir.path());
    form.createToolWindows();
    form.show();
    QCoreApplication::processEvents();
    const qint64 shownMs = clock.elapsed();

    const QString page = QDir(dataDir.path()).filePath("page.html");
    QFile html(page);
    html.open(QIODevice::WriteOnly);
    html.write("<html><body><form><input name=title><textarea name=d></textarea></form></body>");
    html.close();
    form.panes[0].browser->Navigate(QUrl::fromLocalFile(page).toString());
    form.panes[0].browser->waitUntilReady(nullptr, 30000, true);
    waitMs(1500);  // let the browser processes settle

    std::printf("start-up to main window shown: %lld ms\n", static_cast<long long>(shownMs));
    std::printf("PSS of the process tree, ten panes and one page: %.1f MB\n",
                double(treePssKb()) / 1024.0);
    return 0;
}
