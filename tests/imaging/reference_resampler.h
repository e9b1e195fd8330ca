#pragma once
// A plain, unoptimised resampler written straight from the algorithm, one scalar operation at
// a time, to check the library's vector code against. It shares no code with the library.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace reference {

inline float sinc(float x) {
    if (x == 0.0f) return 1.0f;
    const float px = float(double(x) * std::numbers::pi);
    const float s = float(std::sin(double(px)));
    return s / px;
}

// The filters in table order: Box, Triangle, Hermite, Bell, B-Spline, Lanczos3, Mitchell.
inline float filter(int which, float t) {
    const float a = t < 0 ? -t : t;
    switch (which) {
        case 0:
            return (t > -0.5f && t <= 0.5f) ? 1.0f : 0.0f;
        case 1:
            return a < 1.0f ? 1.0f - a : 0.0f;
        case 2:
            return a < 1.0f ? (2.0f * a - 3.0f) * (a * a) + 1.0f : 0.0f;
        case 3:
            if (a < 0.5f) return 0.75f - a * a;
            if (a < 1.5f) return 0.5f * ((a - 1.5f) * (a - 1.5f));
            return 0.0f;
        case 4:
            if (a < 1.0f) return 0.5f * (a * a) * a - a * a + 2.0f / 3.0f;
            if (a < 2.0f) return (2.0f - a) * (2.0f - a) * (2.0f - a) / 6.0f;
            return 0.0f;
        case 5:
            return a < 3.0f ? sinc(a) * sinc(a / 3.0f) : 0.0f;
        case 6:
            if (a < 1.0f) return (7.0f * (a * a * a) - 12.0f * (a * a) + 16.0f / 3.0f) / 6.0f;
            if (a < 2.0f)
                return (-7.0f / 3.0f * (a * a * a) + 12.0f * (a * a) - 20.0f * a + 32.0f / 3.0f) /
                       6.0f;
            return 0.0f;
    }
    return 0.0f;
}

constexpr float kWidths[] = {0.5f, 1.0f, 1.0f, 1.5f, 2.0f, 3.0f, 2.0f};

struct Pair {
    int index;
    float weight;
};

// The weights of output position i. One-pixel sides: the scale is target/source and a single
// output pixel sits on the middle of the source; indices are mirrored, then kept inside.
inline std::vector<Pair> weights(int i, int n, int out, int which, float fwidth) {
    float scale;
    if (n == 1 || out == 1)
        scale = float(out) / float(n);
    else
        scale = float(out - 1) / float(n - 1);
    float centre = float(i) / scale;
    if (out == 1 && n > 1) centre = float(n - 1) / 2.0f;
    std::vector<Pair> list;
    if (scale < 1.0f) {
        const float w = fwidth / scale;
        const float fs = 1.0f / scale;
        for (int j = int(std::floor(centre - w)); j <= int(std::ceil(centre + w)); ++j) {
            const float t = (centre - float(j)) / fs;
            const float weight = filter(which, t) / fs;
            if (weight == 0.0f) continue;
            int k = j < 0 ? -j : (j >= n ? n - j + n - 1 : j);
            if (k < 0) k = 0;
            if (k > n - 1) k = n - 1;
            list.push_back({k, weight});
        }
    } else {
        for (int j = int(std::floor(centre - fwidth)); j <= int(std::ceil(centre + fwidth)); ++j) {
            const float weight = filter(which, centre - float(j));
            if (weight == 0.0f) continue;
            int k = j < 0 ? -j : (j >= n ? n - j + n - 1 : j);
            if (k < 0) k = 0;
            if (k > n - 1) k = n - 1;
            list.push_back({k, weight});
        }
    }
    return list;
}

inline uint8_t toByte(float sum) {
    if (sum > 255.0f) return 255;
    if (sum < 0.0f) return 0;
    return uint8_t(std::nearbyint(sum));  // the default rounding: halves to even
}

// Pixels are rows of w * 3 bytes without padding.
inline std::vector<uint8_t> stretch(const std::vector<uint8_t>& src, int sw, int sh, int dw, int dh,
                                    int which, float fwidth) {
    std::vector<uint8_t> work(size_t(sh) * dw * 3);
    for (int i = 0; i < dw; ++i) {
        const std::vector<Pair> list = weights(i, sw, dw, which, fwidth);
        for (int y = 0; y < sh; ++y)
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (const Pair& p : list) {
                    const float product = float(src[(size_t(y) * sw + p.index) * 3 + c]) * p.weight;
                    sum = sum + product;
                }
                work[(size_t(y) * dw + i) * 3 + c] = toByte(sum);
            }
    }
    std::vector<uint8_t> dst(size_t(dh) * dw * 3);
    for (int i = 0; i < dh; ++i) {
        const std::vector<Pair> list = weights(i, sh, dh, which, fwidth);
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (const Pair& p : list) {
                    const float product =
                        float(work[(size_t(p.index) * dw + x) * 3 + c]) * p.weight;
                    sum = sum + product;
                }
                dst[(size_t(i) * dw + x) * 3 + c] = toByte(sum);
            }
    }
    return dst;
}

}  // namespace reference
