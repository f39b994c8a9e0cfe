#include "platform/QtServices.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include "platform/FileHandlers.h"
#include "platform/LocalPath.h"
#include "platform/Platform.h"

namespace huesnap::platform {

ScreenImage QtScreenGrabber::grab(QScreen* screen) {
    ScreenImage out;
    if (screen == nullptr) return out;
    // grabWindow(0) gives the screen in device pixels.
    const QPixmap pixmap = screen->grabWindow(0);
    if (pixmap.isNull()) return out;
    out.image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    out.image.setDevicePixelRatio(1.0);
    // Qt's scaling keeps each screen's top-left corner at its device position and scales
    // only from there, so the logical origin is the device origin.
    out.deviceOrigin = screen->geometry().topLeft();
    return out;
}

double refreshRate(const QScreen* screen) {
    // Qt reports 60 itself where the system gives nothing; a value no display has (none,
    // or a mode line's nonsense) means the same.
    constexpr double kUnknown = 60.0;
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    return rate >= 20.0 && rate <= 1000.0 ? rate : kUnknown;
}

bool QtClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
    return true;
}

bool QtDesktopOpener::open(const QUrl& url) {
    // A missing file fails quietly here: some desktops' openers would show a box of their own.
    if (url.isLocalFile() && !LocalPath::fromUrl(url).exists()) return false;
    // Hands the URL to the desktop's handler as one argument; no shell parses it.
    return QDesktopServices::openUrl(url);
}

bool QtDesktopOpener::hasHandlerFor(const QString& filePath) {
    return desktopHasHandlerFor(filePath);
}

namespace {

// Ctrl+C copies the whole box as plain text, caption, message and buttons between dashed
// lines, as the system's own message boxes do on Windows; Qt offers that only there.
class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!e->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(e);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QString copied = rule + windowTitle() + '\n' + rule + text() + '\n' + rule;
        for (const QAbstractButton* button : buttons()) {
            copied += QString(button->text()).remove('&') + QStringLiteral("   ");
        }
        copied += '\n' + rule;
        QGuiApplication::clipboard()->setText(copied);
    }
};

}  // namespace

void QtErrorBox::show(QWidget* parent, const QString& caption, const QString& text) {
    CopyableMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a path or a file's bytes may look like markup
    box.exec();
}

}  // namespace huesnap::platform
