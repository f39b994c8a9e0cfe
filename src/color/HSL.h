#pragma once

#include "color/TColor.h"

namespace huesnap {

struct HSLTriple {
    double H = 0;  // [0, 1), fraction of a full turn
    double S = 0;  // [0, 1]
    double L = 0;  // [0, 1]
};

// Reproduces 64-bit-significand (x87 extended) arithmetic with double stores,
// bit for bit, on any compiler and CPU.
HSLTriple RGBToHSL(TColor color);

// Whole percentage of v (0..1): the exact product v * 100 rounded to the nearest integer,
// halves up (12.5 gives 13). Exact for every finite v; out-of-range values saturate.
int percentOf(double v);

}  // namespace huesnap
