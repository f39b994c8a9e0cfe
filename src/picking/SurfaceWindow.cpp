#include "picking/SurfaceWindow.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "picking/PickingSession.h"

namespace huesnap::picking {

const QImage* windowPixels(const QWidget& widget) {
    QBackingStore* store = widget.backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    return device != nullptr && device->devType() == QInternal::Image
               ? static_cast<const QImage*>(device)
               : nullptr;
}

SurfaceWindow::SurfaceWindow(PickingSession& session, QRect logical, QRect device, Input input)
    // Not the window manager's to place or to stack: some put a window that fills a monitor
    // other than the focused one in a layer above every stay-on-top window, and move windows
    // off a monitor that changes.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      session_(session),
      logical_(logical),
      device_(device),
      input_(std::move(input)) {
    setObjectName("PickingSurface");
    // Like the main window in picking mode: nothing of its own, only the frozen desktop.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(logical);
}

bool SurfaceWindow::coversMonitor() const { return isVisible() && geometry() == logical_; }

bool SurfaceWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && input_.activated) {
        QTimer::singleShot(0, this, [this] { input_.activated(); });
    }
    return QWidget::event(e);
}

void SurfaceWindow::paintEvent(QPaintEvent* e) {
    if (!session_.hasSurface()) return;
    QPainter p(this);
    const QImage* own = windowPixels(*this);
    const bool intoOwn = own != nullptr && p.paintEngine()->paintDevice() == own;
    const bool lent = session_.surface().borrowedFrom(this);
    // Painted into the window itself, lent pixels are already there.
    if (lent && intoOwn) return;
    session_.paint(p, e->rect(), geometry().topLeft(), devicePixelRatioF());
    if (!lent && intoOwn && e->rect() == rect()) {
        QTimer::singleShot(0, this, &SurfaceWindow::lendPainted);
    }
}

void SurfaceWindow::lendPainted() {
    const QImage* own = windowPixels(*this);
    if (own == nullptr || !coversMonitor() || !session_.active()) return;
    // At a fractional scale the window may be a device row or column larger than its monitor.
    const QSize size = own->size();
    if (size.width() < device_.width() || size.height() < device_.height()) return;
    if (session_.surface().borrowedFrom(this)) return;
    session_.borrowWindowPixels(QRect(device_.topLeft(), size), *own, this);
}

void SurfaceWindow::mouseMoveEvent(QMouseEvent* e) {
    if (input_.moved)
        input_.moved(mapToGlobal(e->position().toPoint()), e->buttons(), e->modifiers());
}

void SurfaceWindow::mousePressEvent(QMouseEvent* e) {
    if (input_.pressed) input_.pressed(e->button());
}

void SurfaceWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (input_.released) input_.released(e->button(), mapToGlobal(e->position().toPoint()));
}

}  // namespace huesnap::picking
