// The named colours: color16.txt read from beside the executable at start-up, its first
// problem shown in one error box before the window appears, and a name chosen in the list
// showing its line.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "FieldsFixture.h"

using namespace huesnap;
using namespace huesnap::testing;

namespace {

// Entries 0 to count-1 as in the standard test file, then `partial` for entry `count`
// when given, the rest black.
ColorTable expectedTable(int count, std::optional<RGB> partial = std::nullopt) {
    ColorTable table{};
    for (int i = 0; i < count; ++i)
        table[static_cast<std::size_t>(i)] = FieldsFixture::lineColor(i);
    if (partial) table[static_cast<std::size_t>(count)] = *partial;
    return table;
}

struct LoadCase {
    const char* name;
    std::optional<QByteArray> file;  // nullopt: no file
    bool folderInstead;              // a folder named color16.txt
    const char* message;             // nullptr: no box; "@" stands for the file's full path
    ColorTable table;
};

QByteArray withLine(int index, const QByteArray& replacement) {
    QList<QByteArray> lines = FieldsFixture::standardColors().split('\n');
    lines[index] = replacement + "\r";
    return lines.join('\n');
}

const LoadCase kLoadCases[] = {
    {"sixteen good lines and more", FieldsFixture::standardColors() + "zz not a colour\r\n", false,
     nullptr, expectedTable(16)},
    {"missing", std::nullopt, false, "Cannot open file @.", expectedTable(0)},
    {"a folder in its place", std::nullopt, true, "Cannot open file @.", expectedTable(0)},
    {"empty", QByteArray(), false, "List index out of bounds (0)", expectedTable(0)},
    {"ten lines", FieldsFixture::linesText(10), false, "List index out of bounds (10)",
     expectedTable(10)},
    {"a blank before line 3", withLine(2, " 1074C0"), false, "'$ 1' is not a valid integer value.",
     expectedTable(2)},
    {"line 1 four characters long", withLine(0, "1074"), false, "'$' is not a valid integer value.",
     expectedTable(0, RGB{0x10, 0x74, 0})},
    {"a zero byte opening line 13", withLine(12, QByteArray("\0C0C0C0", 7)), false,
     "List index out of bounds (12)", expectedTable(12)},
};

TEST(NamedColours, LoadFillsTheTableAndShowsTheFirstProblemBeforeTheWindow) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        FieldsFixture fixture(c.file);
        if (c.folderInstead) {
            ASSERT_TRUE(QDir(fixture.dir->path()).mkdir("color16.txt"));
        }
        TMainForm& form = fixture.create();
        form.show();

        EXPECT_EQ(fixture.probe().colorTable(), c.table);
        const auto& shown = fixture.errorBox->shown;
        if (c.message == nullptr) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "Huesnap 1.1");
        EXPECT_EQ(shown[0].text, QString(c.message).replace("@", fixture.colorFilePath()));
        EXPECT_FALSE(shown[0].windowVisible);
        EXPECT_FALSE(shown[0].hadParent);
        // The window comes up as designed, the copy command still on cR.
        EXPECT_EQ(fixture.probe().copyEdit(), fixture.control<TEdit>("cR"));
        EXPECT_EQ(fixture.control<TEdit>("cR")->text(), "16");
    }
}

TEST(NamedColours, TheMessageNamesTheFullPathBesideTheExecutable) {
    FieldsFixture fixture(std::nullopt, QDir::tempPath() + "/Farbtöne ß-XXXXXX");
    fixture.create();
    ASSERT_EQ(fixture.errorBox->shown.size(), 1u);
    const QString path =
        QDir::toNativeSeparators(QDir(fixture.dir->path()).absoluteFilePath("color16.txt"));
    EXPECT_EQ(fixture.errorBox->shown[0].text, "Cannot open file " + path + ".");
}

TEST(NamedColours, AFileInAFolderWithAnyNameIsRead) {
    FieldsFixture fixture(FieldsFixture::standardColors(), QDir::tempPath() + "/Farbtöne ß-XXXXXX");
    fixture.create();
    EXPECT_EQ(fixture.probe().colorTable(), expectedTable(16));
    EXPECT_TRUE(fixture.errorBox->shown.empty());
}

