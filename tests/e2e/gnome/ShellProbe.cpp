// What the GNOME end-to-end tests need of the shell and the compositor, over the session bus:
//   shell_probe pixel <x> <y> <folder>   prints the pixel the compositor shows there, "r,g,b"
//   shell_probe keyboard                 a virtual keyboard on the seat while it runs; each
//                                        line on standard input names a key to press and
//                                        release (an X keysym name: Tab, Return, Escape),
//                                        or is "paste": prints the compositor's clipboard
//                                        text, as any Wayland program would be offered it
//                                        (wl-paste can only read it when it gets the focus)
//   shell_probe portal                   asks the desktop portal for a screenshot, as the
//                                        program does; prints the round trip in ms
// The shell takes screenshots only for a few well-known names: the probe takes one of them
// first. The pictures are written by the shell's own user, into <folder>, and removed here.
// The compositor's remote desktop session ends with its caller, so the keyboard lives as
// long as the probe does.
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <map>

namespace {

constexpr int kTries = 50;  // the shell may not have seen our name yet
constexpr unsigned long kRetryPauseMs = 20;
constexpr qint64 kPasteTimeoutMs = 5000;

int fail(const QString& what) {
    std::fprintf(stderr, "shell_probe: %s\n", qPrintable(what));
    return 1;
}

int printPixel(QDBusConnection& bus, int x, int y, const QString& folder) {
    if (bus.interface()->registerService(QStringLiteral("org.gnome.Screenshot")).value() !=
        QDBusConnectionInterface::ServiceRegistered) {
        return fail(QStringLiteral("the name org.gnome.Screenshot is taken"));
    }
    const QString file = QDir(folder).filePath(QStringLiteral("probe-%1.png").arg(getpid()));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("ScreenshotArea"));
    call << x << y << 1 << 1 << false << file;
    QDBusMessage reply;
    for (int i = 0; i < kTries; ++i) {
        reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ErrorMessage ||
            reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")) {
            break;
        }
        QThread::msleep(kRetryPauseMs);
    }
    if (reply.type() == QDBusMessage::ErrorMessage) return fail(reply.errorMessage());
    const QImage image(file);
    QFile::remove(file);
    if (image.isNull()) return fail(QStringLiteral("no picture in ") + file);
    const QRgb pixel = image.pixel(0, 0);
    std::printf("%d,%d,%d\n", qRed(pixel), qGreen(pixel), qBlue(pixel));
    return 0;
}

const std::map<QByteArray, quint32> kKeysyms = {
    {"Tab", 0xff09}, {"Return", 0xff0d}, {"Escape", 0xff1b}, {"Shift_L", 0xffe1}};

bool pressAndRelease(QDBusConnection& bus, const QString& session, quint32 keysym) {
    bool sent = true;
    for (const bool pressed : {true, false}) {
        QDBusMessage key = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Mutter.RemoteDesktop"), session,
            QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"),
            QStringLiteral("NotifyKeyboardKeysym"));
        key << keysym << pressed;
        const QDBusMessage reply = bus.call(key);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "shell_probe: %s\n", qPrintable(reply.errorMessage()));
            sent = false;
        }
    }
    return sent;
}

// Prints "pasted <text>", or "pasted" alone when there is no text.
void printPaste(QDBusConnection& bus, const QString& session) {
    QDBusMessage selectionRead = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.RemoteDesktop"), session,
        QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), QStringLiteral("SelectionRead"));
    selectionRead << QStringLiteral("text/plain;charset=utf-8");
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(selectionRead);
    QByteArray text;
    // The pipe comes non-blocking and the compositor fills it only once the owner (here an
    // XWayland client) answered: read until its end, or give up after a while.
    if (reply.isValid()) {
        const int fd = reply.value().fileDescriptor();
        QElapsedTimer clock;
        clock.start();
        for (char buffer[4096];;) {
            pollfd readable{fd, POLLIN, 0};
            const int left = int(kPasteTimeoutMs - clock.elapsed());
            if (left <= 0 || poll(&readable, 1, left) <= 0) break;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, n);
            } else if (n == 0 || errno != EAGAIN) {
                break;
            }
        }
    }
    std::printf("pasted %s\n", text.constData());
    std::fflush(stdout);
}

