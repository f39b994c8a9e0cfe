// The value fields and the zoom box are read-only: no key typed into them changes their text,
// and the zoom box's text does not change the zoom factor.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "FieldsFixture.h"

using namespace huesnap;
using namespace huesnap::testing;

namespace {

TEST(ReadOnlyFields, KeysTypedIntoThemChangeNothing) {
    FieldsFixture fixture;
    fixture.createShown();
    const MainFormProbe probe = fixture.probe();
    // Something to paste, unlike every text of the fields.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"a digit", Qt::Key_7, Qt::NoModifier},
        {"a letter", Qt::Key_A, Qt::NoModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
        {"paste by Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
    };
    std::vector<TEdit*> boxes(probe.valueFields().begin(), probe.valueFields().end());
    boxes.push_back(fixture.control<TEdit>("numZoom"));
    for (TEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
        const QString before = box->text();
        for (const auto& k : keys) {
            SCOPED_TRACE(k.name);
            QTest::keyClick(windowOf(box), k.key, k.modifiers);
            EXPECT_EQ(box->text(), before);
        }
        EXPECT_EQ(probe.zoom(), 2);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted") << "a cut took the text away";
}

}  // namespace
