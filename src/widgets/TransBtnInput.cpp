// How the button follows the mouse, its accelerator and being enabled or disabled. The Qt
// event handlers play the toolkit's part: a left press captures the mouse and marks a click
// candidate; a left release ends the capture and clicks, when it lies over the button, before
// the release itself is handled. Right and middle presses capture nothing, so their moves and
// releases away from the button belong to whatever is under the pointer.

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>

#include "widgets/PendingInput.h"
#include "widgets/TransBtn.h"

namespace huesnap {

namespace {

QPoint buttonPoint(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

void TTransparentButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                   int y) {
    if (!isEnabled() || FButtonHeld) return;
    FButtonHeld = true;
    fire(OnMouseDown, this, button, shift, x, y);
    if (FMovable) {
        FAnchorX = x;
        FAnchorY = y;
    }
    if (PointInButton(x, y)) {
        FTracking = true;
        FPressed = true;
        repaint();
    }
    if (FPopUpMenu) {
        QPointer<TTransparentButton> self(this);
        showPopUpMenu();
        if (!self) return;
        // The menu took the rest of this press: its release will not come here.
        FCaptured = false;
        FClickCandidate = false;
        MouseUp(button, shift, x, y);
        // The pointer may have left while the menu had it.
        if (self && FMouseInside && !rect().contains(mapFromGlobal(QCursor::pos()))) {
            CMMouseLeave();
        }
    }
}

void TTransparentButton::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    fire(OnMouseMove, this, shift, x, y);
    if (!FTracking) return;
    // Only a held press drags: a button that is merely Down would otherwise stick to the
    // pointer hovering over it.
    if (FMovable && FButtonHeld) {
        move(pos().x(), pos().y() + y - FAnchorY);
        move(pos().x() + x - FAnchorX, pos().y());
    }
    if (PointInButton(x, y)) {
        if (!FPressed) {
            FPressed = true;
            repaint();
        }
    } else if (FPressed) {
        FPressed = false;
        repaint();
    }
}

void TTransparentButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                 int y) {
    if (!isEnabled() || !FButtonHeld) return;
    FButtonHeld = false;
    if (FDown) return;
    fire(OnMouseUp, this, button, shift, x, y);
    FTracking = false;
    FPressed = false;
    repaint();
}

void TTransparentButton::Click() { fire(OnClick, this); }

bool TTransparentButton::dialogChar(QChar ch) {
    const qsizetype amp = FCaption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp == FCaption.size() - 1 || !isEnabled()) return false;
    if (QString(FCaption[amp + 1]).compare(QString(ch), Qt::CaseInsensitive) != 0) return false;
    Click();
    return true;
}

void TTransparentButton::CMMouseEnter() {
    if (!isEnabled()) return;
    FMouseInside = true;
    fire(OnMouseEnter, this);
    if (FFrameStyle == TFrameStyle::fsExplorer) repaint();
}

void TTransparentButton::CMMouseLeave() {
    if (!isEnabled()) return;
    FMouseInside = false;
    fire(OnMouseExit, this);
    if (FFrameStyle == TFrameStyle::fsExplorer) repaint();
}

void TTransparentButton::CMEnabledChanged() {
    if (!isEnabled()) {
        FPressed = false;
        FTracking = false;
        FButtonHeld = false;
        FMouseInside = false;
        // A disabled control gets no more mouse input, so its capture and click end here.
        FCaptured = false;
        FClickCandidate = false;
    }
    repaint();
}

void TTransparentButton::showPopUpMenu() {
    QPointer<QMenu> menu(FPopUpMenu);
    // The click that closes the menu must not be passed on to the control under it.
    const bool noReplay = menu->testAttribute(Qt::WA_NoMouseReplay);
    menu->setAttribute(Qt::WA_NoMouseReplay);
    QPointer<TTransparentButton> self(this);
    menuShown_ = true;
    menu->exec(mapToGlobal(QPoint(0, height())));
    if (menu) menu->setAttribute(Qt::WA_NoMouseReplay, noReplay);
    discardPendingMouseInput();
    if (self) menuShown_ = false;
}

void TTransparentButton::handlePress(QMouseEvent* event) {
    const QPoint p = buttonPoint(event);
    const bool inside = PointInButton(p.x(), p.y());
    // The toolkit sends every press here while another button pressed here is held; without
    // the capture, one away from the button belongs to whatever is under the pointer.
    if (!FCaptured && !inside) {
        event->ignore();
        return;
    }
    event->accept();
    if (!isEnabled()) return;
    if (event->button() == Qt::LeftButton) {
        FCaptured = true;
        FClickCandidate = true;
    }
    heldInside_ = inside;
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TTransparentButton::mousePressEvent(QMouseEvent* event) { handlePress(event); }

// The button takes no double-clicks: the second press of one is an ordinary press.
void TTransparentButton::mouseDoubleClickEvent(QMouseEvent* event) { handlePress(event); }

void TTransparentButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = buttonPoint(event);
    const bool inside = PointInButton(p.x(), p.y());
    if (!isEnabled() || (!FCaptured && !inside)) {
        event->ignore();
    } else {
        event->accept();
        QPointer<TTransparentButton> self(this);
        MouseMove(event->modifiers(), p.x(), p.y());
        if (!self) return;
    }
    if (isEnabled() && event->buttons() != Qt::NoButton) followPointerWhileHeld(inside);
}

// The crossings the toolkit holds back while a button is down, as they happen.
void TTransparentButton::followPointerWhileHeld(bool inside) {
    if (inside == heldInside_) return;
    heldInside_ = inside;
    if (!inside && FMouseInside) {
        CMMouseLeave();
    } else if (inside && !FMouseInside) {
        CMMouseEnter();
    }
}

void TTransparentButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = buttonPoint(event);
    const bool inside = PointInButton(p.x(), p.y());
    if (!isEnabled() || (!FCaptured && !inside)) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const bool click = FClickCandidate && inside;
        FCaptured = false;
        FClickCandidate = false;
        if (click) {
            QPointer<TTransparentButton> self(this);
            Click();
            if (!self) return;
        }
    }
    MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

// Only real crossings, each once: those made during a held press were reported by the moves.
void TTransparentButton::enterEvent(QEnterEvent* event) {
    if (!menuShown_ && !FMouseInside) CMMouseEnter();
    QWidget::enterEvent(event);
}

void TTransparentButton::leaveEvent(QEvent* event) {
    if (!menuShown_ && FMouseInside) CMMouseLeave();
    QWidget::leaveEvent(event);
}

void TTransparentButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) CMEnabledChanged();
    QWidget::changeEvent(event);
}

}  // namespace huesnap
