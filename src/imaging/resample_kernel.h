#pragma once
// The two passes of the resampler, written once for any vector width. Each kernel source file
// includes this with RESAMPLE_LANES and RESAMPLE_NAMESPACE set and its own instruction-set flags.
//
// Vectors run across pixels, never across the taps of one sum: every lane computes
// ((0 + p0*w0) + p1*w1) + ... in tap order with one rounding per operation, exactly as a
// scalar loop would, so all widths produce the same bytes.
//
// Nothing from the C++ library is used here: inline library code compiled with wider
// instructions could otherwise be picked by the linker for callers on older processors.

#include <immintrin.h>
#include <stddef.h>

#include "resample_jobs.h"

#ifndef RESAMPLE_LANES
#error "RESAMPLE_LANES must be defined"
#endif

namespace imaging::detail::RESAMPLE_NAMESPACE {
namespace {

constexpr int L = RESAMPLE_LANES;
constexpr int kColumnsAtOnce = 3;  // output columns summed together, for independent chains
constexpr int kChunks = 4;         // vectors per output-row chunk in the second pass

typedef float VF __attribute__((vector_size(4 * L)));
typedef int VI __attribute__((vector_size(4 * L)));

#define RESAMPLE_INLINE static inline __attribute__((always_inline))

// L bytes widened to L floats.
RESAMPLE_INLINE VF loadBytes(const unsigned char* p) {
#if RESAMPLE_LANES == 16
    return __builtin_bit_cast(VF, _mm512_cvtepi32_ps(_mm512_cvtepu8_epi32(
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))));
#elif RESAMPLE_LANES == 8
    return __builtin_bit_cast(VF, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)))));
#else
    int word;
    __builtin_memcpy(&word, p, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(word);
    return __builtin_bit_cast(
        VF, _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero)));
#endif
}

// L values of 0..255 narrowed to L bytes.
RESAMPLE_INLINE void storeBytes(VI v, unsigned char* p) {
#if RESAMPLE_LANES == 16
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm512_cvtepi32_epi8(__builtin_bit_cast(__m512i, v)));
#elif RESAMPLE_LANES == 8
    const __m256i wide = __builtin_bit_cast(__m256i, v);
    const __m128i words =
        _mm_packus_epi32(_mm256_castsi256_si128(wide), _mm256_extracti128_si256(wide, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(words, words));
#else
    const __m128i words = _mm_packs_epi32(__builtin_bit_cast(__m128i, v), _mm_setzero_si128());
    const int word = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    __builtin_memcpy(p, &word, sizeof word);
#endif
}

// Clamps to 0..255 and rounds halves to even; adding and removing 2^23 leaves a float with
// no fraction bits, rounded in the current (nearest-even) mode.
RESAMPLE_INLINE VI toByteValues(VF v) {
    const VF zero = {};
    const VF top = zero + 255.0f;
    const VF magic = zero + 8388608.0f;
    v = v < zero ? zero : v;
    v = v > top ? top : v;
    v = (v + magic) - magic;
    return __builtin_convertvector(v, VI);
}

template <int... K>
struct Seq {};
template <int N, int... K>
struct MakeSeq : MakeSeq<N - 1, N - 1, K...> {};
template <int... K>
struct MakeSeq<0, K...> {
    using type = Seq<K...>;
};

// Interleaves the low (or high) halves of a and b: a0 b0 a1 b1 ...
template <int High, int... K>
RESAMPLE_INLINE VF interleave(VF a, VF b, Seq<K...>) {
    constexpr VI mask = {((K % 2) ? L : 0) + K / 2 + High * (L / 2)...};
    return __builtin_shuffle(a, b, mask);
}

// Transposes an L x L block in place: log2(L) perfect shuffles.
RESAMPLE_INLINE void transpose(VF* v) {
    using Indices = typename MakeSeq<L>::type;
    for (int step = 1; step < L; step *= 2) {
        VF t[L];
        for (int i = 0; i < L / 2; ++i) {
            t[2 * i] = interleave<0>(v[i], v[i + L / 2], Indices{});
            t[2 * i + 1] = interleave<1>(v[i], v[i + L / 2], Indices{});
        }
        for (int i = 0; i < L; ++i) v[i] = t[i];
    }
}

RESAMPLE_INLINE void transpose(VI* v) {
    VF f[L];
    for (int i = 0; i < L; ++i) f[i] = __builtin_bit_cast(VF, v[i]);
    transpose(f);
    for (int i = 0; i < L; ++i) v[i] = __builtin_bit_cast(VI, f[i]);
}

