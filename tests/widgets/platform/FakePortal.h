#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace huesnap::testing {

// The desktop portal's Screenshot interface as a test wants it to answer, served on a bus
// connection of its own under the portal's well-known name.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    enum class Answer {
        Picture,       // writes `picture` to a file and answers with its URI
        PictureFirst,  // the same, with the answer sent before the call's own reply
        OwnHandle,     // the same, on a request path of its own choosing (older portals)
        Cancelled,     // response 1: the user said no
        Ended,         // response 2: ended some other way
        NotAllowed,    // the call fails with a portal error
        Silent,        // never answers
        NoFile,        // answers with a file that is not there
        NotAnImage,    // answers with a file that is no picture
        Uri,           // answers with `uri` as it is
    };

    explicit FakePortal(QDBusConnection bus);
    bool registered() const { return registered_; }

    Answer answer = Answer::Picture;
    QImage picture;
    QString uri;  // for Answer::Uri
    // The call's reply waits for releaseReply() (a busy portal); the request object is there
    // from the call on.
    bool holdReply = false;

    // What the calls brought.
    QStringList parents;
    QList<QVariantMap> options;
    QStringList handles;  // the request paths answered on
    QStringList closed;   // request paths whose Close was called
    QStringList files;    // the files handed out

    QStringList callers;  // their unique names

    // Sends a success answer to request number `request` now, open or not, with a new file;
    // returns the file's path.
    QString respondLate(int request);
    void releaseReply();
    // Gives up the portal's name, as a portal that ends does.
    void leave();

public slots:
    QDBusObjectPath Screenshot(const QString& parent, const QVariantMap& options);

private:
    QString writeFile();
    void sendResponse(const QString& to, const QString& handle, uint response, const QString& uri);

    QDBusConnection bus_;
    QList<QDBusMessage> heldReplies_;
    QTemporaryDir dir_;
    bool registered_ = false;
};

// One request object of the portal: receives Close.
class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    FakePortalRequest(FakePortal* portal, QString path)
        : QObject(portal), portal_(portal), path_(std::move(path)) {}

public slots:
    void Close() { portal_->closed << path_; }

private:
    FakePortal* portal_;
    QString path_;
};

}  // namespace huesnap::testing
