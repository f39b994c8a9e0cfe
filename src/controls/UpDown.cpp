#include "controls/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/Accessibility.h"
#include "controls/SystemColors.h"

namespace huesnap {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    installControlAccessibility();
}

void TUpDown::setRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    setPosition(position_);
}

void TUpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    if (associate_ != nullptr) associate_->setText(QString::number(position_));
}

void TUpDown::setAssociate(QLineEdit* edit) {
    if (associate_ != nullptr) associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->installEventFilter(this);
        associate_->setText(QString::number(position_));
    }
}

bool TUpDown::step(Button button) {
    const int next = position_ + (button == Button::Up ? 1 : -1);
    if (next < min_ || next > max_) return false;
    setPosition(next);
    fire(OnClick, this, button);
    return true;
}

TUpDown::Button TUpDown::buttonAt(int y) const {
    return y < height() / 2 ? Button::Up : Button::Down;
}

void TUpDown::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Button b = buttonAt(e->position().toPoint().y());
    pressed_ = b == Button::Up ? 0 : 1;
    update();
    step(b);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = -1;
    update();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            step(Button::Up);
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            step(Button::Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int half = height() / 2;
    const QRect arrows[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const QRect& r = arrows[i];
        p.fillRect(r, sysColor(SysColor::BtnFace));
        const bool down = pressed_ == i;
        p.setPen(sysColor(down ? SysColor::BtnShadow : SysColor::BtnHighlight));
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(sysColor(down ? SysColor::BtnHighlight : SysColor::BtnShadow));
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        // A small solid triangle, pointing up or down.
        const int cx = r.center().x();
        const int cy = r.top() + r.height() / 2;
        p.setPen(sysColor(SysColor::WindowText));
        for (int row = 0; row < 3; ++row) {
            const int y = i == 0 ? cy - 1 + row : cy + 1 - row;
            p.drawLine(cx - row, y, cx + row, y);
        }
    }
}

}  // namespace huesnap
