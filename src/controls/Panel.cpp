#include "controls/Panel.h"

#include <QPainter>

#include "controls/SystemColors.h"

namespace huesnap {

TPanel::TPanel(QWidget* parent) : QWidget(parent), color_(sysColor(SysColor::BtnFace)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void TPanel::setLoweredBevel(bool lowered) {
    if (lowered == lowered_) return;
    lowered_ = lowered;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (!lowered_) return;
    // Shadow on the top and left edges, highlight on the bottom and right.
    const int r = width() - 1;
    const int b = height() - 1;
    p.setPen(sysColor(SysColor::BtnShadow));
    p.drawLine(0, b, 0, 0);
    p.drawLine(0, 0, r - 1, 0);
    p.setPen(sysColor(SysColor::BtnHighlight));
    p.drawLine(r, 0, r, b);
    p.drawLine(r, b, 0, b);
}

}  // namespace huesnap
