/*
 * The main thumbnail window: it takes a picture from a file, a drop or the clipboard, shows it in
 * a TSImage where the user draws a rectangle, cuts that rectangle into cut_ (shown in Image1), and
 * writes cut_ as a JPEG sized by the H and V boxes. BMP files are read directly, while JPEG, GIF
 * and PNG go through gotobmp, which also demands a local path. Decoding and encoding run through
 * runBusy on a worker thread, and busy_ keeps the window from closing meanwhile. sourceBitmap_,
 * selectionImage_ and cut_ carry state between steps, so "make" must cut before "Make" writes
 * anything. TForm2 drives ConvertBmpToJpeg through the same size boxes.
 */
#include "tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

#include "codecs.h"
#include "dialogs.h"
#include "naming.h"
#include "tform2.h"
#include "thumbnail.h"
#include "tsimage.h"

namespace cropwell {
namespace {

const QString kTitle = QStringLiteral("Cropwell");

// The hint serves as both tooltip and accessible name; with an empty hint neither is set.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setAccessibleName(hint);
    }
    return b;
}

// Unlike button, the hint is always applied, even when empty.
QLineEdit* edit(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setToolTip(hint);
    e->setAccessibleName(hint);
    return e;
}

// The local file system only: an absolute path, not an address such as smb:// or http://.
bool isLocalPath(const QString& path) {
    return QFileInfo(path).isAbsolute() && !path.contains(QStringLiteral("://"));
}

}  // namespace

TForm1::TForm1(const QString& dataDir, QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    buildControls();
    // The panel is created after buildControls and lives as a child of this window. Its preset
    // directory is dataDir/cropwelldata, the same directory main creates.
    form2_ = new TForm2(this, QDir(dataDir).filePath("cropwelldata"));
    resize(900, 640);
}

TForm1::~TForm1() = default;

