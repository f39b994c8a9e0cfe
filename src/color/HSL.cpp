#include "HSL.h"

#include <cmath>

namespace huesnap {

// Interim: native long double (x87 on x86-64). To be replaced by a portable exact method.
HSLTriple RGBToHSL(TColor color) {
    using X = long double;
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

int percentOf(double v) {
    // v * 100 is exact in 64 bits; in double it may round, so split it: 100 = 64 + 32 + 4.
    const long double p = static_cast<long double>(v) * 100.0L;
    return static_cast<int>(std::floor(p + 0.5L));
}

}  // namespace huesnap
