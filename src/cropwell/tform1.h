#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "selection.h"
#include "tsimage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace cropwell {

class TForm2;

// The thumbnail window: takes one picture at a time (opened, dropped or pasted), lets the
// user select a rectangle on it, cuts it and writes the cut as a JPEG thumbnail.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // dataDir holds cropwelldata/, the preset groups.
    explicit TForm1(const QString& dataDir, QWidget* parent = nullptr);
    ~TForm1() override;

    QLineEdit* Edit1;  // source picture path
    QPushButton* Button1;
    QPushButton* Button10;
    QLabel* Label1;  // selection width
    QLabel* Label4;  // selection height
    QPushButton* Button12;
    QPushButton* Button13;
    QPushButton* Button14;
    QPushButton* Button15;
    QPushButton* Button4;  // "make"
    QPushButton* Button5;  // "show"
    QPushButton* Button2;  // "x"
    QLineEdit* Edit2;      // target width
    QLineEdit* Edit3;      // target height
    QLineEdit* Edit4;      // output name
    QCheckBox* CheckBox1;
    QPushButton* Button6;  // "Make"
    QPushButton* Button11;
    QLineEdit* Edit5;  // JPEG quality
    QLabel* Image1;    // shows the cut
    QProgressBar* Progress;

    TForm2* Form2() const { return form2_; }
    TSImage* SelectionImage() const { return selectionImage_; }
    bool SelectionImagePresent() const { return selectionImage_ != nullptr; }
    const QImage& SourceBitmap() const { return sourceBitmap_; }
    const QImage& Cut() const { return cut_; }

    // Loads a picture file: BMP directly, the other formats through gotobmp. Returns the
    // picture, or a null image after telling the user why not.
    QImage loadPicture(const QString& path);
    bool openPicture(const QString& path);
    // Decodes a JPEG, GIF or PNG file of the local file system (errors are shown).
    QImage gotobmp(const QString& sourcePath);
    static QImage ConvertJpegToBmp(const QString& sourcePath);
    static QImage ConvertGifToBmp(const QString& sourcePath);
    static QImage ConvertPngToBmp(const QString& sourcePath);
    // Copies the selected pixels (the whole picture without a selection) into Image1.
    void CutToClipboard(const QImage& bitmap, const imaging::SelectionRect& selection);
    // Resamples a picture to the size boxes and writes it as JPEG with the quality box; the
    // work runs off the window's thread. Throws on failure (bad size, unwritable file).
    void ConvertBmpToJpeg(const QImage& source, const QString& jpgPath);
    // Files dropped from the file manager, in order.
    void WMDropFiles(const QStringList& paths);

    // Runs work on another thread while the window shows progress and keeps painting.
    // Rethrows what work threw.
    void runBusy(const std::function<void()>& work);

public slots:
    void Button1Click();   // "..." open
    void Button10Click();  // "PS" paste
    void Button8Click();   // "vmax"
    void Button9Click();   // "hmax"
    void Button3Click();   // "vhor"
    void Button2Click();   // "vvert"
    void Button4Click();   // "make"
    void Button5Click();   // "show" and "x"
    void Button6Click();   // "Make"
    void Button11Click();  // "Multi"

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void FormActivate();
    void replacePicture(const QImage& picture);
    void DestroySelectionImage();
    void updateSizeDisplay();
    void showError(const QString& message);
    bool readTargetSize(int& h, int& v);
    void setSelection(int left, int top, int right, int bottom);
    QWidget* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* controls_ = nullptr;
    QPointer<TSImage> selectionImage_;
    QImage sourceBitmap_;
    QImage cut_;
    TForm2* form2_ = nullptr;
    bool busy_ = false;
};

}  // namespace cropwell
