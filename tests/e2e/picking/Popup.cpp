// An override-redirect window of one colour, as another program's tooltip, notification or
// popup would be: the window manager never sees it, and it keeps itself above every other
// window. It reports each mouse button event it gets on standard output.
// Usage: huesnap_popup <x> <y> <width> <height> <#rrggbb>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Popup : public QWidget {
public:
    explicit Popup(const QColor& color)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
          color_(color) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Notifications and tooltips stay on top of what comes later: so does this.
        raiser_.setInterval(100);
        connect(&raiser_, &QTimer::timeout, this, [this] { raise(); });
        raiser_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), color_);
        report("painted");
    }
    void mousePressEvent(QMouseEvent*) override { report("button pressed"); }
    void mouseReleaseEvent(QMouseEvent*) override { report("button released"); }

private:
    static void report(const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
    QColor color_;
    QTimer raiser_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <x> <y> <width> <height> <#rrggbb>\n", argv[0]);
        return 2;
    }
    Popup popup{QColor(QString::fromLatin1(argv[5]))};
    popup.setGeometry(atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
    popup.show();
    return app.exec();
}
