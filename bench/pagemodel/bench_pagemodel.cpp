// Page-model costs on a 500-field page from the local page server: one property read, one
// batched walk of every form and element, and 500 value writes. Wall-clock time: the work
// happens in the browser's renderer process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "pageserver.h"
#include "webbrowser.h"

using namespace pagemodel;

namespace {

// These globals are set in main after the page has loaded, and each benchmark reads them without
// loading the page again.
WebBrowser* gBrowser = nullptr;
Var gDocument;
// Ten forms of fifty fields each make the 500 fields of the page.
constexpr int kForms = 10;
constexpr int kFieldsPerForm = 50;

// Ten forms of fifty fields: text boxes with a text area, a select list and a check box among
// every ten.
QString bigPage() {
    QString html = QStringLiteral("<!DOCTYPE html><html><body>");
    for (int f = 0; f < kForms; ++f) {
        html += QStringLiteral("<form name='form%1' action='/__echo'>").arg(f);
        for (int i = 0; i < kFieldsPerForm; ++i) {
            const QString name = QStringLiteral("f%1_%2").arg(f).arg(i);
            // The field's place within its group of ten picks its kind. For example, f3_12 gives
            // 12 % 10 = 2, so it becomes a text input with the value "v12", while f3_17 becomes
            // the text area.
            switch (i % 10) {
                case 7:
                    html += QStringLiteral("<textarea name='%1'>t</textarea>").arg(name);
                    break;
                case 8:
                    html += QStringLiteral(
                                "<select name='%1'><option>a</option><option>b</option>"
                                "</select>")
                                .arg(name);
                    break;
                case 9:
                    html += QStringLiteral("<input type='checkbox' name='%1'>").arg(name);
                    break;
                default:
                    html += QStringLiteral("<input name='%1' value='v%2'>").arg(name).arg(i);
            }
        }
        html += QStringLiteral("</form>");
    }
    return html + QStringLiteral("</body></html>");
}

void PropertyRead(benchmark::State& state) {
    // The handle to the thirteenth field of the fourth form (f3_12) is resolved once, outside the
    // loop, so only the read of its value is timed.
    const Var field = gDocument.get("forms").item(3).item(12);
    for (auto _ : state) benchmark::DoNotOptimize(field.str("value"));
}
BENCHMARK(PropertyRead)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BatchedWalk(benchmark::State& state) {
    qsizetype fields = 0;
    for (auto _ : state) {
        const DocumentWalk walk = walkDocument(gDocument);
        // The count is reset on every iteration, so the counter reports the fields of one walk
        // rather than a sum over all iterations.
        fields = 0;
        for (const FormInfo& form : walk.forms) {
            for (const FieldInfo& e : form.elements) {
                // Touching every string of every field makes the loop use the whole result of the
                // walk, and DoNotOptimize keeps that use from being removed.
                benchmark::DoNotOptimize(e.name.size() + e.type.size() + e.tagName.size() +
                                         e.value.size());
                ++fields;
            }
        }
    }
    state.counters["fields"] = double(fields);
}
BENCHMARK(BatchedWalk)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void Set500Values(benchmark::State& state) {
    // The walk and the list of writes are built before the timed loop, so each iteration times
    // only the one batched writeMany call.
    const DocumentWalk walk = walkDocument(gDocument);
    QList<Write> writes;
    for (const FormInfo& form : walk.forms)
        for (const FieldInfo& e : form.elements) writes.append({e.element, "value", "written"});
    for (auto _ : state) benchmark::DoNotOptimize(writeMany(writes));
    state.counters["writes"] = double(writes.size());
}
BENCHMARK(Set500Values)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// For comparison: the same 500 writes one call each.
void Set500ValuesOneByOne(benchmark::State& state) {
    // The walk happens once, outside the timing, so each iteration times only the set calls made
    // one element at a time.
    const DocumentWalk walk = walkDocument(gDocument);
    for (auto _ : state) {
        for (const FormInfo& form : walk.forms)
            for (const FieldInfo& e : form.elements) e.element.set("value", "written");
    }
}
// The run is held to three iterations because each one makes a separate call for every field.
BENCHMARK(Set500ValuesOneByOne)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the browser run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox does not run under the root user, so the sandbox is turned off only in
    // that case.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // GPU use is turned off only when the caller gave no Chromium flags, so flags that are already
    // set are left as they are.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // This attribute has to be set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The server and the temporary profile directory live until main returns, so the page and the
    // profile stay available for every benchmark.
    testsupport::PageServer server;
    const QString url = server.writeFile("big.html", bigPage());
    QTemporaryDir dataDir;
    auto* browser = new WebBrowser(sharedProfile(dataDir.path()));
    browser->resize(1000, 800);
    browser->show();
    browser->Navigate(url);
    if (!browser->waitUntilReady(nullptr, 30000, true)) {
        fprintf(stderr, "the page did not load\n");
        return 1;
    }
    gBrowser = browser;
    gDocument = browser->Document();
    // This walk is untimed and prints the field count as a check that the page loaded as built.
    int fields = 0;
    for (const FormInfo& f : walkDocument(gDocument).forms) fields += int(f.elements.size());
    printf("page: %s, %d fields\n", qPrintable(url), fields);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The document handle is released first, while the browser it came from still exists.
    gDocument = Var();
    delete browser;
    return 0;
}
