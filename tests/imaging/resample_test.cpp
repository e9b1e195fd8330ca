/*
 * Checks the vector resampling kernels byte for byte against the scalar reference for every
 * filter, over sizes chosen for edge cases: one-pixel sides, sources smaller than the filter, rows
 * not filling a vector block. Kernels are forced through the global setKernel switch, and Auto is
 * restored afterwards so later tests are not pinned to one kernel. Small hand-traced cases cover
 * rounding of halves to even and edge mirroring, and further tests cover contributor lists,
 * argument checks and the filter table.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>

#include "reference_resampler.h"
#include "resample.h"

namespace {

using imaging::Kernel;

QImage randomPicture(int w, int h, unsigned seed) {
    QImage image(w, h, QImage::Format_RGB888);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        // Random noise with hard black and white stripes, so sums overshoot both ways.
        for (int x = 0; x < w * 3; ++x)
            row[x] = (x / 3 + y) % 7 == 0 ? 255 : (x / 3) % 5 == 0 ? 0 : uchar(rng());
    }
    return image;
}

// Copies width * 3 bytes per scan line, dropping QImage's row padding to match the reference's
// unpadded rows.
std::vector<uint8_t> packed(const QImage& image) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y),
                     image.constScanLine(y) + image.width() * 3);
    return bytes;
}

std::vector<Kernel> availableKernels() {
    // setKernel reports whether this CPU can run a kernel; probing leaves the switch set, hence
    // the reset to Auto.
    std::vector<Kernel> kernels;
    for (Kernel k : {Kernel::Sse2, Kernel::Avx2, Kernel::Avx512})
        if (imaging::setKernel(k)) kernels.push_back(k);
    imaging::setKernel(Kernel::Auto);
    return kernels;
}

struct SizeCase {
    int sw, sh, dw, dh;
};

const SizeCase kSizes[] = {
    {37, 23, 10, 7},   // shrinking
    {100, 51, 9, 31},  // shrinking, odd sizes, more rows than one vector block
    {61, 45, 29, 17},  // rows not a multiple of any vector width
    {5, 4, 17, 13},    // enlarging
    {3, 3, 8, 5},      // enlarging a picture barely wider than the filter
    {20, 3, 7, 11},    // shrinking one way, enlarging the other
    {7, 5, 7, 5},      // same size
    {2, 2, 9, 9},      // a source smaller than the filter's reach
    {1, 1, 5, 3},      // one-pixel source
    {1, 9, 4, 4},      // one pixel wide source
    {9, 1, 3, 5},      // one pixel high source
    {12, 8, 1, 1},     // one-pixel target
    {12, 8, 1, 5},     // one pixel wide target
    {12, 8, 6, 1},     // one pixel high target
    {131, 77, 300, 200},
};

class StretchMatchesReference : public ::testing::TestWithParam<std::tuple<int, SizeCase>> {};

TEST_P(StretchMatchesReference, SameBytesWithEveryKernel) {
    const auto [which, size] = GetParam();
    const imaging::Filter& filter = imaging::filters()[size_t(which)];
    // The reference takes the width as an argument, so the table's width must agree for the
    // comparison to mean anything.
    ASSERT_EQ(filter.width, reference::kWidths[which]);
    // The seed mixes filter and width so cases differ yet repeat from run to run.
    const QImage source = randomPicture(size.sw, size.sh, unsigned(which * 100 + size.sw));
    const std::vector<uint8_t> expected =
        reference::stretch(packed(source), size.sw, size.sh, size.dw, size.dh, which, filter.width);
    for (Kernel kernel : availableKernels()) {
        imaging::setKernel(kernel);
        const QImage result = imaging::stretched(source, size.dw, size.dh, filter, filter.width);
        // Auto is reset before the assertions, so a failing ASSERT, which leaves the test, cannot
        // leave a forced kernel behind.
        imaging::setKernel(Kernel::Auto);
        ASSERT_EQ(result.size(), QSize(size.dw, size.dh));
        const std::vector<uint8_t> got = packed(result);
        size_t differ = 0;
        for (size_t i = 0; i < got.size(); ++i) differ += got[i] != expected[i];
        EXPECT_EQ(differ, 0u) << filter.name << " " << size.sw << "x" << size.sh << " -> "
                              << size.dw << "x" << size.dh << " kernel " << int(kernel);
    }
}

// Seven filters by fifteen sizes give 105 cases.
INSTANTIATE_TEST_SUITE_P(AllFiltersAndSizes, StretchMatchesReference,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::ValuesIn(kSizes)));

TEST(Stretch, KernelsAgreeOnALargePicture) {
    const QImage source = randomPicture(1203, 801, 7);
    std::vector<QImage> results;
    for (Kernel kernel : availableKernels()) {
        imaging::setKernel(kernel);
        results.push_back(imaging::stretched(source, 133, 97, imaging::lanczos3(), 3.0f));
        results.push_back(imaging::stretched(source, 1500, 1001, imaging::lanczos3(), 3.0f));
    }
    imaging::setKernel(Kernel::Auto);
    // Results alternate shrink and enlarge per kernel, so i % 2 picks the first kernel's result of
    // the same kind.
    for (size_t i = 2; i < results.size(); ++i) EXPECT_EQ(results[i], results[i % 2]);
}

TEST(Stretch, EnlargingTwoByTwoWithTriangleAveragesAndRoundsHalvesToEven) {
    QImage source(2, 2, QImage::Format_RGB888);
    source.setPixel(0, 0, qRgb(10, 2, 3));
    source.setPixel(1, 0, qRgb(20, 3, 4));
    source.setPixel(0, 1, qRgb(31, 0, 0));
    source.setPixel(1, 1, qRgb(40, 0, 0));
    QImage target(3, 3, QImage::Format_RGB888);
    // Scale (3 - 1) / (2 - 1) = 2 puts output 1 at source 0.5, so the triangle weights both
    // neighbours 0.5.
    imaging::Stretch(source, target, imaging::filters()[1], 1.0f);
    // Corners copied; the middle column of the work image is 15 and 35.5 -> 36.
    EXPECT_EQ(target.pixel(0, 0), qRgb(10, 2, 3));
    EXPECT_EQ(target.pixel(2, 2), qRgb(40, 0, 0));
    EXPECT_EQ(qRed(target.pixel(1, 0)), 15);
    EXPECT_EQ(qRed(target.pixel(1, 2)), 36);
    EXPECT_EQ(qRed(target.pixel(0, 1)), 20);   // 20.5 -> 20
    EXPECT_EQ(qRed(target.pixel(1, 1)), 26);   // (15 + 36) / 2 = 25.5 -> 26
    EXPECT_EQ(qGreen(target.pixel(1, 0)), 2);  // 2.5 -> 2
    EXPECT_EQ(qBlue(target.pixel(1, 0)), 4);   // 3.5 -> 4
}

TEST(Stretch, ShrinkingTenPixelsToFourWithBoxMirrorsAtTheEdge) {
    QImage source(10, 1, QImage::Format_RGB888);
    source.fill(Qt::black);
    source.setPixel(0, 0, qRgb(30, 0, 0));
    source.setPixel(1, 0, qRgb(60, 0, 0));
    const std::vector<imaging::ContributorList> lists =
        imaging::contributors(10, 4, imaging::BoxFilter, 0.5f);
    ASSERT_EQ(lists[0].size(), 3u);
    EXPECT_EQ(lists[0][0].index, 1);  // -1 mirrored
    EXPECT_EQ(lists[0][1].index, 0);
    EXPECT_EQ(lists[0][2].index, 1);
    const QImage result = imaging::stretched(source, 4, 1, imaging::filters()[0], 0.5f);
    EXPECT_EQ(qRed(result.pixel(0, 0)), 50);  // (30 + 2 * 60) / 3
}

TEST(Stretch, SameSizeWithLanczos3LeavesThePictureUnchanged) {
    const QImage source = randomPicture(9, 6, 3);
    // At scale 1, Lanczos3 is zero at every nonzero whole offset, so each output takes only its
    // own source pixel.
    EXPECT_EQ(imaging::stretched(source, 9, 6, imaging::lanczos3(), 3.0f), source);
}

TEST(Stretch, ConvertsSourceAndTargetToTwentyFourBits) {
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(qRgb(100, 150, 200));
    const QImage converted = source.convertToFormat(QImage::Format_RGB888);
    QImage target(2, 2, QImage::Format_RGB32);
    // Stretch converts both images in place, and the result must match stretching an already
    // converted copy.
    imaging::Stretch(source, target, imaging::lanczos3(), 3.0f);
    EXPECT_EQ(source.format(), QImage::Format_RGB888);
    EXPECT_EQ(target.format(), QImage::Format_RGB888);
    EXPECT_EQ(target, imaging::stretched(converted, 2, 2, imaging::lanczos3(), 3.0f));
}

TEST(Stretch, RefusesAnEmptySourceOrTarget) {
    QImage empty;
    QImage target(3, 3, QImage::Format_RGB888);
    try {
        imaging::Stretch(empty, target, imaging::lanczos3(), 3.0f);
        FAIL() << "no error";
    } catch (const imaging::ResampleError& error) {
        EXPECT_STREQ(error.what(), "Source bitmap too small");
    }
    const QImage source = randomPicture(4, 4, 1);
    // Zero or negative sides must name the 1 x 1 minimum; a 70000-wide target is refused too.
    for (const QSize size : {QSize(0, 5), QSize(5, 0), QSize(-2, 3)}) {
        try {
            imaging::stretched(source, size.width(), size.height(), imaging::lanczos3(), 3.0f);
            FAIL() << "no error for " << size.width() << "x" << size.height();
        } catch (const imaging::ResampleError& error) {
            EXPECT_NE(std::string(error.what()).find("at least 1 x 1"), std::string::npos);
        }
    }
    EXPECT_THROW(imaging::stretched(source, 70000, 10, imaging::lanczos3(), 3.0f),
                 imaging::ResampleError);
}

TEST(Contributors, IndicesStayInsideTheSourceForEverySmallSize) {
    // Small sizes, one-pixel sides included, are where mirrored indices could fall outside 0..n-1.
    for (const imaging::Filter& filter : imaging::filters())
        for (int n = 1; n <= 6; ++n)
            for (int out = 1; out <= 9; ++out)
                for (const imaging::ContributorList& list :
                     imaging::contributors(n, out, filter.function, filter.width)) {
                    EXPECT_FALSE(list.empty()) << filter.name << " " << n << "->" << out;
                    for (const imaging::Contributor& c : list) {
                        EXPECT_GE(c.index, 0);
                        EXPECT_LT(c.index, n);
                        EXPECT_NE(c.weight, 0.0f);
                    }
                }
}

TEST(Filters, TableOrderNamesAndEdgeValues) {
    const char* names[] = {"Box",      "Triangle", "Hermite", "Bell",
                           "B-Spline", "Lanczos3", "Mitchell"};
    for (size_t i = 0; i < 7; ++i) {
        const imaging::Filter& f = imaging::filters()[i];
        EXPECT_STREQ(f.name, names[i]);
        EXPECT_EQ(imaging::filterByName(names[i]), &f);
        // Strict comparisons: at the width every filter but Box gives 0.
        if (i > 0) {
            EXPECT_EQ(f.function(f.width), 0.0f) << f.name;
            EXPECT_EQ(f.function(-f.width), 0.0f) << f.name;
        }
    }
    EXPECT_EQ(imaging::BoxFilter(0.5f), 1.0f);
    EXPECT_EQ(imaging::BoxFilter(-0.5f), 0.0f);
    EXPECT_EQ(imaging::SinC(0.0f), 1.0f);
    EXPECT_EQ(imaging::Lanczos3Filter(0.0f), 1.0f);
    EXPECT_EQ(imaging::TriangleFilter(0.25f), 0.75f);
    // Mitchell at 0 is (16/3) / 6 = 8/9.
    EXPECT_FLOAT_EQ(imaging::MitchellFilter(0.0f), 8.0f / 9.0f);
    EXPECT_FLOAT_EQ(imaging::SplineFilter(0.0f), 2.0f / 3.0f);
    // An unknown name gives a null pointer, not an error.
    EXPECT_EQ(imaging::filterByName("Gauss"), nullptr);
}

}  // namespace
