#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace huesnap::platform {

// Merges pointer motion over one window in the X server itself: the window gets motion as
// hints (one event, then none until the pointer is asked for again), and the pointer is
// asked for once per display refresh after a hint. The toolkit thus sees at most one move
// per refresh, at the pointer's latest position, however fast the mouse reports; when the
// pointer has moved on since the hint, a move to where it now is follows. Nothing else of
// the window's input changes.
class X11MotionHints : public QObject, public QAbstractNativeEventFilter {
public:
    X11MotionHints();
    ~X11MotionHints() override;

    void start(QWindow* window);
    void stop();
    // A hint is waiting for its refresh: the pointer is asked for now instead.
    void catchUp();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The window's own event selections as they were, put back by stop().
    struct InputMask {
        std::uint16_t device;
        std::vector<std::uint32_t> bits;
    };
    static void select(xcb_connection_t* c, std::uint32_t window, const InputMask& mask,
                       bool withMotion);
    void askPointer();
    // A button changed while a hint waited: the move to the button's own place comes first.
    void catchUpTo(QPoint native, Qt::MouseButtons buttons);
    void sendMove(QPoint native, Qt::MouseButtons buttons);
    std::uint8_t input2Opcode_ = 0;  // 0 where the server has no XInput 2

    QPointer<QWindow> window_;
    std::uint32_t windowId_ = 0;
    std::uint32_t coreMask_ = 0;
    std::vector<InputMask> inputMasks_;  // empty where the window has no XInput 2 selection
    QPoint hinted_;                      // where the last hint put the pointer, native pixels
    QTimer frame_;
};

}  // namespace huesnap::platform
