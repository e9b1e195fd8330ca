#include "batch.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <optional>
#include <stdexcept>

#include "codecs.h"
#include "naming.h"
#include "presets.h"
#include "resample.h"
#include "thumbnail.h"

namespace cropwell {
namespace {

// A problem with the command line itself (exit status 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A problem with the files or the pictures (exit status 1).
struct JobError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    QString command;
    QString input;
    QHash<QString, QString> values;

    QString value(const QString& name) const { return values.value(name); }
    bool has(const QString& name) const { return values.contains(name); }
    QString required(const QString& name) const {
        if (!has(name)) throw UsageError(QStringLiteral("%1 is required").arg(name).toStdString());
        return value(name);
    }
};

Options parse(const QStringList& arguments, const QStringList& known) {
    Options options;
    options.command = arguments.value(1);
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.startsWith(QStringLiteral("--"))) {
            if (!known.contains(arg) && arg != QStringLiteral("--data-dir"))
                throw UsageError(QStringLiteral("unknown option %1").arg(arg).toStdString());
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(arg).toStdString());
            options.values.insert(arg, arguments[++i]);
        } else if (options.input.isEmpty()) {
            options.input = arg;
        } else {
            throw UsageError(QStringLiteral("unexpected argument %1").arg(arg).toStdString());
        }
    }
    if (options.input.isEmpty()) throw UsageError("no input picture given");
    return options;
}

int positiveNumber(const QString& text, const QString& what) {
    const std::optional<int> number = imaging::wholeNumber(text);
    if (!number)
        throw UsageError(
            QStringLiteral("%1 \"%2\" is not a whole number").arg(what, text).toStdString());
    if (*number < 1)
        throw UsageError(
            QStringLiteral("%1 must be at least 1 (got %2)").arg(what, text).toStdString());
    return *number;
}

QSize parseSize(const QString& text) {
    const QStringList parts = text.split('x');
    if (parts.size() != 2)
        throw UsageError(
            QStringLiteral("--size \"%1\" is not WIDTHxHEIGHT").arg(text).toStdString());
    return {positiveNumber(parts[0], QStringLiteral("width")),
            positiveNumber(parts[1], QStringLiteral("height"))};
}

int parseQuality(const Options& options) {
    if (!options.has(QStringLiteral("--quality"))) return imaging::kDefaultJpegQuality;
    const QString text = options.value(QStringLiteral("--quality"));
    if (!imaging::wholeNumber(text))
        throw UsageError(
            QStringLiteral("--quality \"%1\" is not a whole number").arg(text).toStdString());
    return imaging::jpegQuality(text);
}

QImage readInput(const QString& path) {
    if (imaging::formatOf(path) == imaging::PictureFormat::Unknown)
        throw JobError(
            QStringLiteral("%1: unknown picture format (use .bmp, .jpg, .jpeg, .gif or .png)")
                .arg(path)
                .toStdString());
    if (!QFileInfo(path).isFile())
        throw JobError(QStringLiteral("%1: no such file").arg(path).toStdString());
    try {
        return imaging::readPicture(path);
    } catch (const imaging::PictureError& error) {
        throw JobError(error.what());
    }
}

imaging::SelectionRect parseCrop(const QString& text, const QSize& picture) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        throw UsageError(
            QStringLiteral("--crop \"%1\" is not LEFT,TOP,RIGHT,BOTTOM").arg(text).toStdString());
    int c[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> n = imaging::wholeNumber(parts[i]);
        if (!n)
            throw UsageError(QStringLiteral("--crop \"%1\" is not made of whole numbers")
                                 .arg(text)
                                 .toStdString());
        c[i] = *n;
    }
    if (c[0] < 0 || c[1] < 0 || c[0] > c[2] || c[1] > c[3] || c[2] >= picture.width() ||
        c[3] >= picture.height())
        throw JobError(QStringLiteral("--crop %1 is outside the %2 x %3 picture")
                           .arg(text)
                           .arg(picture.width())
                           .arg(picture.height())
                           .toStdString());
    return {c[0], c[1], c[2], c[3]};
}

void checkOutputFormat(const QString& path) {
    const imaging::PictureFormat format = imaging::formatOf(path);
    if (format != imaging::PictureFormat::Jpeg && format != imaging::PictureFormat::Png &&
        format != imaging::PictureFormat::Bmp)
        throw UsageError(
            QStringLiteral("%1: cannot write this format (use .jpg, .jpeg, .png or .bmp)")
                .arg(path)
                .toStdString());
}

