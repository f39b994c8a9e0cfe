#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTest>
#include <optional>
#include <vector>

#include "FakePortal.h"
#include "FakeServices.h"
#include "PrivateBus.h"
#include "platform/Platform.h"
#include "platform/portal/PortalScreenGrabber.h"

namespace huesnap::platform {
namespace {

using testing::FakePortal;
using Answer = FakePortal::Answer;

// What the program logged under huesnap.*, one "category: message" line each, while alive.
class LogCapture {
public:
    LogCapture() {
        sink_ = this;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        sink_ = nullptr;
    }
    QString text() const { return lines_.join('\n'); }
    bool empty() const { return lines_.isEmpty(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const QByteArray category(context.category != nullptr ? context.category : "");
        if (sink_ != nullptr && category.startsWith("huesnap.")) {
            sink_->lines_ << QString::fromUtf8(category) + QStringLiteral(": ") + message;
        } else if (previous_ != nullptr) {
            previous_(type, context, message);
        }
    }

    static inline LogCapture* sink_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    QStringList lines_;
};

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

std::optional<ScreenImage> grabAsync(ScreenGrabber& grabber, QScreen* screen) {
    std::optional<ScreenImage> shot;
    grabber.grabAsync(screen, [&shot](ScreenImage s) { shot = std::move(s); });
    (void)QTest::qWaitFor([&shot] { return shot.has_value(); }, 10000);
    return shot;
}

// ctest runs this twice: with the environment's rules empty, where nothing may be said, and
// with QT_LOGGING_RULES='huesnap.*=true', where the loader's choice and the portal's answer
// must be told. The program's own loader runs, against a fake portal on a private session bus.
TEST(LoggingStory, TheLoaderTellsWhichGrabAndWhyAndThePortalsAnswerOnlyWhenAsked) {
    testing::PrivateBus bus;
    if (!bus.started()) GTEST_SKIP() << bus.why().toStdString();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    qputenv("HUESNAP_GRABBER", "portal");
    FakePortal portal(bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.registered());
    portal.answer = Answer::Cancelled;

    LogCapture log;
    Services services = createNativeServices();
    qunsetenv("HUESNAP_GRABBER");
    const auto shot = grabAsync(*services.screen, QGuiApplication::primaryScreen());
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(shot->image.isNull());

    const bool asked = qgetenv("QT_LOGGING_RULES").contains("huesnap.*=true");
    if (!asked) {
        EXPECT_TRUE(log.empty()) << log.text().toStdString();
        return;
    }
    const QString story = log.text();
    EXPECT_TRUE(
        story.contains("huesnap.platform: screen grab: the desktop portal, else Qt's "
                       "screen grab (HUESNAP_GRABBER=portal)"))
        << story.toStdString();
    EXPECT_TRUE(
        story.contains("huesnap.platform: pointer position and grab: Qt's alone (Qt runs "
                       "on 'offscreen', not on X11"))
        << story.toStdString();
    EXPECT_TRUE(story.contains("huesnap.portal: refused: the grab failed")) << story.toStdString();
}

// Each answer of the portal is told apart, with rules set as QT_LOGGING_RULES would set them.
TEST(LoggingStory, EachPortalOutcomeIsToldApart) {
    testing::PrivateBus bus;
    if (!bus.started()) GTEST_SKIP() << bus.why().toStdString();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size();
    auto x = std::make_unique<fakes::FakeScreenGrabber>();
    fakes::FakeScreenGrabber* xGrab = x.get();
    xGrab->next = {filled(size, qRgb(0, 0, 0)), {}};  // XWayland's view of a Wayland desktop
    PortalScreenGrabber grabber(
        std::make_unique<PortalScreenshot>(bus.connect(QStringLiteral("client")),
                                           std::chrono::milliseconds(300)),
        std::move(x));
    QLoggingCategory::setFilterRules(QStringLiteral("huesnap.*=true"));

    {
        SCOPED_TRACE("no portal on the bus");
        LogCapture log;
        ASSERT_TRUE(grabAsync(grabber, screen).has_value());
        EXPECT_TRUE(
            log.text().contains("no portal on the session bus: falling back to the X11 "
                                "grab"))
            << log.text().toStdString();
        EXPECT_TRUE(log.text().contains("came back all black")) << log.text().toStdString();
    }

    FakePortal portal(bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.registered());
    portal.picture = filled(size, qRgb(1, 2, 3));
    struct Case {
        Answer answer;
        const char* outcome;
        const char* detail;
    };
    const Case cases[] = {
        {Answer::Picture, "huesnap.portal: ok: a picture of", "QSize("},
        {Answer::Cancelled, "huesnap.portal: refused: the grab failed", "answered 1"},
        {Answer::Ended, "huesnap.portal: refused: the grab failed", "answered 2"},
        {Answer::NotAllowed, "huesnap.portal: refused: the grab failed",
         "the Screenshot call failed: org.freedesktop.portal.Error"},
        {Answer::Silent, "huesnap.portal: timed out: the grab failed", "no answer in 300 ms"},
        {Answer::NoFile, "huesnap.portal: unreadable picture: the grab failed", "no picture"},
        {Answer::NotAnImage, "huesnap.portal: unreadable picture: the grab failed", "no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        portal.answer = c.answer;
        LogCapture log;
        ASSERT_TRUE(grabAsync(grabber, screen).has_value());
        EXPECT_TRUE(log.text().contains(c.outcome)) << log.text().toStdString();
        EXPECT_TRUE(log.text().contains(c.detail)) << log.text().toStdString();
    }
    QLoggingCategory::setFilterRules(QString());
}

}  // namespace
}  // namespace huesnap::platform
