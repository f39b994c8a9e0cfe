#include "widgets/Frame3D.h"

#include <QPainter>
#include <algorithm>

namespace huesnap {

namespace {

struct Pt {
    int x;
    int y;
};

// One axis-parallel line segment that, like a polyline segment, leaves out its end point.
void segment(QPainter& p, Pt from, Pt to, const QColor& c) {
    if (from.x == to.x && from.y != to.y) {
        const int y0 = from.y < to.y ? from.y : to.y + 1;
        const int y1 = from.y < to.y ? to.y - 1 : from.y;
        p.fillRect(from.x, y0, 1, y1 - y0 + 1, c);
    } else if (from.y == to.y && from.x != to.x) {
        const int x0 = from.x < to.x ? from.x : to.x + 1;
        const int x1 = from.x < to.x ? to.x - 1 : from.x;
        p.fillRect(x0, from.y, x1 - x0 + 1, 1, c);
    }
}

// Rings beyond this count lie wholly outside the painter's area: each later ring is further
// out on every edge. Caps a huge border width at what can show.
long long visibleRings(const QPainter& p, const FrameRect& r) {
    const QRect area = p.window();
    const long long limit = std::max({static_cast<long long>(area.bottom()) + 1 - r.top,
                                      static_cast<long long>(r.bottom) - area.top(),
                                      static_cast<long long>(area.right()) + 1 - r.left,
                                      static_cast<long long>(r.right) - area.left(), 0LL});
    return limit;
}

int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 24), 1LL << 24));
}

}  // namespace

void Frame3D(QPainter& painter, FrameRect& r, const QColor& top, const QColor& bottom,
             long long rings) {
    if (rings <= 0) return;
    const long long drawn = std::min(rings, visibleRings(painter, r));
    for (long long k = 0; k < drawn; ++k) {
        const int l = r.left + static_cast<int>(k);
        const int t = r.top + static_cast<int>(k);
        const int rr = r.right - 1 - static_cast<int>(k);
        const int b = r.bottom - 1 - static_cast<int>(k);
        segment(painter, {l, b}, {l, t}, top);
        segment(painter, {l, t}, {rr, t}, top);
        segment(painter, {rr, t}, {rr, b}, bottom);
        segment(painter, {rr, b}, {l - 1, b}, bottom);
    }
    const int n = clampToInt(rings);
    r = {r.left + n, r.top + n, r.right - n, r.bottom - n};
}

void OutlinedRectangle(QPainter& painter, const FrameRect& r, const QColor& pen, long long penWidth,
                       const QColor& brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const int pw = clampToInt(std::max(penWidth, 1LL));
    const int l = r.left;
    const int t = r.top;
    const int rr = r.right - 1;
    const int b = r.bottom - 1;
    if (rr - l >= 2 && b - t >= 2) painter.fillRect(l + 1, t + 1, rr - l - 1, b - t - 1, brush);
    // Band of each edge: from `out` pixels outside it to `in` pixels inside it.
    const int out = (pw - 1) / 2;
    const int in = pw / 2;
    const int x0 = l - out;
    const int x1 = rr + out;
    const int y0 = t - out;
    const int y1 = b + out;
    painter.fillRect(x0, y0, x1 - x0 + 1, pw, pen);       // top
    painter.fillRect(x0, b - in, x1 - x0 + 1, pw, pen);   // bottom
    painter.fillRect(x0, y0, pw, y1 - y0 + 1, pen);       // left
    painter.fillRect(rr - in, y0, pw, y1 - y0 + 1, pen);  // right
}

}  // namespace huesnap
