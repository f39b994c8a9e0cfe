// Picking mode and the magnifier: the handlers, and the window's own surface that shows
// the screen frozen at the start of picking. The session does the work; this file feeds it
// the window's geometry and events.
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/MainForm.h"
#include "picking/Magnifier.h"
#include "picking/PixelColor.h"

namespace huesnap {

picking::WindowGeometry TMainForm::pickingGeometry() const {
    return {mapToGlobal(QPoint(0, 0)), size(), OwnForm->geometry()};
}

void TMainForm::bStartClick(QObject*) {
    // The screen as it is now becomes the picking surface (none when the grab fails: every
    // read then fails). The picture may come from another process: picking begins when it is
    // there, and until then the window stays as it is, Escape giving up the wait.
    cancelPicking_->setEnabled(true);
    picking_.start([this] { beginPicking(); });
}

void TMainForm::startPicking() { bStartClick(this); }

void TMainForm::copyText(const QString& text) { services_.clipboard->setText(text); }

void TMainForm::beginPicking() {
    shownBeforePicking_ = shownReadout();
    QScreen* target = screen();
    const QPoint screenOrigin = target != nullptr ? target->geometry().topLeft() : QPoint();
    // Inside the maximised window the panel stands where the window stood on that screen,
    // also on a screen whose corner is not the desktop's origin.
    OwnForm->move(OwnForm->x(), Top() - screenOrigin.y());
    OwnForm->move(Left() - screenOrigin.x(), OwnForm->y());
    SetWindowState(TWindowState::wsMaximized);
    bStart->OnClick = nullptr;
    Action1->setShortcut(QKeySequence());
    cancelPicking_->setEnabled(true);
    update();
    holdPointerWhilePicking();
}

void TMainForm::FormMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    checkBorrowedPixels();
    FPickX = x;
    FPickY = y;
    ShowZoom(x, y);
    ShowColor(picking_.colorUnder({FPickX, FPickY}, pickingGeometry()));
}

// A click on the surface: the colour it showed is the one picked.
void TMainForm::FormClick(QObject*) {
    endPicking();
    emit colorPicked(shownColor_);
}

void TMainForm::endPicking() {
    // The panel is about to cover the whole window again: nothing will show the frozen screen
    // any more, so it goes first (the window's pixels it may read go with the window's size),
    // and the pointer is let go.
    picking_.end();
    SetWindowState(TWindowState::wsNormal);
    OwnForm->move(OwnForm->x(), 0);
    OwnForm->move(0, OwnForm->y());
    bStart->OnClick = to(&TMainForm::bStartClick);
    Action1->setShortcut(QKeySequence(Qt::Key_F5));
    cancelPicking_->setEnabled(false);
}

void TMainForm::cancelPicking() {
    if (picking_.starting()) {
        picking_.end();  // the picture, when it comes, is dropped
        cancelPicking_->setEnabled(false);
        emit pickingCancelled();
        return;
    }
    if (!picking_.active()) return;
    const std::optional<ShownReadout> before = std::move(shownBeforePicking_);
    endPicking();
    if (before) showReadout(*before);
    emit pickingCancelled();
}

void TMainForm::holdPointerWhilePicking() {
    const bool screenSized =
        WindowState() == TWindowState::wsMaximized && isVisible() && !isMinimized();
    if (picking_.active() && screenSized) {
        picking_.holdPointer(windowHandle());
    } else {
        picking_.releasePointer();
    }
}

TMainForm::ShownReadout TMainForm::shownReadout() const {
    ShownReadout shown;
    shown.noColor = cBox->isNoColor();
    shown.swatch = cBox->color();
    for (std::size_t i = 0; i < fields::kFieldCount; ++i)
        shown.texts[i] = fields_->all()[i]->text();
    shown.html = FHtmlText;
    shown.delphi = FDelphiText;
    shown.cpp = FCppText;
    shown.vb = FVBText;
    shown.listIndex = cList->ItemIndex();
    return shown;
}

void TMainForm::showReadout(const ShownReadout& shown) {
    if (shown.noColor) {
        cBox->setNoColor();
    } else {
        cBox->setColor(shown.swatch);
    }
    for (std::size_t i = 0; i < fields::kFieldCount; ++i) {
        TEdit* field = fields_->all()[i];
        if (field->text() != shown.texts[i]) field->setText(shown.texts[i]);
    }
    FHtmlText = shown.html;
    FDelphiText = shown.delphi;
    FCppText = shown.cpp;
    FVBText = shown.vb;
    cList->setCurrentIndex(shown.listIndex);
}

void TMainForm::ShowZoom(int x, int y) {
    const int c = magnifier::radius(FZoom);
    magnifier::magnify(picking_.image(), picking_.pixelUnder({x, y}, pickingGeometry()), c,
                       imgZoom->canvas());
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

void TMainForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    picking_.setMinimised(isMinimized());
    holdPointerWhilePicking();
}

void TMainForm::paintEvent(QPaintEvent* e) {
    checkBorrowedPixels();
    if (!picking_.hasSurface()) return;  // no background of its own, ever
    QPainter p(this);
    const QImage* own = windowPixels();
    if (picking_.borrowsWindowPixels()) {
        // Painted into the window itself, the pixels are already there.
        if (own != nullptr && p.paintEngine()->paintDevice() == own) return;
        picking_.paint(p, e->rect(), pickingGeometry());
        return;
    }
    picking_.paint(p, e->rect(), pickingGeometry());
    const bool whole =
        e->rect() == rect() && own != nullptr && p.paintEngine()->paintDevice() == own;
    if (whole) QTimer::singleShot(0, this, &TMainForm::borrowPaintedSurface);
}

const QImage* TMainForm::windowPixels() const {
    QBackingStore* store = backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    return device != nullptr && device->devType() == QInternal::Image
               ? static_cast<const QImage*>(device)
               : nullptr;
}

void TMainForm::checkBorrowedPixels() {
    if (!picking_.borrowsWindowPixels()) return;
    const QImage* own = windowPixels();
    const bool same = own != nullptr && own->constBits() == picking_.image().constBits() &&
                      own->size() == picking_.image().size();
    if (!same) picking_.startFailed();
}

void TMainForm::borrowPaintedSurface() {
    QScreen* s = screen();
    const bool coversScreen = WindowState() == TWindowState::wsMaximized && isVisible() &&
                              !isMinimized() && s != nullptr && geometry() == s->geometry();
    const QImage* own = windowPixels();
    if (!coversScreen || own == nullptr || !picking_.active()) return;
    picking_.borrowWindowPixels(*own);
}

void TMainForm::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (!picking_.takesMove(p, e->buttons(), pickingGeometry())) return;
    // Handled at the next display frame, with whatever moves follow it before then.
    picking_.moveArrived(p, e->modifiers());
}

// The session has handled the move to a press or release before it: a click shows the pixel
// under it.
void TMainForm::mousePressEvent(QMouseEvent* e) { picking_.pressed(e->button()); }

// A click: a left press on the surface and its release anywhere inside the window.
void TMainForm::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (picking_.releaseClicks(e->button(), {p, picking_.exactPointer()}, pickingGeometry())) {
        FormClick(this);
    }
}

}  // namespace huesnap
