// The program's own controls as assistive technology sees them: roles, names, the press
// action of pictures that are buttons and of the skinned button, and the zoom arrows as a
// spin button whose actions and value step it as the arrows do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/UpDown.h"
#include "widgets/TransBtn.h"

using namespace huesnap;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(a, nullptr);
    return a;
}

QStringList actions(QAccessibleInterface* a) {
    QAccessibleActionInterface* action = a->actionInterface();
    return action != nullptr ? action->actionNames() : QStringList{};
}

TEST(Accessibility, PicturesAndLabels) {
    QWidget window;
    auto* picture = new TImage(&window);
    auto* button = new TImage(&window);
    button->setAccessibleRole(QAccessible::Button);
    button->setAccessibleName("Roll up");
    button->setToolTip("Stay here.");
    int clicks = 0;
    button->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    auto* label = new TLabel("Zoom:", &window);

    EXPECT_EQ(accessible(picture)->role(), QAccessible::Graphic);
    EXPECT_TRUE(actions(accessible(picture)).isEmpty()) << "a mere picture cannot be pressed";
    EXPECT_EQ(accessible(label)->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible(label)->text(QAccessible::Name), "Zoom:");
    label->setCaption("Zoom factor:");
    EXPECT_EQ(accessible(label)->text(QAccessible::Name), "Zoom factor:");

    QAccessibleInterface* a = accessible(button);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Roll up");
    EXPECT_EQ(a->text(QAccessible::Description), "Stay here.");
    ASSERT_EQ(actions(a), QStringList{QAccessibleActionInterface::pressAction()});
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0) << "the press is a click that comes later, not inside the call";
    QTRY_COMPARE(clicks, 1);

    button->setEnabled(false);
    EXPECT_TRUE(actions(a).isEmpty());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    EXPECT_EQ(clicks, 1);
}

TEST(Accessibility, SkinnedButtonIsAPushButtonNamedByItsCaption) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {{"Start - F5", "Start - F5"},
                 {"&Save", "Save"},
                 {"Fish && &Chips", "Fish & Chips"},
                 {"Trailing&", "Trailing&"}};
    for (const auto& c : cases) {
        TTransparentButton button;
        button.setCaption(c.caption);
        QAccessibleInterface* a = accessible(&button);
        EXPECT_EQ(a->role(), QAccessible::PushButton);
        EXPECT_EQ(a->text(QAccessible::Name), c.name) << c.caption;
    }
    TTransparentButton button;
    button.setCaption("About");
    button.setAccessibleName("About Huesnap");
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    QAccessibleInterface* a = accessible(&button);
    EXPECT_EQ(a->text(QAccessible::Name), "About Huesnap");
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks, 1);
}

TEST(Accessibility, ZoomArrowsAreASpinButton) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* upDown = new TUpDown(&window);
    upDown->setRange(1, 20);
    upDown->setPosition(2);
    upDown->setAssociate(edit);
    QStringList steps;
    upDown->OnClick = [&](QObject*, TUpDown::Button b) {
        steps << (b == TUpDown::Button::Up ? "up" : "down");
    };
    QAccessibleInterface* a = accessible(upDown);
    ASSERT_EQ(a->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 20);
    EXPECT_EQ(value->currentValue().toInt(), 2);

    a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(edit->text(), "3");
    a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());  // at the limit
    EXPECT_EQ(steps, (QStringList{"up", "down", "down"}));
    EXPECT_EQ(a->text(QAccessible::Value), "1");

    // Setting the value steps there one by one, as the arrows would, and stops at the limit.
    steps.clear();
    value->setCurrentValue(4);
    EXPECT_EQ(steps, (QStringList{"up", "up", "up"}));
    value->setCurrentValue(99);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(edit->text(), "20");
}

}  // namespace
