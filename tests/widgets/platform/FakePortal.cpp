#include "FakePortal.h"

#include <QDBusMessage>
#include <QFile>
#include <QTimer>
#include <QUrl>

namespace huesnap::testing {

namespace {
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
}

FakePortal::FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {
    registered_ = bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
                  bus_.registerObject(kObject, this, QDBusConnection::ExportAllSlots);
}

QString FakePortal::writeFile() {
    const QString path = dir_.filePath(QStringLiteral("shot%1.png").arg(files.size()));
    if (answer == Answer::NotAnImage) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("not a picture");
    } else if (answer != Answer::NoFile) {
        picture.save(path, "PNG");
    }
    files << path;
    return QUrl::fromLocalFile(path).toString();
}

void FakePortal::sendResponse(const QString& to, const QString& handle, uint response,
                              const QString& uri) {
    // To the caller alone, as the real portal sends it.
    QDBusMessage signal = QDBusMessage::createTargetedSignal(
        to, handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    QVariantMap results;
    if (!uri.isEmpty()) results.insert(QStringLiteral("uri"), uri);
    signal << response << results;
    bus_.send(signal);
}

QString FakePortal::respondLate(int request) {
    const Answer kept = answer;
    answer = Answer::Picture;
    sendResponse(callers.at(request), handles.at(request), 0, writeFile());
    answer = kept;
    return files.last();
}

void FakePortal::leave() {
    bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void FakePortal::releaseReply() {
    for (const QDBusMessage& reply : std::as_const(heldReplies_)) bus_.send(reply);
    heldReplies_.clear();
}

QDBusObjectPath FakePortal::Screenshot(const QString& parent, const QVariantMap& opts) {
    parents << parent;
    options << opts;
    if (answer == Answer::NotAllowed) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                       QStringLiteral("Screenshot is not allowed"));
        return {};
    }
    callers << message().service();
    QString caller = message().service();
    caller.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString token = answer == Answer::OwnHandle
                              ? QStringLiteral("chosen%1").arg(handles.size())
                              : opts.value(QStringLiteral("handle_token")).toString();
    const QString handle =
        kObject + QStringLiteral("/request/") + caller + QLatin1Char('/') + token;
    handles << handle;
    bus_.registerObject(handle, new FakePortalRequest(this, handle),
                        QDBusConnection::ExportAllSlots);
    if (holdReply) {
        setDelayedReply(true);
        heldReplies_ << message().createReply(QVariant::fromValue(QDBusObjectPath(handle)));
    }

    const QString to = message().service();
    auto send = [this, handle, to](uint response, const QString& uri) {
        sendResponse(to, handle, response, uri);
    };
    switch (answer) {
        case Answer::Silent:
            break;
        case Answer::Uri:
            QTimer::singleShot(0, this, [send, u = uri] { send(0, u); });
            break;
        case Answer::PictureFirst:
            send(0, writeFile());  // before this call's reply, which goes out on return
            break;
        case Answer::Cancelled:
            QTimer::singleShot(0, this, [send] { send(1, {}); });
            break;
        case Answer::Ended:
            QTimer::singleShot(0, this, [send] { send(2, {}); });
            break;
        case Answer::OwnHandle: {
            // Such portals answer once the user has chosen: the caller has long heard of
            // the path by then.
            const QString uri = writeFile();
            QTimer::singleShot(500, this, [send, uri] { send(0, uri); });
            break;
        }
        default: {
            const QString uri = writeFile();
            QTimer::singleShot(0, this, [send, uri] { send(0, uri); });
            break;
        }
    }
    return QDBusObjectPath(handle);
}

}  // namespace huesnap::testing
