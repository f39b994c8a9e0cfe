#include "platform/kwin/KWinScreenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <QStringList>
#include <cerrno>

namespace huesnap::platform {

namespace {

const QString kService = QStringLiteral("org.kde.KWin.ScreenShot2");
const QString kObject = QStringLiteral("/org/kde/KWin/ScreenShot2");
const QString kInterface = QStringLiteral("org.kde.KWin.ScreenShot2");

// Answers that hold for the whole session: nothing to ask for, or not for us.
bool meansNotOffered(const QString& error) {
    static const QStringList kNotOffered = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
        QStringLiteral("org.kde.KWin.ScreenShot2.Error.NoAuthorized"),
    };
    return kNotOffered.contains(error);
}

// Far beyond any desktop, and small enough that the sizes below cannot overflow.
constexpr int kMaxSide = 1 << 15;

}  // namespace

KWinScreenshot::KWinScreenshot(QDBusConnection bus, std::chrono::milliseconds timeout)
    : bus_(std::move(bus)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeout);
    connect(&timeout_, &QTimer::timeout, this, &KWinScreenshot::onTimeout);
}

KWinScreenshot::~KWinScreenshot() { cancel(); }

void KWinScreenshot::request(Done done) {
    cancel();
    if (!bus_.isConnected()) {
        done({Outcome::NotOffered, {}, QStringLiteral("no session bus")});
        return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        done({Outcome::Failed, {}, QStringLiteral("no pipe: %1").arg(qt_error_string(errno))});
        return;
    }
    // Only our end reads without blocking: the write end is KWin's, and it expects a pipe
    // that waits for the reader rather than one that refuses bytes when full.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    // Fewer, larger reads: a desktop is megabytes. Where the system refuses, 64 KiB it is.
    fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
    readEnd_ = ends[0];
    done_ = std::move(done);
    data_.clear();
    layout_.reset();
    ended_ = false;

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kInterface,
                                                       QStringLiteral("CaptureWorkspace"));
    // Our own window stays in the picture, as in every other grab: the picture is the screen
    // as it was when picking began.
    call << QVariantMap{{QStringLiteral("include-cursor"), false},
                        {QStringLiteral("native-resolution"), true},
                        {QStringLiteral("hide-caller-windows"), false}}
         << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
    close(ends[1]);  // the message holds its own copy; KWin's is the only writer left
    const int ms = static_cast<int>(timeout_.intervalAsDuration().count());
    call_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, ms));
    connect(call_.get(), &QDBusPendingCallWatcher::finished, this, &KWinScreenshot::onCallFinished);
    // Bytes may come before the answer: they are read as they come, so the writer never waits.
    readable_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &KWinScreenshot::onReadable);
    timeout_.start();
}

void KWinScreenshot::cancel() {
    if (!pending()) return;
    done_ = nullptr;
    finish({});
}

void KWinScreenshot::onCallFinished(QDBusPendingCallWatcher* call) {
    if (!pending() || call != call_.get()) return;
    const QDBusPendingReply<QVariantMap> reply = *call;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        const QString why = error.name() + QStringLiteral(": ") + error.message();
        if (error.type() == QDBusError::Timeout || error.type() == QDBusError::NoReply) {
            finish({Outcome::TimedOut, {}, why});
        } else {
            finish(
                {meansNotOffered(error.name()) ? Outcome::NotOffered : Outcome::Failed, {}, why});
        }
        return;
    }
    const QVariantMap results = reply.value();
    if (results.value(QStringLiteral("type")).toString() != QLatin1String("raw")) {
        finish({Outcome::Failed, {}, QStringLiteral("a picture of an unknown type")});
        return;
    }
    Layout layout;
    layout.width = static_cast<int>(results.value(QStringLiteral("width")).toUInt());
    layout.height = static_cast<int>(results.value(QStringLiteral("height")).toUInt());
    layout.stride = results.value(QStringLiteral("stride")).toUInt();
    const uint format = results.value(QStringLiteral("format")).toUInt();
    layout.format = format < QImage::NImageFormats ? static_cast<QImage::Format>(format)
                                                   : QImage::Format_Invalid;
    const int depth = QImage::toPixelFormat(layout.format).bitsPerPixel();
    const bool sane = layout.format != QImage::Format_Invalid && layout.width > 0 &&
                      layout.height > 0 && layout.width <= kMaxSide && layout.height <= kMaxSide &&
                      layout.stride * 8 >= qsizetype{layout.width} * depth &&
                      layout.stride <= qsizetype{kMaxSide} * 16;
    if (!sane) {
        finish({Outcome::Failed,
                {},
                QStringLiteral("an unusable picture: %1 x %2, %3 bytes a row, format %4")
                    .arg(layout.width)
                    .arg(layout.height)
                    .arg(layout.stride)
                    .arg(format)});
        return;
    }
    layout_ = layout;
    data_.reserve(layout.bytes());
    // The call holds a copy of the pipe's write end: without it, a writer that stops early
    // shows as the pipe's end rather than as a time-out.
    call_.release()->deleteLater();
    finishIfComplete();
}

void KWinScreenshot::onReadable() {
    if (!pending()) return;
    char chunk[1 << 16];
    for (;;) {
        // Never more than the picture: what a writer sends past it is not read.
        qsizetype want = sizeof chunk;
        if (layout_) want = std::min<qsizetype>(want, layout_->bytes() - data_.size());
        if (want == 0) break;
        const ssize_t n = read(readEnd_, chunk, static_cast<size_t>(want));
        if (n > 0) {
            data_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) ended_ = true;
        break;  // ended, or nothing more for now (EAGAIN), or a read error
    }
    if (ended_ || (layout_ && data_.size() >= layout_->bytes())) readable_->setEnabled(false);
    finishIfComplete();
}

void KWinScreenshot::finishIfComplete() {
    if (!layout_) return;  // the answer tells how much is to come
    const Layout& l = *layout_;
    if (data_.size() < l.bytes()) {
        if (ended_) {
            finish({Outcome::Failed,
                    {},
                    QStringLiteral("the pipe closed after %1 of %2 bytes")
                        .arg(data_.size())
                        .arg(l.bytes())});
        }
        return;
    }
    const QImage view(reinterpret_cast<const uchar*>(data_.constData()), l.width, l.height,
                      l.stride, l.format);
    // A copy of its own: the view lives on our buffer.
    QImage image = view.convertToFormat(QImage::Format_RGB32);
    if (image.constBits() == view.constBits()) image = view.copy();
    finish({Outcome::Taken, std::move(image), {}});
}

void KWinScreenshot::onTimeout() {
    if (!pending()) return;
    finish({Outcome::TimedOut,
            {},
            QStringLiteral("no whole picture after %1 ms (%2 bytes came)")
                .arg(timeout_.intervalAsDuration().count())
                .arg(data_.size())});
}

void KWinScreenshot::closePipe() {
    readable_.reset();
    if (readEnd_ >= 0) close(readEnd_);
    readEnd_ = -1;
}

void KWinScreenshot::finish(Result result) {
    timeout_.stop();
    // A writer still writing sees the pipe closed and stops.
    closePipe();
    data_ = QByteArray();
    layout_.reset();
    // Deleted later: this may run inside the watcher's own signal.
    if (call_) call_.release()->deleteLater();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(result));
}

}  // namespace huesnap::platform
