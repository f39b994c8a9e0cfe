#include <QGuiApplication>
#include <QScreen>

#include "platform/Fonts.h"
#include "platform/windows/WindowsDialogFont.h"

namespace huesnap::platform {

QString loadUiFonts() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return WindowsDialogFont::load(screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

}  // namespace huesnap::platform
