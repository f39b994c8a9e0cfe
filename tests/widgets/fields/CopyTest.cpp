// The current value field and the copy command: a click makes a field current, F6 and the
// Copy button copy it, a double-click copies at once, and nothing else moves the choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FieldsFixture.h"
#include "color/Readout.h"

using namespace huesnap;
using namespace huesnap::testing;

namespace {

class ValueFields : public ::testing::Test {
public:
    FieldsFixture fixture;
    TMainForm& form = fixture.createShown();
    fakes::FakeClipboard& clipboard = *fixture.fakes.clipboard;

    TEdit* field(const char* name) { return form.findChild<TEdit*>(name); }
    QWidget* control(const char* name) { return fixture.control(name); }
    TEdit* copyEdit() const { return fixture.probe().copyEdit(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

struct FieldCase {
    const char* name;
    const char* text;  // as shown at start
};

const FieldCase kFields[] = {
    {"cR", "16"},        {"cG", "116"},          {"cB", "192"},        {"cH", "57"},
    {"cS", "85"},        {"cL", "41"},           {"cHTML", "#1074C0"}, {"cDelphi", "$00C07410"},
    {"cVC", "0xC07410"}, {"cVB", "&H00C07410&"},
};

TEST_F(ValueFields, ClickMakesTheFieldCurrentAndF6OrCopyCopiesIt) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        TEdit* f = field(c.name);
        ASSERT_NE(f, nullptr);
        click(f);
        EXPECT_EQ(copyEdit(), f);
        EXPECT_EQ(f->selectedText(), QString()) << "a click alone selects nothing";

        const qsizetype before = clipboard.writes.size();
        key(&form, Qt::Key_F6);
        click(control("bCopy"));
        // Copying twice without a new colour puts the same text there twice.
        ASSERT_EQ(clipboard.writes.size(), before + 2);
        EXPECT_EQ(clipboard.writes[before], c.text);
        EXPECT_EQ(clipboard.writes[before + 1], c.text);
        EXPECT_EQ(f->selectedText(), c.text);
        EXPECT_EQ(focus(), f) << "copying leaves the focus on the field";
    }
}

TEST_F(ValueFields, CopyBeforeAnyClickTakesRAsTheReadoutLastWroteIt) {
    key(&form, Qt::Key_F6);
    fixture.probe().showColor(makeColor(200, 55, 100));
    click(control("bCopy"));
    EXPECT_EQ(clipboard.writes, QStringList({"16", "200"}));
}

TEST_F(ValueFields, OnlyALeftClickOnAValueFieldChangesTheCurrentOne) {
    struct Action {
        const char* name;
        std::function<void(ValueFields&)> run;
    };
    const auto closePopupSoon = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
        });
    };
    const Action actions[] = {
        {"Tab to the next field", [](ValueFields& t) { key(t.focus(), Qt::Key_Tab); }},
        {"right click on cG",
         [&](ValueFields& t) {
             closePopupSoon();  // the edit box's own menu
             click(t.field("cG"), std::nullopt, Qt::RightButton);
             // The offscreen platform leaves the closed menu the active window.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             t.form.activateWindow();
             EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &t.form; }));
         }},
        {"middle click on cG",
         [](ValueFields& t) { click(t.field("cG"), std::nullopt, Qt::MiddleButton); }},
        {"press on cG, release outside it",
         [](ValueFields& t) {
             TEdit* g = t.field("cG");
             QTest::mousePress(windowOf(g), Qt::LeftButton, {}, inWindow(g, centreOf(g)));
             QTest::mouseMove(windowOf(g), inWindow(g, {g->width() + 20, 40}));
             QTest::mouseRelease(windowOf(g), Qt::LeftButton, {},
                                 inWindow(g, {g->width() + 20, 40}));
         }},
        {"click on numZoom", [](ValueFields& t) { click(t.control("numZoom")); }},
        {"double-click on numZoom", [](ValueFields& t) { doubleClick(t.control("numZoom")); }},
        {"click on the frame around cG",
         [](ValueFields& t) { click(t.control("Panel6"), QPoint(0, 0)); }},
        {"a new colour", [](ValueFields& t) { t.fixture.probe().showColor(makeColor(1, 2, 3)); }},
        {"a named colour chosen",
         [](ValueFields& t) {
             auto* list = t.fixture.control<TComboBox>("cList");
             list->setCurrentIndex(3);
             list->OnClick(list);
         }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        TEdit* html = field("cHTML");
        click(html);
        ASSERT_EQ(copyEdit(), html);
        a.run(*this);
        EXPECT_EQ(copyEdit(), html);
        const qsizetype before = clipboard.writes.size();
        key(&form, Qt::Key_F6);
        ASSERT_EQ(clipboard.writes.size(), before + 1);
        EXPECT_EQ(clipboard.text(), html->text());
    }
}

