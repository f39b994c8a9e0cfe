#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "FakePortal.h"
#include "PrivateBus.h"
#include "platform/portal/PortalScreenshot.h"

namespace huesnap::platform {
namespace {

using testing::FakePortal;
using Answer = FakePortal::Answer;
using Outcome = PortalScreenshot::Outcome;
using namespace std::chrono_literals;

QImage someScreen() {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, 77));
    }
    return image;
}

// A fake portal and a client on a private bus, each on a connection of its own.
class PortalScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.started()) GTEST_SKIP() << bus_.why().toStdString();
        portal_.emplace(bus_.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal_->registered());
        portal_->picture = someScreen();
    }

    QDBusConnection client() { return bus_.connect(QStringLiteral("client")); }

    // Runs one request to its end (or 10 s).
    static std::optional<PortalScreenshot::Result> take(PortalScreenshot& shot) {
        std::optional<PortalScreenshot::Result> result;
        shot.request([&result](PortalScreenshot::Result r) { result = std::move(r); });
        (void)QTest::qWaitFor([&result] { return result.has_value(); }, 10000);
        return result;
    }

    testing::PrivateBus bus_;
    std::optional<FakePortal> portal_;
};

TEST_F(PortalScreenshotTest, EachAnswerOfThePortalGivesItsOutcome) {
    struct Case {
        const char* what;
        Answer answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a picture", Answer::Picture, Outcome::Taken},
        {"a picture sent before the call's reply", Answer::PictureFirst, Outcome::Taken},
        {"a picture on a request path the portal chose", Answer::OwnHandle, Outcome::Taken},
        {"the user said no", Answer::Cancelled, Outcome::Refused},
        {"ended some other way", Answer::Ended, Outcome::Refused},
        {"a portal error", Answer::NotAllowed, Outcome::Refused},
        {"a file that is not there", Answer::NoFile, Outcome::Unreadable},
        {"a file that is no picture", Answer::NotAnImage, Outcome::Unreadable},
    };
    PortalScreenshot shot(client());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        portal_->answer = c.answer;
        const qsizetype filesBefore = portal_->files.size();
        const auto result = take(shot);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->outcome, c.outcome);
        if (c.outcome == Outcome::Taken) {
            EXPECT_EQ(result->image.convertToFormat(QImage::Format_RGB32), portal_->picture);
        } else {
            EXPECT_TRUE(result->image.isNull());
        }
        // The portal's picture is read once and then removed; a file that did not load as
        // one is left alone.
        for (qsizetype i = filesBefore; i < portal_->files.size(); ++i) {
            EXPECT_EQ(QFileInfo::exists(portal_->files.at(i)), c.answer == Answer::NotAnImage)
                << portal_->files.at(i).toStdString();
        }
        EXPECT_FALSE(shot.pending());
    }
}

TEST_F(PortalScreenshotTest, AsksWithoutDialogOrParentWithATokenOfItsOwnEachTime) {
    PortalScreenshot shot(client());
    ASSERT_TRUE(take(shot).has_value());
    ASSERT_TRUE(take(shot).has_value());
    ASSERT_EQ(portal_->options.size(), 2);
    const QRegularExpression tokenChars(QStringLiteral("^[A-Za-z0-9_]+$"));
    for (int i = 0; i < 2; ++i) {
        const QVariantMap& o = portal_->options.at(i);
        EXPECT_EQ(portal_->parents.at(i), QString());
        EXPECT_EQ(o.value(QStringLiteral("interactive")), QVariant(false));
        EXPECT_TRUE(
            tokenChars.match(o.value(QStringLiteral("handle_token")).toString()).hasMatch());
    }
    EXPECT_NE(portal_->options.at(0).value(QStringLiteral("handle_token")),
              portal_->options.at(1).value(QStringLiteral("handle_token")));
}

TEST_F(PortalScreenshotTest, NoAnswerInTimeClosesTheRequestAndALateAnswerOnlyLosesItsFile) {
    portal_->answer = Answer::Silent;
    PortalScreenshot shot(client(), 200ms);
    int calls = 0;
    std::optional<Outcome> outcome;
    shot.request([&](PortalScreenshot::Result r) {
        ++calls;
        outcome = r.outcome;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
    EXPECT_EQ(*outcome, Outcome::TimedOut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal_->closed.isEmpty(); }, 5000));
    EXPECT_EQ(portal_->closed, portal_->handles);

    const QString late = portal_->respondLate(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(late); }, 10000));
    EXPECT_EQ(calls, 1);
}

