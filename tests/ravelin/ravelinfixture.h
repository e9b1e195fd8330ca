/*
 * Gives each test its own temporary data directory, helpers to write and read files in it, and a
 * way to start the ravelin main form with its tool windows on that directory. The appkit dialog
 * records are cleared before each test and again after it. In TearDown the form is destroyed
 * first, and only then are the records cleared.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "dialogs.h"
#include "tform1.h"

// A fresh data directory and, on demand, the whole set of ravelin windows started on it.
class RavelinFixture : public ::testing::Test {
protected:
    void SetUp() override { appkit::dialogs::testing::clear(); }
    void TearDown() override {
        form.reset();
        appkit::dialogs::testing::clear();
    }

    QString dataPath(const QString& name) const { return QDir(dir.path()).filePath(name); }

    void writeData(const QString& name, const QByteArray& bytes) {
        // Creates the parent directories of the name first, so nested names such as "sub/x.ini"
        // can be written.
        QDir(dir.path()).mkpath(QFileInfo(dataPath(name)).path());
        QFile f(dataPath(name));
        // An ASSERT inside a void helper returns from this helper only; the calling test goes on,
        // with the failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readData(const QString& name) const {
        QFile f(dataPath(name));
        // A file that is missing or cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ravelin::TForm1& start() {
        // Calling start() again replaces and destroys the earlier form.
        form = std::make_unique<ravelin::TForm1>(dir.path());
        form->createToolWindows();
        return *form;
    }

    template <typename T>
    T* control(const char* name, QObject* in = nullptr) const {
        // Without an explicit parent the search starts at the form, so start() must have been
        // called first.
        T* found = (in ? in : form.get())->findChild<T*>(QString::fromLatin1(name));
        // EXPECT only records the miss; the caller still receives nullptr.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& s : appkit::dialogs::testing::shown()) texts << s.text;
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<ravelin::TForm1> form;
};
