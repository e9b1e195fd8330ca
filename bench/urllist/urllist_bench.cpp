// Timings of the list commands on a generated list of 100,000 entries in 50 categories, and the
// memory the open list takes. Entries 1 and 100,000 carry the category "cat0", every other one
// a category of "cat1".."cat49", so a step from entry 1 with only "cat0" included skips
// 99,998 entries.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

#include <fstream>
#include <memory>

#include "categorymodel.h"
#include "entriesmodel.h"
#include "listfile.h"
#include "navigation.h"
#include "search.h"
#include "textfile.h"

using namespace urllist;

namespace {

constexpr int kEntries = 100000;

QString categoryOf(int position) {
    // Positions 1 and kEntries get cat0. Every other position gets 1 + position % 49, which lies
    // between 1 and 49. For example, 50 gives 50 % 49 = 1 and so cat2, while 49 gives cat1. The
    // category text ends in a comma.
    const int category = (position == 1 || position == kEntries) ? 0 : 1 + position % 49;
    return QStringLiteral("cat%1,").arg(category);
}

// The generated list file, written once per run.
const QString& listPath() {
    // The directory is static so that it, and the file inside it, last for the whole run, and the
    // file is generated on the first call only.
    static QTemporaryDir dir;
    static const QString path = [] {
        QString text;
        for (int p = 1; p <= kEntries; ++p) {
            // Only the last entry carries the URL with "needle", so a search for that word has to
            // cross the whole list.
            const QString url = p == kEntries ? QStringLiteral("http://needle.example/add.php")
                                              : QStringLiteral(
                                                    "http://www.directory%1.example/"
                                                    "submit.php?cat=%2")
                                                    .arg(p)
                                                    .arg(p % 97);
            // A fill mode is given only where p is a multiple of 3, and every other entry gets an
            // empty one.
            text += formatLine({categoryOf(p), QStringLiteral("directory%1.example").arg(p),
                                p % 3 ? QString() : QStringLiteral("mode%1").arg(p % 5), url});
            text += QLatin1String("\r\n");
        }
        const QString file = dir.filePath("list.txt");
        textfiles::writeTextAtomic(file, text);
        return file;
    }();
    return path;
}

// Opening a list: the entries model (both views sit on it) and the known categories.
void openList(EntriesModel& entries, CategoryModel& categories) {
    // The category model is reset before it takes the categories of the loaded entries, in entry
    // order, so a reused model does not keep the categories of an earlier list.
    entries.load(listPath());
    categories.resetavcat();
    categories.loadwhatishere(entries.categoryTextsInOrder());
}

void BM_OpenList(benchmark::State& state) {
    // The models are created inside the loop, so each iteration also times their construction and
    // destruction.
    for (auto _ : state) {
        EntriesModel entries;
        CategoryModel categories;
        openList(entries, categories);
        benchmark::DoNotOptimize(entries.size());
    }
}

// The same with the "File entries" and "Url Settings" tree views shown on the model.
void BM_OpenListWithViews(benchmark::State& state) {
    // Both views stay attached to the same models for the whole run, and each iteration reloads
    // into those models.
    EntriesModel entries;
    CategoryModel categories;
    QTreeView fileEntries, urlSettings;
    for (QTreeView* view : {&fileEntries, &urlSettings}) {
        view->setUniformRowHeights(true);
        view->setRootIsDecorated(false);
        view->setModel(&entries);
        view->show();
    }
    for (int column : {EntriesModel::Keyword, EntriesModel::RelativeFile, EntriesModel::FillMode})
        fileEntries.hideColumn(column);
    urlSettings.hideColumn(EntriesModel::Cat);
    for (auto _ : state) {
        openList(entries, categories);
        // Processing events lets both views react to the reload before indexAt asks the first view
        // about its layout.
        QApplication::processEvents();
        benchmark::DoNotOptimize(fileEntries.indexAt({5, 5}));
    }
}

class LoadedList : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        // The list is loaded only when the fixture has no entries yet, so later runs reuse the
        // entries as earlier iterations left them.
        if (entries.isEmpty()) openList(entries, categories);
    }
    EntriesModel entries;
    CategoryModel categories;
};

