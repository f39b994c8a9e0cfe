#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/portal/ScreenshotPermission.h"

class QDBusPendingCallWatcher;

namespace huesnap::platform {

// A client of the desktop portal's Screenshot interface on a session bus. The portal answers
// a request with a Response signal on a request object of its own, sent to the caller only;
// the client listens there before it calls, so an answer that comes at once is not lost.
// Answers are taken from the portal's own connection alone: any client of the bus can send a
// signal on that path, and one that watches the bus learns it. Everything runs on the thread's
// event loop; nothing blocks.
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
    // While the desktop asks the user first, the portal's own limit ends the wait (GNOME's
    // gives up the question after 25 s): the answer, or that end, comes before this.
    static constexpr std::chrono::milliseconds kQuestionTimeout{30000};
    // A request still open this long after the permission store said the desktop asks is
    // waiting for the user. (A portal that never asks answers long before.)
    static constexpr std::chrono::milliseconds kQuestionShown{300};

    explicit PortalScreenshot(QDBusConnection bus,
                              std::chrono::milliseconds timeout = kDefaultTimeout,
                              std::chrono::milliseconds questionTimeout = kQuestionTimeout);
    ~PortalScreenshot() override;

    // Asks for a picture of the whole desktop, without a dialog; `done` runs once on this
    // thread: later, or at once when there is no bus. A request still open is closed first;
    // its `done` never runs.
    void request(Done done);
    bool pending() const { return static_cast<bool>(done_); }
    // Closes the open request, if any, without an answer: a dialog the portal shows for it
    // goes at once. A picture the portal still sends for it later is removed, not used.
    void cancel();

signals:
    // The open request waits for the user to answer the desktop's question.
    void asking();

private slots:
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);
    void onCallFinished(QDBusPendingCallWatcher* call);
    void onTimeout();

private:
    QString requestPath(const QString& token) const;
    void listen(const QString& path);
    void stopListening(const QString& path);
    void closeRequest(const QString& path);
    void closeOpenRequest();
    void retire(const QString& path);
    void finish(Result result);
    void permissionKnown(ScreenshotPermission::State state);

    QDBusConnection bus_;
    QTimer timeout_;
    std::chrono::milliseconds answerTimeout_;
    std::chrono::milliseconds questionTimeout_;
    ScreenshotPermission permission_;
    QTimer askingNotice_;
    QString path_;  // the open request's object; empty when none
    Done done_;
    std::unique_ptr<QDBusPendingCallWatcher> call_;
    // Calls whose request was closed before the portal replied: an older portal names the
    // request only in its reply, and that one is closed when the reply comes.
    struct Unreplied {
        std::unique_ptr<QDBusPendingCallWatcher> call;
        QString closed;  // the request path already closed
    };
    std::vector<Unreplied> unreplied_;
    // Requests that ended without their answer, newest last: the portal may still answer
    // them (a slow answer to a question the desktop asked, a second answer), and the picture
    // it then writes is ours to remove.
    QStringList ended_;
    quint64 requests_ = 0;
};

}  // namespace huesnap::platform
