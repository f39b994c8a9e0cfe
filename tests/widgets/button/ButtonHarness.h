#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "widgets/ButtonSkin.h"
#include "widgets/TransBtn.h"

namespace huesnap::test {

// The colours the tests paint with: a parent in (240, 240, 240) and button colours that all
// differ from it and from each other.
inline const QColor kParentColor(240, 240, 240);
inline const QColor kFace(212, 208, 200);
inline const QColor kShadow(128, 128, 128);
inline const QColor kHighlight(250, 250, 210);
inline const QColor kDkShadow(64, 64, 64);

inline QPalette testPalette() {
    QPalette p;
    p.setColor(QPalette::Window, kParentColor);
    p.setColor(QPalette::Button, kFace);
    p.setColor(QPalette::Dark, kShadow);
    p.setColor(QPalette::Light, kHighlight);
    p.setColor(QPalette::Shadow, kDkShadow);
    return p;
}

// Records, in order, the events a button raises and each time it is painted (with the look
// it is painted in). Painting shows up in the log only when it happens inside the call that
// caused it, so a logged paint is an immediate one.
class EventLog : public QObject {
public:
    explicit EventLog(TTransparentButton& b) : button_(b) {
        b.installEventFilter(this);
        b.OnClick = [this](QObject*) { add("click"); };
        b.OnMouseDown = [this](QObject*, Qt::MouseButton btn, Qt::KeyboardModifiers k, int x,
                               int y) { add("down " + name(btn) + mods(k) + at(x, y)); };
        b.OnMouseUp = [this](QObject*, Qt::MouseButton btn, Qt::KeyboardModifiers k, int x, int y) {
            add("up " + name(btn) + mods(k) + at(x, y));
        };
        b.OnMouseMove = [this](QObject*, Qt::KeyboardModifiers k, int x, int y) {
            add("move" + mods(k) + at(x, y));
        };
        b.OnMouseEnter = [this](QObject*) { add("enter"); };
        b.OnMouseExit = [this](QObject*) { add("exit"); };
    }

    std::vector<std::string> take() { return std::exchange(entries_, {}); }
    int paints() const { return paints_; }
    void add(const std::string& s) { entries_.push_back(s); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints_;
            add(button_.Pressed() ? "paint+" : "paint-");
        }
        return false;
    }

private:
    static std::string name(Qt::MouseButton b) {
        switch (b) {
            case Qt::LeftButton:
                return "L";
            case Qt::RightButton:
                return "R";
            case Qt::MiddleButton:
                return "M";
            default:
                return "?";
        }
    }
    static std::string mods(Qt::KeyboardModifiers k) {
        std::string s;
        if (k & Qt::ShiftModifier) s += " shift";
        if (k & Qt::ControlModifier) s += " ctrl";
        return s;
    }
    static std::string at(int x, int y) {
        // Appended piece by piece: " " + std::string trips GCC 12's -Wrestrict (a false alarm).
        std::string s = " ";
        s += std::to_string(x);
        s += ',';
        s += std::to_string(y);
        return s;
    }

    TTransparentButton& button_;
    std::vector<std::string> entries_;
    int paints_ = 0;
};

// A shown parent in the test colours holding one program button at (20, 20).
struct ButtonOnParent {
    QWidget parent;
    TTransparentButton* button;

    explicit ButtonOnParent(bool programLook = true) {
        parent.setPalette(testPalette());
        parent.setAutoFillBackground(true);
        parent.resize(200, 100);
        parent.move(0, 0);
        button = new TTransparentButton(&parent);
        if (programLook) applyProgramButtonLook(*button);
        button->move(20, 20);
        parent.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&parent);
        settle();
    }

    // Lets every pending repaint happen.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

    // The parent's pixels under the button, as the screen shows them.
    QImage shot() {
        return parent.grab(QRect(button->pos(), button->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace huesnap::test
