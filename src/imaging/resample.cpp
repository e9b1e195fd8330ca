/*
 * Chooses one vector kernel per process from the processor's features, builds weight tables for
 * each axis, and resamples in two passes. The first pass turns every source row into a work image
 * of dw pixels per row, with rows padded to 64 bytes. The second pass combines work rows into the
 * target's rows. Stretch and stretched check the sizes, convert to 24-bit RGB, and then call
 * resample. setKernel replaces the choice through the same static pointer.
 */
#include "resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "resample_jobs.h"

namespace imaging {
namespace {

// Each instruction set provides the same three entry points, so resample calls them without
// knowing which set is in use.
struct KernelFunctions {
    int (*lanes)();
    void (*horizontal)(const detail::HorizontalJob&);
    void (*vertical)(const detail::VerticalJob&);
};

constexpr KernelFunctions kSse2{detail::sse2::lanes, detail::sse2::horizontalPass,
                                detail::sse2::verticalPass};
constexpr KernelFunctions kAvx2{detail::avx2::lanes, detail::avx2::horizontalPass,
                                detail::avx2::verticalPass};
constexpr KernelFunctions kAvx512{detail::avx512::lanes, detail::avx512::horizontalPass,
                                  detail::avx512::verticalPass};

const KernelFunctions* bestKernel() {
    // This makes the feature queries valid even when they run during static initialisation.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return &kAvx512;
    if (__builtin_cpu_supports("avx2")) return &kAvx2;
    return &kSse2;
}

const KernelFunctions*& activeKernel() {
    // The pointer is set on first use; setKernel writes through the returned reference.
    static const KernelFunctions* kernel = bestKernel();
    return kernel;
}

// The weights of all output positions in one padded table: taps entries per position, the
// unused ones weight 0 (adding 0 * p leaves a sum unchanged).
struct WeightTable {
    int taps = 0;
    std::vector<int> index;
    std::vector<float> weight;
};

// taps is the length of the longest list. For list sizes 4, 5 and 4, every position gets 5 entries
// and the shorter ones are padded with index 0 and weight 0.
WeightTable weightTable(int sourceSize, int targetSize, const Filter& filter, float filterWidth) {
    const std::vector<ContributorList> lists =
        contributors(sourceSize, targetSize, filter.function, filterWidth);
    WeightTable table;
    for (const ContributorList& list : lists) table.taps = std::max(table.taps, int(list.size()));
    // At least one tap, so the table has entries even when every weight was 0 and every list is
    // empty.
    table.taps = std::max(table.taps, 1);
    // Index 0 padding always names a real row or column, because the source has at least one.
    table.index.assign(size_t(targetSize) * table.taps, 0);
    table.weight.assign(size_t(targetSize) * table.taps, 0.0f);
    for (int i = 0; i < targetSize; ++i)
        for (size_t t = 0; t < lists[i].size(); ++t) {
            table.index[size_t(i) * table.taps + t] = lists[i][t].index;
            table.weight[size_t(i) * table.taps + t] = lists[i][t].weight;
        }
    return table;
}

struct AlignedDelete {
    void operator()(void* p) const { ::operator delete(p, std::align_val_t(64)); }
};
template <typename T>
using AlignedBuffer = std::unique_ptr<T[], AlignedDelete>;

template <typename T>
AlignedBuffer<T> alignedZeroed(size_t count) {
    // The buffer is allocated with the same alignment that AlignedDelete frees it with.
    void* p = ::operator new(count * sizeof(T), std::align_val_t(64));
    // Zero fill makes the padding of work rows and the result slots start at 0.
    std::memset(p, 0, count * sizeof(T));
    return AlignedBuffer<T>(static_cast<T*>(p));
}

// Larger sides would overflow the row arithmetic long before memory runs out.
constexpr int kMaxSide = 65535;

void checkSizes(int sw, int sh, int dw, int dh) {
    if (sw < 1 || sh < 1) throw ResampleError("Source bitmap too small");
    const std::string asked = " (asked: " + std::to_string(dw) + " x " + std::to_string(dh) + ")";
    if (dw < 1 || dh < 1)
        throw ResampleError("The thumbnail size must be at least 1 x 1 pixels" + asked);
    if (dw > kMaxSide || dh > kMaxSide)
        throw ResampleError("The thumbnail size must be at most 65535 pixels a side" + asked);
}

void resample(const QImage& src, QImage& dst, const Filter& filter, float filterWidth) {
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    const KernelFunctions& kernel = *activeKernel();
    const WeightTable columns = weightTable(sw, dw, filter, filterWidth);
    const WeightTable rows = weightTable(sh, dh, filter, filterWidth);

    // Work rows padded to whole 64-byte chunks so the second pass never reads past a row.
    const int workRowBytes = (dw * 3 + 63) / 64 * 64;
    AlignedBuffer<unsigned char> work = alignedZeroed<unsigned char>(size_t(workRowBytes) * sh);
    {
        const int lanes = kernel.lanes();
        // Column indices become element offsets: source column j starts at element 3 * j of the
        // spread buffer.
        std::vector<int> offsets(columns.index);
        for (int& offset : offsets) offset *= 3;
        // One float per lane for each byte of a source row, since the first pass handles lanes
        // rows at a time.
        AlignedBuffer<float> spread = alignedZeroed<float>(size_t(sw) * 3 * lanes);
        AlignedBuffer<int> results =
            alignedZeroed<int>(size_t(dw * 3 + lanes - 1) / lanes * lanes * lanes);
        const detail::HorizontalJob job{src.constBits(),
                                        src.bytesPerLine(),
                                        sw,
                                        sh,
                                        work.get(),
                                        workRowBytes,
                                        dw,
                                        offsets.data(),
                                        columns.weight.data(),
                                        columns.taps,
                                        spread.get(),
                                        results.get()};
        kernel.horizontal(job);
    }
    // The second pass writes whole chunks into this buffer, and only dw * 3 bytes are then copied
    // to the target, so the padding never reaches it.
    AlignedBuffer<unsigned char> rowBuffer = alignedZeroed<unsigned char>(size_t(workRowBytes));
    // The work stride and the row width are both the padded width, so every chunk read stays
    // inside a row.
    const detail::VerticalJob job{
        work.get(), workRowBytes,      workRowBytes,       dst.bits(), dst.bytesPerLine(), dw * 3,
        dh,         rows.index.data(), rows.weight.data(), rows.taps,  rowBuffer.get()};
    kernel.vertical(job);
}

QImage allocate(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    // A null image here means the pixel memory could not be allocated.
    if (image.isNull())
        throw ResampleError("Not enough memory for a picture of " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels");
    return image;
}

}  // namespace

float scaleFactor(int sourceSize, int targetSize) {
    // With a one-pixel side, the sizes are divided directly: 1 to 5 gives 5. Otherwise the end
    // centres line up: 10 to 4 gives 3 / 9, so output i lies at source i * 3.
    if (sourceSize == 1 || targetSize == 1)
        return static_cast<float>(targetSize) / static_cast<float>(sourceSize);
    return static_cast<float>(targetSize - 1) / static_cast<float>(sourceSize - 1);
}

std::vector<ContributorList> contributors(int sourceSize, int targetSize, FilterFunction filter,
                                          float filterWidth) {
    const float scale = scaleFactor(sourceSize, targetSize);
    const bool shrinking = scale < 1.0f;
    // When shrinking, the filter is stretched by 1 / scale and its height is scaled down by the
    // same factor. At scale 0.5 a filter of width 3 reaches 6 source pixels on each side.
    const float reach = shrinking ? filterWidth / scale : filterWidth;
    const float fscale = 1.0f / scale;
    // A single output pixel stands for the whole source, so it sits on the source's middle.
    const bool single = targetSize == 1 && sourceSize > 1;
    std::vector<ContributorList> lists(size_t(std::max(targetSize, 0)));
    for (int i = 0; i < targetSize; ++i) {
        const float centre =
            single ? static_cast<float>(sourceSize - 1) / 2.0f : static_cast<float>(i) / scale;
        // first and last may fall outside the source; the mirroring below handles them.
        const int first = static_cast<int>(std::floor(centre - reach));
        const int last = static_cast<int>(std::ceil(centre + reach));
        for (int j = first; j <= last; ++j) {
            const float distance = centre - static_cast<float>(j);
            const float weight = shrinking ? filter(distance / fscale) / fscale : filter(distance);
            if (weight == 0.0f) continue;
            // Indices are mirrored about the edge pixels: -2 gives 2, and sourceSize + 1 gives
            // sourceSize - 2. When the reach exceeds the source, the clamp catches what is left:
            // with 3 pixels, j = -5 mirrors to 5 and clamps to 2.
            int index = j < 0 ? -j : (j >= sourceSize ? 2 * sourceSize - 1 - j : j);
            index = std::clamp(index, 0, sourceSize - 1);
            lists[i].push_back({index, weight});
        }
    }
    return lists;
}

void Stretch(QImage& Src, QImage& Dst, const Filter& filter, float filterWidth) {
    // The sizes are checked before any conversion, so an empty image throws instead of being
    // converted.
    checkSizes(Src.width(), Src.height(), Dst.width(), Dst.height());
    if (Src.format() != QImage::Format_RGB888) Src.convertTo(QImage::Format_RGB888);
    if (Dst.format() != QImage::Format_RGB888) Dst.convertTo(QImage::Format_RGB888);
    // A failed conversion leaves a null image, and that is reported here.
    if (Src.isNull() || Dst.isNull()) throw ResampleError("Not enough memory to resample");
    resample(Src, Dst, filter, filterWidth);
}

QImage stretched(const QImage& source, int width, int height, const Filter& filter,
                 float filterWidth) {
    checkSizes(source.width(), source.height(), width, height);
    // An image already in RGB888 is used without conversion.
    QImage src = source.format() == QImage::Format_RGB888
                     ? source
                     : source.convertToFormat(QImage::Format_RGB888);
    QImage dst = allocate(width, height);
    resample(src, dst, filter, filterWidth);
    return dst;
}

bool setKernel(Kernel kernel) {
    // The feature queries below need this initialisation.
    __builtin_cpu_init();
    switch (kernel) {
        case Kernel::Auto:
            activeKernel() = bestKernel();
            return true;
        case Kernel::Sse2:
            activeKernel() = &kSse2;
            return true;
        case Kernel::Avx2:
            if (!__builtin_cpu_supports("avx2")) return false;
            activeKernel() = &kAvx2;
            return true;
        case Kernel::Avx512:
            if (!__builtin_cpu_supports("avx512f")) return false;
            activeKernel() = &kAvx512;
            return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

}  // namespace imaging