// Spreads L source rows into columns: buf[e][r] = rows[r][e] as floats.
RESAMPLE_INLINE void spreadRows(const unsigned char* const* rows, int rowBytes, VF* buf) {
    int e = 0;
    for (; e + L <= rowBytes; e += L) {
        VF v[L];
        for (int r = 0; r < L; ++r) v[r] = loadBytes(rows[r] + e);
        transpose(v);
        for (int k = 0; k < L; ++k) buf[e + k] = v[k];
    }
    for (; e < rowBytes; ++e)
        for (int r = 0; r < L; ++r) buf[e][r] = rows[r][e];
}

// Sums K output columns of all L rows; the results go to out[element] (element = 3 * column + c).
template <int K>
RESAMPLE_INLINE void sumColumns(const HorizontalJob& job, const VF* buf, int column, VI* out) {
    VF acc[K][3] = {};
    const int taps = job.taps;
    const int* offset = job.offset + ptrdiff_t(column) * taps;
    const float* weight = job.weight + ptrdiff_t(column) * taps;
    for (int t = 0; t < taps; ++t) {
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) {
            const VF* p = buf + offset[k * taps + t];
            const float w = weight[k * taps + t];
            acc[k][0] = acc[k][0] + p[0] * w;
            acc[k][1] = acc[k][1] + p[1] * w;
            acc[k][2] = acc[k][2] + p[2] * w;
        }
    }
    for (int k = 0; k < K; ++k)
        for (int c = 0; c < 3; ++c) out[3 * (column + k) + c] = toByteValues(acc[k][c]);
}

// Writes the summed elements back as rows of the work image.
RESAMPLE_INLINE void gatherRows(VI* out, int elements, unsigned char* work, ptrdiff_t stride,
                                int rowsValid) {
    for (int e = 0; e < elements; e += L) {
        VI v[L];
        for (int k = 0; k < L; ++k) v[k] = out[e + k];
        transpose(v);
        for (int r = 0; r < rowsValid; ++r) storeBytes(v[r], work + r * stride + e);
    }
}

}  // namespace

int lanes() {
    return L;
}

void horizontalPass(const HorizontalJob& job) {
    VF* buf = reinterpret_cast<VF*>(job.buffer);
    VI* out = reinterpret_cast<VI*>(job.results);
    const int rowBytes = job.srcWidth * 3;
    const int elements = (job.outWidth * 3 + L - 1) / L * L;
    for (int y0 = 0; y0 < job.srcHeight; y0 += L) {
        const int rowsValid = job.srcHeight - y0 < L ? job.srcHeight - y0 : L;
        const unsigned char* rows[L];
        for (int r = 0; r < L; ++r)
            rows[r] = job.src + ptrdiff_t(y0 + (r < rowsValid ? r : rowsValid - 1)) * job.srcStride;
        spreadRows(rows, rowBytes, buf);
        int column = 0;
        for (; column + kColumnsAtOnce <= job.outWidth; column += kColumnsAtOnce)
            sumColumns<kColumnsAtOnce>(job, buf, column, out);
        for (; column < job.outWidth; ++column) sumColumns<1>(job, buf, column, out);
        gatherRows(out, elements, job.work + ptrdiff_t(y0) * job.workStride, job.workStride,
                   rowsValid);
    }
}

void verticalPass(const VerticalJob& job) {
    constexpr int chunkBytes = kChunks * L;
    for (int i = 0; i < job.outHeight; ++i) {
        const int* index = job.index + ptrdiff_t(i) * job.taps;
        const float* weight = job.weight + ptrdiff_t(i) * job.taps;
        for (int e = 0; e < job.rowBytes; e += chunkBytes) {
            VF acc[kChunks] = {};
            for (int t = 0; t < job.taps; ++t) {
                const unsigned char* p = job.work + ptrdiff_t(index[t]) * job.workStride + e;
                const float w = weight[t];
                for (int c = 0; c < kChunks; ++c) acc[c] = acc[c] + loadBytes(p + c * L) * w;
            }
            for (int c = 0; c < kChunks; ++c)
                storeBytes(toByteValues(acc[c]), job.rowBuffer + e + c * L);
        }
        __builtin_memcpy(job.dst + ptrdiff_t(i) * job.dstStride, job.rowBuffer,
                         size_t(job.dstRowBytes));
    }
}

#undef RESAMPLE_INLINE

}  // namespace imaging::detail::RESAMPLE_NAMESPACE
