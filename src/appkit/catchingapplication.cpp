/*
 * Wraps each event delivery in try/catch: an exception goes to the reporter, when one is set, with
 * the receiver and its message, and notify returns false.
 */
#include "catchingapplication.h"

#include <exception>

namespace appkit {

CatchingApplication::CatchingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CatchingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (reporter_) reporter_(receiver, error.what());
    } catch (...) {
        if (reporter_) reporter_(receiver, "unknown error");
    }
    return false;
}

}  // namespace appkit