BENCHMARK_DEFINE_F(LoadedList, ForwardStepSkipping99998)(benchmark::State& state) {
    // Including only cat0 leaves positions 1 and kEntries as the only entries that pass the
    // filter.
    categories.setChecked(categories.names().indexOf("cat0"), true);
    for (auto _ : state) {
        // The filter is rebuilt inside the loop, so its cost is part of every timed step.
        const EntryFilter passes = entries.filter(categories.filter());
        const auto step = goforwStep("1", entries.size(), passes);
        // Starting from entry 1, the only other entry that passes is number 100,000. Any other
        // result marks the benchmark as failed.
        if (!step || step->position != kEntries) state.SkipWithError("wrong step");
        benchmark::DoNotOptimize(step);
    }
}

BENCHMARK_DEFINE_F(LoadedList, SaveListFullLines)(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.txt");
    for (auto _ : state) entries.saveList(path, categories.filter(), false);
}

BENCHMARK_DEFINE_F(LoadedList, DeleteEntryAndRewrite)(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    for (auto _ : state) {
        // The entry is removed and the list rewritten in the timed part. Appending a new entry
        // outside the timing keeps the list at 100,000 entries for the next iteration.
        entries.remove(kEntries / 2);
        entries.write(path);
        state.PauseTiming();
        entries.append({Entry{"cat1,", "http://refill.example/", {}, {}, {}}});
        state.ResumeTiming();
    }
}

BENCHMARK_DEFINE_F(LoadedList, SearchNextOverWholeList)(benchmark::State& state) {
    for (auto _ : state) {
        // The only match is the last entry, which is row kEntries - 1, or 99,999, when rows count
        // from zero.
        const auto row = searchNext(entries, SearchIn::UrlSettings, "needle", 0);
        if (row != kEntries - 1) state.SkipWithError("wrong match");
        benchmark::DoNotOptimize(row);
    }
}

BENCHMARK_DEFINE_F(LoadedList, SortByUrl)(benchmark::State& state) {
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        entries.sort(EntriesModel::Url, order);
        // The order alternates so that every iteration reverses the list, rather than sorting a
        // list that is already sorted.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}

size_t heapInUse() {
    // In glibc's mallinfo2, uordblks counts the bytes in allocated chunks and hblkhd counts the
    // bytes held in mmap'd blocks, so their sum covers both kinds of heap allocation.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    // The status file is read one word at a time until "VmRSS:", whose number is the resident size
    // in kB. A missing field gives 0.
    for (std::string key; status >> key;) {
        long value = 0;
        if (key == "VmRSS:" && status >> value) return value;
    }
    return 0;
}

// Heap and resident memory that the open list adds (measured once).
void BM_MemoryOfOpenList(benchmark::State& state) {
    for (auto _ : state) {
        // Trimming before each reading hands freed heap memory back to the system, so the
        // difference shows only what the open list keeps.
        malloc_trim(0);
        const size_t heapBefore = heapInUse();
        const long rssBefore = residentKb();
        // The models stay alive until both readings are taken, so neither difference includes
        // their release.
        auto entries = std::make_unique<EntriesModel>();
        CategoryModel categories;
        openList(*entries, categories);
        malloc_trim(0);
        // The heap difference is in bytes and is divided by 2^20 to give MiB. The RSS difference
        // is in kB and is divided by 1024.
        state.counters["heap_MB"] = double(heapInUse() - heapBefore) / (1 << 20);
        state.counters["rss_MB"] = double(residentKb() - rssBefore) / 1024;
    }
}

}  // namespace

BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListWithViews)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LoadedList, ForwardStepSkipping99998)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LoadedList, SaveListFullLines)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LoadedList, DeleteEntryAndRewrite)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LoadedList, SearchNextOverWholeList)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LoadedList, SortByUrl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOfOpenList)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The offscreen platform is used only when the caller has not chosen a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Generating the list here keeps the one-time cost of writing the file out of the first timed
    // benchmark.
    listPath();  // generated before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
