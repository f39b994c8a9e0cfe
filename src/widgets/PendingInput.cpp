#include "widgets/PendingInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <array>

namespace huesnap {

namespace {

constexpr std::array kMouseInput = {
    QEvent::MouseMove,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::NonClientAreaMouseMove,
    QEvent::NonClientAreaMouseButtonPress,
    QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick,
};

bool isMouseInput(QEvent::Type type) {
    for (QEvent::Type t : kMouseInput)
        if (t == type) return true;
    return false;
}

// Window-system input cannot be taken off its queue unhandled, so it is handled with this
// filter swallowing the mouse part of it.
class MouseInputEater : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return isMouseInput(event->type()); }
};

}  // namespace

void discardPendingMouseInput() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    for (QEvent::Type t : kMouseInput) QCoreApplication::removePostedEvents(nullptr, t);
    MouseInputEater eater;
    app->installEventFilter(&eater);
    QCoreApplication::processEvents();
    app->removeEventFilter(&eater);
}

}  // namespace huesnap
