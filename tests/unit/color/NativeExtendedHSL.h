#pragma once

// The HSL arithmetic done in the native 80-bit long double of x86-64 (and of MinGW there): the
// reference that the portable RGBToHSL must match bit for bit. Meaningful only where
// std::numeric_limits<long double>::digits is 64.

#include <cmath>

#include "color/HSL.h"

namespace huesnap::native {

using X = long double;

// Written straight from the arithmetic it must match: 64-bit significands throughout, a cast to
// double wherever a value is stored.
inline HSLTriple nativeRGBToHSL(TColor color) {
    const double R = static_cast<double>(X(redOf(color)) / X(255));
    const double G = static_cast<double>(X(greenOf(color)) / X(255));
    const double B = static_cast<double>(X(blueOf(color)) / X(255));
    const double mx = R > (G > B ? G : B) ? R : (G > B ? G : B);
    const double mn = R < (G < B ? G : B) ? R : (G < B ? G : B);
    HSLTriple out;
    out.L = static_cast<double>((X(mx) + X(mn)) / X(2));
    if (mx == mn) return out;
    const double delta = static_cast<double>(X(mx) - X(mn));
    if (out.L < 0.5) {
        out.S = static_cast<double>(X(delta) / (X(mx) + X(mn)));
    } else {
        out.S = static_cast<double>(X(delta) / ((X(2) - X(mx)) - X(mn)));
    }
    double h;
    if (R == mx) {
        h = static_cast<double>((X(G) - X(B)) / X(delta));
    } else if (G == mx) {
        h = static_cast<double>((X(B) - X(R)) / X(delta) + X(2));
    } else {
        h = static_cast<double>((X(R) - X(G)) / X(delta) + X(4));
    }
    out.H = static_cast<double>(X(h) / X(6));
    if (out.H < 0) out.H = static_cast<double>(X(out.H) + X(1));
    return out;
}

// v * 100 is exact in 64 bits, and so is taking its whole part off; halves go up.
inline int nativePercentOf(double v) {
    const X p = X(v) * X(100);
    const X whole = std::floor(p);
    return static_cast<int>(whole) + (p - whole >= X(0.5) ? 1 : 0);
}

}  // namespace huesnap::native
