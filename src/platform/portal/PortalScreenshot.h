#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>

class QDBusPendingCallWatcher;

namespace huesnap::platform {

// A client of the desktop portal's Screenshot interface on a session bus. The portal answers
// a request with a Response signal on a request object of its own, sent to the caller only;
// the client listens there before it calls, so an answer that comes at once is not lost.
// Everything runs on the thread's event loop; nothing blocks.
class PortalScreenshot : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Taken,        // `image` holds the picture
        Refused,      // the portal (or the user) said no
        TimedOut,     // no answer in time
        Unavailable,  // no portal with a Screenshot interface on the bus
        Unreadable,   // the portal's file could not be read as an image
    };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        QImage image;  // in the compositor's own pixels
    };
    using Done = std::function<void(Result)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    explicit PortalScreenshot(QDBusConnection bus,
                              std::chrono::milliseconds timeout = kDefaultTimeout);
    ~PortalScreenshot() override;

    // Asks for a picture of the whole desktop, without a dialog; `done` runs once on this
    // thread: later, or at once when there is no bus. A request still open is closed first;
    // its `done` never runs.
    void request(Done done);
    bool pending() const { return static_cast<bool>(done_); }
    // Closes the open request, if any, without an answer.
    void cancel();

private slots:
    void onResponse(uint response, const QVariantMap& results);
    void onCallFinished(QDBusPendingCallWatcher* call);
    void onTimeout();

private:
    QString requestPath(const QString& token) const;
    bool listen(const QString& path);
    void stopListening();
    void closeRequest();
    void finish(Result result);

    QDBusConnection bus_;
    QTimer timeout_;
    QString path_;  // the request object listened to; empty when none
    Done done_;
    std::unique_ptr<QDBusPendingCallWatcher> call_;
    quint64 requests_ = 0;
};

}  // namespace huesnap::platform
