#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QScreen;
class QWidget;
class QWindow;

namespace huesnap::platform {

// A frozen copy of one screen, in device pixels, Format_RGB32.
struct ScreenImage {
    QImage image;         // null when the grab failed
    QPoint deviceOrigin;  // device position of image pixel (0, 0) on the virtual desktop
};

using GrabDone = std::function<void(ScreenImage)>;

// A screen's rectangle in device pixels of the virtual desktop: Qt keeps each screen's corner
// at its device position and scales its size only.
QRect deviceRect(const QScreen& screen);
// The device rectangle that holds every screen.
QRect desktopDeviceRect();

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    virtual ScreenImage grab(QScreen* screen) = 0;
    // The same grab without blocking the event loop: `done` runs on this thread, at once
    // where grabbing is quick, later where another process takes the picture. A grab still
    // outstanding when the next one starts, or when the grabber ends, never calls back.
    virtual void grabAsync(QScreen* screen, GrabDone done) { done(grab(screen)); }
    // Gives up the grab still outstanding, if any: its `done` never runs, and the desktop
    // is told, so that a dialog it shows for it can go. (GNOME 43's portal keeps its question
    // whether we may take screenshots until the user answers it.)
    virtual void cancelGrab() {}
    // Every screen in one picture of desktopDeviceRect(); what lies between screens is white.
    // By default each screen is grabbed on its own and laid into the picture.
    virtual ScreenImage grabDesktop();
    virtual void grabDesktopAsync(GrabDone done) { done(grabDesktop()); }
    // `notice` runs when an outstanding grab waits for the user: the desktop asks first
    // whether this program may take pictures of the screen. The grab then ends with the
    // answer (a "no" fails it), however long that takes within the desktop's own limit.
    virtual void setAskingNotice(std::function<void()> notice) { (void)notice; }
    // Whether grabbing again and again goes unnoticed. Not so where each grab is a screenshot
    // taken by the desktop, which may flash the screen or play a sound.
    virtual bool quietToRepeat() const { return true; }
    // A grab is likely soon: make ready, without blocking, what makes it quick (memory the
    // picture goes into, which is slow to come by the first time). `unprepare` gives that
    // back. Grabbers that need nothing ahead do nothing.
    virtual void prepare() {}
    virtual void unprepare() {}
};

// The pointer's exact position in device pixels of the virtual desktop. Qt's own event
// positions are rounded to logical pixels, which loses every other device pixel at ratio 2.
class PointerLocator {
public:
    virtual ~PointerLocator() = default;
    virtual std::optional<QPoint> devicePosition() = 0;
    // Where the client area of `window` begins, in the same device pixels; with
    // devicePosition() it places the pointer exactly inside the window. Nothing where the
    // platform does not say, or where the window's own event positions are exact anyway.
    virtual std::optional<QPoint> windowDeviceOrigin(QWindow* /*window*/) { return std::nullopt; }
};

// Takes all pointer input for one window while picking, also over windows that stand above
// ordinary ones (popups, tooltips, notifications of other programs). Our own windows keep
// getting their own events, so the window's controls and menus work as before.
class PointerGrab {
public:
    virtual ~PointerGrab() = default;
    // True when the pointer is now held for `window` (which must be shown).
    virtual bool grab(QWindow* window) = 0;
    // Lets the pointer go; nothing happens when it is not held.
    virtual void release() = 0;
    virtual bool held() const = 0;
    // Where motion is merged while held, the window learns now where the pointer went since
    // the last move it got (called before keys and the wheel are handled, to keep input in
    // order; a button's own event brings the move to where it changed).
    virtual void catchUp() {}
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Plain text to the clipboard (and the primary selection where there is one).
    // Returns false when the system refused; callers ignore it by design.
    virtual bool setText(const QString& text) = 0;
};

// Opens a file or URL with the desktop's default handler; never through a shell command line.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual bool open(const QUrl& url) = 0;
    // Whether the desktop has a program for files of this kind, judged by the file's name.
    virtual bool hasHandlerFor(const QString& filePath) = 0;
};

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Modal box with the error icon and one OK button.
    virtual void show(QWidget* parent, const QString& caption, const QString& text) = 0;
};

struct Services {
    std::unique_ptr<ScreenGrabber> screen;
    std::unique_ptr<PointerLocator> pointer;
    std::unique_ptr<PointerGrab> pointerGrab;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<DesktopOpener> opener;
    std::unique_ptr<ErrorBox> errorBox;
};

// How many times a second `screen` shows a new picture; 60 where it does not say.
double refreshRate(const QScreen* screen);

// The implementations this build and this session call for, with the reasons logged under
// huesnap.platform (PlatformLoader.h). HUESNAP_GRABBER=x11|qt|portal overrides the grab.
Services createNativeServices();

}  // namespace huesnap::platform
