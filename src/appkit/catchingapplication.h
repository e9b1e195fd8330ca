#pragma once

#include <QApplication>
#include <functional>

namespace appkit {

// A QApplication that catches every exception escaping an event handler, hands the receiver
// to a reporter and lets the program go on; the event in which it arose is abandoned.
class CatchingApplication : public QApplication {
public:
    using Reporter = std::function<void(QObject* receiver, const char* what)>;

    CatchingApplication(int& argc, char** argv);

    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Reporter reporter_;
};

}  // namespace appkit
