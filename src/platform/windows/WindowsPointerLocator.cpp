#include "platform/windows/WindowsPointerLocator.h"

#include <windows.h>

#include <QWindow>

namespace huesnap::platform {

std::optional<QPoint> WindowsPointerLocator::devicePosition() {
    POINT p{};
    // Fails on a desktop that is not the input desktop (a locked workstation, a secure one).
    if (GetCursorPos(&p) == 0) return std::nullopt;
    return QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

std::optional<QPoint> WindowsPointerLocator::windowDeviceOrigin(QWindow* window) {
    if (window == nullptr || window->handle() == nullptr) return std::nullopt;
    POINT p{0, 0};
    if (ClientToScreen(reinterpret_cast<HWND>(window->winId()), &p) == 0) return std::nullopt;
    return QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace huesnap::platform
