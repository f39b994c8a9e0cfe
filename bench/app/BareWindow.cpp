// The toolkit's floor for the start-up benchmark: a Qt Widgets window of the program's size
// and kind (frameless, on top) that shows one line of text, so that fonts are loaded as in
// any window with words in it, and nothing else.
//
// Usage: bench_app_bare_window <title>
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Bare"));
    window.resize(128, 462);
    QLabel text(QStringLiteral("Start - F5"), &window);
    text.move(16, 16);
    window.show();
    return app.exec();
}
