#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QSocketNotifier;

namespace huesnap::platform {

// A client of KWin's own screenshot interface on a session bus. KWin offers it only to
// programs whose installed desktop file names it; the picture then comes without the
// pointer, through a pipe, in the compositor's own pixels. KWin answers the call first and
// writes the picture afterwards: the pipe is read on the event loop as the bytes come, and
// nothing blocks.
class KWinScreenshot : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Taken,       // `image` holds the picture of the whole desktop
        NotOffered,  // no such interface, or KWin does not let this program use it
        Failed,      // it is offered, but this picture did not come (error, broken data)
        TimedOut,    // no whole picture in time
    };
    struct Result {
        Outcome outcome = Outcome::NotOffered;
        QImage image;
        QString why;  // for the log, when there is no picture
    };
    using Done = std::function<void(Result)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    explicit KWinScreenshot(QDBusConnection bus,
                            std::chrono::milliseconds timeout = kDefaultTimeout);
    ~KWinScreenshot() override;

    // Asks for a picture of the whole desktop; `done` runs once on this thread: later, or at
    // once when there is no bus or no pipe. A request still open is dropped first; its
    // `done` never runs.
    void request(Done done);
    bool pending() const { return static_cast<bool>(done_); }
    void cancel();

private slots:
    void onCallFinished(QDBusPendingCallWatcher* call);
    void onReadable();
    void onTimeout();

private:
    struct Layout {
        int width = 0;
        int height = 0;
        qsizetype stride = 0;
        QImage::Format format = QImage::Format_Invalid;
        qsizetype bytes() const { return stride * height; }
    };

    void finishIfComplete();
    void finish(Result result);
    void closePipe();

    QDBusConnection bus_;
    QTimer timeout_;
    Done done_;
    std::unique_ptr<QDBusPendingCallWatcher> call_;
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> readable_;
    bool ended_ = false;  // the writer closed the pipe
    QByteArray data_;
    std::optional<Layout> layout_;  // from the call's answer
};

}  // namespace huesnap::platform
