// Picking mode and the magnifier: the handlers, and the window's own surface that shows
// the screen frozen at the start of picking.
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "Magnifier.h"
#include "Main.h"
#include "PixelColor.h"

namespace huesnap {

bool TMainForm::freezeScreen() {
    QScreen* target = screen();
    const QPoint screenOrigin = target != nullptr ? target->geometry().topLeft() : QPoint();
    platform::ScreenImage shot = services_.screen->grab(target);
    if (shot.image.isNull()) return false;
    surface_.freeze(std::move(shot), screenOrigin,
                    target != nullptr ? target->devicePixelRatio() : devicePixelRatioF());
    return true;
}

void TMainForm::bStartClick(QObject*) {
    QScreen* target = screen();
    const QPoint screenOrigin = target != nullptr ? target->geometry().topLeft() : QPoint();
    // The screen as it is now becomes the picking surface (none when the grab fails: every
    // read then fails).
    if (!freezeScreen()) surface_.clear();
    // Inside the maximised window the panel stands where the window stood on that screen,
    // also on a screen whose corner is not the desktop's origin.
    OwnForm->move(OwnForm->x(), Top() - screenOrigin.y());
    OwnForm->move(Left() - screenOrigin.x(), OwnForm->y());
    SetWindowState(TWindowState::wsMaximized);
    bStart->OnClick = nullptr;
    Action1->setShortcut(QKeySequence());
    update();
}

void TMainForm::FormMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    FPickX = x;
    FPickY = y;
    ShowZoom(x, y);
    ShowColor(readSurfacePixel(FPickX, FPickY));
}

void TMainForm::FormClick(QObject*) {
    SetWindowState(TWindowState::wsNormal);
    OwnForm->move(OwnForm->x(), 0);
    OwnForm->move(0, OwnForm->y());
    bStart->OnClick = [this](QObject* sender) { bStartClick(sender); };
    Action1->setShortcut(QKeySequence(Qt::Key_F5));
    // The panel covers the whole window again: nothing shows the frozen screen any more.
    surface_.clear();
}

void TMainForm::ShowZoom(int x, int y) {
    const int c = magnifier::radius(FZoom);
    magnifier::magnify(surface_.image(), surfacePixelOf(x, y), c, imgZoom->canvas());
    imgZoom->changed();
}

void TMainForm::imgZoomMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    FZoomX = x;
    FZoomY = y;
}

void TMainForm::imgZoomClick(QObject*) {
    // The magnified picture, not the screen; the frame and crosshair are no part of it.
    ShowColor(pixelColor(imgZoom->canvas(), QPoint(FZoomX, FZoomY)));
}

// The new factor shows at the next mouse move over the surface; nothing is redrawn now.
void TMainForm::UpDown1Click(QObject*, TUpDown::Button) { FZoom = UpDown1->Position(); }

// --- The window's own surface ----------------------------------------------------------

TColor TMainForm::readSurfacePixel(int x, int y) const {
    // Only the client area is this window's drawing surface, and the panel, a window of its
    // own, is no part of it: a read beyond a restored window or over the panel (possible
    // only while a press on the surface holds the mouse) fails.
    if (OwnForm->geometry().contains(x, y)) return kFailedColor;
    const QPoint pixel = surfacePixelOf(x, y);
    if (!insideClientArea(x, y, pixel)) return kFailedColor;
    return surface_.colorAt(pixel);
}

// Judged in device pixels (`pixel`, the frozen image's pixel under x, y): on a scaled screen
// the last device pixel of a row may be reported as the logical position just past the edge.
bool TMainForm::insideClientArea(int x, int y, QPoint pixel) const {
    if (surface_.isNull()) return rect().contains(x, y);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QRect client(surface_.pixelOfLogical(origin),
                       surface_.pixelOfLogical(origin + QPoint(width(), height())) - QPoint(1, 1));
    return client.contains(pixel);
}

// The frozen image's pixel under client position x, y: the exact device pixel of the
// move being handled where the platform told us one that fits, else Qt's rounded one.
QPoint TMainForm::surfacePixelOf(int x, int y) const {
    const QPoint global = mapToGlobal(QPoint(x, y));
    if (eventDevice_ && surface_.agrees(*eventDevice_, global)) {
        return surface_.pixelOfDevice(*eventDevice_);
    }
    return surface_.pixelOfLogical(global);
}

std::optional<QPoint> TMainForm::exactPointer() const {
    // At ratio 1 Qt's positions are exact; the query costs a round trip to the server.
    if (surface_.isNull() || surface_.devicePixelRatio() == 1.0 || !services_.pointer) {
        return std::nullopt;
    }
    return services_.pointer->devicePosition();
}

void TMainForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // The first grab waits a moment, for the window to have left the screen.
    if (isMinimized() && !surface_.isNull()) {
        minimisedRegrab_.start();
    } else {
        minimisedRegrab_.stop();
    }
}

void TMainForm::paintEvent(QPaintEvent* e) {
    if (surface_.isNull()) return;  // no background of its own, ever
    QPainter p(this);
    surface_.paint(p, e->rect(), mapToGlobal(QPoint(0, 0)));
}

void TMainForm::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // The toolkit keeps the mouse for the window while any button pressed on it is held, but
    // only a left press on the surface holds it here: with another button held, a move off
    // the window's own surface (onto the panel, or beyond a restored window) is not its own.
    // Without a button held, moves come only from the surface (the last device pixel of a
    // scaled screen may round to just past the window's edge).
    const bool heldByAnother = e->buttons() != Qt::NoButton && !surfacePressed_;
    if (heldByAnother && (!rect().contains(p) || OwnForm->geometry().contains(p))) return;
    eventDevice_ = exactPointer();
    FormMouseMove(this, e->modifiers(), p.x(), p.y());
    eventDevice_.reset();
}

void TMainForm::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) surfacePressed_ = true;
}

// A click: a left press on the surface and its release anywhere inside the window; the
// window keeps the mouse from the press, so drags onto the panel end here too.
void TMainForm::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !surfacePressed_) return;
    surfacePressed_ = false;
    const QPoint p = e->position().toPoint();
    eventDevice_ = exactPointer();
    const bool inside = insideClientArea(p.x(), p.y(), surfacePixelOf(p.x(), p.y()));
    eventDevice_.reset();
    if (inside) FormClick(this);
}

}  // namespace huesnap
