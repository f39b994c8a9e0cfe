#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "color/TColor.h"
#include "picking/FramePacer.h"
#include "picking/FrozenSurface.h"
#include "platform/Platform.h"

class QPainter;
class QScreen;
class QWindow;

namespace huesnap::picking {

// Where the picking window and its control panel stand, in logical pixels: all that the
// hit tests need to know of the window.
struct WindowGeometry {
    QPoint origin;  // the desktop position of the window's client point (0, 0)
    QSize size;     // the client area's size
    QRect panel;    // the panel, in client coordinates
    // With the surface windows of the other monitors, every monitor is picking surface.
    bool everyMonitor = false;
};

// A pointer position as one event reports it: `client` as the toolkit rounds it, in the
// window's client coordinates, and the exact device position where the platform told one.
struct PointerAt {
    QPoint client;
    std::optional<QPoint> device;
};

// One picking session: every monitor frozen when picking began, shown on the surfaces of the
// window and of one window per other monitor, and read by pixel reads and the magnifier; the
// re-grab while the window is minimised; the left press that holds the mouse; and the hit tests,
// judged in device pixels of the frozen image.
//
// The session starts from an image (`startWith`) or from a failed grab (`startFailed`);
// `start` grabs and calls one of them when the grab answers, at once or later (the picture
// may come from another process), without blocking the event loop.
class PickingSession : public QObject {
    Q_OBJECT
public:
    // The window's screen now, asked at each grab; null when it has none.
    using ScreenOfWindow = std::function<QScreen*()>;

    // `pointer` may be null: positions are then Qt's rounded ones.
    PickingSession(platform::ScreenGrabber& grabber, platform::PointerLocator* pointer,
                   ScreenOfWindow screenOfWindow, QObject* parent = nullptr);
    // A grab still waiting for its picture is given up.
    ~PickingSession() override;

    // --- Start and end ------------------------------------------------------------------
    // Grabs the desktop for the picking surface; `started` runs once the surface is ready (or
    // failed). While a start waits for its picture, another start does nothing.
    void start(std::function<void()> started = {});
    bool starting() const { return starting_; }
    // The picking surface is `shot` of the screen whose top-left desktop corner is
    // `screenOrigin`, at device pixel ratio `dpr`.
    void startWith(platform::ScreenImage shot, QPoint screenOrigin, qreal dpr);
    // The picking surface is `shot` of the desktop, with these monitors.
    void startWith(platform::ScreenImage shot, std::vector<Monitor> monitors);
    // No image: nothing shows on the surface and every read fails.
    void startFailed();
    // Picking is over: nothing shows the frozen screen any more, no move waits, the pointer
    // is let go. A grab still waiting for its picture is given up.
    void end();
    // While the program is in front and not picking, the grabber is asked to make the next
    // grab quick (see ScreenGrabber::prepare), shortly after it came to the front or picking
    // ended; in the background it gives that back.
    bool preparing() const { return prepare_.isActive(); }

    // From a start to its end, with or without an image.
    bool active() const { return active_; }
    bool hasSurface() const { return !surface_.isNull(); }
    const FrozenSurface& surface() const { return surface_; }
    const QImage& image() const { return surface_.image(); }

    // A window covering the device rectangle `device` has painted the surface and keeps it in
    // `windowPixels`: those are read there from now on, and the session's own copy goes once
    // windows hold every monitor (see FrozenSurface::borrow).
    bool borrowWindowPixels(QRect device, const QImage& windowPixels, const void* window) {
        return surface_.borrow(device, windowPixels, window);
    }
    bool borrowsWindowPixels() const { return surface_.borrowed(); }
    // Before the window's pixels go (its size changes): the surface takes a copy of its own.
    void ownPixels() { surface_.ownPixels(); }

    // The window left the screen-sized state during picking: what it shows of its own
    // surface from now on keeps `picture` (the panel) at the desktop position `topLeft`.
    void keepPicture(QImage picture, QPoint topLeft);

    // Minimised while picking, the desktop is grabbed again now and then, so that the window
    // restored shows the screen of that moment; `surfaceChanged` follows each new image.
    // Where each grab is a screenshot the desktop may flash or sound, only once, soon after
    // the window has left the screen.
    void setMinimised(bool minimised);
    bool regrabbing() const { return regrab_.isActive(); }

    // --- Pointer input ------------------------------------------------------------------
    // Moves are handled once per display frame: the latest of those that arrived since the
    // last frame goes to `handler` (which shows it), with its exact device position asked
    // then. `rate` is the display's refreshes per second.
    using MoveHandler = std::function<void(QPoint client, Qt::KeyboardModifiers)>;
    void setMoveHandler(MoveHandler handler) { moveHandler_ = std::move(handler); }
    void setFrameRate(double rate) { frames_.setRate(rate); }
    double frameRate() const { return frames_.rate(); }
    // A move of the surface's own (see takesMove) arrived; ignored when picking is not on.
    void moveArrived(QPoint client, Qt::KeyboardModifiers modifiers);
    // The move waiting for its frame is handled now. While picking, this happens by itself
    // before any other input (a key, a button, the wheel) reaches the program, so input keeps
    // its order: a click reads the pixel under it, F6 copies what the last move showed, and a
    // named colour chosen after a move is not overwritten by it.
    void handleWaitingMove() { frames_.runNow(); }
    bool moveWaiting() const { return frames_.pending(); }