class ColourList : public ::testing::Test {
protected:
    FieldsFixture fixture;
    TMainForm& form = fixture.createShown();
    TComboBox* list = fixture.control<TComboBox>("cList");
    TEdit* field(const char* name) { return fixture.control<TEdit>(name); }

    // The readout must show line `i` of the file.
    void expectShowsLine(int i) {
        const RGB c = FieldsFixture::lineColor(i);
        EXPECT_EQ(field("cR")->text(), QString::number(c.r));
        EXPECT_EQ(field("cG")->text(), QString::number(c.g));
        EXPECT_EQ(field("cB")->text(), QString::number(c.b));
        EXPECT_EQ(field("cHTML")->text(), "#" + FieldsFixture::lineText(i));
    }
};

TEST_F(ColourList, ClickingRedInTheDroppedListShowsLineTwelve) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex red = view->model()->index(11, 0);
    view->scrollTo(red);
    const QPoint at = view->visualRect(red).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(list->currentText(), "red");
    expectShowsLine(11);
}

TEST_F(ColourList, EachArrowStepInTheClosedBoxShowsItsColour) {
    click(list);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->ItemIndex(), i);
        expectShowsLine(i);
    }
    QTest::keyClick(list, Qt::Key_Up);
    expectShowsLine(14);
}

TEST_F(ColourList, EachArrowStepInTheOpenListShowsItsColourAtOnce) {
    list->setCurrentIndex(11);
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_TRUE(view->isVisible()) << "the list stays open";
    EXPECT_EQ(list->currentText(), "purple");
    expectShowsLine(10);
    QTest::keyClick(view, Qt::Key_End);
    expectShowsLine(15);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    expectShowsLine(15);
}

TEST_F(ColourList, NoSelectionShowsNothing) {
    list->setCurrentIndex(-1);
    list->OnClick(list);
    EXPECT_EQ(field("cR")->text(), "16");
    EXPECT_EQ(field("cHTML")->text(), "#1074C0");
}

// Notches of the wheel (down for a positive count) at `at` in `w`, as the system delivers
// them: through the window, which first hands the focus out by the widgets' policies.
void wheel(QWidget* w, QPoint at, int notches) {
    QWheelEvent event(inWindow(w, at), w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(windowOf(w), &event);  // sendEvent would mark it as the program's own
}

TEST_F(ColourList, TheWheelChangesTheClosedListOnlyWhileItHasTheFocus) {
    const QPoint text = centreOf(list);  // the edit part
    const QPoint arrow(list->width() - 4, list->height() / 2);
    list->setCurrentIndex(3);
    click(field("cR"));
    ASSERT_FALSE(list->hasFocus());
    for (const QPoint at : {text, arrow}) wheel(list, at, 1);
    EXPECT_FALSE(list->hasFocus()) << "the wheel gives no focus";
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(field("cR")->text(), "16") << "the readout is untouched";

    click(list);
    ASSERT_TRUE(list->hasFocus());
    wheel(list, text, 1);
    EXPECT_EQ(list->ItemIndex(), 4);
    expectShowsLine(4);
    wheel(list, arrow, -1);
    EXPECT_EQ(list->ItemIndex(), 3);
    expectShowsLine(3);
}

TEST(NamedColours, ANameWhoseLineWasNotLoadedShowsBlack) {
    FieldsFixture fixture(FieldsFixture::linesText(10));
    fixture.createShown();
    auto* list = fixture.control<TComboBox>("cList");
    list->setCurrentIndex(11);
    list->OnClick(list);
    for (const char* name : {"cR", "cG", "cB", "cH", "cS", "cL"})
        EXPECT_EQ(fixture.control<TEdit>(name)->text(), "0") << name;
    EXPECT_EQ(fixture.control<TEdit>("cHTML")->text(), "#000000");
}

}  // namespace
