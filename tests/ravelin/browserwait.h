#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

// Lets events run until the condition holds or the time is up; the browser engine keeps
// working meanwhile (a sleeping wait would starve it).
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 15000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(10);
    if (!condition()) loop.exec();
    return condition();
}
