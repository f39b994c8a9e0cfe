#include <gtest/gtest.h>

#include <QDBusContext>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTest>
#include <optional>

#include "FakePortal.h"
#include "PrivateBus.h"
#include "platform/portal/PortalScreenshot.h"
#include "platform/portal/ScreenshotPermission.h"

namespace huesnap::platform {
namespace {

using testing::FakePortal;
using Outcome = PortalScreenshot::Outcome;
using State = ScreenshotPermission::State;
using Permissions = QMap<QString, QStringList>;
using namespace std::chrono_literals;

// The desktop's permission store, holding the screenshot entry a test gives it (none: the
// entry does not exist).
class FakePermissionStore : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.PermissionStore")
public:
    explicit FakePermissionStore(QDBusConnection bus) {
        qDBusRegisterMetaType<Permissions>();
        registered =
            bus.registerObject(QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"), this,
                               QDBusConnection::ExportAllSlots) &&
            bus.registerService(QStringLiteral("org.freedesktop.impl.portal.PermissionStore"));
    }
    bool registered = false;
    std::optional<Permissions> entry;
    QStringList asked;  // "table/id" of each look-up

public slots:
    Permissions Lookup(const QString& table, const QString& id, QDBusVariant& data) {
        asked << table + QLatin1Char('/') + id;
        data = QDBusVariant(QByteArray());
        if (!entry) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("No entry for ") + id);
            return {};
        }
        return *entry;
    }
};

TEST(ScreenshotPermission, StateFollowsWhatTheStoreHoldsForProgramsWithoutAnAppId) {
    struct Case {
        const char* what;
        Permissions permissions;
        State state;
    };
    const Case cases[] = {
        {"allowed", {{"", {"yes"}}}, State::Granted},
        {"denied", {{"", {"no"}}}, State::Denied},
        {"asked every time", {{"", {"ask"}}}, State::Asks},
        {"only another program allowed", {{"org.example.Other", {"yes"}}}, State::Asks},
        {"an empty answer", {{"", {}}}, State::Asks},
        {"nothing", {}, State::Asks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScreenshotPermission::fromPermissions(c.permissions), c.state);
    }
}

// A portal that never answers by itself, a store, and a client with short limits: 200 ms for
// an answer, 1.5 s while the desktop asks.
class PortalQuestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.started()) GTEST_SKIP() << bus_.why().toStdString();
        portal_.emplace(bus_.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal_->registered());
        portal_->answer = FakePortal::Answer::Silent;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        portal_->picture = picture;
    }
    void addStore(std::optional<Permissions> entry) {
        store_.emplace(bus_.connect(QStringLiteral("store")));
        ASSERT_TRUE(store_->registered);
        store_->entry = std::move(entry);
    }

    // Starts a request (of a new client unless `again`); `result` and `asked` follow it.
    void request(bool again = false) {
        if (!again) {
            shot_.emplace(bus_.connect(QStringLiteral("client")), 200ms, 1500ms);
            QObject::connect(&*shot_, &PortalScreenshot::asking, [this] { ++asked_; });
        }
        result_.reset();
        const qsizetype before = portal_->handles.size();
        shot_->request([this](PortalScreenshot::Result r) { result_ = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal_->handles.size() == before + 1; }, 5000));
    }

    testing::PrivateBus bus_;
    std::optional<FakePortal> portal_;
    std::optional<FakePermissionStore> store_;
    std::optional<PortalScreenshot> shot_;
    std::optional<PortalScreenshot::Result> result_;
    int asked_ = 0;
};

TEST_F(PortalQuestionTest, WithoutAQuestionTheAnswerLimitStays) {
    struct Case {
        const char* what;
        bool store;
        std::optional<Permissions> entry;
    };
    const Case cases[] = {
        {"screenshots allowed", true, Permissions{{"", {"yes"}}}},
        {"screenshots denied (the portal says no itself)", true, Permissions{{"", {"no"}}}},
        {"no permission store", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store_.reset();
        if (c.store) addStore(c.entry);
        asked_ = 0;
        request();
        ASSERT_TRUE(QTest::qWaitFor([this] { return result_.has_value(); }, 1000));
        EXPECT_EQ(result_->outcome, Outcome::TimedOut);
        EXPECT_EQ(asked_, 0);
    }
}

TEST_F(PortalQuestionTest, WhileTheDesktopAsksTheRequestWaitsForTheAnswerAndSaysSo) {
    for (const std::optional<Permissions>& entry :
         {std::optional<Permissions>(), std::optional<Permissions>(Permissions{{"", {"ask"}}})}) {
        SCOPED_TRACE(entry ? "asked every time" : "nothing stored");
        addStore(entry);
        asked_ = 0;
        request();
        ASSERT_TRUE(QTest::qWaitFor([this] { return asked_ > 0; }, 1000));
        QTest::qWait(400);  // past the answer limit
        EXPECT_FALSE(result_.has_value());
        EXPECT_EQ(store_->asked.value(0), QStringLiteral("screenshot/screenshot"));

        portal_->respondLate(static_cast<int>(portal_->handles.size()) - 1);  // the user said yes
        ASSERT_TRUE(QTest::qWaitFor([this] { return result_.has_value(); }, 1000));
        EXPECT_EQ(result_->outcome, Outcome::Taken);
        EXPECT_EQ(asked_, 1);

        // The answer is stored: the next request has the answer limit again.
        store_->entry = Permissions{{"", {"yes"}}};
        request(true);
        ASSERT_TRUE(QTest::qWaitFor([this] { return result_.has_value(); }, 1000));
        EXPECT_EQ(result_->outcome, Outcome::TimedOut);
        EXPECT_EQ(asked_, 1);
    }
}

TEST_F(PortalQuestionTest, AQuestionLeftUnansweredEndsAtTheQuestionLimit) {
    addStore(std::nullopt);
    request();
    ASSERT_TRUE(QTest::qWaitFor([this] { return result_.has_value(); }, 5000));
    EXPECT_EQ(result_->outcome, Outcome::TimedOut);
    EXPECT_EQ(asked_, 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !portal_->closed.isEmpty(); }, 1000))
        << "the request is closed";
}

TEST_F(PortalQuestionTest, APortalThatAnswersAtOnceShowsNoQuestion) {
    addStore(std::nullopt);
    portal_->answer = FakePortal::Answer::Picture;
    request();
    ASSERT_TRUE(QTest::qWaitFor([this] { return result_.has_value(); }, 1000));
    EXPECT_EQ(result_->outcome, Outcome::Taken);
    QTest::qWait(PortalScreenshot::kQuestionShown.count() + 100);
    EXPECT_EQ(asked_, 0);
}

}  // namespace
}  // namespace huesnap::platform

#include "PortalQuestionTest.moc"