// Lays out three group boxes (source, selection, output) above a hidden progress bar and a scroll
// area. The scroll area's canvas later holds both the TSImage and the cut preview Image1.
void TForm1::buildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    controls_ = new QWidget(central);
    auto* row = new QHBoxLayout(controls_);
    row->setContentsMargins(0, 0, 0, 0);

    auto* source = new QGroupBox(tr("Source"), controls_);
    auto* sourceRow = new QHBoxLayout(source);
    Edit1 = edit(source, "Edit1", {}, tr("Source picture"));
    Button1 = button(source, "Button1", tr("..."), tr("Open picture"));
    Button10 = button(source, "Button10", tr("PS"), tr("Paste screenshot"));
    sourceRow->addWidget(Edit1, 1);
    sourceRow->addWidget(Button1);
    sourceRow->addWidget(Button10);
    row->addWidget(source, 2);

    auto* selection = new QGroupBox(tr("Selection"), controls_);
    auto* grid = new QGridLayout(selection);
    Label1 = new QLabel(QStringLiteral("0"), selection);
    Label1->setObjectName("Label1");
    Label1->setAccessibleName(tr("Selection width"));
    Label4 = new QLabel(QStringLiteral("0"), selection);
    Label4->setObjectName("Label4");
    Label4->setAccessibleName(tr("Selection height"));
    grid->addWidget(new QLabel(tr("H"), selection), 0, 0);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(new QLabel(tr("V"), selection), 1, 0);
    grid->addWidget(Label4, 1, 1);
    Button12 =
        button(selection, "Button12", tr("vvert"), tr("Width from the height at the target ratio"));
    Button13 =
        button(selection, "Button13", tr("vhor"), tr("Height from the width at the target ratio"));
    Button14 = button(selection, "Button14", tr("hmax"), tr("Whole width, target height"));
    Button15 = button(selection, "Button15", tr("vmax"), tr("Whole height, target width"));
    Button4 = button(selection, "Button4", tr("make"), tr("Cut picture"));
    Button5 = button(selection, "Button5", tr("show"), tr("Show the cut"));
    Button2 = button(selection, "Button2", tr("x"), tr("Back to the picture"));
    grid->addWidget(Button12, 0, 2);
    grid->addWidget(Button13, 0, 3);
    grid->addWidget(Button14, 1, 2);
    grid->addWidget(Button15, 1, 3);
    grid->addWidget(Button4, 0, 4);
    grid->addWidget(Button5, 1, 4);
    grid->addWidget(Button2, 1, 5);
    row->addWidget(selection, 2);

    auto* output = new QGroupBox(tr("Ouput"), controls_);
    auto* outGrid = new QGridLayout(output);
    Edit2 = edit(output, "Edit2", QStringLiteral("90"), tr("H size"));
    Edit3 = edit(output, "Edit3", QStringLiteral("120"), tr("V size"));
    Edit4 = edit(output, "Edit4", {}, tr("File name: full path or short name"));
    Edit5 = edit(output, "Edit5", {}, tr("Compression rate (if needed)"));
    CheckBox1 = new QCheckBox(tr("size"), output);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setToolTip(tr("Append size to file name"));
    Button6 = button(output, "Button6", tr("Make"), tr("Make file"));
    Button11 = button(output, "Button11", tr("Multi"), tr("MultiMake panel"));
    auto* hLabel = new QLabel(tr("H size"), output);
    hLabel->setBuddy(Edit2);
    auto* vLabel = new QLabel(tr("V size"), output);
    vLabel->setBuddy(Edit3);
    outGrid->addWidget(hLabel, 0, 0);
    outGrid->addWidget(Edit2, 0, 1);
    outGrid->addWidget(vLabel, 0, 2);
    outGrid->addWidget(Edit3, 0, 3);
    outGrid->addWidget(Edit5, 0, 4);
    outGrid->addWidget(Edit4, 1, 0, 1, 3);
    outGrid->addWidget(CheckBox1, 1, 3);
    outGrid->addWidget(Button6, 1, 4);
    outGrid->addWidget(Button11, 1, 5);
    row->addWidget(output, 3);
    column->addWidget(controls_);

    Progress = new QProgressBar(central);
    Progress->setObjectName("Progress");
    Progress->setAccessibleName(tr("Working"));
    Progress->setRange(0, 0);  // busy indicator
    Progress->hide();
    column->addWidget(Progress);

    scroll_ = new QScrollArea(central);
    canvas_ = new QWidget(scroll_);
    canvas_->setObjectName("Canvas");
    Image1 = new QLabel(canvas_);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Cut picture"));
    // The cut sits at x 5 and the selection image at x 10; replacePicture and CutToClipboard add
    // these offsets when sizing the canvas.
    Image1->move(5, 0);
    Image1->hide();
    scroll_->setWidget(canvas_);
    column->addWidget(scroll_, 1);
    setCentralWidget(central);

    // "show" and "x" stay hidden until a picture is opened or a cut is made.
    Button5->hide();
    Button2->hide();

    // Slot names do not follow the button names: Button15 (vmax) calls Button8Click, Button14
    // (hmax) calls Button9Click, Button13 (vhor) calls Button3Click and Button12 (vvert) calls
    // Button2Click.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // "x" shares the toggle slot with "show", so both switch between the cut and the picture.
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::showError(const QString& message) {
    appkit::dialogs::inform(this, kTitle, message);
}

// The caller blocks inside a nested event loop until work finishes, so locals captured by
// reference stay valid. Exceptions are carried across threads through an exception_ptr.
void TForm1::runBusy(const std::function<void()>& work) {
    std::exception_ptr error;
    // Capturing everything by reference is sound only because this function waits for the thread
    // before returning.
    QThread* thread = QThread::create([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    });
    // User input waits until the work is done; painting and timers go on meanwhile.
    busy_ = true;
    Progress->show();
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Skipping user input stops clicks from re-entering handlers while work runs; closeEvent also
    // checks busy_ for the same reason.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished can be emitted before the thread has fully stopped; waiting first makes the delete
    // below safe.
    thread->wait();
    delete thread;
    Progress->hide();
    busy_ = false;
    // Progress is hidden and busy_ cleared before the rethrow, so a failing job leaves the window
    // usable.
    if (error) std::rethrow_exception(error);
}

