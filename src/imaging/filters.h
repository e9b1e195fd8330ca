#pragma once

#include <QString>
#include <array>

namespace imaging {

// A reconstruction filter: the weight of a sample at distance t (in the filter's own scale).
using FilterFunction = float (*)(float t);

struct Filter {
    const char* name;
    FilterFunction function;
    float width;  // support radius
};

float SinC(float x);
float BoxFilter(float t);
float TriangleFilter(float t);
float HermiteFilter(float t);
float BellFilter(float t);
float SplineFilter(float t);
float Lanczos3Filter(float t);
float MitchellFilter(float t);

// The seven filters in their fixed order: Box, Triangle, Hermite, Bell, B-Spline, Lanczos3,
// Mitchell.
const std::array<Filter, 7>& filters();
// The filter of that name, or nullptr.
const Filter* filterByName(const QString& name);
// The filter thumbnails are made with.
const Filter& lanczos3();

}  // namespace imaging
