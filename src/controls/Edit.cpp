#include "Edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "SystemColors.h"

namespace huesnap {

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setReadOnly(true);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, sysColor(SysColor::Window));
    pal.setColor(QPalette::Text, sysColor(SysColor::WindowText));
    // The selection is drawn only while the box has the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, sysColor(SysColor::Window));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, sysColor(SysColor::WindowText));
    setPalette(pal);
}

void TEdit::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    QLineEdit::mousePressEvent(e);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (click_.release(e, this)) fire(OnClick, this);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    click_.press(e);
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) fire(OnDblClick, this);
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Focus from the keyboard selects the whole text; a mouse press places the caret.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) selectAll();
}

}  // namespace huesnap
