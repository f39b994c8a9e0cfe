#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <map>
#include <memory>
#include <ostream>

#include "MainFormFixture.h"

// Readable values in failure messages.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace huesnap::testing {

// Colour of screen pixel (x, y) in the fake screen image: every pixel its own colour, so
// a readout tells exactly which device pixel was read.
inline QRgb screenRgb(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) + 16 * (y >> 8)); }
inline QString screenHtml(int x, int y) {
    return QColor(screenRgb(x, y)).name(QColor::HexRgb).toUpper();
}

inline QImage screenImage(QSize deviceSize) {
    QImage image(deviceSize, QImage::Format_RGB32);
    for (int y = 0; y < deviceSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x) line[x] = screenRgb(x, y);
    }
    return image;
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;
    void watch(QWidget* w) {
        w->installEventFilter(this);
        paints[w] = 0;
    }
    void reset() {
        for (auto& [widget, count] : paints) count = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

inline void flushPainting() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The real main window with fake services; the fake screen holds screenImage() of the
// whole screen the window is on, in device pixels. Input goes through the window system
// layer, so the toolkit's mouse grab and shortcut handling take part.
class PickingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fx_ = std::make_unique<MainFormFixture>();
        ASSERT_TRUE(fx_->dir->isValid());
        screen_ = fx_->fakes.screen;
        pointer_ = fx_->fakes.pointer;
        grab_ = fx_->fakes.pointerGrab;
        clipboard_ = fx_->fakes.clipboard;
        form_ = fx_->form.get();
        placeForm();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        QScreen* s = form_->screen();
        const QSize device = s->geometry().size() * s->devicePixelRatio();
        screen_->next = {screenImage(device), s->geometry().topLeft()};
        // The toolkit drops a move to where the pointer already is; park it on the panel
        // so that no test's first move is taken for a repeat of an earlier test's last.
        moveTo(at(control("Panel3"), QPoint(2, 2)));
    }

    void TearDown() override {
        form_ = nullptr;
        fx_.reset();
    }

    // Where the window stands before it is shown; a test may place it elsewhere.
    virtual void placeForm() {}

    TMainForm& form() { return *form_; }
    MainFormProbe probe() { return fx_->probe(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return fx_->control<T>(name);
    }
    // An image's click handled alone: no pointer move over it first, and whether it shows
    // or not.
    void command(const char* image) {
        auto* target = control<TImage>(image);
        target->OnClick(target);
    }
    QWindow* window() { return form_->windowHandle(); }

    // A point of a control, in the window's coordinates (the centre by default).
    QPoint at(QWidget* w, std::optional<QPoint> local = std::nullopt) {
        return w->mapTo(form_, local.value_or(w->rect().center()));
    }
    // A point of the screen, in the window's coordinates.
    QPoint onScreen(QPoint global) { return form_->mapFromGlobal(global); }

    // A move, and its frame: the readout shows it once this returns.
    void moveTo(QPoint windowPos) {
        QTest::mouseMove(window(), windowPos);
        waitForFrame();
    }
    void waitForFrame() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !probe().picking().moveWaiting(); }, 5000))
            << "the move waiting for its frame was never handled";
    }
    void click(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(window(), windowPos);
        QTest::mouseClick(window(), button, {}, windowPos);
    }
    void press(QPoint windowPos) { QTest::mousePress(window(), Qt::LeftButton, {}, windowPos); }
    void release(QPoint windowPos) { QTest::mouseRelease(window(), Qt::LeftButton, {}, windowPos); }
    void key(Qt::Key k) { QTest::keyClick(window(), k); }

    // Picking mode as its four settings show it.
    bool pickingSettings() {
        return control<TPanel>("OwnForm")->pos() != QPoint(0, 0) &&
               !control<TTransparentButton>("bStart")->OnClick &&
               control<QAction>("Action1")->shortcut().isEmpty();
    }
    bool normalSettings() {
        return control<TPanel>("OwnForm")->pos() == QPoint(0, 0) &&
               static_cast<bool>(control<TTransparentButton>("bStart")->OnClick) &&
               control<QAction>("Action1")->shortcut() == QKeySequence(Qt::Key_F5);
    }

    std::unique_ptr<MainFormFixture> fx_;
    fakes::FakeScreenGrabber* screen_ = nullptr;
    fakes::FakePointerLocator* pointer_ = nullptr;
    fakes::FakePointerGrab* grab_ = nullptr;
    fakes::FakeClipboard* clipboard_ = nullptr;
    TMainForm* form_ = nullptr;
};

}  // namespace huesnap::testing
