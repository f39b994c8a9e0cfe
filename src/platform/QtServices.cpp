#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "Platform.h"
#include "QtServices.h"

namespace huesnap::platform {

ScreenImage QtScreenGrabber::grab(QScreen* screen) {
    ScreenImage out;
    if (screen == nullptr) return out;
    // grabWindow(0) gives the screen in device pixels.
    const QPixmap pixmap = screen->grabWindow(0);
    if (pixmap.isNull()) return out;
    out.image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect logical = screen->geometry();
    const qreal dpr = screen->devicePixelRatio();
    out.deviceOrigin = QPoint(qRound(logical.x() * dpr), qRound(logical.y() * dpr));
    return out;
}

bool QtClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
    return true;
}

bool QtDesktopOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtErrorBox::show(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace huesnap::platform
