// A full-screen window in which every pixel has a colour of its own, so that a colour read
// tells exactly which screen pixel was read:
//   red = x mod 256, green = y mod 256, blue = x / 256 + 8 * (y / 256).
// A line on standard input flips every channel (255 - value), to show whether the
// pattern still reaches the screen. Painted in device pixels whatever the scaling. With
// --every-screen one window covers each monitor, x and y counted on the whole desktop. With
// --fullscreen it asks to be full screen: a Wayland client cannot place itself, and a desktop
// with a panel would put it below the panel.
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QImage makePattern(const QRect& rect, bool flipped) {
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y - rect.top())) - rect.left();
        for (int x = rect.left(); x <= rect.right(); ++x) {
            int r = x & 0xFF;
            int g = y & 0xFF;
            int b = (x >> 8) + 8 * (y >> 8);
            if (flipped) {
                r = 255 - r;
                g = 255 - g;
                b = 255 - b;
            }
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

class PatternWindow : public QWidget {
public:
    explicit PatternWindow(QRect place)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
        setWindowTitle("huesnap-pattern");
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(place);
        image_ = makePattern(place, false);
    }
    void flip() {
        flipped_ = !flipped_;
        image_ = makePattern(geometry(), flipped_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
        // Tests wait for this line before they look at the screen.
        std::printf("painted %s\n", flipped_ ? "flipped" : "plain");
        std::fflush(stdout);
    }

private:
    QImage image_;
    bool flipped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // One logical pixel is one device pixel here, whatever the tests set for the program.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<PatternWindow>> windows;
    if (argc > 1 && std::strcmp(argv[1], "--every-screen") == 0) {
        for (QScreen* s : QApplication::screens()) {
            windows.push_back(std::make_unique<PatternWindow>(s->geometry()));
        }
    } else {
        windows.push_back(
            std::make_unique<PatternWindow>(QApplication::primaryScreen()->geometry()));
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);  // end of input: keep showing what is shown
            return;
        }
        for (auto& window : windows) window->flip();
    });
    const bool fullScreen = app.arguments().contains(QStringLiteral("--fullscreen"));
    for (auto& window : windows) {
        if (fullScreen) {
            window->showFullScreen();
        } else {
            window->show();
        }
    }
    return app.exec();
}
