#include "FakeKWin.h"

#include <pthread.h>
#include <unistd.h>

#include <QThread>
#include <csignal>

namespace huesnap::testing {

FakeKWin::FakeKWin(QDBusConnection bus) : bus_(std::move(bus)) {
    registered_ = bus_.registerService(QStringLiteral("org.kde.KWin.ScreenShot2")) &&
                  bus_.registerObject(QStringLiteral("/org/kde/KWin/ScreenShot2"), this,
                                      QDBusConnection::ExportAllSlots);
}

FakeKWin::~FakeKWin() {
    for (std::thread& writer : writers_) writer.join();
}

void FakeKWin::write(const QDBusUnixFileDescriptor& pipe, qsizetype bytes) {
    const int fd = dup(pipe.fileDescriptor());
    const QImage picture = this->picture;
    writers_.emplace_back([fd, picture, bytes] {
        // A reader that stops early makes the write fail, not the test end.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        qsizetype done = 0;
        while (done < bytes) {
            const ssize_t n =
                ::write(fd, picture.constBits() + done, static_cast<size_t>(bytes - done));
            if (n <= 0) break;  // the reader has gone
            done += n;
        }
        close(fd);
    });
}

QVariantMap FakeKWin::layout() const {
    return {{QStringLiteral("type"), QStringLiteral("raw")},
            {QStringLiteral("width"), quint32(picture.width())},
            {QStringLiteral("height"), quint32(picture.height())},
            {QStringLiteral("stride"), quint32(picture.bytesPerLine())},
            {QStringLiteral("format"), quint32(picture.format())}};
}

QVariantMap FakeKWin::CaptureWorkspace(const QVariantMap& opts,
                                       const QDBusUnixFileDescriptor& pipe) {
    options << opts;
    QVariantMap results = layout();
    switch (answer) {
        case Answer::Error:
            sendErrorReply(error, QStringLiteral("as the test wants"));
            return {};
        case Answer::PictureFirst:
            write(pipe, picture.sizeInBytes());
            QThread::msleep(50);  // long enough for the bytes to come first
            return results;
        case Answer::Picture:
        case Answer::Short:
            // KWin answers first and writes afterwards.
            setDelayedReply(true);
            bus_.send(message().createReply(QVariant(results)));
            write(pipe,
                  answer == Answer::Short ? picture.sizeInBytes() / 2 : picture.sizeInBytes());
            return {};
        case Answer::WrongLayout:
            results[QStringLiteral("stride")] = quint32(picture.width());  // a byte a pixel
            write(pipe, picture.sizeInBytes());
            return results;
        case Answer::NotRaw:
            results[QStringLiteral("type")] = QStringLiteral("png");
            return results;
        case Answer::Silent:
            kept_ << pipe;
            return results;
    }
    return results;
}

}  // namespace huesnap::testing