TEST_F(ValueFields, TabFocusSelectsTheWholeTextAndAPressPlacesTheCaret) {
    click(field("cR"));
    key(&form, Qt::Key_Tab);
    ASSERT_EQ(focus(), field("cG"));
    EXPECT_EQ(field("cG")->selectedText(), "116");
    click(field("cB"));
    EXPECT_EQ(field("cB")->selectedText(), QString());
}

TEST_F(ValueFields, DoubleClickSelectsAndCopiesTheWholeText) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        TEdit* f = field(c.name);
        // Off centre, inside one "word" of the text, where the edit box alone would select
        // only that word.
        doubleClick(f, QPoint(f->width() / 3, f->height() / 2));
        EXPECT_EQ(clipboard.text(), c.text);
        EXPECT_EQ(f->selectedText(), c.text);
        EXPECT_EQ(copyEdit(), f) << "its first click made it current";
        EXPECT_EQ(focus(), f);
    }
}

TEST_F(ValueFields, DraggingOnAfterTheDoubleClickKeepsTheWholeText) {
    TEdit* vb = field("cVB");
    const QPoint at = inWindow(vb, {vb->width() - 6, 6});
    QTest::mouseClick(windowOf(vb), Qt::LeftButton, {}, at);
    withinDoubleClickTime();
    QTest::mousePress(windowOf(vb), Qt::LeftButton, {}, at);
    QTest::mouseMove(windowOf(vb), at - QPoint(40, 0));
    QTest::mouseRelease(windowOf(vb), Qt::LeftButton, {}, at - QPoint(40, 0));
    EXPECT_EQ(clipboard.text(), "&H00C07410&");
    EXPECT_EQ(vb->selectedText(), "&H00C07410&");
}

TEST_F(ValueFields, QuickClicksOnTwoNeighbouringFieldsAreNoDoubleClick) {
    TEdit* r = field("cR");
    TEdit* g = field("cG");
    int doubles = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonDblClick) ++*n;
            return false;
        }
    } counter(&doubles);
    g->installEventFilter(&counter);
    // The bottom row of cR and the top row of cG lie within the double-click distance.
    click(r, QPoint(r->width() / 2, r->height() - 1));
    withinDoubleClickTime();
    click(g, QPoint(g->width() / 2, 0));
    ASSERT_EQ(doubles, 1) << "the system paired the two presses";
    EXPECT_TRUE(clipboard.writes.isEmpty());
    EXPECT_EQ(copyEdit(), g);
    EXPECT_EQ(g->selectedText(), QString());
}

// Pixels of the selection colour in the field's picture.
int highlightedPixels(QWidget* w) {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 120, 215)) ++n;
        }
    }
    return n;
}

TEST_F(ValueFields, TheSelectionIsDrawnOnlyWhileTheFieldHasTheFocus) {
    TEdit* g = field("cG");
    click(g);
    key(&form, Qt::Key_F6);
    EXPECT_GT(highlightedPixels(g), 0);

    click(control("cList"));  // the focus moves on; the selection stays, hidden
    ASSERT_NE(focus(), g);
    EXPECT_EQ(g->selectedText(), "116");
    EXPECT_EQ(highlightedPixels(g), 0);

    const QWidget* listFocus = focus();
    click(control("bCopy"));
    EXPECT_EQ(clipboard.text(), "116");
    EXPECT_EQ(focus(), listFocus);
    EXPECT_EQ(g->selectedText(), "116");
    EXPECT_EQ(highlightedPixels(g), 0);
}

