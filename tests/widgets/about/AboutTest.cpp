// The About box: its layout, the keys and clicks that close it (and those that do not), its
// two links, and that each showing is a fresh, centred, modal box that leaves the main
// window as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>

#include "FakeServices.h"
#include "MainFormFixture.h"
#include "Version.h"
#include "about/About.h"
#include "pictures/Pictures.h"
#include "widgets/ButtonSkin.h"

using namespace huesnap;
using huesnap::testing::MainFormFixture;

void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace {

const QString kWebUrl = QStringLiteral("http://") + QString::fromUtf8(kWebHost) +
                        QStringLiteral("/product/hsn/index.htm");
const QString kMailUrl = QStringLiteral("mailto:") + QString::fromUtf8(kSupportEmail);

// A click as the window system delivers it, so that a blocked window ignores it.
void click(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

QPoint desktopCentreFor(const QWidget& main, QSize size) {
    const QRect desktop = main.screen()->geometry();
    return {desktop.x() + (desktop.width() - size.width()) / 2,
            desktop.y() + (desktop.height() - size.height()) / 2};
}

// The About box while it is up: a window of the application, not a child of the main window.
TAboutForm* aboutBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TAboutForm*>(w)) return box;
    }
    return nullptr;
}

struct AboutFixture : MainFormFixture {
    AboutFixture() {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Clicks About and calls whileShown with the box once it is shown. Returns whether the
    // box closed of its own accord; otherwise a watchdog closes it so no test hangs.
    bool showAbout(const std::function<void(TAboutForm&)>& whileShown) {
        bool forced = false;
        QTimer::singleShot(0, [&] {
            TAboutForm* box = aboutBox();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            whileShown(*box);
            // QTest's key clicks process events themselves; on Windows that takes the wake-up
            // meant for the box's own loop, which would then sleep on until the next event.
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            TAboutForm* box = aboutBox();
            if (box == nullptr) return;
            forced = true;
            box->done(QDialog::Accepted);
        });
        watchdog.start(5000);
        // Straight to the button, which a rolled-up window leaves outside its area; the
        // click returns once the box has closed.
        QWidget* about = control("bAbout");
        QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());
        return !forced;
    }
};

// --- Layout --------------------------------------------------------------------------

TEST(AboutBox, IsLaidOutAsDesigned) {
    fakes::FakeDesktopOpener opener;
    TAboutForm box(opener);
    EXPECT_EQ(box.size(), QSize(393, 230));
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box.parentWidget(), nullptr);

    struct Row {
        QWidget* control;
        QWidget* parent;
        QRect geometry;
    };
    const Row rows[] = {
        {box.Panel2, &box, {0, 0, 393, 230}},         {box.Panel1, box.Panel2, {1, 1, 391, 20}},
        {box.iTitleBar, box.Panel1, {0, 0, 391, 20}}, {box.iExit, box.Panel1, {370, 0, 19, 19}},
        {box.Panel3, box.Panel2, {1, 21, 391, 208}},  {box.bOK, box.Panel3, {217, 162, 96, 25}},
        {box.Image1, box.Panel3, {40, 32, 32, 32}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control->objectName().toStdString());
        EXPECT_EQ(r.control->parentWidget(), r.parent);
        EXPECT_EQ(r.control->geometry(), r.geometry);
    }
    struct Caption {
        TLabel* label;
        QWidget* parent;
        QString text;
        QPoint at;
    };
    const Caption captions[] = {
        {box.lbTitle, box.Panel1, "About", {174, 2}},
        {box.Label2, box.Panel3, "Huesnap 1.1", {104, 38}},
        {box.lbWebSite, box.Panel3, QString::fromUtf8(kWebHost), {160, 80}},
        {box.lbEmail, box.Panel3, QString::fromUtf8(kSupportEmail), {160, 99}},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.label->parentWidget(), c.parent);
        EXPECT_EQ(c.label->caption(), c.text);
        EXPECT_EQ(c.label->pos(), c.at);
        EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.text));
    }
    EXPECT_TRUE(box.lbTitle->font().bold());
    EXPECT_TRUE(box.Label2->font().bold());
    // The two captions end on one column, left of the links.
    EXPECT_EQ(box.Label4->caption(), "Web Site:");
    EXPECT_EQ(box.Label5->caption(), "Email:");
    EXPECT_EQ(box.Label4->geometry().right() + 1, 151);
    EXPECT_EQ(box.Label5->geometry().right() + 1, 151);
    EXPECT_EQ(box.Label4->y(), 80);
    EXPECT_EQ(box.Label5->y(), 99);

    EXPECT_EQ(box.iTitleBar->picture(), pictures::titleBarGradient());
    EXPECT_EQ(box.iExit->picture(),
              pictures::titleButton(pictures::TitleButton::Exit, box.devicePixelRatioF()));
    EXPECT_EQ(box.iExit->toolTip(), "Close");
    EXPECT_EQ(box.Image1->picture(), pictures::appIcon(box.devicePixelRatioF()));
    EXPECT_EQ(box.bOK->Caption(), "OK");
    EXPECT_EQ(box.bOK->Glyph(), buttonSkin());
}