int runKeyboard(QCoreApplication& app, QDBusConnection& bus) {
    const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    const QDBusReply<QDBusObjectPath> created = bus.call(
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                       service, QStringLiteral("CreateSession")));
    if (!created.isValid()) return fail(created.error().message());
    const QString session = created.value().path();
    const QString sessionInterface = service + QStringLiteral(".Session");
    const QDBusMessage started = bus.call(QDBusMessage::createMethodCall(
        service, session, sessionInterface, QStringLiteral("Start")));
    if (started.type() == QDBusMessage::ErrorMessage) return fail(started.errorMessage());
    // The seat offers Wayland programs a keyboard once the first key came from it.
    if (!pressAndRelease(bus, session, kKeysyms.at("Shift_L"))) return 1;
    QDBusMessage clipboard = QDBusMessage::createMethodCall(service, session, sessionInterface,
                                                            QStringLiteral("EnableClipboard"));
    clipboard << QVariantMap();
    const QDBusMessage enabled = bus.call(clipboard);
    if (enabled.type() == QDBusMessage::ErrorMessage) return fail(enabled.errorMessage());
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray name = pending.left(end).trimmed();
            if (name == "paste") {
                printPaste(bus, session);
                continue;
            }
            const auto keysym = kKeysyms.find(name);
            if (keysym == kKeysyms.end()) {
                std::fprintf(stderr, "shell_probe: no key named '%s'\n", name.constData());
                continue;
            }
            if (pressAndRelease(bus, session, keysym->second)) {
                std::printf("sent %s\n", name.constData());
            }
            std::fflush(stdout);
        }
    });
    const int status = app.exec();
    bus.call(
        QDBusMessage::createMethodCall(service, session, sessionInterface, QStringLiteral("Stop")));
    return status;
}

// The portal answers on a request object of its own, named after our unique name and token.
class PortalRoundTrip : public QObject {
    Q_OBJECT
public:
    explicit PortalRoundTrip(QDBusConnection bus) : bus_(std::move(bus)) {}

    int run(QCoreApplication& app) {
        const QString token = QStringLiteral("probe%1").arg(getpid());
        QString sender = bus_.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        bus_.connect(QString(), path, QStringLiteral("org.freedesktop.portal.Request"),
                     QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
        call << QString()
             << QVariantMap{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("interactive"), false}};
        clock_.start();
        bus_.asyncCall(call);
        QTimer::singleShot(10000, &app, [&app] { app.exit(1); });
        QObject::connect(this, &PortalRoundTrip::done, &app, &QCoreApplication::exit);
        return app.exec();
    }

signals:
    void done(int status);

private slots:
    void onResponse(uint response, const QVariantMap& results) {
        const double ms = clock_.nsecsElapsed() / 1e6;
        const QUrl uri(results.value(QStringLiteral("uri")).toString());
        if (uri.isLocalFile()) QFile::remove(uri.toLocalFile());
        if (response != 0) {
            std::fprintf(stderr, "shell_probe: the portal answered %u\n", response);
            emit done(1);
            return;
        }
        std::printf("%.1f\n", ms);
        emit done(0);
    }

private:
    QDBusConnection bus_;
    QElapsedTimer clock_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return fail(QStringLiteral("no session bus"));
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QStringLiteral("pixel")) {
        return printPixel(bus, args[2].toInt(), args[3].toInt(), args[4]);
    }
    if (args.size() == 2 && args[1] == QStringLiteral("keyboard")) return runKeyboard(app, bus);
    if (args.size() == 2 && args[1] == QStringLiteral("portal")) {
        PortalRoundTrip trip(bus);
        return trip.run(app);
    }
    return fail(QStringLiteral("usage: shell_probe pixel <x> <y> <folder> | keyboard | portal"));
}

#include "ShellProbe.moc"