void write(const QString& path, const QImage& cut, QSize size, int quality, QTextStream& out) {
    try {
        imaging::writePicture(path, makeThumbnail(cut, size.width(), size.height()), quality);
    } catch (const std::exception& error) {
        throw JobError(error.what());
    }
    out << path << '\n';
}

void make(const QStringList& arguments, QTextStream& out) {
    const Options options =
        parse(arguments, {QStringLiteral("--size"), QStringLiteral("--quality"),
                          QStringLiteral("--crop"), QStringLiteral("--output")});
    const QSize size = parseSize(options.required(QStringLiteral("--size")));
    const int quality = parseQuality(options);
    const QString output = options.required(QStringLiteral("--output"));
    checkOutputFormat(output);
    const QImage picture = readInput(options.input);
    imaging::SelectionRect crop;
    if (options.has(QStringLiteral("--crop")))
        crop = parseCrop(options.value(QStringLiteral("--crop")), picture.size());
    write(output, cutPicture(picture, crop), size, quality, out);
}

void multimake(const QStringList& arguments, const QString& presetsDir, QTextStream& out) {
    const Options options =
        parse(arguments, {QStringLiteral("--group"), QStringLiteral("--base"),
                          QStringLiteral("--output-dir"), QStringLiteral("--quality")});
    const QString group = options.required(QStringLiteral("--group"));
    const QString base = options.required(QStringLiteral("--base"));
    const int quality = parseQuality(options);
    const QString file = imaging::groupFile(presetsDir, group);
    if (file.isEmpty())
        throw UsageError(
            QStringLiteral("\"%1\" is not a valid group name").arg(group).toStdString());
    if (!QFileInfo(file).isFile())
        throw JobError(
            QStringLiteral("no group \"%1\" in %2").arg(group, presetsDir).toStdString());
    QList<imaging::PresetSize> sizes;
    try {
        sizes = imaging::readGroup(file);
    } catch (const std::exception& error) {
        throw JobError(error.what());
    }
    // Every size is checked before anything is written.
    QList<QSize> targets;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        try {
            targets.append({positiveNumber(sizes[i].h, QStringLiteral("width")),
                            positiveNumber(sizes[i].v, QStringLiteral("height"))});
        } catch (const UsageError& error) {
            throw JobError(QStringLiteral("%1, line %2: %3")
                               .arg(file)
                               .arg(i + 1)
                               .arg(QString::fromStdString(error.what()))
                               .toStdString());
        }
    }
    QString dir = options.has(QStringLiteral("--output-dir"))
                      ? options.value(QStringLiteral("--output-dir"))
                      : imaging::directoryOf(QFileInfo(options.input).absoluteFilePath());
    if (!QFileInfo(dir).isDir())
        throw JobError(QStringLiteral("%1: no such directory").arg(dir).toStdString());
    const QImage picture = readInput(options.input);
    for (qsizetype i = 0; i < sizes.size(); ++i)
        write(imaging::presetOutputName(dir, sizes[i].h, sizes[i].v, base), picture, targets[i],
              quality, out);
}

}  // namespace

bool isBatchCommand(const QStringList& arguments) {
    const QString command = arguments.value(1);
    return command == QStringLiteral("make") || command == QStringLiteral("multimake") ||
           command == QStringLiteral("--help") || command == QStringLiteral("-h");
}

namespace {

const char* const kUsage =
    "Usage: cropwell [--data-dir DIR]                  opens the window\n"
    "       cropwell make INPUT --size WxH [--quality Q] [--crop LEFT,TOP,RIGHT,BOTTOM]\n"
    "                     --output OUT                 one thumbnail (.jpg, .png or .bmp)\n"
    "       cropwell multimake INPUT --group NAME --base BASE [--output-dir DIR] [--quality Q]\n"
    "                                                  every size of a preset group\n";

}  // namespace

int runBatch(const QStringList& arguments, const QString& presetsDir, QTextStream& out,
             QTextStream& err) {
    if (arguments.value(1).startsWith('-')) {
        out << kUsage;
        return 0;
    }
    try {
        if (arguments.value(1) == QStringLiteral("make"))
            make(arguments, out);
        else
            multimake(arguments, presetsDir, out);
        return 0;
    } catch (const UsageError& error) {
        err << "cropwell " << arguments.value(1) << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        err << "cropwell " << arguments.value(1) << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace cropwell
