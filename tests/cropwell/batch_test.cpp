// The command line, run as its own process on real files, without any display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "codecs.h"
#include "thumbnail.h"

namespace {

// The exit code plus everything the process wrote to standard output and standard error.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

class BatchTest : public ::testing::Test {
protected:
    // The 160 x 120 picture is saved both as lossless PNG and as JPEG. The exact comparisons read
    // the PNG, and picture keeps the pixels from which the expected thumbnails are built.
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        QImage image(160, 120, QImage::Format_RGB888);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) image.setPixel(x, y, qRgb(x, y * 2, (x ^ y) & 255));
        picture = image;
        imaging::writePicture(path("in.png"), image, 90);
        imaging::writePicture(path("in.jpg"), image, 95);
    }

    QString path(const QString& name) const { return temp.filePath(name); }

    // Runs cropwell with no display at all: a window would fail to start.
    Outcome run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these three variables removed no display platform is found, so any attempt to open
        // a window would make the process fail.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        process.setProcessEnvironment(env);
        process.start(CROPWELL_EXE, arguments);
        // Gives up after 60 seconds, so a hung run fails the test instead of blocking it.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QTemporaryDir temp;
    QImage picture;
};

TEST_F(BatchTest, MakeWritesTheSameThumbnailAsTheWindowPipeline) {
    const Outcome r = run({"make", path("in.png"), "--size", "45x31", "--crop", "10,20,99,80",
                           "--output", path("out.bmp")});
    // --crop takes inclusive corners: 10,20,99,80 is 99 - 10 + 1 = 90 columns by 80 - 20 + 1 = 61
    // rows, hence copy(10, 20, 90, 61).
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // On success the output path is the only thing printed.
    EXPECT_EQ(r.out.trimmed(), path("out.bmp"));
    const QImage expected = cropwell::makeThumbnail(picture.copy(10, 20, 90, 61), 45, 31);
    EXPECT_EQ(imaging::readPicture(path("out.bmp")), expected);

    ASSERT_EQ(
        run({"make", path("in.png"), "--size", "90x120", "--output", path("out.png")}).exitCode, 0);
    EXPECT_EQ(imaging::readPicture(path("out.png")), cropwell::makeThumbnail(picture, 90, 120));

    // A quality of 300 is expected to be written as 44, which is 300 - 256, so the file must match
    // a JPEG written at quality 44 byte for byte.
    ASSERT_EQ(run({"make", path("in.png"), "--size", "90x120", "--quality", "300", "--output",
                   path("q.jpg")})
                  .exitCode,
              0);
    QFile jpeg(path("q.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_EQ(jpeg.readAll(), imaging::writeJpeg(cropwell::makeThumbnail(picture, 90, 120), 44));
}

TEST_F(BatchTest, BadInputFailsWithOneLineAndNoOutput) {
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QFile source(path("in.jpg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray jpeg = source.readAll();
    QFile truncated(path("cut.jpg"));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write(jpeg.left(jpeg.size() / 2));
    truncated.close();
    QFile corrupt(path("bad.png"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\x89PNG\r\n\x1a\n this is not a png");
    corrupt.close();

    // Each case must exit non-zero and leave no result.png. A 160-wide picture has columns 0 to
    // 159, so a right edge of 160 is outside, and 50,0,40,10 has its right edge to the left of its
    // left edge.
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"make", path("missing.png"), "--size", "9x9"}, "no such file"},
        {{"make", path("notes.txt"), "--size", "9x9"}, "unknown picture format"},
        {{"make", path("cut.jpg"), "--size", "9x9"}, "damaged JPEG"},
        {{"make", path("bad.png"), "--size", "9x9"}, "damaged PNG"},
        {{"make", path("in.png"), "--size", "12xabc"}, "not a whole number"},
        {{"make", path("in.png"), "--size", "0x5"}, "at least 1"},
        {{"make", path("in.png"), "--size", "9x9", "--crop", "0,0,160,10"}, "outside"},
        {{"make", path("in.png"), "--size", "9x9", "--crop", "50,0,40,10"}, "outside"},
        {{"make", path("in.png"), "--size", "9x9", "--quality", "high"}, "not a whole number"},
        {{"make", path("in.png")}, "--size is required"},
    };
    // --output is added when a case lacks it, so the no-leftover check always looks at the same
    // path.
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        if (!arguments.contains("--output")) arguments << "--output" << path("result.png");
        const Outcome r = run(arguments);
        EXPECT_NE(r.exitCode, 0) << c.says;
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        // Exactly one newline: a single error line, with nothing else on standard error.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("result.png"))) << c.says;
    }
    // A .gif output is refused and nothing is written.
    const Outcome gif = run({"make", path("in.png"), "--size", "9x9", "--output", path("x.gif")});
    EXPECT_NE(gif.exitCode, 0);
    EXPECT_FALSE(QFile::exists(path("x.gif")));
    // An unwritable place: no file, no leftover temporary file.
    const Outcome nowhere =
        run({"make", path("in.png"), "--size", "9x9", "--output", path("none/x.png")});
    EXPECT_NE(nowhere.exitCode, 0);
    // in.png, in.jpg, notes.txt, cut.jpg and bad.png make five, so no failed run left a result, a
    // gif or a temporary file behind.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(BatchTest, MultimakeWritesEveryPresetSize) {
    // Groups are files named <data-dir>/cropwelldata/<name>.cwb, each holding one width:height
    // pair per CRLF-ended line.
    const QString data = path("data");
    QDir().mkpath(data + "/cropwelldata");
    QFile group(data + "/cropwelldata/web.cwb");
    ASSERT_TRUE(group.open(QIODevice::WriteOnly));
    group.write("90:120\r\n40:30\r\n");
    group.close();

    const Outcome r =
        run({"multimake", path("in.jpg"), "--group", "web", "--base", "logo", "--data-dir", data});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Each output is named from the width, the height and the base joined together, and it lands
    // beside the input unless --output-dir is given.
    EXPECT_EQ(imaging::readPicture(path("90120logo.jpg")).size(), QSize(90, 120));
    EXPECT_EQ(imaging::readPicture(path("4030logo.jpg")).size(), QSize(40, 30));

    QDir().mkpath(path("out"));
    ASSERT_EQ(run({"multimake", path("in.jpg"), "--group", "web", "--base", "x", "--output-dir",
                   path("out"), "--data-dir", data})
                  .exitCode,
              0);
    EXPECT_TRUE(QFile::exists(path("out/90120x.jpg")));

    // A group name that climbs out of the directory and a group with no file both fail with a
    // single error line.
    for (const char* bad : {"../web", "missing"}) {
        const Outcome failed =
            run({"multimake", path("in.jpg"), "--group", bad, "--base", "y", "--data-dir", data});
        EXPECT_NE(failed.exitCode, 0);
        EXPECT_EQ(failed.err.count('\n'), 1);
    }
    QFile broken(data + "/cropwelldata/broken.cwb");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("90:120\r\nwide:30\r\n");
    broken.close();
    const Outcome failed =
        run({"multimake", path("in.jpg"), "--group", "broken", "--base", "z", "--data-dir", data});
    EXPECT_NE(failed.exitCode, 0);
    // The bad width is reported by its line number.
    EXPECT_TRUE(failed.err.contains("line 2")) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("90120z.jpg")));  // sizes are checked before writing
}

}  // namespace

namespace {

// Help goes to standard output with exit code 0, even though run removes every display.
TEST_F(BatchTest, HelpPrintsUsageWithoutAWindow) {
    for (const QString& flag : {QString("--help"), QString("-h")}) {
        const Outcome o = run({flag});
        EXPECT_EQ(o.exitCode, 0);
        EXPECT_TRUE(o.out.startsWith("Usage: cropwell")) << o.out.toStdString();
        EXPECT_TRUE(o.out.contains("multimake INPUT --group NAME"));
    }
}

}  // namespace