// The column of the field's picture where its caret stands, as grey levels.
std::vector<int> caretColumn(TEdit* f) {
    const QImage image = f->grab().toImage();
    const int x = f->cursorRect().center().x();
    std::vector<int> column;
    for (int y = 0; y < image.height(); ++y) column.push_back(qGray(image.pixel(x, y)));
    return column;
}

// Read-only, the field still shows where its caret is while it has the focus, blinking.
TEST_F(ValueFields, TheFocusedFieldShowsItsCaretBlinking) {
    TEdit* h = field("cHTML");
    h->setCursorPosition(3);
    const std::vector<int> without = caretColumn(h);
    click(h, QPoint(h->cursorRect().center().x(), h->height() / 2));
    ASSERT_EQ(focus(), h);
    const std::vector<int> shown = caretColumn(h);
    EXPECT_NE(shown, without) << "no caret drawn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return caretColumn(h) == without; }, 5000))
        << "the caret does not blink";
    EXPECT_TRUE(QTest::qWaitFor([&] { return caretColumn(h) == shown; }, 5000));

    click(control("cList"));
    ASSERT_NE(focus(), h);
    EXPECT_EQ(caretColumn(h), without);
}

// F6 belongs to the main window: it copies whichever of its parts has the keys, also the
// named colour list while it is dropped down, but not while the About box holds the program.
TEST_F(ValueFields, F6CopiesWhileTheListIsOpenButNotOverTheAboutBox) {
    click(field("cB"));
    auto* colours = fixture.control<TComboBox>("cList");
    colours->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list->windowHandle(), Qt::Key_F6);
    EXPECT_EQ(clipboard.text(), "192") << "no copy with the list open";
    EXPECT_EQ(QApplication::activePopupWidget(), list) << "the list stays open";
    colours->hidePopup();

    const int writes = clipboard.writes.size();
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        QTest::keyClick(box->windowHandle(), Qt::Key_F6);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    click(control("bAbout"));
    EXPECT_EQ(clipboard.writes.size(), writes) << "F6 copied over the About box";
}

TEST_F(ValueFields, ARefusedClipboardWriteChangesNothingElse) {
    clipboard.fail = true;
    TEdit* b = field("cB");
    click(b);
    key(&form, Qt::Key_F6);
    click(control("bCopy"));
    doubleClick(field("cL"));
    EXPECT_TRUE(clipboard.writes.isEmpty());
    EXPECT_TRUE(fixture.errorBox->shown.empty());
    EXPECT_EQ(field("cL")->selectedText(), "41");
    EXPECT_TRUE(form.isVisible());

    clipboard.fail = false;
    key(&form, Qt::Key_F6);
    EXPECT_EQ(clipboard.text(), "41") << "the double-click made cL current";
}

TEST_F(ValueFields, CopyStaysLiveInPickingMode) {
    key(&form, Qt::Key_F5);
    ASSERT_EQ(fixture.probe().windowState(), TWindowState::wsMaximized);
    TEdit* b = field("cB");
    click(b);
    EXPECT_EQ(copyEdit(), b);
    EXPECT_EQ(fixture.probe().windowState(), TWindowState::wsMaximized)
        << "a field click is no pick";
    click(control("Panel7"), QPoint(0, 0));
    EXPECT_EQ(fixture.probe().windowState(), TWindowState::wsMaximized)
        << "nor is a click on its frame";
    key(&form, Qt::Key_F6);
    EXPECT_EQ(clipboard.text(), b->text());
    fixture.probe().showColor(makeColor(9, 7, 8));
    click(control("bCopy"));
    EXPECT_EQ(clipboard.text(), "8");
}

}  // namespace
