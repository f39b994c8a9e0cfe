#pragma once

#include "platform/Platform.h"

namespace huesnap::platform {

// The services that Qt provides portably.
class QtScreenGrabber : public ScreenGrabber {
public:
    ScreenImage grab(QScreen* screen) override;
};

// Where the pointer cannot be queried natively, the logical position is all there is.
class NoPointerLocator : public PointerLocator {
public:
    std::optional<QPoint> devicePosition() override { return std::nullopt; }
};

// Where no native grab exists, the toolkit's own delivery is all there is.
class NoPointerGrab : public PointerGrab {
public:
    bool grab(QWindow*) override { return false; }
    void release() override {}
    bool held() const override { return false; }
};

class QtClipboard : public Clipboard {
public:
    bool setText(const QString& text) override;
};

class QtDesktopOpener : public DesktopOpener {
public:
    bool open(const QUrl& url) override;
    bool hasHandlerFor(const QString& filePath) override;
};

class QtErrorBox : public ErrorBox {
public:
    void show(QWidget* parent, const QString& caption, const QString& text) override;
};

}  // namespace huesnap::platform
