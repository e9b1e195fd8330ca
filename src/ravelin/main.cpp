// ravelin: fills web directory submission forms from the user's own data, in ten browser panes.
#include <QDir>

#include "catchingapplication.h"
#include "datadir.h"
#include "tform1.h"

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    appkit::CatchingApplication app(argc, argv);
    QCoreApplication::setApplicationName("ravelin");
    const QString dataDir =
        appkit::resolveDataDir(app.arguments(), QCoreApplication::applicationDirPath(), "ravelin");

    ravelin::TForm1 form(dataDir);
    app.setReporter(
        [&form](QObject* receiver, const char*) { form.ApplicationEvents1Exception(receiver); });
    form.createToolWindows();
    form.show();
    return app.exec();
}