TEST(AboutBox, DrawsItsFrameTitleAndBlueUnderlinedLinks) {
    fakes::FakeDesktopOpener opener;
    TAboutForm box(opener);
    const QImage shot = box.grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(392, 0), QPoint(0, 229), QPoint(392, 229), QPoint(0, 100),
                     QPoint(200, 229)}) {
        EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    }
    // Gradient row 8 across the title bar, away from the title and the close image.
    EXPECT_EQ(shot.pixel(40, 1 + 8), pictures::gradientRows()[8].rgb());
    EXPECT_EQ(shot.pixel(40, 60), qRgb(240, 240, 240));

    for (TLabel* link : {box.lbWebSite, box.lbEmail}) {
        SCOPED_TRACE(link->objectName().toStdString());
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        const QImage label = link->grab().toImage();
        int blue = 0;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x) blue += label.pixel(x, y) == qRgb(0, 0, 255);
        }
        EXPECT_GE(blue, label.width() / 2) << "an underline in pure blue";
    }
}

// --- Closing -------------------------------------------------------------------------

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool closes;
};
const KeyCase kKeys[] = {
    {Qt::Key_Return, {}, "Enter", true},
    {Qt::Key_Enter, {}, "keypad Enter", true},
    {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter", true},
    {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter types a line feed", false},
    {Qt::Key_Return, Qt::AltModifier, "Alt+Enter types nothing", false},
    {Qt::Key_Escape, {}, "Escape", false},
    {Qt::Key_Space, {}, "Space", false},
    {Qt::Key_A, {}, "A", false},
    {Qt::Key_O, {}, "O, as in OK", false},
    {Qt::Key_Tab, {}, "Tab", false},
    {Qt::Key_F4, Qt::AltModifier, "Alt+F4", false},
};

TEST(AboutBox, EnterClosesAndNoOtherKeyDoes) {
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.name);
        AboutFixture f;
        const bool closedByItself = f.showAbout([&](TAboutForm& box) {
            QTest::keyClick(box.windowHandle(), k.key, k.modifiers);
            EXPECT_EQ(box.isVisible(), !k.closes);
            if (k.closes) {
                EXPECT_EQ(box.result(), QDialog::Rejected);
            } else {
                QTest::keyClick(box.windowHandle(), Qt::Key_Return);
            }
        });
        EXPECT_TRUE(closedByItself);
        EXPECT_EQ(aboutBox(), nullptr);
    }
}

