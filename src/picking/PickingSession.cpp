#include "picking/PickingSession.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/Logging.h"

namespace huesnap::picking {

namespace {
constexpr int kRegrabMs = 250;  // the first grab also waits, for the window to leave the screen
// After picking ends the window shrinks and repaints first; the server's work for the next
// grab waits behind that.
constexpr int kPrepareMs = 100;
}  // namespace

PickingSession::PickingSession(platform::ScreenGrabber& grabber, platform::PointerLocator* pointer,
                               ScreenOfWindow screenOfWindow, QObject* parent)
    : QObject(parent),
      grabber_(grabber),
      pointer_(pointer),
      screenOfWindow_(std::move(screenOfWindow)) {
    regrab_.setInterval(kRegrabMs);
    connect(&regrab_, &QTimer::timeout, this, &PickingSession::regrab);
    prepare_.setSingleShot(true);
    prepare_.setInterval(kPrepareMs);
    connect(&prepare_, &QTimer::timeout, this, [this] {
        if (!active_ && !starting_) grabber_.prepare();
    });
    if (qGuiApp != nullptr) {
        inFront_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &PickingSession::applicationStateChanged);
    }
    grabber_.setAskingNotice([this] {
        if (starting_) emit waitingForUser();
    });
}

void PickingSession::applicationStateChanged(Qt::ApplicationState state) {
    inFront_ = state == Qt::ApplicationActive;
    if (inFront_) {
        if (!active_ && !starting_) prepareSoon();
        return;
    }
    prepare_.stop();
    grabber_.unprepare();
}

void PickingSession::prepareSoon() {
    if (inFront_) prepare_.start();
}

PickingSession::~PickingSession() {
    grabber_.setAskingNotice({});
    cancelGrab();
}

// --- Start and end ----------------------------------------------------------------------

void PickingSession::start(std::function<void()> started) {
    if (starting_) return;
    starting_ = true;
    prepare_.stop();
    grab([this, started = std::move(started)](platform::ScreenImage shot,
                                              std::vector<Monitor> monitors) {
        starting_ = false;
        if (shot.image.isNull()) {
            startFailed();
        } else {
            startWith(std::move(shot), std::move(monitors));
        }
        if (started) started();
    });
}

void PickingSession::startWith(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr) {
    // The old image goes first, so that two pictures are never held at once.
    surface_.clear();
    surface_.freeze(std::move(shot), screenOrigin, dpr);
    setActive(true);
}

void PickingSession::startWith(platform::ScreenImage shot, std::vector<Monitor> monitors) {
    surface_.clear();
    surface_.freeze(std::move(shot), std::move(monitors));
    setActive(true);
}

void PickingSession::startFailed() {
    qCInfo(lcPicking) << "the screen could not be grabbed: picking on a blank surface";
    surface_.clear();
    setActive(true);
}

void PickingSession::setActive(bool active) {
    active_ = active;
    if (qApp == nullptr) return;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool PickingSession::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (grab_ != nullptr) grab_->catchUp();
            handleWaitingMove();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The platform has already moved to where the button changed; asking the pointer
            // now would give where it has gone since, after the click.
            handleWaitingMove();
            break;
        default:
            break;
    }
    return false;
}

void PickingSession::end() {
    surface_.clear();
    setActive(false);
    pressed_ = false;
    // Nothing is left to refresh or to show; a move that arrives later is not picking's.
    regrab_.stop();
    ++generation_;
    cancelGrab();
    frames_.cancel();
    waiting_.reset();
    releasePointer();
    prepareSoon();
}

// The grabber may be waiting on another process (the desktop's screenshot dialog or question):
// told now, it takes that away rather than leaving it up until its own time limit.
void PickingSession::cancelGrab() {
    if (starting_ || regrabPending_) grabber_.cancelGrab();
    starting_ = false;
    regrabPending_ = false;
}

bool PickingSession::holdPointer(QWindow* window) {
    if (grab_ == nullptr || window == nullptr) return false;
    if (grab_->grab(window)) return true;
    qCInfo(lcPicking) << "the pointer is not held: other programs' popups get clicks";
    return false;
}

void PickingSession::releasePointer() {
    if (grab_ != nullptr) grab_->release();
}

void PickingSession::grab(Grabbed done) {
    QScreen* target = screenOfWindow_ ? screenOfWindow_() : nullptr;
    // The monitors as they are asked for: they may change before the picture comes.
    std::vector<Monitor> monitors;
    for (const QScreen* s : QGuiApplication::screens()) {
        monitors.push_back({s->geometry(), platform::deviceRect(*s), s->devicePixelRatio()});
    }
    frames_.setRate(platform::refreshRate(target));
    QPointer<PickingSession> alive(this);
    const quint64 generation = generation_;
    grabber_.grabDesktopAsync([alive, generation, monitors = std::move(monitors),
                               done = std::move(done)](platform::ScreenImage shot) mutable {
        if (!alive || alive->generation_ != generation) return;
        done(std::move(shot), std::move(monitors));
    });
}

