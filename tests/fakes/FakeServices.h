#pragma once

#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace huesnap::fakes {

// A screen whose pixels the test sets. With `deferred`, an asynchronous grab waits until the
// test answers it, as a picture from another process does.
class FakeScreenGrabber : public platform::ScreenGrabber {
public:
    platform::ScreenImage next;
    int grabs = 0;
    bool deferred = false;
    bool quiet = true;
    bool prepared = false;  // as the X11 grab's segment: made ahead, used up by the next grab
    std::vector<platform::GrabDone> waiting;
    // Times the session gave up its waiting grab. The grab stays answerable, so that a test
    // shows a picture that comes all the same is dropped.
    int cancels = 0;
    std::function<void()> askingNotice;

    platform::ScreenImage grab(QScreen*) override {
        ++grabs;
        prepared = false;
        return next;
    }
    void prepare() override { prepared = true; }
    void unprepare() override { prepared = false; }
    void grabAsync(QScreen* screen, platform::GrabDone done) override {
        if (!deferred) {
            done(grab(screen));
            return;
        }
        ++grabs;
        prepared = false;
        waiting.push_back(std::move(done));
    }
    platform::ScreenImage grabDesktop() override { return grab(nullptr); }
    void grabDesktopAsync(platform::GrabDone done) override { grabAsync(nullptr, std::move(done)); }
    bool quietToRepeat() const override { return quiet; }
    void cancelGrab() override { ++cancels; }
    void setAskingNotice(std::function<void()> notice) override {
        askingNotice = std::move(notice);
    }
    // The desktop now asks the user whether the program may take pictures of the screen.
    void ask() {
        if (askingNotice) askingNotice();
    }
    // Answers the oldest waiting grab with `next`.
    void answer() {
        platform::GrabDone done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(next);
    }
};

class FakePointerLocator : public platform::PointerLocator {
public:
    std::optional<QPoint> position;
    std::optional<QPoint> windowOrigin;
    std::optional<QPoint> devicePosition() override { return position; }
    std::optional<QPoint> windowDeviceOrigin(QWindow*) override { return windowOrigin; }
};

// Records whether the pointer is held, and for which window.
class FakePointerGrab : public platform::PointerGrab {
public:
    QWindow* window = nullptr;
    int grabs = 0;
    bool refuse = false;  // as another program's grab would
    bool grab(QWindow* w) override {
        if (refuse) return false;
        if (window != w) ++grabs;
        window = w;
        return true;
    }
    void release() override { window = nullptr; }
    bool held() const override { return window != nullptr; }
};

class FakeClipboard : public platform::Clipboard {
public:
    QStringList writes;
    bool fail = false;
    bool setText(const QString& text) override {
        if (fail) return false;
        writes << text;
        return true;
    }
    QString text() const { return writes.isEmpty() ? QString() : writes.last(); }
};

class FakeDesktopOpener : public platform::DesktopOpener {
public:
    std::vector<QUrl> opened;
    bool result = true;
    QStringList handledSuffixes;  // kinds of file the desktop has a program for
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return result;
    }
    bool hasHandlerFor(const QString& filePath) override {
        return handledSuffixes.contains(QFileInfo(filePath).suffix());
    }
};

class FakeErrorBox : public platform::ErrorBox {
public:
    struct Shown {
        QString caption, text;
    };
    std::vector<Shown> shown;
    void show(QWidget*, const QString& caption, const QString& text) override {
        shown.push_back({caption, text});
    }
};

// Owns one of each fake in `owned` (moved into the form) and keeps pointers for the test.
struct FakeServices {
    FakeScreenGrabber* screen;
    FakePointerLocator* pointer;
    FakePointerGrab* pointerGrab;
    FakeClipboard* clipboard;
    FakeDesktopOpener* opener;
    FakeErrorBox* errorBox;
    platform::Services owned;

    FakeServices() {
        auto s = std::make_unique<FakeScreenGrabber>();
        auto p = std::make_unique<FakePointerLocator>();
        auto g = std::make_unique<FakePointerGrab>();
        auto c = std::make_unique<FakeClipboard>();
        auto o = std::make_unique<FakeDesktopOpener>();
        auto e = std::make_unique<FakeErrorBox>();
        screen = s.get();
        pointer = p.get();
        pointerGrab = g.get();
        clipboard = c.get();
        opener = o.get();
        errorBox = e.get();
        owned.screen = std::move(s);
        owned.pointer = std::move(p);
        owned.pointerGrab = std::move(g);
        owned.clipboard = std::move(c);
        owned.opener = std::move(o);
        owned.errorBox = std::move(e);
    }
};

}  // namespace huesnap::fakes
