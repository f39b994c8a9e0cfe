#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <optional>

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
        // The portal's file is read once and then removed.
        for (qsizetype i = filesBefore; i < portal_->files.size(); ++i) {
            EXPECT_FALSE(QFileInfo::exists(portal_->files.at(i)))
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

TEST_F(PortalScreenshotTest, NoAnswerInTimeClosesTheRequestAndIgnoresALateAnswer) {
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

    portal_->respondLate(0);
    QTest::qWait(100);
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
