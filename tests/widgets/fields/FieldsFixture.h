#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "MainFormFixture.h"

namespace huesnap::testing {

// An error box that also notes whether the main window was on screen when it came up.
class RecordingErrorBox : public platform::ErrorBox {
public:
    struct Shown {
        QString caption, text;
        bool hadParent;
        bool windowVisible;
    };
    std::vector<Shown> shown;
    void show(QWidget* parent, const QString& caption, const QString& text) override {
        shown.push_back({caption, text, parent != nullptr, mainWindowVisible()});
    }

private:
    static bool mainWindowVisible() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            return qobject_cast<TMainForm*>(w) != nullptr && w->isVisible();
        });
    }
};

// The main window with an error box that records, built by create(); the colour file
// holds `colorFile` (no file when it is nullopt).
class FieldsFixture : public MainFormFixture {
public:
    RecordingErrorBox* errorBox = nullptr;

    explicit FieldsFixture(const std::optional<QByteArray>& colorFile = standardColors(),
                           const QString& dirTemplate = QString())
        : MainFormFixture(colorFile, Build::Later, dirTemplate) {
        auto box = std::make_unique<RecordingErrorBox>();
        errorBox = box.get();
        fakes.owned.errorBox = std::move(box);
    }

    // Line i (from 0) of the standard test file: a colour unlike every other line's.
    static RGB lineColor(int i) {
        return {static_cast<std::uint8_t>(0x10 + i), static_cast<std::uint8_t>(0x80 + 3 * i),
                static_cast<std::uint8_t>(0xF0 - 5 * i)};
    }
    static QByteArray lineText(int i) {
        const RGB c = lineColor(i);
        return QByteArray::number(c.r, 16).rightJustified(2, '0').toUpper() +
               QByteArray::number(c.g, 16).rightJustified(2, '0').toUpper() +
               QByteArray::number(c.b, 16).rightJustified(2, '0').toUpper();
    }
    static QByteArray linesText(int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i) text += lineText(i) + "\r\n";
        return text;
    }
    static QByteArray standardColors() { return linesText(16); }
};

// --- Input through the window, the way the system delivers it --------------------------

inline QWindow* windowOf(QWidget* w) { return w->window()->windowHandle(); }
inline QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
inline QPoint centreOf(QWidget* w) { return w->rect().center(); }

inline void click(QWidget* w, std::optional<QPoint> at = std::nullopt,
                  Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(windowOf(w), button, {}, inWindow(w, at.value_or(centreOf(w))));
}

inline void doubleClick(QWidget* w, std::optional<QPoint> at = std::nullopt) {
    QTest::mouseDClick(windowOf(w), Qt::LeftButton, {}, inWindow(w, at.value_or(centreOf(w))));
}

// The next press comes soon enough after the last release to pair with it.
inline void withinDoubleClickTime() {
    QTest::lastMouseTimestamp -= QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

inline void key(QWidget* anyInWindow, Qt::Key k) { QTest::keyClick(windowOf(anyInWindow), k); }

}  // namespace huesnap::testing
