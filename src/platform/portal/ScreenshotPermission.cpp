#include "platform/portal/ScreenshotPermission.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "platform/Logging.h"

namespace huesnap::platform {

namespace {

const QString kStore = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString kStoreObject = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
const QString kNotFound = QStringLiteral("org.freedesktop.portal.Error.NotFound");
// The screenshot portal's table and entry; a program without an app id is stored as "".
const QString kTable = QStringLiteral("screenshot");
const QString kEntry = QStringLiteral("screenshot");
const QString kNoAppId;
constexpr int kLookUpMs = 2000;

using Permissions = QMap<QString, QStringList>;

}  // namespace

ScreenshotPermission::ScreenshotPermission(QDBusConnection bus) : bus_(std::move(bus)) {
    qDBusRegisterMetaType<Permissions>();
}

ScreenshotPermission::~ScreenshotPermission() = default;

ScreenshotPermission::State ScreenshotPermission::fromPermissions(const Permissions& permissions) {
    const auto ours = permissions.constFind(kNoAppId);
    if (ours == permissions.constEnd() || ours->isEmpty()) return State::Asks;
    if (ours->first() == QLatin1String("yes")) return State::Granted;
    if (ours->first() == QLatin1String("no")) return State::Denied;
    return State::Asks;  // "ask": every time
}

void ScreenshotPermission::lookUp(Answer answer) {
    cancel();
    if (!bus_.isConnected()) return;
    answer_ = std::move(answer);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kStore, kStoreObject, kStore, QStringLiteral("Lookup"));
    call << kTable << kEntry;
    call_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call, kLookUpMs));
    connect(call_.get(), &QDBusPendingCallWatcher::finished, this, &ScreenshotPermission::onReply);
}

void ScreenshotPermission::cancel() {
    answer_ = nullptr;
    if (call_) call_.release()->deleteLater();
}

void ScreenshotPermission::onReply(QDBusPendingCallWatcher* call) {
    if (call != call_.get()) return;
    const QDBusPendingReply<Permissions, QDBusVariant> reply = *call;
    State state = State::Unknown;
    if (reply.isValid()) {
        state = fromPermissions(reply.argumentAt<0>());
    } else if (reply.error().name() == kNotFound) {
        state = State::Asks;  // nothing stored yet: the first screenshot asks
    } else {
        qCInfo(lcPortal).noquote() << "no permission store to ask:" << reply.error().name();
    }
    Answer answer = std::move(answer_);
    cancel();  // deleted later: this runs inside the watcher's own signal
    if (answer) answer(state);
}

}  // namespace huesnap::platform
