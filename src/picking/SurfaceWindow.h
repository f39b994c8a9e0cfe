#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

namespace huesnap::picking {

class PickingSession;

// The pixels a widget's window paints into, where they are an image in memory; else null.
const QImage* windowPixels(const QWidget& widget);

// A window over one more monitor while picking: it shows that monitor's part of the frozen
// desktop, pixel for pixel, and hands its mouse input to the main window. It never takes the
// focus, so keys keep going to the main window wherever the pointer is.
class SurfaceWindow : public QWidget {
public:
    struct Input {
        std::function<void(QPoint global, Qt::MouseButtons, Qt::KeyboardModifiers)> moved;
        std::function<void(Qt::MouseButton)> pressed;
        std::function<void(Qt::MouseButton, QPoint global)> released;
        // A platform made it the active window after all: the main window takes that back.
        std::function<void()> activated;
    };
    // `logical` and `device`: the monitor's rectangle in logical and in device pixels.
    SurfaceWindow(PickingSession& session, QRect logical, QRect device, Input input);

    QRect deviceRect() const { return device_; }
    // Whether it stands over its monitor as it should, shown.
    bool coversMonitor() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Once it has painted the whole monitor, its pixels are the one copy read there.
    void lendPainted();

    PickingSession& session_;
    QRect logical_;
    QRect device_;
    Input input_;
};

}  // namespace huesnap::picking
