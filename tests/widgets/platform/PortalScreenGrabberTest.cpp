#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <optional>

#include "FakePortal.h"
#include "FakeServices.h"
#include "PrivateBus.h"
#include "platform/portal/PortalScreenGrabber.h"

namespace huesnap::platform {
namespace {

using testing::FakePortal;
using Answer = FakePortal::Answer;

// Every pixel its own colour, so that a read tells which pixel it came from.
QImage numbered(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) + 8 * (y >> 8)));
        }
    }
    return image;
}

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The grabber with a fake portal on a private bus and a fake X grab behind it, on the
// primary (offscreen) screen at device pixel ratio 1.
class PortalScreenGrabberTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.started()) GTEST_SKIP() << bus_.why().toStdString();
        screen_ = QGuiApplication::primaryScreen();
        ASSERT_NE(screen_, nullptr);
        ASSERT_EQ(screen_->devicePixelRatio(), 1.0);
        size_ = screen_->geometry().size();
        auto x = std::make_unique<fakes::FakeScreenGrabber>();
        xGrab_ = x.get();
        xGrab_->next = {filled(size_, qRgb(9, 8, 7)), screen_->geometry().topLeft()};
        grabber_.emplace(std::make_unique<PortalScreenshot>(bus_.connect(QStringLiteral("client"))),
                         std::move(x));
    }

    void startPortal(Answer answer, QImage picture) {
        portal_.emplace(bus_.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal_->registered());
        portal_->answer = answer;
        portal_->picture = std::move(picture);
    }

    std::optional<ScreenImage> grabAsync() {
        std::optional<ScreenImage> shot;
        grabber_->grabAsync(screen_, [&shot](ScreenImage s) { shot = std::move(s); });
        (void)QTest::qWaitFor([&shot] { return shot.has_value(); }, 10000);
        return shot;
    }

    testing::PrivateBus bus_;
    std::optional<FakePortal> portal_;
    std::optional<PortalScreenGrabber> grabber_;
    fakes::FakeScreenGrabber* xGrab_ = nullptr;
    QScreen* screen_ = nullptr;
    QSize size_;
};

TEST_F(PortalScreenGrabberTest, ThePortalsPictureIsTheScreenAndTheXGrabIsNotAsked) {
    startPortal(Answer::Picture, numbered(size_));
    const auto shot = grabAsync();
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->image, numbered(size_));
    EXPECT_EQ(shot->deviceOrigin, screen_->geometry().topLeft());
    EXPECT_EQ(xGrab_->grabs, 0);
}

// At compositor scale 2 the picture has twice the X screen's pixels each way: each device
// pixel takes the picture's pixel under its centre.
TEST_F(PortalScreenGrabberTest, AScaledPictureIsMappedToDevicePixels) {
    const QImage picture = numbered(size_ * 2);
    startPortal(Answer::Picture, picture);
    const auto shot = grabAsync();
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->image.size(), size_);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(137, 255),
                           QPoint(size_.width() - 1, size_.height() - 1)}) {
        EXPECT_EQ(shot->image.pixel(p), picture.pixel(2 * p.x() + 1, 2 * p.y() + 1))
            << p.x() << "," << p.y();
    }
}

TEST_F(PortalScreenGrabberTest, ARefusalOrNoAnswerIsAFailedGrab) {
    for (const Answer answer : {Answer::Cancelled, Answer::NotAllowed, Answer::NotAnImage}) {
        startPortal(answer, numbered(size_));
        const auto shot = grabAsync();
        ASSERT_TRUE(shot.has_value());
        EXPECT_TRUE(shot->image.isNull());
        portal_.reset();
    }
    EXPECT_EQ(xGrab_->grabs, 0);
}

TEST_F(PortalScreenGrabberTest, WithoutPortalTheXGrabServesUnlessItIsBlack) {
    struct Case {
        const char* what;
        QRgb colour;
        bool failed;
    };
    for (const Case& c : {Case{"black", qRgb(0, 0, 0), true},
                          Case{"black but for the alpha byte", 0x00000000u, true},
                          Case{"one grey", qRgb(1, 1, 1), false}}) {
        SCOPED_TRACE(c.what);
        xGrab_->next.image = filled(size_, c.colour);
        const auto shot = grabAsync();
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(shot->image.isNull(), c.failed);
        EXPECT_EQ(grabber_->grab(screen_).image.isNull(), c.failed);
    }
    // One pixel that is not black makes it a screen.
    xGrab_->next.image = filled(size_, qRgb(0, 0, 0));
    xGrab_->next.image.setPixel(size_.width() - 1, size_.height() - 1, qRgb(0, 0, 1));
    EXPECT_FALSE(grabber_->grab(screen_).image.isNull());
}

// Picking given up during the wait (Escape, the window closed) closes the portal's request at
// once, taking its dialog away; the portal's own time limit is far off here. A portal that is
// slow to reply has the request closed on the path its reply names.
TEST_F(PortalScreenGrabberTest, GivingTheGrabUpClosesTheRequestAtOnce) {
    struct Case {
        const char* what;
        Answer answer;
        bool holdReply;
    };
    const Case cases[] = {
        {"while the portal asks the desktop", Answer::Silent, false},
        {"before the portal's reply", Answer::Silent, true},
        {"before the reply that names the request", Answer::OwnHandle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startPortal(c.answer, numbered(size_));
        portal_->holdReply = c.holdReply;
        PortalScreenGrabber grabber(
            std::make_unique<PortalScreenshot>(bus_.connect(QStringLiteral("patient")),
                                               std::chrono::minutes(10)),
            std::make_unique<fakes::FakeScreenGrabber>());
        int calls = 0;
        grabber.grabAsync(screen_, [&calls](ScreenImage) { ++calls; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() == 1; }, 10000));
        grabber.cancelGrab();
        portal_->releaseReply();
        EXPECT_TRUE(QTest::qWaitFor([&] { return portal_->closed == portal_->handles; }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(calls, 0);
        portal_.reset();
    }
}

}  // namespace
}  // namespace huesnap::platform
