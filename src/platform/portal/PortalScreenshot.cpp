#include "platform/portal/PortalScreenshot.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace huesnap::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kPortalErrors = QStringLiteral("org.freedesktop.portal.Error.");

// Reads the portal's file and removes it: it was made for this one request, and a desktop
// that saves shots to the user's pictures folder would otherwise fill it with ours.
PortalScreenshot::Result takeFile(const QVariantMap& results) {
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) return {PortalScreenshot::Outcome::Unreadable, {}};
    const QString path = uri.toLocalFile();
    QImage image(path);
    if (QFileInfo(path).isFile()) QFile::remove(path);
    if (image.isNull()) return {PortalScreenshot::Outcome::Unreadable, {}};
    return {PortalScreenshot::Outcome::Taken, std::move(image)};
}

}  // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus, std::chrono::milliseconds timeout)
    : bus_(std::move(bus)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeout);
    connect(&timeout_, &QTimer::timeout, this, &PortalScreenshot::onTimeout);
}

PortalScreenshot::~PortalScreenshot() { cancel(); }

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
        done({Outcome::Unavailable, {}});
        return;
    }
    done_ = std::move(done);
    const QString token =
        QStringLiteral("huesnap%1_%2").arg(++requests_).arg(QRandomGenerator::global()->generate());
    listen(requestPath(token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot,
                                                       QStringLiteral("Screenshot"));
    call << QString()  // no parent window: an X11 window id means nothing to the compositor
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    const int ms = static_cast<int>(timeout_.intervalAsDuration().count());
    call_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, ms));
    connect(call_.get(), &QDBusPendingCallWatcher::finished, this,
            &PortalScreenshot::onCallFinished);
    timeout_.start();
}

void PortalScreenshot::cancel() {
    if (!pending()) return;
    closeRequest();
    done_ = nullptr;
    finish({});
}

void PortalScreenshot::closeRequest() {
    // Takes away a dialog the portal may be showing for this request.
    if (path_.isEmpty()) return;
    bus_.send(QDBusMessage::createMethodCall(kService, path_, kRequest, QStringLiteral("Close")));
}

bool PortalScreenshot::listen(const QString& path) {
    stopListening();
    path_ = path;
    // Any sender: the path holds our unique name and a token of ours, and the portal may be
    // started by this very call, before its name has an owner to match.
    return bus_.connect(QString(), path_, kRequest, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
}

void PortalScreenshot::stopListening() {
    if (path_.isEmpty()) return;
    bus_.disconnect(QString(), path_, kRequest, QStringLiteral("Response"), this,
                    SLOT(onResponse(uint, QVariantMap)));
    path_.clear();
}

void PortalScreenshot::onCallFinished(QDBusPendingCallWatcher* call) {
    if (!pending() || call != call_.get()) return;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        const bool portalSaidNo = reply.error().name().startsWith(kPortalErrors);
        finish({portalSaidNo ? Outcome::Refused : Outcome::Unavailable, {}});
        return;
    }
    // Portals older than handle tokens choose the request's path themselves.
    const QString handle = reply.value().path();
    if (handle != path_) listen(handle);
}

void PortalScreenshot::onResponse(uint response, const QVariantMap& results) {
    if (!pending()) return;
    // 0: success; 1: the user cancelled; 2: ended some other way.
    finish(response == 0 ? takeFile(results) : Result{Outcome::Refused, {}});
}

void PortalScreenshot::onTimeout() {
    if (!pending()) return;
    closeRequest();
    finish({Outcome::TimedOut, {}});
}

void PortalScreenshot::finish(Result result) {
    timeout_.stop();
    stopListening();
    // Deleted later: this may run inside the watcher's own signal.
    if (call_) call_.release()->deleteLater();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(result));
}

}  // namespace huesnap::platform
