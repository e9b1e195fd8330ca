// GoogleTest entry point for tests that need a QApplication: widgets and browser panes run
// headless, and every dialog is answered from the test's queue instead of blocking.
#include <gtest/gtest.h>
#include <unistd.h>

#include "catchingapplication.h"

#include "dialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Chromium refuses to run as root with its sandbox on; plain ctest runs must work too.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-first-run");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ::testing::InitGoogleTest(&argc, argv);
    appkit::CatchingApplication app(argc, argv);
    appkit::dialogs::testing::setHeadless(true);
    return RUN_ALL_TESTS();
}
