#pragma once

#include "TColor.h"

namespace huesnap {

struct HSLTriple {
    double H = 0;  // [0, 1), fraction of a full turn
    double S = 0;  // [0, 1]
    double L = 0;  // [0, 1]
};

// Reproduces 64-bit-significand (x87 extended) arithmetic with double stores,
// bit for bit, on any compiler and CPU.
HSLTriple RGBToHSL(TColor color);

// Whole percentage of v (0..1): v * 100 rounded to nearest, halves up.
int percentOf(double v);

}  // namespace huesnap
