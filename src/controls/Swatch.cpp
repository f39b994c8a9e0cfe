#include "controls/Swatch.h"

#include <QPainter>

namespace huesnap {

TSwatch::TSwatch(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TSwatch::setColor(const QColor& color) {
    if (!noColor_ && color == color_) return;
    color_ = color;
    noColor_ = false;
    update();
}

void TSwatch::setNoColor() {
    if (noColor_) return;
    noColor_ = true;
    update();
}

void TSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!noColor_) {
        p.fillRect(rect(), color_);
        return;
    }
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.drawLine(rect().topLeft(), rect().bottomRight());
    p.drawLine(rect().bottomLeft(), rect().topRight());
}

}  // namespace huesnap
