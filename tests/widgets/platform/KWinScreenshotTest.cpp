#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <optional>

#include "FakeKWin.h"
#include "FakeServices.h"
#include "PrivateBus.h"
#include "platform/kwin/KWinScreenGrabber.h"
#include "platform/kwin/KWinScreenshot.h"

namespace huesnap::platform {
namespace {

using testing::FakeKWin;
using Answer = FakeKWin::Answer;
using Outcome = KWinScreenshot::Outcome;
using namespace std::chrono_literals;

// Every pixel its own colour, in the given format.
QImage numbered(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 5, y * 7, 99));
    }
    return image.convertToFormat(format);
}

// A fake KWin and a client on a private bus, each on a connection of its own.
class KWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.started()) GTEST_SKIP() << bus_.why().toStdString();
    }

    void startKWin(Answer answer,
                   QImage picture = numbered({40, 30}, QImage::Format_ARGB32_Premultiplied)) {
        kwin_.emplace(bus_.connect(QStringLiteral("kwin")));
        ASSERT_TRUE(kwin_->registered());
        kwin_->answer = answer;
        kwin_->picture = std::move(picture);
    }

    KWinScreenshot client(std::chrono::milliseconds timeout = 5s) {
        return KWinScreenshot(bus_.connect(QStringLiteral("client")), timeout);
    }

    // Runs one request to its end (or 10 s).
    static std::optional<KWinScreenshot::Result> take(KWinScreenshot& shot) {
        std::optional<KWinScreenshot::Result> result;
        shot.request([&result](KWinScreenshot::Result r) { result = std::move(r); });
        (void)QTest::qWaitFor([&result] { return result.has_value(); }, 10000);
        return result;
    }

    testing::PrivateBus bus_;
    std::optional<FakeKWin> kwin_;
};

TEST_F(KWinTest, ThePictureComesThroughThePipeInAnyLayoutKWinNames) {
    struct Case {
        const char* what;
        Answer answer;
        QImage picture;
    };
    const Case cases[] = {
        {"premultiplied ARGB, KWin's own", Answer::Picture,
         numbered({40, 30}, QImage::Format_ARGB32_Premultiplied)},
        {"RGB32", Answer::Picture, numbered({40, 30}, QImage::Format_RGB32)},
        {"RGB888, rows padded", Answer::Picture, numbered({33, 20}, QImage::Format_RGB888)},
        {"bytes before the answer", Answer::PictureFirst, numbered({40, 30}, QImage::Format_RGB32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startKWin(c.answer, c.picture);
        KWinScreenshot shot = client();
        const auto result = take(shot);
        ASSERT_TRUE(result.has_value());
        ASSERT_EQ(result->outcome, Outcome::Taken) << result->why.toStdString();
        EXPECT_EQ(result->image, c.picture.convertToFormat(QImage::Format_RGB32));
        kwin_.reset();
    }
}

TEST_F(KWinTest, AsksForTheDesktopWithoutThePointerInNativePixels) {
    startKWin(Answer::Picture);
    KWinScreenshot shot = client();
    ASSERT_TRUE(take(shot).has_value());
    ASSERT_EQ(kwin_->options.size(), 1);
    const QVariantMap& options = kwin_->options.front();
    EXPECT_EQ(options.value(QStringLiteral("include-cursor")), QVariant(false));
    EXPECT_EQ(options.value(QStringLiteral("native-resolution")), QVariant(true));
}

TEST_F(KWinTest, EveryAnswerWithoutAWholePictureSaysWhatItMeans) {
    struct Case {
        const char* what;
        std::optional<Answer> answer;  // none: nobody has KWin's name
        QString error;
        Outcome expected;
    };
    const QString kwinError = QStringLiteral("org.kde.KWin.ScreenShot2.Error.");
    const Case cases[] = {
        {"no desktop file names us", Answer::Error, kwinError + "NoAuthorized",
         Outcome::NotOffered},
        {"no KWin on the bus", std::nullopt, {}, Outcome::NotOffered},
        {"a KWin without the method", Answer::Error,
         QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), Outcome::NotOffered},
        {"this shot cancelled", Answer::Error, kwinError + "Cancelled", Outcome::Failed},
        {"the pipe closes half way", Answer::Short, {}, Outcome::Failed},
        {"rows shorter than the picture", Answer::WrongLayout, {}, Outcome::Failed},
        {"a type not raw", Answer::NotRaw, {}, Outcome::Failed},
        {"the bytes never come", Answer::Silent, {}, Outcome::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.answer) startKWin(*c.answer);
        if (kwin_) kwin_->error = c.error;
        KWinScreenshot shot = client(500ms);
        const auto result = take(shot);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->outcome, c.expected) << result->why.toStdString();
        EXPECT_TRUE(result->image.isNull());
        EXPECT_FALSE(c.expected != Outcome::Taken && result->why.isEmpty());
        kwin_.reset();
    }
}

TEST_F(KWinTest, ANewRequestDropsTheOpenOneWithoutAnAnswer) {
    startKWin(Answer::Silent);
    KWinScreenshot shot = client(500ms);
    int firstAnswers = 0;
    shot.request([&firstAnswers](KWinScreenshot::Result) { ++firstAnswers; });
    kwin_->answer = Answer::Picture;
    const auto second = take(shot);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->outcome, Outcome::Taken);
    QTest::qWait(600);  // past the first request's time-out
    EXPECT_EQ(firstAnswers, 0);
}

