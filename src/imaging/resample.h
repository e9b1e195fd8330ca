#pragma once

#include <QImage>
#include <stdexcept>
#include <vector>

#include "filters.h"

namespace imaging {

// A picture that cannot be resampled (empty source, empty or oversized target).
class ResampleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The (source index, weight) pairs of one output column or row, in source order.
struct Contributor {
    int index;
    float weight;
};
using ContributorList = std::vector<Contributor>;

// Scale factor from a source size to a target size: the first and last pixel centres of
// both line up; a one-pixel side maps the whole of the other side.
float scaleFactor(int sourceSize, int targetSize);

// The contributors of every output position. Weights of exactly 0 are left out; an index
// outside the source is mirrored at the edge and, when still outside, clamped to it.
std::vector<ContributorList> contributors(int sourceSize, int targetSize, FilterFunction filter,
                                          float filterWidth);

// Resamples Src into Dst, whose size the caller has set; both become 24-bit RGB (Src in place).
// Separable: rows first into a work image of whole bytes, then columns.
// Throws ResampleError for an empty source or target.
void Stretch(QImage& Src, QImage& Dst, const Filter& filter, float filterWidth);

// The source resampled to width x height. Throws ResampleError.
QImage stretched(const QImage& source, int width, int height, const Filter& filter,
                 float filterWidth);

// Which vector width the passes use. Auto picks the widest the processor has; the others are
// for comparing the kernels with each other. Returns false when the processor lacks it.
enum class Kernel { Auto, Sse2, Avx2, Avx512 };
bool setKernel(Kernel kernel);

}  // namespace imaging
