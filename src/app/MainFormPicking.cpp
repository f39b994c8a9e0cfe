// Picking mode and the magnifier: the handlers, and the window's own surface that shows
// the desktop frozen at the start of picking, with one more window over each other monitor.
// The session does the work; this file feeds it the windows' geometry and events.
#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "app/MainForm.h"
#include "picking/Magnifier.h"
#include "picking/PixelColor.h"

namespace huesnap {

namespace {
const QString kStartCaption = QStringLiteral("Start - F5");
// While the desktop asks the user whether we may take pictures of the screen: we wait for
// that answer, and Escape gives up.
const QString kWaitingCaption = QStringLiteral("Waiting - Esc");
}  // namespace

picking::WindowGeometry TMainForm::pickingGeometry() const {
    return {mapToGlobal(QPoint(0, 0)), size(), OwnForm->geometry(), screenSized()};
}

bool TMainForm::screenSized() const {
    return WindowState() == TWindowState::wsMaximized && isVisible() && !isMinimized();
}

QRect TMainForm::pickingCover() const {
    QScreen* own = screen();
    if (own == nullptr) return geometry();
    const QRect place = geometry();
    QRect cover = own->geometry();
    // Every screen the place touches, and then every screen the rectangle so far touches.
    for (bool grown = true; grown;) {
        grown = false;
        for (QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            if (cover.contains(g) || !(g.intersects(place) || g.intersects(cover))) continue;
            // One window cannot stand at two scales: the window's own screen alone then.
            if (s->devicePixelRatio() != own->devicePixelRatio()) return own->geometry();
            cover |= g;
            grown = true;
        }
    }
    return cover;
}

void TMainForm::openSurfaces() {
    closeSurfaces();
    picking::SurfaceWindow::Input input{
        [this](QPoint global, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
            surfaceMoved(global, held, modifiers);
        },
        [this](Qt::MouseButton button) { picking_.pressed(button); },
        [this](Qt::MouseButton button, QPoint global) { surfaceReleased(button, global); },
        [this] { activateWindow(); }};
    for (QScreen* s : QGuiApplication::screens()) {
        if (cover_.contains(s->geometry())) continue;
        surfaces_.push_back(std::make_unique<picking::SurfaceWindow>(
            picking_, s->geometry(), platform::deviceRect(*s), input));
        surfaces_.back()->setWindowTitle(windowTitle() + QStringLiteral(" picking"));
    }
}

void TMainForm::closeSurfaces() {
    // Nothing may read their pixels once they are gone.
    if (!surfaces_.empty()) picking_.ownPixels();
    // Later: a monitor's going may be what ends picking, while the toolkit still moves the
    // windows that stood on it.
    for (auto& surface : surfaces_) {
        surface->hide();
        surface.release()->deleteLater();
    }
    surfaces_.clear();
}

void TMainForm::surfaceMoved(QPoint global, Qt::MouseButtons held,
                             Qt::KeyboardModifiers modifiers) {
    const QPoint p = global - mapToGlobal(QPoint(0, 0));
    if (!picking_.takesMove(p, held, pickingGeometry())) return;
    picking_.moveArrived(p, modifiers);
}

void TMainForm::surfaceReleased(Qt::MouseButton button, QPoint global) {
    const QPoint p = global - mapToGlobal(QPoint(0, 0));
    if (picking_.releaseClicks(button, {p, picking_.exactPointer()}, pickingGeometry())) {
        FormClick(this);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    // Without mouse tracking the panel never gets such a move itself: only filters on the
    // application see it.
    if (watched == OwnForm && e->type() == QEvent::MouseMove) {
        panelEdgeMoved(static_cast<QMouseEvent*>(e));
    }
    return QWidget::eventFilter(watched, e);
}

void TMainForm::panelEdgeMoved(QMouseEvent* e) {
    if (!picking_.active() || !screenSized() || e->buttons() != Qt::NoButton) return;
    const std::optional<QPoint> device = picking_.exactPointer();
    if (!device) return;
    const QPoint client = OwnForm->mapTo(this, e->position().toPoint());
    const picking::WindowGeometry window = pickingGeometry();
    picking_.pointerMoved({client, device});
    const bool outside = !picking_.overPanel(client, picking_.pixelUnder(client, window), window);
    picking_.moveHandled();
    if (outside) picking_.moveArrived(client, e->modifiers());
}

void TMainForm::screensChanged() {
    if (picking_.starting() || picking_.active()) cancelPicking();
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

void TMainForm::showWaitingForUser() { bStart->setCaption(kWaitingCaption); }

void TMainForm::beginPicking() {
    bStart->setCaption(kStartCaption);
    shownBeforePicking_ = shownReadout();
    cover_ = pickingCover();
    // Inside the maximised window the panel stands where the window stood, also on a screen
    // whose corner is not the desktop's origin.
    OwnForm->move(OwnForm->x(), Top() - cover_.y());
    OwnForm->move(Left() - cover_.x(), OwnForm->y());
    openSurfaces();
    qApp->installEventFilter(this);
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
    qApp->removeEventFilter(this);
    closeSurfaces();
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
        bStart->setCaption(kStartCaption);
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
    const bool shown = picking_.active() && screenSized();
    for (const auto& surface : surfaces_) {
        if (shown) {
            surface->show();
        } else if (surface->isVisible()) {
            picking_.ownPixels();  // a hidden window may let its pixels go
            surface->hide();
        }
    }
    if (shown) {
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
    picking_.magnify(picking_.pixelUnder({x, y}, pickingGeometry()), c, imgZoom->canvas());
    imgZoom->changed();
}

void TMainForm::imgZoomMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    FZoomX = x;
    FZoomY = y;
}

void TMainForm::imgZoomClick(QObject*) {
    // The magnified picture, not the screen; the frame and crosshair are no part of it.
    ShowColor(pixelColor(imgZoom->canvas(), magnifierPixelUnderPointer()));
}

QPoint TMainForm::magnifierPixelUnderPointer() const {
    const QPoint reported(FZoomX, FZoomY);
    const qreal dpr = imgZoom->devicePixelRatioF();
    platform::PointerLocator* pointer = services_.pointer.get();
    if (dpr == 1.0 || pointer == nullptr) return reported;
    const std::optional<QPoint> device = pointer->devicePosition();
    const std::optional<QPoint> origin =
        device ? pointer->windowDeviceOrigin(windowHandle()) : std::nullopt;
    if (!origin) return reported;
    const QPointF inImage =
        QPointF(*device - *origin) / dpr - QPointF(imgZoom->mapTo(this, QPoint(0, 0)));
    const QPoint exact = TImage::canvasPixelAt(inImage, dpr);
    // Rounded, the reported position is at most one pixel off; further, the pointer has moved
    // on since the click.
    const QPoint off = exact - reported;
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 ? exact : reported;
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
    const QImage* own = picking::windowPixels(*this);
    const bool intoOwn = own != nullptr && p.paintEngine()->paintDevice() == own;
    if (picking_.surface().borrowedFrom(this)) {
        // Painted into the window itself, the pixels are already there.
        if (intoOwn) return;
        picking_.paint(p, e->rect(), pickingGeometry());
        return;
    }
    picking_.paint(p, e->rect(), pickingGeometry());
    if (e->rect() == rect() && intoOwn) {
        QTimer::singleShot(0, this, &TMainForm::borrowPaintedSurface);
    }
}

void TMainForm::checkBorrowedPixels() {
    if (!picking_.borrowsWindowPixels()) return;
    const picking::FrozenSurface& surface = picking_.surface();
    bool same = surface.stillLent(this, picking::windowPixels(*this));
    for (const auto& s : surfaces_) {
        same = same && surface.stillLent(s.get(), picking::windowPixels(*s));
    }
    if (!same) picking_.startFailed();
}

void TMainForm::borrowPaintedSurface() {
    const QImage* own = picking::windowPixels(*this);
    if (!screenSized() || geometry() != cover_ || own == nullptr || !picking_.active()) return;
    if (picking_.surface().borrowedFrom(this)) return;
    // Only where the window's pixels are the covered monitors', one for one.
    const QRect device(picking_.surface().pixelOfLogical(cover_.topLeft()), own->size());
    const QPoint corner = picking_.surface().pixelOfLogical(cover_.bottomRight() + QPoint(1, 1));
    if (device.bottomRight() + QPoint(1, 1) != corner) return;
    picking_.borrowWindowPixels(device, *own, this);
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
