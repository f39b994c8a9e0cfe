#pragma once

class QWidget;

namespace huesnap::platform {

// While `declined`, asks the desktop's compositor to draw no shadow around `window`, also
// when its native window is made again. A compositor's shadow lies on the screen around a
// borderless window (GNOME's reaches about 24 px out), and the desktop's picture of the screen
// shows it: picks beside the window would read darkened colours. Desktops that draw no
// shadows show no change.
//
// Not while the window covers its screen: mutter takes a window that declines for one that
// draws its own frame, and keeps it out of the top bar instead of letting it cover the screen.
// (It draws no shadow around a window that covers the screen.)
void declineDesktopShadow(QWidget& window, bool declined);

}  // namespace huesnap::platform
