/*
 * Checks the headless dialog answers. Queued buttons, texts and file-name lists are consumed in
 * order by the matching call, and an empty queue answers as a cancel (Cancel, nullopt or an empty
 * name). Every call, answered or not, is logged with its kind and text.
 */
#include "dialogs.h"

#include <gtest/gtest.h>

using namespace appkit::dialogs;
namespace answers = appkit::dialogs::testing;

// The test main runs headless: queued answers come back in order and nothing opens.
TEST(Dialogs, QueuedAnswersAndLog) {
    // Cleared at the start and the end so answers or log entries cannot leak in from other tests
    // or out to them.
    answers::clear();
    answers::queueButton(QMessageBox::Yes);
    answers::queueText(QString("typed"));
    answers::queueFileNames({"/tmp/a.txt", "/tmp/b.txt"});
    EXPECT_EQ(ask(nullptr, "T", "Sure ?", QMessageBox::Yes | QMessageBox::Cancel),
              QMessageBox::Yes);
    EXPECT_EQ(getText(nullptr, "T", "Name"), std::optional<QString>("typed"));
    EXPECT_EQ(openFileName(nullptr, "Open"), "/tmp/a.txt");
    // Nothing queued: answered as cancelled.
    EXPECT_EQ(ask(nullptr, "T", "Again ?", QMessageBox::Yes | QMessageBox::Cancel),
              QMessageBox::Cancel);
    EXPECT_EQ(getText(nullptr, "T", "Name"), std::nullopt);
    EXPECT_EQ(saveFileName(nullptr, "Save"), "");
    QStringList texts;
    for (const Shown& s : answers::shown()) texts << s.kind + ":" + s.text;
    EXPECT_EQ(texts, (QStringList{"ask:Sure ?", "getText:Name", "openFileName:Open", "ask:Again ?",
                                  "getText:Name", "saveFileName:Save"}));
    answers::clear();
}
