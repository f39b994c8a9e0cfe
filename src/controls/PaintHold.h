#pragma once

#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <array>

class QWidget;

namespace huesnap {

// Holds a top-level widget's painting from a resize it asks for until the window system has
// answered it. Painted at once, the window would make and fill a backing store of the new
// size, and flush it, before the window manager's move of the window, which then waits
// behind all of that in the display server: at 3840 x 2160 that doubled the time until a
// screen-sized window stood there. The hold ends at the first geometry the window system
// reports, or after `kLongestMs` where it reports none. Only the toolkit's deferred updates
// wait; an exposure is painted at once, as it comes once the window has its size.
class PaintHold : public QObject {
public:
    static constexpr int kLongestMs = 500;

    explicit PaintHold(QWidget& window);
    // Call just before asking for `target`; nothing is held when the window is hidden or
    // already there.
    void before(const QRect& target);
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget& window_;
    bool holding_ = false;
    bool held_ = false;  // an update came while holding
    QTimer timeout_;
    std::array<QMetaObject::Connection, 4> answers_;
};

}  // namespace huesnap
