#include "controls/ComboBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace huesnap {

namespace {

bool isNavigationKey(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // Editable as setEditable(true) makes it, but without the drop-down list, which that
    // builds at once.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);  // Qt's default would let the wheel take the focus
    // A click in the open list, or an arrow key in the closed box.
    connect(this, &QComboBox::activated, this, [this](int) { fire(OnClick, this); });
}

// The drop-down list and its frame are made on first use: a window whose list is never
// opened needs none of it, and making it was a good part of the box's start-up cost.
void TComboBox::showPopup() {
    if (list_ == nullptr) {
        list_ = view();
        list_->installEventFilter(this);
    }
    QComboBox::showPopup();
}

void TComboBox::setTypedFont(const QFont& font) {
    if (hasFocus()) {
        lineEdit()->setFont(font);
    } else {
        typedFont_ = font;
    }
}

void TComboBox::focusInEvent(QFocusEvent* event) {
    if (typedFont_) {
        lineEdit()->setFont(*typedFont_);
        typedFont_.reset();
    }
    QComboBox::focusInEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        event->accept();  // a wheel passing over the box is nobody's
    }
}

// In the open list the arrow keys only move its highlight until Enter; here each step
// selects the item at once, as a click in the list would.
bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Escape in the open list is the list's: it closes it. The window stays the active one
    // while its list is open, so a window shortcut on Escape would take the key first.
    if (watched == list_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    if (watched != list_ || forwarding_ || event->type() != QEvent::KeyPress ||
        !isNavigationKey(static_cast<QKeyEvent*>(event))) {
        return QComboBox::eventFilter(watched, event);
    }
    const int before = list_->currentIndex().row();
    forwarding_ = true;
    QCoreApplication::sendEvent(list_, event);
    forwarding_ = false;
    const int after = list_->currentIndex().row();
    if (after >= 0 && after != before) {
        setCurrentIndex(after);
        fire(OnClick, this);
    }
    return true;
}

}  // namespace huesnap
