#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <thread>
#include <vector>

namespace huesnap::testing {

// KWin's screenshot interface as a test wants it to answer, served on a bus connection of its
// own under KWin's name. Like KWin it writes the picture on a thread of its own, so that a
// picture larger than the pipe's buffer waits for the reader on the test's thread.
class FakeKWin : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.ScreenShot2")
public:
    enum class Answer {
        Picture,       // answers, then writes the picture
        PictureFirst,  // writes the picture before it answers
        Short,         // answers for the whole picture, writes half of it and closes
        WrongLayout,   // answers with a row shorter than the picture's width
        NotRaw,        // answers with a type other than raw
        Error,         // the call fails with `error`
        Silent,        // answers, never writes
    };

    explicit FakeKWin(QDBusConnection bus);
    ~FakeKWin() override;
    bool registered() const { return registered_; }

    Answer answer = Answer::Picture;
    QImage picture;
    QString error = QStringLiteral("org.kde.KWin.ScreenShot2.Error.NoAuthorized");
    QList<QVariantMap> options;  // what each call brought

public slots:
    QVariantMap CaptureWorkspace(const QVariantMap& options, const QDBusUnixFileDescriptor& pipe);

private:
    QVariantMap layout() const;
    void write(const QDBusUnixFileDescriptor& pipe, qsizetype bytes);

    QDBusConnection bus_;
    QList<QDBusUnixFileDescriptor> kept_;  // silent answers keep their pipes open
    std::vector<std::thread> writers_;
    bool registered_ = false;
};

}  // namespace huesnap::testing
