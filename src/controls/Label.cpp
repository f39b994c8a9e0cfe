#include "controls/Label.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/SystemColors.h"

namespace huesnap {

TLabel::TLabel(const QString& caption, QWidget* parent)
    : MouseControl(parent),
      caption_(caption),
      color_(sysColor(SysColor::BtnFace)),
      textColor_(sysColor(SysColor::WindowText)) {
    setAccessibleRole(QAccessible::StaticText);
}

void TLabel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // The caption is the label's name to assistive technology.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TLabel::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void TLabel::setTransparent(bool transparent) {
    transparent_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLabel::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void TLabel::autoSize() {
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(caption_), fm.height());
}

void TLabel::fitCaption() {
    const int needed = QFontMetrics(font()).horizontalAdvance(caption_);
    if (needed > width()) resize(needed, height());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), color_);
    if (caption_.isEmpty()) return;
    p.setPen(textColor_);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

}  // namespace huesnap
