// Every value here is a 32-bit float and every operation rounds to one (the library is built
// with -ffp-contract=off), so that the weights are the same bytes on every machine.
#include "filters.h"

#include <cmath>
#include <numbers>

namespace imaging {

// Each product and the sine go through double and are rounded back to float, so every step yields
// one float value. SinC(0) takes the limit 1.
float SinC(float x) {
    if (x == 0.0f) return 1.0f;
    const float px = static_cast<float>(static_cast<double>(x) * std::numbers::pi);
    const float sine = static_cast<float>(std::sin(static_cast<double>(px)));
    return sine / px;
}

float BoxFilter(float t) {
    // Half-open, so a sample exactly half a step away counts on one side only: t = 0.5 gives 1, t
    // = -0.5 gives 0.
    return (t > -0.5f && t <= 0.5f) ? 1.0f : 0.0f;
}

float TriangleFilter(float t) {
    const float a = std::fabs(t);
    return a < 1.0f ? 1.0f - a : 0.0f;
}

float HermiteFilter(float t) {
    const float a = std::fabs(t);
    // 2a^3 - 3a^2 + 1: a = 0.5 gives (1 - 3) * 0.25 + 1 = 0.5.
    return a < 1.0f ? (2.0f * a - 3.0f) * (a * a) + 1.0f : 0.0f;
}

float BellFilter(float t) {
    const float a = std::fabs(t);
    if (a < 0.5f) return 0.75f - a * a;
    if (a < 1.5f) {
        const float d = a - 1.5f;
        return 0.5f * (d * d);
    }
    return 0.0f;
}

float SplineFilter(float t) {
    const float a = std::fabs(t);
    if (a < 1.0f) {
        const float a2 = a * a;
        return 0.5f * a2 * a - a2 + 2.0f / 3.0f;
    }
    if (a < 2.0f) {
        const float d = 2.0f - a;
        return d * d * d / 6.0f;
    }
    return 0.0f;
}

float Lanczos3Filter(float t) {
    const float a = std::fabs(t);
    // Zero outside |t| < 3, matching the radius 3 given in the table.
    return a < 3.0f ? SinC(a) * SinC(a / 3.0f) : 0.0f;
}

// Mitchell-Netravali cubic with B = C = 1/3.
float MitchellFilter(float t) {
    const float a = std::fabs(t);
    const float a2 = a * a;
    const float a3 = a2 * a;
    if (a < 1.0f) return (7.0f * a3 - 12.0f * a2 + 16.0f / 3.0f) / 6.0f;
    // At a = 0 the first piece gives 16 / 3 / 6 = 8/9.
    if (a < 2.0f) return (-7.0f / 3.0f * a3 + 12.0f * a2 - 20.0f * a + 32.0f / 3.0f) / 6.0f;
    return 0.0f;
}

const std::array<Filter, 7>& filters() {
    // The third value of each entry is the filter's radius, the distance beyond which its function
    // returns zero.
    static const std::array<Filter, 7> table{{
        {"Box", BoxFilter, 0.5f},
        {"Triangle", TriangleFilter, 1.0f},
        {"Hermite", HermiteFilter, 1.0f},
        {"Bell", BellFilter, 1.5f},
        {"B-Spline", SplineFilter, 2.0f},
        {"Lanczos3", Lanczos3Filter, 3.0f},
        {"Mitchell", MitchellFilter, 2.0f},
    }};
    return table;
}

const Filter* filterByName(const QString& name) {
    for (const Filter& f : filters())
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

const Filter& lanczos3() {
    // Index 5 is the Lanczos3 entry; reordering the table changes what this returns.
    return filters()[5];
}

}  // namespace imaging