TEST_F(PortalScreenshotTest, ANewRequestOrTheClientsEndClosesTheOpenOne) {
    portal_->answer = Answer::Silent;
    int firstCalls = 0;
    {
        PortalScreenshot shot(client());
        shot.request([&](PortalScreenshot::Result) { ++firstCalls; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() == 1; }, 5000));
        portal_->answer = Answer::Picture;
        const auto second = take(shot);
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(second->outcome, Outcome::Taken);

        portal_->answer = Answer::Silent;
        shot.request([&](PortalScreenshot::Result) { ++firstCalls; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() == 3; }, 5000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->closed.size() == 2; }, 5000));
    EXPECT_EQ(portal_->closed, (QStringList{portal_->handles.at(0), portal_->handles.at(2)}));
    QTest::qWait(50);
    EXPECT_EQ(firstCalls, 0);
}

QImage filled(QRgb colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QString fileUri(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

// What a client of the same user on the same bus can send: it watches the bus (the request's
// path is in the portal call) and answers on the path before the portal does.
void spoof(QDBusConnection& rogue, const QString& client, const QString& path, bool targeted,
           uint response, const QString& uri) {
    const QString request = QStringLiteral("org.freedesktop.portal.Request");
    QDBusMessage signal =
        targeted
            ? QDBusMessage::createTargetedSignal(client, path, request, QStringLiteral("Response"))
            : QDBusMessage::createSignal(path, request, QStringLiteral("Response"));
    signal << response << QVariantMap{{QStringLiteral("uri"), uri}};
    rogue.send(signal);
    // A round trip to the bus: the signal is on its way to the client before anything the
    // test sends after this.
    rogue.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
}

// The answer names something that is not the portal's picture file: nothing is taken, and
// nothing the answer names is removed.
TEST_F(PortalScreenshotTest, AnAnswerNamingNoPictureFileTakesAndRemovesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString link = dir.filePath(QStringLiteral("link.png"));
    const QString relative = dir.filePath(QStringLiteral("rel.png"));
    ASSERT_TRUE(filled(qRgb(1, 2, 3)).save(picture, "PNG"));
    ASSERT_TRUE(filled(qRgb(4, 5, 6)).save(relative, "PNG"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the user's notes\n");
    notes.close();
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(picture, link));
    // A relative name would be a file of the working folder.
    const QString former = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    struct Case {
        const char* what;
        QString uri;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a relative path", QStringLiteral("file:rel.png"), Outcome::Unreadable},
        {"a bare relative name", QStringLiteral("rel.png"), Outcome::Unreadable},
        {"a text file", fileUri(text), Outcome::Unreadable},
        {"a folder", fileUri(folder), Outcome::Unreadable},
        {"a file of another host", QStringLiteral("file://elsewhere") + picture,
         Outcome::Unreadable},
        {"a query the path would drop", fileUri(picture) + QStringLiteral("?x=1"),
         Outcome::Unreadable},
        {"not a file", QStringLiteral("https://example.org") + picture, Outcome::Unreadable},
        // Read through the link; only a regular file of its own name would be removed.
        {"a link to a picture", fileUri(link), Outcome::Taken},
    };
    PortalScreenshot shot(client());
    portal_->answer = Answer::Uri;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        portal_->uri = c.uri;
        const auto result = take(shot);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->outcome, c.outcome);
        for (const QString& path : {picture, text, folder, link, relative}) {
            EXPECT_TRUE(QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                << path.toStdString();
        }
    }
    QDir::setCurrent(former);
}

// Opens the pipe for writing when the client has not answered in a long while: a reader stuck
// in open() goes on then, so that the fault fails the test instead of hanging it.
class PipeRescue {
public:
    explicit PipeRescue(QByteArray path)
        : thread_([this, path = std::move(path)] {
              std::unique_lock lock(mutex_);
              if (wake_.wait_for(lock, std::chrono::seconds(15), [this] { return done_; })) {
                  return;
              }
              rescued_ = true;
              while (!done_) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      return;
                  }
                  wake_.wait_for(lock, std::chrono::milliseconds(50));
              }
          }) {}
    // Whether the client had to be rescued.
    bool finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

TEST_F(PortalScreenshotTest, AnAnswerNamingAPipeIsRefusedWithoutWaitingOnIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    portal_->answer = Answer::Uri;
    portal_->uri = fileUri(pipe);
    PortalScreenshot shot(client());
    PipeRescue rescue(QFile::encodeName(pipe));
    const auto result = take(shot);
    EXPECT_FALSE(rescue.finish()) << "the client waited on the pipe";
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, Outcome::Unreadable);
    EXPECT_TRUE(QFileInfo(pipe).exists());
}

