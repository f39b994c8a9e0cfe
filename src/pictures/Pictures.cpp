#include "pictures/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace huesnap::pictures {

const std::array<QColor, kGradientRows>& gradientRows() {
    static const std::array<QColor, kGradientRows> rows = {
        QColor(15, 111, 175), QColor(15, 112, 176), QColor(15, 112, 191), QColor(15, 127, 191),
        QColor(15, 127, 192), QColor(15, 128, 207), QColor(16, 128, 208), QColor(16, 128, 208),
        QColor(16, 128, 208), QColor(16, 128, 208), QColor(16, 128, 208), QColor(16, 128, 208),
        QColor(16, 128, 207), QColor(16, 127, 192), QColor(15, 127, 192), QColor(15, 112, 191),
        QColor(15, 112, 176), QColor(15, 111, 175), QColor(15, 111, 160), QColor(0, 0, 0),
    };
    return rows;
}

QImage titleBarGradient() {
    QImage img(1, kGradientRows, QImage::Format_RGB32);
    for (int y = 0; y < kGradientRows; ++y) img.setPixelColor(0, y, gradientRows()[y]);
    return img;
}

namespace {

constexpr int kButtonSize = 19;
const QPointF kCentre(9.5, 9.5);
constexpr double kDiscRadius = 8.5;
const QColor kSymbol(40, 40, 40);

QImage gradientBackground(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QRgb rgb = gradientRows()[y].rgb();
        for (int x = 0; x < width; ++x) img.setPixel(x, y, rgb);
    }
    return img;
}

void drawDisc(QPainter& p) {
    // Lit from the upper left: near white there, shading to mid-grey at the lower right.
    QRadialGradient light(QPointF(6.0, 6.0), 12.0, QPointF(5.0, 5.0));
    light.setColorAt(0.0, QColor(252, 252, 252));
    light.setColorAt(0.55, QColor(200, 200, 200));
    light.setColorAt(1.0, QColor(128, 128, 128));
    p.setBrush(light);
    p.setPen(QPen(QColor(48, 48, 48), 1.0));
    p.drawEllipse(kCentre, kDiscRadius - 0.5, kDiscRadius - 0.5);
}

void drawSymbol(QPainter& p, TitleButton which) {
    QPen pen(kSymbol, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (which) {
        case TitleButton::Help: {
            QPainterPath q;
            q.moveTo(7.0, 7.2);
            q.cubicTo(7.0, 4.8, 12.2, 4.6, 12.2, 7.3);
            q.cubicTo(12.2, 9.0, 9.6, 9.2, 9.6, 11.4);
            p.drawPath(q);
            p.setBrush(kSymbol);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(9.6, 13.8), 1.0, 1.0);
            break;
        }
        case TitleButton::Up:  // a dome: half-disc outline standing on a line
            p.drawLine(QPointF(5.0, 10.0), QPointF(14.0, 10.0));
            p.drawArc(QRectF(6.0, 5.5, 7.0, 9.0), 0, 180 * 16);
            break;
        case TitleButton::Down:  // a bowl: half-disc outline hanging from a line
            p.drawLine(QPointF(5.0, 9.0), QPointF(14.0, 9.0));
            p.drawArc(QRectF(6.0, 4.5, 7.0, 9.0), 180 * 16, 180 * 16);
            break;
        case TitleButton::Min:  // a curved stroke, open at the top, in the lower half
            p.drawArc(QRectF(6.0, 6.5, 7.0, 6.5), 200 * 16, 140 * 16);
            break;
        case TitleButton::Exit: {  // a square standing on one corner
            const QPointF diamond[4] = {{9.5, 5.5}, {13.5, 9.5}, {9.5, 13.5}, {5.5, 9.5}};
            p.drawPolygon(diamond, 4);
            break;
        }
    }
}

}  // namespace

QImage drawTitleButton(TitleButton which) {
    QImage img = gradientBackground(kButtonSize, kButtonSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawDisc(p);
    drawSymbol(p, which);
    return img;
}

QImage drawAppIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    struct Gem {
        QPointF centre;
        QColor colour;
    };
    // Two pairs, each slanting down to the right.
    const Gem gems[4] = {{{9.0, 8.0}, QColor(230, 0, 200)},
                         {{17.0, 13.0}, QColor(250, 225, 0)},
                         {{14.0, 20.0}, QColor(20, 190, 40)},
                         {{22.0, 25.0}, QColor(30, 80, 230)}};
    for (const Gem& gem : gems) {
        QRadialGradient shine(gem.centre - QPointF(2, 2), 7.0);
        shine.setColorAt(0.0, gem.colour.lighter(170));
        shine.setColorAt(1.0, gem.colour);
        p.setBrush(shine);
        p.save();
        p.translate(gem.centre);
        p.rotate(30);
        p.drawRoundedRect(QRectF(-6.0, -4.5, 12.0, 9.0), 3.5, 3.5);
        p.restore();
    }
    return img;
}

QImage titleButton(TitleButton which, qreal scale) {
    return scale == 1.0 ? readyTitleButton(which) : drawTitleButton(which);
}

QImage appIcon(qreal scale) { return scale == 1.0 ? readyAppIcon() : drawAppIcon(); }

}  // namespace huesnap::pictures
