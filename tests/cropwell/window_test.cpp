/*
 * Exercises the thumbnail window end to end: opening, dropping and pasting pictures, dragging a
 * selection and resizing it with the ratio buttons, cutting it, and saving JPEG thumbnails whose
 * names and bytes are checked. The failure paths check the exact message shown and that the
 * previous picture, file name or selection survives. The last test checks that runBusy keeps the
 * window thread's event loop turning while the work runs on another thread.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include "selection.h"
#include "thumbnail.h"
#include "tsimage.h"
#include "window_fixture.h"

namespace {

using imaging::SelectionRect;

TEST_F(WindowTest, OpenSelectCutAndMakeAThumbnail) {
    const QImage source = pattern(200, 150);
    const QString path = savePicture("a.png", source);
    cropwell::TForm1& w = window();
    open(path);
    ASSERT_TRUE(w.SelectionImagePresent());
    EXPECT_EQ(w.Edit1->text(), path);
    EXPECT_EQ(w.SelectionImage()->size(), QSize(200, 150));
    EXPECT_TRUE(w.Button2->isVisible());
    EXPECT_TRUE(w.Button4->isVisible());
    EXPECT_FALSE(w.Button5->isVisible());

    // Corners are inclusive, so the drag from 10,20 to 99,80 is 99 - 10 + 1 = 90 wide and 80 - 20
    // + 1 = 61 high.
    drag({10, 20}, {99, 80});
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{10, 20, 99, 80}));
    EXPECT_EQ(w.Label1->text(), "90");
    EXPECT_EQ(w.Label4->text(), "61");
    // The outline is drawn into the control's picture, not into the picture that is cut.
    EXPECT_NE(w.SelectionImage()->picture().convertToFormat(QImage::Format_RGB888), source);
    EXPECT_EQ(w.SourceBitmap(), source);

    w.Button13->click();  // "vhor" at 90 x 120: Bottom = Top + 89 * 4 / 3 + 1
    // 89 * 4 / 3 is 118 in integer division, so Bottom = 20 + 118 + 1 = 139, a height of 139 - 20
    // + 1 = 120.
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{10, 20, 99, 139}));
    EXPECT_EQ(w.Label4->text(), "120");

    w.Button4->click();  // "make"
    EXPECT_EQ(w.Cut(), source.copy(10, 20, 90, 120));
    // After making, the cut replaces the picture on screen, and Button5 is the way back.
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_FALSE(w.SelectionImage()->isVisible());
    EXPECT_TRUE(w.Button5->isVisible());
    EXPECT_FALSE(w.Button4->isVisible());
    EXPECT_FALSE(w.Button2->isVisible());

    w.Button5->click();  // "show": back to the picture
    EXPECT_TRUE(w.SelectionImage()->isVisible());
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_TRUE(w.Button2->isVisible());
    w.Button2->click();  // "x": the cut again
    EXPECT_TRUE(w.Image1->isVisible());

    w.Edit4->setText("thumb");
    w.CheckBox1->setChecked(true);
    w.Edit5->setText("300");  // low byte 44
    // The file name joins the 90 x 120 size with the name. Its bytes must match a quality-44 JPEG
    // of the scaled cut, and the name box is cleared on success.
    w.Button6->click();
    const QString made = QDir(pics).filePath("90120thumb.jpg");
    ASSERT_TRUE(QFile::exists(made)) << messages().join("|").toStdString();
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), imaging::writeJpeg(cropwell::makeThumbnail(w.Cut(), 90, 120), 44));
    EXPECT_TRUE(w.Edit4->text().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WindowTest, ReversedDragAndTheDimensionButtons) {
    cropwell::TForm1& w = window();
    open(savePicture("a.bmp", pattern(200, 150)));
    // A drag from bottom right to top left is stored with left and top first; 120 - 30 + 1 = 91
    // wide.
    drag({120, 100}, {30, 40});
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{30, 40, 120, 100}));
    EXPECT_EQ(w.Label1->text(), "91");

    w.Button12->click();  // "vvert": Right = Left + 60 * 3 / 4
    // Bottom - Top is 60, so 60 * 3 / 4 = 45 and Right = 30 + 45 = 75.
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{30, 40, 75, 100}));
    // vmax spans the full height of 150 rows, and hmax the full width of 200 columns.
    w.Button15->click();  // "vmax"
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{0, 0, 89, 149}));
    EXPECT_EQ(w.Label4->text(), "150");
    w.Button14->click();  // "hmax"
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{0, 0, 199, 119}));
    EXPECT_EQ(w.Label1->text(), "200");

    // Moving the selection by dragging its inside, against the bottom edge.
    drag({100, 60}, {100, 100});
    // The selection is 120 rows high. Moved 40 down it would end at row 159, past the last row
    // 149, so it stops with Top = 149 - 119 = 30.
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{0, 30, 199, 149}));

    // A zero in Edit3 is refused with a message and leaves the selection as it was.
    w.Edit3->setText("0");
    w.Button13->click();
    EXPECT_EQ(messages(), QStringList{"Use numbers"});
    EXPECT_EQ(w.SelectionImage()->Selection, (SelectionRect{0, 30, 199, 149}));

    // A right click clears the selection.
    QTest::mouseClick(w.SelectionImage(), Qt::RightButton, {}, {50, 50});
    EXPECT_FALSE(w.SelectionImage()->HasSelection());
}

TEST_F(WindowTest, MakeWithoutSelectionTakesTheWholePictureAndNamesTheFile) {
    const QImage source = pattern(64, 48);
    cropwell::TForm1& w = window();
    open(savePicture("b.jpg", source));
    w.Button4->click();
    // With no selection, make cuts the whole 64 x 48 picture.
    EXPECT_EQ(w.Cut().size(), QSize(64, 48));

    // A full path without ".jpg" gets it.
    QDir().mkpath(temp.filePath("out"));
    w.Edit4->setText(temp.filePath("out/t"));
    w.Edit2->setText("30");
    w.Edit3->setText("20");
    // Edit2 and Edit3 give the thumbnail's width and height.
    w.Button6->click();
    const QString made = temp.filePath("out/t.jpg");
    ASSERT_TRUE(QFile::exists(made));
    EXPECT_EQ(imaging::readPicture(made).size(), QSize(30, 20));

    // No name: the save dialog asks; cancelling writes nothing.
    w.Button6->click();
    EXPECT_TRUE(w.Edit4->text().isEmpty());
    // The name from the save dialog also gets .jpg added.
    appkit::dialogs::testing::queueFileNames({temp.filePath("out/saved")});
    w.Button6->click();
    EXPECT_TRUE(QFile::exists(temp.filePath("out/saved.jpg")));

    w.Edit2->setText("abc");
    w.Edit4->setText("never");
    // A non-numeric width gives a message, and nothing is written under the typed name.
    w.Button6->click();
    EXPECT_EQ(messages(), QStringList{"Use numbers"});
    EXPECT_FALSE(QFile::exists(QDir(pics).filePath("never.jpg")));

    w.Edit2->setText("0");
    // A zero width gives a second message, and the name typed earlier stays for a retry.
    w.Button6->click();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].contains("at least 1 x 1"));
    EXPECT_EQ(w.Edit4->text(), "never");  // kept after a failure
}

TEST_F(WindowTest, PicturesThatCannotBeLoadedLeaveThePreviousOne) {
    cropwell::TForm1& w = window();
    open(savePicture("a.png", pattern(40, 30)));
    QFile notes(QDir(pics).filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    // An empty text file has no known format. Each of the three failures adds one message and
    // keeps the 40 x 30 picture.
    open(notes.fileName());
    const QByteArray jpeg = imaging::writeJpeg(pattern(80, 60), 90);
    QFile broken(QDir(pics).filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(jpeg.left(jpeg.size() / 2));
    broken.close();
    open(broken.fileName());
    // A non-local URL is refused before any loading.
    w.WMDropFiles({"smb://server/share/x.jpg"});

    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "Conversion not available for this format");
    EXPECT_TRUE(shown[1].contains("damaged JPEG file")) << shown[1].toStdString();
    EXPECT_EQ(shown[2], "Available for local files only");
    ASSERT_TRUE(w.SelectionImagePresent());
    EXPECT_EQ(w.SourceBitmap().size(), QSize(40, 30));
}

TEST_F(WindowTest, DroppedFilesLoadInOrderAndCapitalBmpNeedsNoConversion) {
    cropwell::TForm1& w = window();
    const QString first = savePicture("one.png", pattern(30, 20));
    const QString second = savePicture("two.BMP", pattern(50, 40));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
    // Enter must be accepted. The drop then loads both files in order, so the second, with its
    // capital .BMP, is the one left showing, with no conversion message.
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &drop);
    EXPECT_EQ(w.Edit1->text(), second);
    EXPECT_EQ(w.SourceBitmap(), pattern(50, 40));
    EXPECT_TRUE(w.Button4->isVisible());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WindowTest, PasteTakesTheClipboardBitmap) {
    cropwell::TForm1& w = window();
    QApplication::clipboard()->setImage(pattern(33, 22).convertToFormat(QImage::Format_RGB32));
    // Paste takes the clipboard image and leaves the file name box empty, since there is no file.
    w.Button10->click();
    ASSERT_TRUE(w.SelectionImagePresent());
    EXPECT_EQ(w.SourceBitmap(), pattern(33, 22));
    EXPECT_TRUE(w.Edit1->text().isEmpty());

    QApplication::clipboard()->setText("no picture here");
    // Text without an image gives the error message and keeps the 33 x 22 picture.
    w.Button10->click();
    EXPECT_EQ(messages(),
              QStringList{"There was an error while pasting the bitmap to the clipboard!"});
    EXPECT_EQ(w.SourceBitmap().size(), QSize(33, 22));
}

TEST_F(WindowTest, LongWorkRunsOffTheWindowThreadWhileItKeepsPainting) {
    cropwell::TForm1& w = window();
    QThread* workThread = nullptr;
    bool progressShown = false;
    int ticks = 0;
    QTimer timer;
    // The timer fires on this thread, so it only ticks if the event loop keeps running while
    // runBusy waits.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        progressShown = progressShown || w.Progress->isVisible();
    });
    // Firing every 20 ms across a 300 ms sleep allows about 15 ticks; at least 3 shows the loop
    // was not blocked.
    timer.start(20);
    w.runBusy([&] {
        workThread = QThread::currentThread();
        QThread::msleep(300);
    });
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_GE(ticks, 3);
    // The progress bar is shown during the work and hidden once runBusy returns.
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(w.Progress->isVisible());
    // An exception thrown by the work reaches the caller of runBusy.
    EXPECT_THROW(w.runBusy([] { throw std::runtime_error("failed"); }), std::runtime_error);
}

}  // namespace