// Another client answers on the request's path first; the portal's own answer, which follows,
// is the one taken, and the rogue's file stays.
TEST_F(PortalScreenshotTest, AnAnswerFromAnotherClientOfTheBusChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bait = dir.filePath(QStringLiteral("users-picture.png"));
    ASSERT_TRUE(filled(qRgb(200, 0, 0)).save(bait, "PNG"));
    QDBusConnection rogue = bus_.connect(QStringLiteral("rogue"));
    QDBusConnection bus = client();
    struct Case {
        const char* what;
        bool targeted;
        uint response;
    };
    const Case cases[] = {
        {"a picture, sent to the client", true, 0},
        {"a picture, sent to all", false, 0},
        {"a refusal", true, 1},
    };
    PortalScreenshot shot(bus, std::chrono::minutes(10));
    portal_->answer = Answer::Silent;
    int request = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<PortalScreenshot::Result> result;
        shot.request([&](PortalScreenshot::Result r) { result = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() > request; }, 10000));
        spoof(rogue, bus.baseService(), portal_->handles.at(request), c.targeted, c.response,
              fileUri(bait));
        portal_->respondLate(request++);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        EXPECT_EQ(result->outcome, Outcome::Taken);
        EXPECT_EQ(result->image.convertToFormat(QImage::Format_RGB32), portal_->picture);
        EXPECT_TRUE(QFileInfo::exists(bait));
    }
}

// The portal's answer to a request that has ended (given up, or answered before) is of no use:
// its picture is removed and nothing else happens. A rogue's answer to it removes nothing.
TEST_F(PortalScreenshotTest, AnAnswerAfterTheEndOnlyLosesItsPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bait = dir.filePath(QStringLiteral("users-picture.png"));
    ASSERT_TRUE(filled(qRgb(0, 200, 0)).save(bait, "PNG"));
    QDBusConnection rogue = bus_.connect(QStringLiteral("rogue"));
    QDBusConnection bus = client();
    struct Case {
        const char* what;
        Answer answer;  // the first one
        Outcome outcome;
    };
    const Case cases[] = {
        {"a second answer", Answer::Picture, Outcome::Taken},
        {"an answer after a refusal", Answer::Cancelled, Outcome::Refused},
        {"an answer after the client gave up", Answer::Silent, Outcome::Unavailable},
    };
    PortalScreenshot shot(bus, std::chrono::minutes(10));
    int request = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        portal_->answer = c.answer;
        int calls = 0;
        std::optional<Outcome> outcome;
        shot.request([&](PortalScreenshot::Result r) {
            ++calls;
            outcome = r.outcome;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() > request; }, 10000));
        if (c.answer == Answer::Silent) {
            shot.cancel();
            outcome = Outcome::Unavailable;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        EXPECT_EQ(*outcome, c.outcome);

        spoof(rogue, bus.baseService(), portal_->handles.at(request), true, 0, fileUri(bait));
        const QString late = portal_->respondLate(request++);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(late); }, 10000));
        EXPECT_TRUE(QFileInfo::exists(bait));
        EXPECT_EQ(calls, c.answer == Answer::Silent ? 0 : 1);
        EXPECT_FALSE(shot.pending());
    }
}

// The portal is whoever owns its name when it answers: one that took the name over during the
// wait (a portal started by the call is the same case) is heard.
TEST_F(PortalScreenshotTest, ThePortalThatTookTheNameOverIsHeard) {
    portal_->answer = Answer::Silent;
    PortalScreenshot shot(client(), std::chrono::minutes(10));
    std::optional<PortalScreenshot::Result> result;
    shot.request([&](PortalScreenshot::Result r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() == 1; }, 10000));
    portal_->leave();
    FakePortal next(bus_.connect(QStringLiteral("next portal")));
    ASSERT_TRUE(next.registered());
    next.picture = filled(qRgb(7, 7, 7));
    next.callers = portal_->callers;
    next.handles = portal_->handles;
    next.respondLate(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_EQ(result->outcome, Outcome::Taken);
    EXPECT_EQ(result->image.convertToFormat(QImage::Format_RGB32), next.picture);
}

TEST(PortalScreenshotWithoutPortal, IsUnavailable) {
    testing::PrivateBus bus;
    if (!bus.started()) GTEST_SKIP() << bus.why().toStdString();
    PortalScreenshot shot(bus.connect(QStringLiteral("lonely")));
    std::optional<Outcome> outcome;
    shot.request([&](PortalScreenshot::Result r) { outcome = r.outcome; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
    EXPECT_EQ(*outcome, Outcome::Unavailable);
}

}  // namespace
}  // namespace huesnap::platform
