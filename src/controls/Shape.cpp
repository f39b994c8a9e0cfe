#include "controls/Shape.h"

#include <QPainter>

namespace huesnap {

TShape::TShape(QWidget* parent) : MouseControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (width() > 2 && height() > 2) p.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
}

}  // namespace huesnap