QImage TForm1::loadPicture(const QString& path) {
    // Every format other than BMP goes to gotobmp, which also refuses paths that are not local.
    if (imaging::formatOf(path) != imaging::PictureFormat::Bmp) return gotobmp(path);
    QImage picture;
    try {
        runBusy([&] { picture = imaging::readPicture(path); });
    } catch (const std::exception& error) {
        // Read errors are shown here and the null image tells the caller nothing was loaded.
        showError(QString::fromStdString(error.what()));
    }
    return picture;
}

QImage TForm1::gotobmp(const QString& sourcePath) {
    if (!isLocalPath(sourcePath)) {
        showError(tr("Available for local files only"));
        return {};
    }
    // The format picks the decoder; the call itself runs later on runBusy's worker thread.
    QImage (*convert)(const QString&) = nullptr;
    switch (imaging::formatOf(sourcePath)) {
        case imaging::PictureFormat::Jpeg:
            convert = ConvertJpegToBmp;
            break;
        case imaging::PictureFormat::Gif:
            convert = ConvertGifToBmp;
            break;
        case imaging::PictureFormat::Png:
            convert = ConvertPngToBmp;
            break;
        default:
            showError(tr("Conversion not available for this format"));
            return {};
    }
    QImage picture;
    try {
        runBusy([&] { picture = convert(sourcePath); });
    } catch (const std::exception& error) {
        showError(QString::fromStdString(error.what()));
    }
    return picture;
}

// All three decoders call imaging::readPicture. Being static, they touch no window state while
// they run on the worker thread.
QImage TForm1::ConvertJpegToBmp(const QString& sourcePath) {
    return imaging::readPicture(sourcePath);
}
QImage TForm1::ConvertGifToBmp(const QString& sourcePath) {
    return imaging::readPicture(sourcePath);
}
QImage TForm1::ConvertPngToBmp(const QString& sourcePath) {
    return imaging::readPicture(sourcePath);
}

// selectionImage_ is a QPointer, so after the delete it reads as null, and later checks treat the
// window as having no picture.
void TForm1::DestroySelectionImage() {
    if (!selectionImage_) return;
    Image1->hide();
    delete selectionImage_;
}

void TForm1::replacePicture(const QImage& picture) {
    DestroySelectionImage();
    // Every source is turned into 24-bit RGB, whatever its file format or clipboard form, before
    // it is shown or cut.
    sourceBitmap_ = picture.convertToFormat(QImage::Format_RGB888);
    selectionImage_ = new TSImage(canvas_);
    selectionImage_->move(10, 0);
    selectionImage_->setPicture(sourceBitmap_);
    selectionImage_->SelectionType = imaging::stResizeable;
    selectionImage_->CursorOnDrawSel = Qt::CrossCursor;
    selectionImage_->setCursor(Qt::CrossCursor);
    connect(selectionImage_, &TSImage::mouseDown, this, &TForm1::updateSizeDisplay);
    connect(selectionImage_, &TSImage::mouseMoved, this, &TForm1::updateSizeDisplay);
    selectionImage_->show();
    // The canvas must fit whichever is larger, the picture at x 10 or the cut at x 5, so the
    // scroll area can reach both.
    canvas_->resize(std::max(selectionImage_->width() + 10, Image1->width() + 5),
                    std::max(selectionImage_->height(), Image1->height()));
}

void TForm1::Button1Click() {
    const QString path = appkit::dialogs::openFileName(
        this, tr("Open picture"), {},
        tr("Pictures (*.bmp *.jpg *.jpeg *.gif *.png);;All files (*)"));
    openPicture(path);
}

void TForm1::WMDropFiles(const QStringList& paths) {
    // Each picture replaces the last one; the loop stops at the first file that cannot be shown,
    // so the last good file stays on screen.
    for (const QString& path : paths)
        if (!openPicture(path)) return;
}

