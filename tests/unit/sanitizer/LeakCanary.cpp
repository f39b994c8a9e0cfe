// Leaks one object of ours from inside the event loop, the way a leaking handler would: in
// the sanitizer build this run must be reported, suppressions and all.
#include <QCoreApplication>
#include <QTimer>

namespace {
struct Ours {
    int payload[64];
};
Ours* volatile lost = nullptr;
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        lost = new Ours{};
        lost = nullptr;
        app.quit();
    });
    return app.exec();
}