// A failed re-grab keeps the last image; one re-grab at a time.
void PickingSession::regrab() {
    if (regrabPending_) return;
    regrabPending_ = true;
    grab([this](platform::ScreenImage shot, std::vector<Monitor> monitors) {
        regrabPending_ = false;
        if (shot.image.isNull() && hasSurface()) {
            qCInfo(lcPicking) << "a fresh grab failed: the last picture stays";
        }
        if (shot.image.isNull() || !hasSurface()) return;
        startWith(std::move(shot), std::move(monitors));
        emit surfaceChanged();
    });
}

void PickingSession::keepPicture(QImage picture, QPoint topLeft) {
    surface_.overlay(std::move(picture), topLeft);
}

void PickingSession::setMinimised(bool minimised) {
    if (minimised && hasSurface()) {
        regrab_.setSingleShot(!grabber_.quietToRepeat());
        regrab_.start();
    } else {
        regrab_.stop();
    }
}

// --- Pointer input ----------------------------------------------------------------------

std::optional<QPoint> PickingSession::exactPointer() const {
    // At ratio 1 Qt's positions are exact; the query costs a round trip to the server.
    if (!hasSurface() || !surface_.scaled() || pointer_ == nullptr) {
        return std::nullopt;
    }
    return pointer_->devicePosition();
}

// The toolkit keeps the mouse for the window while any button pressed on it is held, but only
// a left press on the surface holds it here: with another button held, a move off the
// window's own surface (onto the panel, or beyond a restored window) is not its own. Without
// a button held, moves come only from the surface (the last device pixel of a scaled screen
// may round to just past the window's edge).
bool PickingSession::takesMove(QPoint client, Qt::MouseButtons held,
                               const WindowGeometry& window) const {
    if (!active_) return false;
    const bool heldByAnother = held != Qt::NoButton && !pressed_;
    if (!heldByAnother) return true;
    if (window.panel.contains(client)) return false;
    return window.everyMonitor || QRect(QPoint(), window.size).contains(client);
}

void PickingSession::moveArrived(QPoint client, Qt::KeyboardModifiers modifiers) {
    if (!active_) return;
    waiting_ = Move{client, modifiers};
    frames_.request();
}

void PickingSession::handleMove() {
    if (!waiting_) return;
    const Move move = *waiting_;
    waiting_.reset();
    pointerMoved({move.client, exactPointer()});
    if (moveHandler_) moveHandler_(move.client, move.modifiers);
    moveHandled();
}

void PickingSession::pressed(Qt::MouseButton button) {
    if (button == Qt::LeftButton && active_) pressed_ = true;
}

// The window keeps the mouse from the press, so drags onto the panel end here too.
bool PickingSession::releaseClicks(Qt::MouseButton button, PointerAt at,
                                   const WindowGeometry& window) {
    if (button != Qt::LeftButton || !pressed_) return false;
    pressed_ = false;
    pointerMoved(at);
    const bool inside = insideClientArea(at.client, pixelUnder(at.client, window), window);
    moveHandled();
    return inside;
}

// --- Hit tests --------------------------------------------------------------------------

bool PickingSession::exactMove(QPoint client, const WindowGeometry& window) const {
    return move_ && move_->client == client && move_->device &&
           surface_.agrees(*move_->device, window.origin + client);
}

QPoint PickingSession::pixelUnder(QPoint client, const WindowGeometry& window) const {
    if (exactMove(client, window)) return *move_->device;
    return surface_.pixelOfLogical(window.origin + client);
}

bool PickingSession::overPanel(QPoint client, QPoint pixel, const WindowGeometry& window) const {
    if (!exactMove(client, window)) return window.panel.contains(client);
    // In device pixels: on a scaled screen the device row and column just outside the panel's
    // top and left edges are reported at the panel's own first logical row and column.
    const QPoint corner = window.origin + window.panel.topLeft();
    const QPoint end =
        surface_.pixelOfLogical(corner + QPoint(window.panel.width(), window.panel.height()));
    return QRect(surface_.pixelOfLogical(corner), end - QPoint(1, 1)).contains(pixel);
}

bool PickingSession::insideClientArea(QPoint client, QPoint pixel,
                                      const WindowGeometry& window) const {
    if (!hasSurface()) return QRect(QPoint(), window.size).contains(client);
    if (window.everyMonitor) return surface_.onMonitor(pixel);
    const QPoint corner(window.size.width(), window.size.height());
    const QRect area(surface_.pixelOfLogical(window.origin),
                     surface_.pixelOfLogical(window.origin + corner) - QPoint(1, 1));
    return area.contains(pixel);
}

TColor PickingSession::colorUnder(QPoint client, const WindowGeometry& window) const {
    // Only the client area is the window's drawing surface, and the panel, a window of its
    // own, is no part of it: a read beyond a restored window or over the panel (possible only
    // while a press on the surface holds the mouse) fails.
    const QPoint pixel = pixelUnder(client, window);
    if (overPanel(client, pixel, window)) return kFailedColor;
    if (!insideClientArea(client, pixel, window)) return kFailedColor;
    return surface_.colorAt(pixel);
}

void PickingSession::paint(QPainter& painter, const QRect& exposed,
                           const WindowGeometry& window) const {
    surface_.paint(painter, exposed, window.origin);
}

}  // namespace huesnap::picking
