/*
 * Each test gets its own temporary directory holding data/cropwelldata and pics, and the dialog
 * queue and log are cleared before and after it. window() creates the window from the data path on
 * first use. open, drag and the button clicks go through the window's real widgets, while
 * messages() reads back the informs and questions the dialogs logged.
 */
#pragma once
// A thumbnail window on a fresh data directory, with pictures to open and helpers that drive
// its real controls.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "codecs.h"
#include "dialogs.h"
#include "tform1.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        appkit::dialogs::testing::clear();
        ASSERT_TRUE(temp.isValid());
        data = temp.filePath("data");
        pics = temp.filePath("pics");
        QDir().mkpath(data + "/cropwelldata");
        QDir().mkpath(pics);
    }

    void TearDown() override { appkit::dialogs::testing::clear(); }

    // Builds the window; call after preparing the data directory.
    cropwell::TForm1& window() {
        if (!form) {
            // Built on first use so a test can write group files first; later calls return the
            // same window.
            form = std::make_unique<cropwell::TForm1>(data);
            form->show();
        }
        return *form;
    }

    static QImage pattern(int w, int h) {
        QImage image(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x, y, (x * y) % 251));
        return image;
    }

    QString savePicture(const QString& name, const QImage& image) {
        const QString path = QDir(pics).filePath(name);
        imaging::writePicture(path, image, 90);
        return path;
    }

    void open(const QString& path) {
        appkit::dialogs::testing::queueFileNames({path});
        // The queued name answers the open dialog that Button1 shows.
        window().Button1->click();
    }

    void drag(QPoint from, QPoint to) {
        QWidget* image = window().SelectionImage();
        QTest::mouseMove(image, from);
        QTest::mousePress(image, Qt::LeftButton, {}, from);
        // Passing through the midpoint sends a move with the button held before the release.
        QTest::mouseMove(image, (from + to) / 2);
        QTest::mouseMove(image, to);
        QTest::mouseRelease(image, Qt::LeftButton, {}, to);
    }

    static QStringList messages() {
        QStringList texts;
        for (const auto& shown : appkit::dialogs::testing::shown())
            if (shown.kind == "inform" || shown.kind == "ask") texts.append(shown.text);
        return texts;
    }

    QTemporaryDir temp;
    QString data;
    QString pics;
    std::unique_ptr<cropwell::TForm1> form;
};
