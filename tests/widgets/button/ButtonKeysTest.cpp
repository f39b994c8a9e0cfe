#include <gtest/gtest.h>

#include <QLineEdit>

#include "ButtonHarness.h"
#include "widgets/DialogChars.h"

using namespace huesnap;
using namespace huesnap::test;

TEST(ButtonAccelerator, TheCharacterAfterTheFirstAmpersandInEitherCase) {
    struct Case {
        const char* caption;
        char typed;
        bool enabled;
        bool taken;
    };
    const Case cases[] = {
        {"&Start", 's', true, true},  {"&Start", 'S', true, true},   {"Sta&rt", 'R', true, true},
        {"&Start", 't', true, false}, {"&Start", 's', false, false},  // disabled
        {"Start&", 't', true, false},  // an "&" at the end marks nothing
        {"Start", 's', true, false},  {"", 's', true, false},        {"&1 copy", '1', true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " '" << c.typed << "'");
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        b.setCaption(QString::fromLatin1(c.caption));
        b.setEnabled(c.enabled);
        int clicks = 0;
        b.OnClick = [&](QObject*) { ++clicks; };
        EXPECT_EQ(b.dialogChar(QChar::fromLatin1(c.typed)), c.taken);
        EXPECT_EQ(clicks, c.taken ? 1 : 0);
        EXPECT_FALSE(b.Pressed());
    }
}

namespace {

// A form with two buttons and two edit boxes, one of them read-only, offering its typed
// characters to the buttons.
struct Form {
    QWidget form;
    TTransparentButton* start = new TTransparentButton(&form);
    TTransparentButton* copy = new TTransparentButton(&form);
    QLineEdit* field = new QLineEdit(&form);
    QLineEdit* editor = new QLineEdit(&form);
    std::vector<std::string> clicks;

    Form() {
        start->setCaption("&Start");
        copy->setCaption("&Copy");
        field->setReadOnly(true);
        start->OnClick = [this](QObject*) { clicks.push_back("start"); };
        copy->OnClick = [this](QObject*) { clicks.push_back("copy"); };
        installDialogChars(&form);
    }
};

}  // namespace

TEST(ButtonAccelerator, TheFormOffersKeysItsControlsLeaveAlone) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool toEditor;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"plain letter", Qt::Key_S, Qt::NoModifier, false, {"start"}},
        {"Alt+letter", Qt::Key_C, Qt::AltModifier, false, {"copy"}},
        {"Shift gives the upper case", Qt::Key_C, Qt::ShiftModifier, false, {"copy"}},
        {"Ctrl+letter is a shortcut", Qt::Key_S, Qt::ControlModifier, false, {}},
        {"no button has it", Qt::Key_X, Qt::NoModifier, false, {}},
        {"an editable box takes the letter itself", Qt::Key_S, Qt::NoModifier, true, {}},
        {"Alt+letter passes an editable box", Qt::Key_S, Qt::AltModifier, true, {"start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        QTest::keyClick(c.toEditor ? f.editor : f.field, c.key, c.mods);
        EXPECT_EQ(f.clicks, c.clicks);
        if (c.toEditor && c.mods == Qt::NoModifier) {
            EXPECT_EQ(f.editor->text(), "s");
        }
    }
}

TEST(ButtonAccelerator, ADisabledButtonLeavesTheKeyToTheNextOne) {
    Form f;
    f.copy->setCaption("&Stop");
    f.start->setEnabled(false);
    EXPECT_TRUE(offerDialogChar(&f.form, 's'));
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"copy"}));
    f.copy->setEnabled(false);
    EXPECT_FALSE(offerDialogChar(&f.form, 's'));
    EXPECT_EQ(f.clicks.size(), 1u);
}
