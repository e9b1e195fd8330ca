// Lookups and updates of tagged text on a 1 MB text, the worst case of a large settings file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "taggedtext.h"
#include "textfile.h"

namespace {

// About 1 MB of entries; the key looked up sits at the very end, so the search runs the text.
QString bigText() {
    QString text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += QString("<key%1>value number %1</key%1>\r\n").arg(i);
    return text + "<wanted>found</wanted>\r\n";
}

void BM_getfromstrxml_1MB(benchmark::State& state) {
    const QString text = bigText();
    for (auto _ : state) benchmark::DoNotOptimize(textfiles::getfromstrxml(text, "wanted"));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_getfromstrxml_1MB)->Unit(benchmark::kMicrosecond);

void BM_getfromstrxml_nested_1MB(benchmark::State& state) {
    const QString text = bigText() + "<outer><inner>x</inner></outer>";
    for (auto _ : state) benchmark::DoNotOptimize(textfiles::getfromstrxml(text, "outer|inner"));
}
BENCHMARK(BM_getfromstrxml_nested_1MB)->Unit(benchmark::kMicrosecond);

// Read, replace and atomically rewrite a 1 MB file; the value alternates so every call writes.
void BM_updatexmlconfigfilefromxmlentry_1MB(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("load.ini");
    textfiles::writeTextAtomic(path, bigText());
    int n = 0;
    for (auto _ : state)
        textfiles::updatexmlconfigfilefromxmlentry(path, "wanted", true, QString::number(n++ % 2));
}
BENCHMARK(BM_updatexmlconfigfilefromxmlentry_1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
