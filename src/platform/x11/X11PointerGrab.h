#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "platform/Platform.h"
#include "platform/x11/X11MotionHints.h"

namespace huesnap::platform {

// An active X pointer grab with owner events on: pointer events over other programs'
// windows, override-redirect ones included, come to the grabbing window; events over our
// own windows arrive as usual. The toolkit's popups take the grab over while they are
// open (a client holds one grab at a time), so it is taken again when one closes. While
// held, motion over the window comes merged, at most one move per display refresh.
class X11PointerGrab : public QObject, public PointerGrab {
public:
    X11PointerGrab();
    ~X11PointerGrab() override;

    bool grab(QWindow* window) override;
    void release() override;
    bool held() const override { return window_ != nullptr; }
    void catchUp() override { hints_.catchUp(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool grabNow();

    QPointer<QWindow> window_;  // the window the grab is held for; null when none
    X11MotionHints hints_;
};

}  // namespace huesnap::platform