// Shows the picture of a file as the new source; false when there is none to show.
bool TForm1::openPicture(const QString& path) {
    // The path box is filled even when opening fails, so it names the last attempt.
    Edit1->setText(path);
    if (path.isEmpty()) return false;
    const QImage picture = loadPicture(path);
    if (picture.isNull()) return false;
    replacePicture(picture);
    // A freshly opened picture offers "make" and "x"; "show" appears only after a cut.
    Button5->hide();
    Button2->show();
    Button4->show();
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    event->acceptProposedAction();
    WMDropFiles(paths);
}

void TForm1::Button10Click() {
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) {
        showError(tr("There was an error while pasting the bitmap to the clipboard!"));
        return;
    }
    // Pasting replaces the picture but leaves Edit1 and the buttons as they were, so the previous
    // path still feeds output naming.
    replacePicture(picture);
}

void TForm1::updateSizeDisplay() {
    if (!selectionImage_) return;
    Label1->setText(QString::number(selectionImage_->Selection.width()));
    Label4->setText(QString::number(selectionImage_->Selection.height()));
}

// Accepts only whole numbers of at least 1; on failure it warns the user and leaves h and v
// unchanged.
bool TForm1::readTargetSize(int& h, int& v) {
    const std::optional<int> width = imaging::wholeNumber(Edit2->text());
    const std::optional<int> height = imaging::wholeNumber(Edit3->text());
    if (!width || !height || *width < 1 || *height < 1) {
        showError(tr("Use numbers"));
        return false;
    }
    h = *width;
    v = *height;
    return true;
}

void TForm1::setSelection(int left, int top, int right, int bottom) {
    // The old frame is hidden before the rectangle changes, then redrawn at the new place.
    selectionImage_->HideSelection();
    selectionImage_->Selection = {left, top, right, bottom};
    selectionImage_->ShowSelection();
    updateSizeDisplay();
}

void TForm1::Button8Click() {
    int h = 0, v = 0;
    if (!selectionImage_ || !readTargetSize(h, v)) return;
    // Coordinates are inclusive: a target width of 90 gives Right 89, with the full picture
    // height.
    setSelection(0, 0, h - 1, sourceBitmap_.height() - 1);
}

void TForm1::Button9Click() {
    int h = 0, v = 0;
    if (!selectionImage_ || !readTargetSize(h, v)) return;
    setSelection(0, 0, sourceBitmap_.width() - 1, v - 1);
}

void TForm1::Button3Click() {
    int h = 0, v = 0;
    if (!selectionImage_ || !readTargetSize(h, v)) return;
    const imaging::Ratio ratio = imaging::reducedRatio(h, v);
    const imaging::SelectionRect s = selectionImage_->Selection;
    // qint64 keeps the product from overflowing. Example: target 90 by 120 and selection 0..89
    // wide: 89 × 120 / 90 = 118 by integer division, plus 1 gives Bottom 119, a height of 120
    // pixels.
    const qint64 bottom = s.Top + qint64(s.Right - s.Left) * ratio.v / ratio.h + 1;
    setSelection(s.Left, s.Top, s.Right, int(bottom));
}

void TForm1::Button2Click() {
    int h = 0, v = 0;
    if (!selectionImage_ || !readTargetSize(h, v)) return;
    const imaging::Ratio ratio = imaging::reducedRatio(h, v);
    const imaging::SelectionRect s = selectionImage_->Selection;
    // Example: target 90 by 120 and selection rows 0..119: 119 × 90 / 120 = 89 by integer
    // division, so Right becomes 89.
    const qint64 right = s.Left + qint64(s.Bottom - s.Top) * ratio.h / ratio.v;
    setSelection(s.Left, s.Top, int(right), s.Bottom);
}

