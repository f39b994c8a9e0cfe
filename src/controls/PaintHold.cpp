#include "controls/PaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace huesnap {

PaintHold::PaintHold(QWidget& window) : window_(window) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(kLongestMs);
    connect(&timeout_, &QTimer::timeout, this, &PaintHold::release);
}

void PaintHold::before(const QRect& target) {
    QWindow* w = window_.windowHandle();
    if (holding_ || w == nullptr || !window_.isVisible() || w->geometry() == target) return;
    holding_ = true;
    held_ = false;
    window_.installEventFilter(this);
    answers_ = {connect(w, &QWindow::xChanged, this, &PaintHold::release),
                connect(w, &QWindow::yChanged, this, &PaintHold::release),
                connect(w, &QWindow::widthChanged, this, &PaintHold::release),
                connect(w, &QWindow::heightChanged, this, &PaintHold::release)};
    timeout_.start();
}

// The toolkit asks for one update at a time and waits for it: one that was held is asked
// for again at the end, else the window would never paint what became dirty meanwhile.
bool PaintHold::eventFilter(QObject* watched, QEvent* event) {
    if (holding_ && watched == &window_ && event->type() == QEvent::UpdateRequest) {
        held_ = true;
        return true;
    }
    return false;
}

void PaintHold::release() {
    if (!holding_) return;
    holding_ = false;
    timeout_.stop();
    for (QMetaObject::Connection& c : answers_) disconnect(c);
    window_.removeEventFilter(this);
    if (held_) QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
}

}  // namespace huesnap
