#include "platform/portal/PortalScreenshot.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

#include "platform/Logging.h"
#include "platform/portal/PortalPicture.h"

namespace huesnap::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
const QString kPortalErrors = QStringLiteral("org.freedesktop.portal.Error.");
const char* const kResponseSlot = SLOT(onResponse(uint, QVariantMap, QDBusMessage));

// Ended requests listened to for a late answer; older ones are let go.
constexpr qsizetype kEndedKept = 16;

QString pictureUri(const QVariantMap& results) {
    return results.value(QStringLiteral("uri")).toString();
}

}  // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus, std::chrono::milliseconds timeout,
                                   std::chrono::milliseconds questionTimeout)
    : bus_(std::move(bus)),
      answerTimeout_(timeout),
      questionTimeout_(questionTimeout),
      permission_(bus_) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &PortalScreenshot::onTimeout);
    askingNotice_.setSingleShot(true);
    askingNotice_.setInterval(kQuestionShown);
    connect(&askingNotice_, &QTimer::timeout, this, [this] {
        if (pending()) emit asking();
    });
}

PortalScreenshot::~PortalScreenshot() {
    cancel();
    for (const QString& path : std::as_const(ended_)) stopListening(path);
}

QString PortalScreenshot::requestPath(const QString& token) const {
    // The portal names the request after the caller's unique name, ":1.42" as "1_42".
    QString sender = bus_.baseService();
    if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalScreenshot::request(Done done) {
    cancel();
    if (!bus_.isConnected()) {
        qCInfo(lcPortal) << "no session bus:" << bus_.lastError().message();
        done({Outcome::Unavailable, {}});
        return;
    }
    done_ = std::move(done);
    const QString token =
        QStringLiteral("huesnap%1_%2").arg(++requests_).arg(QRandomGenerator::global()->generate());
    path_ = requestPath(token);
    listen(path_);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot,
                                                       QStringLiteral("Screenshot"));
    call << QString()  // no parent window: an X11 window id means nothing to the compositor
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    const int ms = static_cast<int>(answerTimeout_.count());
    call_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, ms));
    connect(call_.get(), &QDBusPendingCallWatcher::finished, this,
            &PortalScreenshot::onCallFinished);
    timeout_.start(answerTimeout_);
    // Asked beside the request, not before it: where nothing is asked the picture must not
    // wait for the store.
    permission_.lookUp([this](ScreenshotPermission::State state) { permissionKnown(state); });
}

void PortalScreenshot::permissionKnown(ScreenshotPermission::State state) {
    if (!pending() || state != ScreenshotPermission::State::Asks) return;
    qCInfo(lcPortal) << "the desktop asks the user first: waiting up to" << questionTimeout_.count()
                     << "ms";
    timeout_.start(questionTimeout_);
    askingNotice_.start();
}

void PortalScreenshot::cancel() {
    if (!pending()) return;
    done_ = nullptr;
    closeOpenRequest();
    finish({});
}

void PortalScreenshot::closeRequest(const QString& path) {
    // Takes away a dialog the portal may be showing for this request. It must not start a
    // portal that is not running.
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, path, kRequest, QStringLiteral("Close"));
    close.setAutoStartService(false);
    bus_.send(close);
}

// The wait ends without the answer: the request is closed at once, and an answer that
// still comes finds its picture removed.
void PortalScreenshot::closeOpenRequest() {
    if (path_.isEmpty()) return;
    closeRequest(path_);
    if (call_ && !call_->isFinished()) {
        unreplied_.push_back({std::move(call_), path_});
    }
    retire(path_);
}

void PortalScreenshot::listen(const QString& path) {
    // From the portal alone: Qt resolves the well-known name to its owner's unique name and
    // follows it when the owner changes (a portal started by this very call), so a signal
    // from any other client of the bus never reaches the slot.
    bus_.connect(kService, path, kRequest, kResponse, this, kResponseSlot);
}

void PortalScreenshot::stopListening(const QString& path) {
    bus_.disconnect(kService, path, kRequest, kResponse, this, kResponseSlot);
}

void PortalScreenshot::retire(const QString& path) {
    if (path.isEmpty() || ended_.contains(path)) return;
    ended_.append(path);
    if (ended_.size() > kEndedKept) stopListening(ended_.takeFirst());
    if (path == path_) path_.clear();
}

void PortalScreenshot::onCallFinished(QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (call != call_.get()) {
        // The request was closed before this reply; a portal that chose its own path is told
        // now.
        for (auto it = unreplied_.begin(); it != unreplied_.end(); ++it) {
            if (it->call.get() != call) continue;
            const QString handle = reply.isError() ? QString() : reply.value().path();
            if (!handle.isEmpty() && handle != it->closed) {
                listen(handle);
                retire(handle);
                closeRequest(handle);
            }
            it->call.release()->deleteLater();  // this runs inside the watcher's own signal
            unreplied_.erase(it);
            return;
        }
        return;
    }
    if (!pending()) return;
    if (reply.isError()) {
        const bool portalSaidNo = reply.error().name().startsWith(kPortalErrors);
        // No request object was made: nothing will answer on its path.
        stopListening(path_);
        path_.clear();
        qCInfo(lcPortal).noquote()
            << "the Screenshot call failed:" << reply.error().name() << reply.error().message();
        finish({portalSaidNo ? Outcome::Refused : Outcome::Unavailable, {}});
        return;
    }
    // Portals older than handle tokens choose the request's path themselves.
    const QString handle = reply.value().path();
    if (handle != path_) {
        stopListening(path_);
        path_ = handle;
        listen(path_);
    }
}

void PortalScreenshot::onResponse(uint response, const QVariantMap& results,
                                  const QDBusMessage& message) {
    const QString path = message.path();
    // 0: success; 1: the user cancelled; 2: ended some other way.
    if (pending() && path == path_) {
        // The path stays listened to: a second answer's picture is removed too.
        retire(path_);
        if (response != 0) {
            qCInfo(lcPortal) << "the portal answered" << response << "(1: cancelled)";
            finish({Outcome::Refused, {}});
            return;
        }
        QImage image = takePortalPicture(pictureUri(results));
        if (image.isNull()) {
            qCInfo(lcPortal) << "the portal's file is no picture that can be read:"
                             << pictureUri(results);
        }
        finish(image.isNull() ? Result{Outcome::Unreadable, {}}
                              : Result{Outcome::Taken, std::move(image)});
        return;
    }
    // An answer to a request of ours that has ended: its picture is no use any more.
    if (response == 0 && ended_.contains(path)) {
        const bool removed = !takePortalPicture(pictureUri(results)).isNull();
        qCInfo(lcPortal) << "an answer after its request ended; its picture" << pictureUri(results)
                         << (removed ? "was removed" : "did not load and was left alone");
    }
}

void PortalScreenshot::onTimeout() {
    if (!pending()) return;
    qCInfo(lcPortal) << "no answer in" << timeout_.interval() << "ms";
    closeOpenRequest();
    finish({Outcome::TimedOut, {}});
}

void PortalScreenshot::finish(Result result) {
    timeout_.stop();
    askingNotice_.stop();
    permission_.cancel();
    // Deleted later: this may run inside the watcher's own signal.
    if (call_) call_.release()->deleteLater();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(result));
}

}  // namespace huesnap::platform