// Despite the name, the clipboard is untouched: the cut goes to cut_ and Image1. The canvas only
// grows, so it can still hold the picture.
void TForm1::CutToClipboard(const QImage& bitmap, const imaging::SelectionRect& selection) {
    cut_ = cutPicture(bitmap, selection);
    Image1->setPixmap(QPixmap::fromImage(cut_));
    Image1->resize(cut_.size());
    canvas_->resize(std::max(canvas_->width(), cut_.width() + 5),
                    std::max(canvas_->height(), cut_.height()));
}

void TForm1::Button4Click() {
    if (sourceBitmap_.isNull()) return;
    Button5->show();
    Button4->hide();
    Button2->hide();
    CutToClipboard(sourceBitmap_,
                   selectionImage_ ? selectionImage_->Selection : imaging::SelectionRect{});
    if (selectionImage_) selectionImage_->hide();
    Image1->show();
}

// Does nothing until a cut exists. Each call swaps which of the cut and the picture is visible.
void TForm1::Button5Click() {
    if (cut_.isNull()) return;
    Button5->hide();
    Button2->show();
    Button4->show();
    const bool cutShown = Image1->isVisible();
    Image1->setVisible(!cutShown);
    if (selectionImage_) selectionImage_->setVisible(cutShown);
}

void TForm1::ConvertBmpToJpeg(const QImage& source, const QString& jpgPath) {
    const std::optional<int> width = imaging::wholeNumber(Edit2->text());
    const std::optional<int> height = imaging::wholeNumber(Edit3->text());
    // Only whole-number form is checked here; the size is read on this thread, before the worker
    // starts.
    if (!width || !height) throw std::runtime_error(tr("Use numbers").toStdString());
    if (source.isNull())
        throw std::runtime_error(
            tr("Nothing to make: cut a picture first (\"make\")").toStdString());
    // The quality box is read on the window's thread; the worker only resamples and writes.
    const int quality = imaging::jpegQuality(Edit5->text());
    runBusy([&] {
        const QImage thumbnail = makeThumbnail(source, *width, *height);
        // writeFileAtomic receives the encoded bytes only after the whole encode succeeds.
        imaging::writeFileAtomic(jpgPath, imaging::writeJpeg(thumbnail, quality));
    });
}

// Writes the current cut at the size in the boxes. An empty name box opens a save dialog whose
// answer fills that box.
void TForm1::Button6Click() {
    if (cut_.isNull()) return;
    if (!imaging::wholeNumber(Edit2->text()) || !imaging::wholeNumber(Edit3->text())) {
        showError(tr("Use numbers"));
        return;
    }
    if (Edit4->text().isEmpty()) {
        QString name = appkit::dialogs::saveFileName(this, tr("Save thumbnail"), {},
                                                     tr("JPEG pictures (*.jpg)"));
        if (name.isEmpty()) return;
        // The check is case-sensitive, so "pic.JPG" becomes "pic.JPG.jpg".
        if (!name.endsWith(QStringLiteral(".jpg"))) name += QStringLiteral(".jpg");
        Edit4->setText(name);
    }
    // outputName combines the name box, the size checkbox, the source path and the size boxes,
    // with the home directory as fallback.
    const QString output = imaging::outputName(Edit4->text(), CheckBox1->isChecked(), Edit1->text(),
                                               Edit2->text(), Edit3->text(), QDir::homePath());
    try {
        ConvertBmpToJpeg(cut_, imaging::jpegPath(output));
    } catch (const std::exception& error) {
        showError(QString::fromStdString(error.what()));
        return;
    }
    // The name box is cleared only after a successful write; after an error it keeps the name for
    // another try.
    Edit4->clear();
}

void TForm1::Button11Click() {
    form2_->show();
    form2_->raise();
}

void TForm1::FormActivate() {
    // Raising the panel whenever this window becomes active keeps the tool panel from hiding
    // behind it.
    if (form2_ && form2_->isVisible()) form2_->raise();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The window stays open while runBusy's thread runs, since the thread uses this window's
    // members.
    if (busy_) {
        event->ignore();
        return;
    }
    form2_->hide();  // the panel goes with the window
}

}  // namespace cropwell
