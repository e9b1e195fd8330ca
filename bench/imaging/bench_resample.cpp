// Times the resampler on a large picture, single thread, for the two thumbnail jobs.
// Usage: bench_resample [benchmark flags] PICTURE
// BENCH_RESAMPLE_KERNEL=sse2|avx2|avx512 picks a narrower vector width than the processor's best.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>

#include "codecs.h"
#include "resample.h"

namespace {

// The image is a function-local static so that main can fill it once, before any benchmark runs,
// and every run resizes the same picture.
QImage& picture() {
    static QImage image;
    return image;
}

void stretchTo(benchmark::State& state) {
    // The two arguments come from each Args pair below, so the first run makes a 900x600 picture
    // and the second a 90x120 one.
    const int width = int(state.range(0)), height = int(state.range(1));
    for (auto _ : state) {
        QImage out = imaging::stretched(picture(), width, height, imaging::lanczos3(), 3.0f);
        // Keeping the output pixels alive stops the compiler from dropping the resize whose result
        // is otherwise unused.
        benchmark::DoNotOptimize(out.constBits());
    }
    // The label gives the source size and the target size, in the form "WxH -> 900x600".
    state.SetLabel(std::to_string(picture().width()) + "x" + std::to_string(picture().height()) +
                   " -> " + std::to_string(width) + "x" + std::to_string(height));
}

BENCHMARK(stretchTo)
    ->Args({900, 600})
    ->Args({90, 120})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Initialize removes the benchmark flags it recognises from argv, so afterwards argc is 2 only
    // when exactly one picture path is left.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [benchmark flags] PICTURE\n", argv[0]);
        return 2;
    }
    try {
        picture() = imaging::readPicture(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const QByteArray kernel = qgetenv("BENCH_RESAMPLE_KERNEL");
    // Any other value of the variable, including an unset or empty one, falls through to Auto.
    const imaging::Kernel chosen = kernel == "sse2"     ? imaging::Kernel::Sse2
                                   : kernel == "avx2"   ? imaging::Kernel::Avx2
                                   : kernel == "avx512" ? imaging::Kernel::Avx512
                                                        : imaging::Kernel::Auto;
    if (!imaging::setKernel(chosen)) {
        std::fprintf(stderr, "this processor lacks %s\n", kernel.constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
