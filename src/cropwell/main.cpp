// cropwell: makes thumbnails. Without arguments it opens its window; "make" and "multimake"
// run the same steps from the command line, without any window or display.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "batch.h"
#include "catchingapplication.h"
#include "datadir.h"
#include "dialogs.h"
#include "tform1.h"

namespace {

QString presetsDir(const QString& dataDir) {
    return QDir(dataDir).filePath("cropwelldata");
}

int runBatch(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString dataDir = appkit::resolveDataDir(arguments, app.applicationDirPath(), "cropwell");
    QTextStream out(stdout), err(stderr);
    return cropwell::runBatch(arguments, presetsDir(dataDir), out, err);
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (cropwell::isBatchCommand(arguments)) return runBatch(argc, argv);

    appkit::CatchingApplication app(argc, argv);
    app.setApplicationName("cropwell");
    const QString dataDir =
        appkit::resolveDataDir(app.arguments(), app.applicationDirPath(), "cropwell");
    // The preset groups live here; a fresh data directory gets an empty one.
    QDir().mkpath(presetsDir(dataDir));
    cropwell::TForm1 form(dataDir);
    app.setReporter([&form](QObject*, const char* what) {
        appkit::dialogs::inform(&form, QStringLiteral("Cropwell"), QString::fromUtf8(what));
    });
    form.show();
    return app.exec();
}
