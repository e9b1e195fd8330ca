#pragma once
// Plain descriptions of the two resampling passes, shared by the dispatcher and the kernels.

#include <stddef.h>

namespace imaging::detail {

// First pass: every source row into the work image, DW columns wide.
struct HorizontalJob {
    const unsigned char* src;
    ptrdiff_t srcStride;
    int srcWidth;
    int srcHeight;
    unsigned char* work;  // rows padded to whole 64-byte chunks
    ptrdiff_t workStride;
    int outWidth;
    const int* offset;    // outWidth x taps: 3 * source column
    const float* weight;  // outWidth x taps weights (0 pads a shorter list)
    int taps;
    float* buffer;  // srcWidth * 3 * lanes floats, 64-byte aligned
    int* results;   // outWidth * 3 rounded up to lanes, times lanes, 64-byte aligned
};

// Second pass: the work image's rows into the target's rows.
struct VerticalJob {
    const unsigned char* work;  // rows padded to rowBytes (a multiple of the chunk), readable
    ptrdiff_t workStride;
    int rowBytes;
    unsigned char* dst;
    ptrdiff_t dstStride;
    int dstRowBytes;
    int outHeight;
    const int* index;
    const float* weight;
    int taps;
    unsigned char* rowBuffer;  // rowBytes bytes
};

#define RESAMPLE_DECLARE_KERNEL(ns)                \
    namespace ns {                                 \
    int lanes();                                   \
    void horizontalPass(const HorizontalJob& job); \
    void verticalPass(const VerticalJob& job);     \
    }

RESAMPLE_DECLARE_KERNEL(sse2)
RESAMPLE_DECLARE_KERNEL(avx2)
RESAMPLE_DECLARE_KERNEL(avx512)

#undef RESAMPLE_DECLARE_KERNEL

}  // namespace imaging::detail