TEST(AboutBox, OkAndTheCloseImageCloseLikeEnter) {
    for (const char* name : {"bOK", "iExit"}) {
        SCOPED_TRACE(name);
        AboutFixture f;
        const bool closedByItself = f.showAbout([&](TAboutForm& box) {
            auto* control = box.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            click(control);
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.result(), QDialog::Rejected);
        });
        EXPECT_TRUE(closedByItself);
    }
}

// --- Links ---------------------------------------------------------------------------

TEST(AboutBox, LinksOpenTheirAddressesAndTheBoxStaysOpen) {
    for (bool openerSucceeds : {true, false}) {
        SCOPED_TRACE(openerSucceeds ? "opened" : "nothing to open with");
        AboutFixture f;
        f.fakes.opener->result = openerSucceeds;
        const bool closedByItself = f.showAbout([&](TAboutForm& box) {
            click(box.lbWebSite);
            click(box.lbEmail);
            ASSERT_EQ(f.fakes.opener->opened.size(), 2u);
            EXPECT_EQ(f.fakes.opener->opened[0].toString(), kWebUrl);
            EXPECT_EQ(f.fakes.opener->opened[1].toString(), kMailUrl);
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            // The main window is still blocked: its roll-up image does nothing.
            click(f.control("bUp"));
            EXPECT_EQ(f.form->height(), 462);
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        });
        EXPECT_TRUE(closedByItself);
        EXPECT_EQ(f.fakes.errorBox->shown.size(), 0u);
    }
}

TEST(AboutBox, ADoubleClickOnALinkOpensItOnce) {
    AboutFixture f;
    const bool closedByItself = f.showAbout([&](TAboutForm& box) {
        for (TLabel* link : {box.lbWebSite, box.lbEmail}) {
            QTest::mouseDClick(box.windowHandle(), Qt::LeftButton, {},
                               link->mapTo(&box, link->rect().center()));
        }
        ASSERT_EQ(f.fakes.opener->opened.size(), 2u);
        EXPECT_EQ(f.fakes.opener->opened[0].toString(), kWebUrl);
        EXPECT_EQ(f.fakes.opener->opened[1].toString(), kMailUrl);
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    EXPECT_TRUE(closedByItself);
}

// --- Each showing ----------------------------------------------------------------------

TEST(AboutBox, EachShowingIsAFreshModalBoxCentredAboveTheMainWindow) {
    AboutFixture f;
    const QPoint centre = desktopCentreFor(*f.form, {393, 230});
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        const bool closedByItself = f.showAbout([&](TAboutForm& box) {
            EXPECT_EQ(box.pos(), centre);
            EXPECT_TRUE(box.isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            EXPECT_EQ(box.windowHandle()->transientParent(), f.form->windowHandle());
            // Nothing of this showing may carry over to the next.
            EXPECT_TRUE(box.lbEmail->isVisible());
            box.lbEmail->hide();
            box.move(5, 5);
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        });
        EXPECT_TRUE(closedByItself);
        EXPECT_EQ(aboutBox(), nullptr);
    }
}

TEST(AboutBox, LeavesTheMainWindowAsItWas) {
    AboutFixture f;
    TMainForm& form = *f.form;
    const huesnap::testing::MainFormProbe probe = f.probe();
    auto* html = f.control<TEdit>("cHTML");
    probe.showColor(makeColor(200, 30, 7));
    click(html);
    click(f.control("bUp"));
    const auto snapshot = [&] {
        QStringList texts;
        for (TEdit* field : probe.valueFields()) texts << field->text();
        return std::make_tuple(texts, f.control<TSwatch>("cBox")->color(), probe.copyEdit(),
                               form.geometry(), f.control("bUp")->isVisible(),
                               f.control("bDown")->isVisible(), probe.windowState());
    };
    const auto before = snapshot();

    EXPECT_TRUE(f.showAbout([](TAboutForm& box) { click(box.bOK); }));

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(form.height(), 21);
    EXPECT_EQ(probe.copyEdit(), html);
}

}  // namespace
