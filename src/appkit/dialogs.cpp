/*
 * Routes every modal dialog through one shared answer store. Each call is logged first, then
 * served from its queue when running headless or when an answer is waiting, and only otherwise
 * opens the real Qt dialog. Buttons serve both ask and inform, and one file-list queue serves all
 * three file dialogs, so answers must be queued in the order the dialogs will be called. The
 * testing functions fill the queues, read the log and reset the store.
 */
#include "dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QQueue>

namespace appkit::dialogs {
namespace {

// One queue exists per kind of answer, while the log keeps every dialog, including those that
// really opened.
struct Answers {
    bool headless = false;
    QQueue<Button> buttons;
    QQueue<std::optional<QString>> texts;
    QQueue<QStringList> files;
    QList<Shown> log;
};

Answers& answers() {
    static Answers instance;
    return instance;
}

// Records a dialog and tells whether it must not open (an answer is queued or we run headless).
template <typename T>
bool answered(const QString& kind, const QString& title, const QString& text, QQueue<T>& queue) {
    Answers& a = answers();
    a.log.append({kind, title, text});
    // An answer is served even when headless is off, as long as its queue holds something. When
    // headless is on, an empty queue means cancel.
    return a.headless || !queue.isEmpty();
}

template <typename T>
T takeOr(QQueue<T>& queue, T fallback) {
    return queue.isEmpty() ? fallback : queue.dequeue();
}

}  // namespace

Button ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
           Button defaultButton) {
    if (answered("ask", title, text, answers().buttons))
        return takeOr(answers().buttons, Button(QMessageBox::Cancel));
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void inform(QWidget* parent, const QString& title, const QString& text) {
    if (answered("inform", title, text, answers().buttons)) {
        // inform also uses up a queued button, so a test must queue one for each information box
        // that comes before a question.
        takeOr(answers().buttons, Button(QMessageBox::Ok));
        return;
    }
    QMessageBox::information(parent, title, text);
}

std::optional<QString> getText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text) {
    if (answered("getText", title, label, answers().texts))
        return takeOr(answers().texts, std::optional<QString>{});
    bool ok = false;
    QString value = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(value) : std::nullopt;
}

QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                     const QString& filter) {
    // A file dialog has no message, so its caption is logged as both the title and the text.
    if (answered("openFileName", caption, caption, answers().files))
        return takeOr(answers().files, QStringList{}).value(0);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                          const QString& filter) {
    if (answered("openFileNames", caption, caption, answers().files))
        return takeOr(answers().files, QStringList{});
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                     const QString& filter) {
    if (answered("saveFileName", caption, caption, answers().files))
        return takeOr(answers().files, QStringList{}).value(0);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

namespace testing {
void setHeadless(bool headless) {
    answers().headless = headless;
}
void queueButton(Button answer) {
    answers().buttons.enqueue(answer);
}
void queueText(std::optional<QString> answer) {
    answers().texts.enqueue(std::move(answer));
}
void queueFileNames(QStringList answer) {
    answers().files.enqueue(std::move(answer));
}
QList<Shown> shown() {
    return answers().log;
}
void clear() {
    // The headless flag survives the reset, while the log and every queue start empty.
    bool headless = answers().headless;
    answers() = Answers{};
    answers().headless = headless;
}
}  // namespace testing

}  // namespace appkit::dialogs