// The grabber with a fake KWin and a fake portal grab behind it, on the primary (offscreen)
// screen at device pixel ratio 1.
class KWinScreenGrabberTest : public KWinTest {
protected:
    void SetUp() override {
        KWinTest::SetUp();
        if (IsSkipped()) return;
        screen_ = QGuiApplication::primaryScreen();
        ASSERT_NE(screen_, nullptr);
        ASSERT_EQ(screen_->devicePixelRatio(), 1.0);
        const QSize size = screen_->geometry().size();
        desktop_ = numbered(size, QImage::Format_RGB32);
        auto portal = std::make_unique<fakes::FakeScreenGrabber>();
        portal_ = portal.get();
        QImage grey(size, QImage::Format_RGB32);
        grey.fill(qRgb(9, 8, 7));
        portal_->next = {grey, screen_->geometry().topLeft()};
        grabber_.emplace(
            std::make_unique<KWinScreenshot>(bus_.connect(QStringLiteral("client")), 500ms),
            std::move(portal));
    }

    std::optional<ScreenImage> grabAsync() {
        std::optional<ScreenImage> shot;
        grabber_->grabAsync(screen_, [&shot](ScreenImage s) { shot = std::move(s); });
        (void)QTest::qWaitFor([&shot] { return shot.has_value(); }, 10000);
        return shot;
    }

    std::optional<KWinScreenGrabber> grabber_;
    fakes::FakeScreenGrabber* portal_ = nullptr;
    QScreen* screen_ = nullptr;
    QImage desktop_;
};

TEST_F(KWinScreenGrabberTest, KWinsPictureIsTheScreenAndThePortalIsNotAsked) {
    startKWin(Answer::Picture, desktop_);
    const auto shot = grabAsync();
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->image, desktop_);
    EXPECT_EQ(shot->deviceOrigin, screen_->geometry().topLeft());
    EXPECT_EQ(portal_->grabs, 0);
}

TEST_F(KWinScreenGrabberTest, TheDesktopIsKWinsOnePictureAndFallsBackWhole) {
    startKWin(Answer::Picture, desktop_);
    std::optional<ScreenImage> shot;
    grabber_->grabDesktopAsync([&shot](ScreenImage s) { shot = std::move(s); });
    ASSERT_TRUE(QTest::qWaitFor([&shot] { return shot.has_value(); }, 10000));
    EXPECT_EQ(shot->image, desktop_);
    EXPECT_EQ(shot->deviceOrigin, desktopDeviceRect().topLeft());
    EXPECT_EQ(portal_->grabs, 0);

    kwin_->answer = Answer::Error;
    shot.reset();
    grabber_->grabDesktopAsync([&shot](ScreenImage s) { shot = std::move(s); });
    ASSERT_TRUE(QTest::qWaitFor([&shot] { return shot.has_value(); }, 10000));
    EXPECT_EQ(shot->image, portal_->next.image);
    EXPECT_EQ(portal_->grabs, 1);
}

TEST_F(KWinScreenGrabberTest, WhereKWinDoesNotOfferItThePortalServesFromThenOn) {
    startKWin(Answer::Error);
    for (int i = 0; i < 2; ++i) {
        const auto shot = grabAsync();
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(shot->image, portal_->next.image);
    }
    EXPECT_EQ(kwin_->options.size(), 1);
    EXPECT_EQ(portal_->grabs, 2);
    EXPECT_FALSE(grabber_->kwinOffered());
}

TEST_F(KWinScreenGrabberTest, AFailedShotFallsBackOnceAndKWinIsAskedAgain) {
    startKWin(Answer::Error);
    kwin_->error = QStringLiteral("org.kde.KWin.ScreenShot2.Error.Cancelled");
    for (int i = 0; i < 2; ++i) {
        const auto shot = grabAsync();
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(shot->image, portal_->next.image);
    }
    EXPECT_EQ(kwin_->options.size(), 2);
    EXPECT_TRUE(grabber_->kwinOffered());
}

TEST_F(KWinScreenGrabberTest, ATimedOutShotIsAFailedGrabWithoutAnotherWait) {
    startKWin(Answer::Silent);
    const auto shot = grabAsync();
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(shot->image.isNull());
    EXPECT_EQ(portal_->grabs, 0);
}

TEST_F(KWinScreenGrabberTest, GivingUpReachesTheGrabWhereverItWaits) {
    // Waiting for KWin: its answer never comes back.
    startKWin(Answer::Silent);
    bool called = false;
    grabber_->grabAsync(screen_, [&called](ScreenImage) { called = true; });
    grabber_->cancelGrab();
    QTest::qWait(700);  // past KWin's time-out
    EXPECT_FALSE(called);

    // Waiting for the fallback, when a new grab starts: the fallback is told to drop it.
    kwin_->answer = Answer::Error;
    portal_->deferred = true;
    grabber_->grabAsync(screen_, [](ScreenImage) {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return portal_->waiting.size() == 1; }, 5000));
    const int before = portal_->cancels;
    grabber_->grabAsync(screen_, [](ScreenImage) {});
    EXPECT_EQ(portal_->cancels, before + 1);
}

}  // namespace
}  // namespace huesnap::platform
