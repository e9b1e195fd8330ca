#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace appkit {

// Every modal dialog of both programs goes through these calls. Tests queue the answers in
// advance; with answers queued nothing is shown, so no test ever blocks on a modal dialog.
namespace dialogs {

using Button = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;

// A question box; returns the button pressed.
Button ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
           Button defaultButton = QMessageBox::NoButton);
// An information box with an OK button.
void inform(QWidget* parent, const QString& title, const QString& text);
// An input box; nothing when cancelled.
std::optional<QString> getText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text = {});
// File dialogs; an empty result means cancelled.
QString openFileName(QWidget* parent, const QString& caption, const QString& dir = {},
                     const QString& filter = {});
QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir = {},
                          const QString& filter = {});
QString saveFileName(QWidget* parent, const QString& caption, const QString& dir = {},
                     const QString& filter = {});

// One shown dialog, as the log keeps it.
struct Shown {
    QString kind;  // "ask", "inform", "getText", "openFileName", "openFileNames", "saveFileName"
    QString title;
    QString text;  // message, label or caption
};

// The test side.
namespace testing {
// From now on dialogs never open: queued answers are used in order, and a dialog without a
// queued answer is logged and answered as cancelled (Cancel, no text, no file).
void setHeadless(bool headless);
void queueButton(Button answer);
void queueText(std::optional<QString> answer);
void queueFileNames(QStringList answer);  // serves openFileName with its first entry
QList<Shown> shown();
void clear();  // forgets the log and every queued answer
}  // namespace testing

}  // namespace dialogs
}  // namespace appkit