    // While held, all pointer input goes to `window`, also over windows of other programs
    // that stand above ordinary ones. `grab` may be null: nothing is held then.
    void setPointerGrab(platform::PointerGrab* grab) { grab_ = grab; }
    // Holds the pointer for `window`; true when it is held.
    bool holdPointer(QWindow* window);
    void releasePointer();
    bool holdsPointer() const { return grab_ != nullptr && grab_->held(); }

    // The pointer's exact device position, asked only where Qt's rounded one may be wrong.
    std::optional<QPoint> exactPointer() const;

    // Whether a move to `client`, with `held` buttons down, is the surface's own. Outside
    // picking none is: the toolkit may still deliver moves made before the end.
    bool takesMove(QPoint client, Qt::MouseButtons held, const WindowGeometry& window) const;
    // The pointer moved to `at`: pixel lookups of `at.client` use its device position until
    // `moveHandled`.
    void pointerMoved(PointerAt at) { move_ = at; }
    void moveHandled() { move_.reset(); }

    // A press on the surface; only a left one while picking holds the mouse for it.
    void pressed(Qt::MouseButton button);
    bool surfacePressed() const { return pressed_; }
    // A release of `button` at `at`: true when it completes a click on the surface, a left
    // press there and its release anywhere inside the client area.
    bool releaseClicks(Qt::MouseButton button, PointerAt at, const WindowGeometry& window);

    // --- Hit tests, client coordinates --------------------------------------------------
    // The frozen image's pixel under `client`: the exact device pixel of the move being
    // handled where it fits `client`, else Qt's rounded one.
    QPoint pixelUnder(QPoint client, const WindowGeometry& window) const;
    // Whether device pixel `pixel` lies inside the client area, or on any monitor while every
    // monitor is surface. Judged in device pixels: on a scaled screen the last device pixel of
    // a row may be reported as the logical position just past the edge.
    bool insideClientArea(QPoint client, QPoint pixel, const WindowGeometry& window) const;
    // Whether `client`, at device pixel `pixel`, is over the panel.
    bool overPanel(QPoint client, QPoint pixel, const WindowGeometry& window) const;
    // The colour under `client`; kFailedColor over the panel, beyond the client area and
    // without a surface.
    TColor colorUnder(QPoint client, const WindowGeometry& window) const;

    // Paints the surface under `exposed` (client coordinates) pixel for pixel.
    void paint(QPainter& painter, const QRect& exposed, const WindowGeometry& window) const;
    // The same for a window of ratio `dpr` whose corner is at the desktop position `origin`.
    void paint(QPainter& painter, const QRect& exposed, QPoint origin, qreal dpr) const {
        surface_.paint(painter, exposed, origin, dpr);
    }
    // The magnifier's picture around `centre` (a device pixel), radius `c`.
    void magnify(QPoint centre, int c, QImage& dest) const { surface_.magnify(centre, c, dest); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A new image replaced the surface: the window shows it at its next paint.
    void surfaceChanged();
    // The start waits for the user to answer the desktop's question (whether this program
    // may take pictures of the screen); it goes on with the answer, or ends with end().
    void waitingForUser();

private:
    // Grabs the desktop; `done` gets the picture for the surface (a null image when
    // the grab failed), unless the session ended or the window closed meanwhile.
    using Grabbed = std::function<void(platform::ScreenImage, std::vector<Monitor>)>;
    void grab(Grabbed done);
    void regrab();
    // Whether the move being handled is at `client` with a device position that fits it.
    bool exactMove(QPoint client, const WindowGeometry& window) const;
    // The frame's work: the latest move that arrived.
    void handleMove();
    void setActive(bool active);
    void cancelGrab();
    void applicationStateChanged(Qt::ApplicationState state);
    void prepareSoon();

    platform::ScreenGrabber& grabber_;
    platform::PointerLocator* pointer_;
    ScreenOfWindow screenOfWindow_;
    FrozenSurface surface_;
    std::optional<PointerAt> move_;  // the move being handled
    bool active_ = false;            // between a start and its end
    bool pressed_ = false;           // a left press on the surface, awaiting its release
    QTimer regrab_;
    QTimer prepare_;
    bool inFront_ = false;        // one of the program's windows is the active one
    bool starting_ = false;       // a start waits for its picture
    bool regrabPending_ = false;  // a re-grab waits for its picture
    quint64 generation_ = 0;      // counts ends: pictures asked for before one are dropped
    platform::PointerGrab* grab_ = nullptr;
    MoveHandler moveHandler_;
    struct Move {
        QPoint client;
        Qt::KeyboardModifiers modifiers;
    };
    std::optional<Move> waiting_;  // the latest move that arrived, until its frame
    FramePacer frames_{[this] { handleMove(); }};
};

}  // namespace huesnap::picking
