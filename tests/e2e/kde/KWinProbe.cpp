// What the KDE end-to-end tests need to see of the compositor, through KWin's screenshot
// interface (the probe's desktop file names it, as the program's does):
//   kwin_probe pixel <x> <y>   prints the pixel KWin shows there, "r,g,b", without the pointer
//   kwin_probe pointer         prints "x y" lines: pixels where the pointer is drawn, where
//                              the screen with the pointer differs from the screen without
// The screen must not change between the two pictures of `pointer`.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QThread>
#include <QVariantMap>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kTries = 50;  // KWin may not have read the probe's desktop file yet
constexpr unsigned long kRetryPauseMs = 20;

int fail(const QString& what) {
    std::fprintf(stderr, "kwin_probe: %s\n", qPrintable(what));
    return 1;
}

// The picture of an area of the desktop (or all of it when `area` is empty).
std::optional<QImage> capture(const QRect& area, bool withPointer, QString& error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QVariantMap options{{QStringLiteral("include-cursor"), withPointer},
                              {QStringLiteral("native-resolution"), true}};
    for (int i = 0; i < kTries; ++i) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            error = QStringLiteral("no pipe");
            return std::nullopt;
        }
        const QString method =
            area.isEmpty() ? QStringLiteral("CaptureWorkspace") : QStringLiteral("CaptureArea");
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), method);
        if (!area.isEmpty()) {
            call << area.x() << area.y() << uint(area.width()) << uint(area.height());
        }
        call << options << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        close(ends[1]);
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            close(ends[0]);
            error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
            if (!reply.errorName().endsWith(QLatin1String("NoAuthorized"))) return std::nullopt;
            QThread::msleep(kRetryPauseMs);
            continue;
        }
        const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        const int width = static_cast<int>(results.value(QStringLiteral("width")).toUInt());
        const int height = static_cast<int>(results.value(QStringLiteral("height")).toUInt());
        const qsizetype stride = results.value(QStringLiteral("stride")).toUInt();
        const auto format =
            static_cast<QImage::Format>(results.value(QStringLiteral("format")).toUInt());
        // Read to the size, not to the end: the call still holds a copy of the write end.
        QByteArray data;
        char chunk[1 << 16];
        ssize_t n = 1;
        while (data.size() < stride * height && n > 0) {
            n = read(ends[0], chunk,
                     std::min<qsizetype>(sizeof chunk, stride * height - data.size()));
            if (n > 0) data.append(chunk, n);
        }
        close(ends[0]);
        if (data.size() < stride * height) {
            error = QStringLiteral("%1 of %2 bytes came").arg(data.size()).arg(stride * height);
            return std::nullopt;
        }
        return QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride,
                      format)
            .convertToFormat(QImage::Format_RGB32);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;
    if (args.size() == 3 && args[0] == QLatin1String("pixel")) {
        const std::optional<QImage> shot =
            capture(QRect(args[1].toInt(), args[2].toInt(), 1, 1), false, error);
        if (!shot) return fail(error);
        const QRgb p = shot->pixel(0, 0);
        std::printf("%d,%d,%d\n", qRed(p), qGreen(p), qBlue(p));
        return 0;
    }
    if (args.size() == 1 && args[0] == QLatin1String("pointer")) {
        const std::optional<QImage> without = capture({}, false, error);
        const std::optional<QImage> with = without ? capture({}, true, error) : std::nullopt;
        if (!with) return fail(error);
        if (with->size() != without->size()) return fail(QStringLiteral("pictures differ in size"));
        for (int y = 0; y < with->height(); ++y) {
            for (int x = 0; x < with->width(); ++x) {
                if (with->pixel(x, y) != without->pixel(x, y)) std::printf("%d %d\n", x, y);
            }
        }
        return 0;
    }
    return fail(QStringLiteral("usage: kwin_probe pixel X Y | kwin_probe pointer"));
}
