// The window as built: every named control where the layout puts it, with its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "MainFormFixture.h"
#include "pictures/Pictures.h"

using namespace huesnap;
using huesnap::testing::MainFormFixture;

namespace {

struct ControlRow {
    const char* name;
    const char* parent;
    QRect geometry;
    bool visible;
    const char* text;  // caption or field text; nullptr where the control has none
};

const ControlRow kLayout[] = {
    {"OwnForm", "MainForm", {0, 0, 128, 462}, true, nullptr},
    {"Panel2", "OwnForm", {1, 1, 126, 20}, true, nullptr},
    {"Image2", "Panel2", {0, 0, 126, 20}, true, nullptr},
    {"bDown", "Panel2", {63, 0, 19, 19}, false, nullptr},
    {"bHelp", "Panel2", {42, 0, 19, 19}, true, nullptr},
    {"bUp", "Panel2", {63, 0, 19, 19}, true, nullptr},
    {"bMin", "Panel2", {84, 0, 19, 19}, true, nullptr},
    {"bExit", "Panel2", {105, 0, 19, 19}, true, nullptr},
    {"Label1", "Panel2", {6, 3, 25, 13}, true, "HSN"},
    {"Panel3", "OwnForm", {1, 21, 126, 440}, true, nullptr},
    {"Shape3", "Panel3", {11, 5, 103, 103}, true, nullptr},
    {"cBox", "Panel3", {12, 130, 101, 21}, true, nullptr},
    {"Label2", "Panel3", {13, 155, 11, 13}, true, "R:"},
    {"Label3", "Panel3", {13, 171, 11, 13}, true, "G:"},
    {"Label4", "Panel3", {13, 187, 10, 13}, true, "B:"},
    {"Label5", "Panel3", {40, 113, 30, 13}, true, "Zoom:"},
    {"imgZoom", "Panel3", {12, 6, 101, 101}, true, nullptr},
    {"Shape1", "Panel3", {43, 57, 41, 1}, true, nullptr},
    {"Shape2", "Panel3", {63, 37, 1, 41}, true, nullptr},
    {"Label6", "Panel3", {13, 246, 33, 13}, true, "HTML:"},
    {"Label7", "Panel3", {13, 265, 33, 13}, true, "Delphi:"},
    {"Label8", "Panel3", {13, 303, 17, 13}, true, "VB:"},
    {"bCopy", "Panel3", {15, 351, 96, 25}, true, "Copy - F6"},
    {"bAbout", "Panel3", {15, 378, 96, 25}, true, "About"},
    {"bStart", "Panel3", {15, 324, 96, 25}, true, "Start - F5"},
    {"Label9", "Panel3", {13, 205, 58, 13}, true, "Color Name:"},
    {"Label10", "Panel3", {13, 284, 22, 13}, true, "C++:"},
    {"Label11", "Panel3", {62, 155, 11, 13}, true, "H:"},
    {"Label12", "Panel3", {62, 171, 10, 13}, true, "S:"},
    {"Label13", "Panel3", {62, 187, 9, 13}, true, "L:"},
    {"Label14", "Panel3", {104, 156, 8, 13}, true, "%"},
    {"Label15", "Panel3", {104, 172, 8, 13}, true, "%"},
    {"Label16", "Panel3", {104, 188, 8, 13}, true, "%"},
    {"Panel4", "Panel3", {80, 112, 33, 16}, true, nullptr},
    {"numZoom", "Panel4", {1, 1, 18, 13}, true, "2"},
    {"UpDown1", "Panel4", {19, 1, 13, 13}, true, nullptr},
    {"Panel5", "Panel3", {29, 155, 28, 16}, true, nullptr},
    {"cR", "Panel5", {1, 1, 25, 13}, true, "16"},
    {"Panel6", "Panel3", {29, 171, 28, 16}, true, nullptr},
    {"cG", "Panel6", {1, 1, 25, 13}, true, "116"},
    {"Panel7", "Panel3", {29, 187, 28, 16}, true, nullptr},
    {"cB", "Panel7", {1, 1, 25, 13}, true, "192"},
    {"Panel8", "Panel3", {50, 246, 63, 16}, true, nullptr},
    {"cHTML", "Panel8", {1, 1, 60, 13}, true, "#1074C0"},
    {"Panel9", "Panel3", {50, 265, 63, 16}, true, nullptr},
    {"cDelphi", "Panel9", {1, 1, 60, 13}, true, "$00C07410"},
    {"Panel10", "Panel3", {34, 303, 79, 16}, true, nullptr},
    {"cVB", "Panel10", {1, 1, 76, 13}, true, "&H00C07410&"},
    {"cList", "Panel3", {13, 221, 101, 21}, true, ""},
    {"Panel1", "Panel3", {39, 284, 74, 16}, true, nullptr},
    {"cVC", "Panel1", {1, 1, 71, 13}, true, "0xC07410"},
    {"Panel11", "Panel3", {78, 155, 25, 16}, true, nullptr},
    {"cH", "Panel11", {1, 1, 22, 13}, true, "57"},
    {"Panel12", "Panel3", {78, 171, 25, 16}, true, nullptr},
    {"cS", "Panel12", {1, 1, 22, 13}, true, "85"},
    {"Panel13", "Panel3", {78, 187, 25, 16}, true, nullptr},
    {"cL", "Panel13", {1, 1, 22, 13}, true, "41"},
};

QString textOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<TLabel*>(w)) return label->caption();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* button = qobject_cast<TTransparentButton*>(w)) return button->Caption();
    return {};
}

class MainWindowLayout : public ::testing::Test {
protected:
    void SetUp() override { fx.form->show(); }
    MainFormFixture fx;
};

TEST_F(MainWindowLayout, EveryControlAsDesigned) {
    for (const ControlRow& row : kLayout) {
        SCOPED_TRACE(row.name);
        auto* w = fx.form->findChild<QWidget*>(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), row.parent);
        EXPECT_EQ(w->pos(), row.geometry.topLeft());
        EXPECT_EQ(w->height(), row.geometry.height());
        if (qobject_cast<TLabel*>(w) != nullptr) {
            // A label grows where the stand-in font draws its caption wider.
            EXPECT_GE(w->width(), row.geometry.width());
        } else {
            EXPECT_EQ(w->width(), row.geometry.width());
        }
        EXPECT_EQ(w->isVisible(), row.visible);
        if (row.text != nullptr) {
            EXPECT_EQ(textOf(w), row.text);
        }
    }
}

TEST_F(MainWindowLayout, WindowIsBorderlessOnTopAtItsPlace) {
    TMainForm& form = *fx.form;
    EXPECT_EQ(form.geometry(), QRect(651, 35, 128, 462));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.windowTitle(), "Huesnap 1.1");
}

TEST_F(MainWindowLayout, StartStateBeforeAnyReadout) {
    const huesnap::testing::MainFormProbe probe = fx.probe();
    EXPECT_EQ(probe.zoom(), 2);
    EXPECT_EQ(probe.copyEdit(), fx.control<TEdit>("cR"));
    EXPECT_EQ(fx.control<TSwatch>("cBox")->color(), QColor(16, 116, 192));
    // The text fields stay empty until the first readout.
    EXPECT_TRUE(probe.htmlText().isEmpty());
    EXPECT_TRUE(probe.delphiText().isEmpty());
    EXPECT_TRUE(probe.vbText().isEmpty());
    EXPECT_TRUE(probe.cppText().isEmpty());
    EXPECT_EQ(fx.control<QAction>("Action1")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(fx.control<QAction>("Action2")->shortcut(), QKeySequence(Qt::Key_F6));
    const QStringList names = {"aqua",   "black",  "blue",  "fuchsia", "gray",   "green",
                               "lime",   "maroon", "navy",  "olive",   "purple", "red",
                               "silver", "teal",   "white", "yellow"};
    auto* list = fx.control<TComboBox>("cList");
    ASSERT_EQ(list->count(), names.size());
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(list->itemText(i), names[i]);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(MainWindowLayout, InitialTextsAreTheReadoutOfTheStartColour) {
    const huesnap::testing::MainFormProbe probe = fx.probe();
    QStringList before;
    for (TEdit* f : probe.valueFields()) before << f->text();
    probe.showColor(makeColor(16, 116, 192));
    QStringList after;
    for (TEdit* f : probe.valueFields()) after << f->text();
    EXPECT_EQ(before, after);
}

// The classic 8-point face, 11-pixel characters, for the window and every text in it; bold
// only for the title and the skinned buttons.
TEST_F(MainWindowLayout, TextsUseTheWindowFontAndOnlyTheTitleAndButtonsAreBold) {
    const QFont& font = fx.form->font();
    EXPECT_EQ(font.family(), "MS Sans Serif");
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.bold());
    int texts = 0;
    for (QWidget* w : fx.form->findChildren<QWidget*>()) {
        if (qobject_cast<TLabel*>(w) == nullptr && qobject_cast<QLineEdit*>(w) == nullptr &&
            qobject_cast<TTransparentButton*>(w) == nullptr) {
            continue;
        }
        SCOPED_TRACE(w->objectName().toStdString());
        ++texts;
        EXPECT_EQ(w->font().family(), "MS Sans Serif");
        EXPECT_EQ(w->font().pixelSize(), 11);
        const bool boldByDesign =
            w->objectName() == "Label1" || qobject_cast<TTransparentButton*>(w);
        EXPECT_EQ(w->font().bold(), boldByDesign);
    }
    EXPECT_GT(texts, 30) << "the window's labels, fields and buttons were not found";
}

// The window's font is its own: building it leaves the application's font, in which message
// boxes and menus are drawn, as it was.
TEST(MainWindowFont, BuildingTheWindowLeavesTheApplicationFont) {
    const QFont before = QGuiApplication::font();
    MainFormFixture fx(MainFormFixture::kStandardColors, MainFormFixture::Build::Later);
    fx.create();
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_NE(fx.form->font(), before);
    QWidget box;
    EXPECT_EQ(box.font(), before);
}

// The window's fixed texts are drawn without the text shaper, and must come out as shaped
// text would: every caption and every name in the colour list. (Digits are not: "11" differs,
// as in every field of the readout.) What the user types in the colour-name box is shaped.
QImage drawn(const QString& text, const QFont& font) {
    QImage image(160, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, 14, text);
    return image;
}

TEST_F(MainWindowLayout, FixedTextsDrawnUnshapedLookAsShaped) {
    std::vector<std::pair<QString, QFont>> texts;
    for (TLabel* label : fx.form->findChildren<TLabel*>())
        texts.emplace_back(label->caption(), label->font());
    for (TTransparentButton* b : fx.form->findChildren<TTransparentButton*>())
        texts.emplace_back(b->Caption(), b->font());
    auto* list = fx.form->findChild<TComboBox*>("cList");
    for (int i = 0; i < list->count(); ++i) texts.emplace_back(list->itemText(i), list->font());
    int unshaped = 0;
    for (const auto& [text, font] : texts) {
        if (!(font.styleStrategy() & QFont::PreferNoShaping)) continue;
        ++unshaped;
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::PreferDefault);
        EXPECT_EQ(drawn(text, font), drawn(text, shaped)) << text.toStdString();
    }
    EXPECT_GT(unshaped, 30) << "the window's fixed texts were not found unshaped";

    fx.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fx.form.get()));
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_FALSE(list->lineEdit()->font().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(list->lineEdit()->font().family(), "MS Sans Serif");
}

// The frames of the value fields and the zoom box are lowered: shadow along the top and the
// left, highlight along the bottom and the right (which own the two far corners).
TEST_F(MainWindowLayout, LoweredFramesShadowTopLeftAndLightBottomRight) {
    const QColor shadow(160, 160, 160);
    const QColor highlight(255, 255, 255);
    for (const char* name : {"Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10",
                             "Panel1", "Panel11", "Panel12", "Panel13"}) {
        SCOPED_TRACE(name);
        auto* frame = fx.form->findChild<TPanel*>(name);
        ASSERT_NE(frame, nullptr);
        const QImage img = frame->grab().toImage();
        const int r = img.width() - 1;
        const int b = img.height() - 1;
        for (int x = 0; x < r; ++x) {
            EXPECT_EQ(img.pixelColor(x, 0), shadow) << "top, x " << x;
            EXPECT_EQ(img.pixelColor(x, b), highlight) << "bottom, x " << x;
        }
        for (int y = 0; y < b; ++y) {
            EXPECT_EQ(img.pixelColor(0, y), shadow) << "left, y " << y;
            EXPECT_EQ(img.pixelColor(r, y), highlight) << "right, y " << y;
        }
        EXPECT_EQ(img.pixelColor(r, b), highlight);
    }
}

TEST_F(MainWindowLayout, TitleImagesShowTheirHints) {
    const struct {
        const char* name;
        const char* hint;
    } hints[] = {
        {"bHelp", "Need Help? Please Click here!"},
        {"bUp", "Stay here."},
        {"bDown", "Continue to work."},
        {"bMin", "Have a rest."},
        {"bExit", "Say GoodBye to me."},
    };
    for (const auto& h : hints) {
        auto* image = fx.form->findChild<QWidget*>(h.name);
        ASSERT_NE(image, nullptr) << h.name;
        EXPECT_EQ(image->toolTip(), h.hint) << h.name;
    }
}

// Tab goes from the zoom box through the fields and the list in their designed order, and
// from the last field back to the zoom box.
TEST_F(MainWindowLayout, TabWalksTheBodyInItsDesignedOrder) {
    const char* const order[] = {"numZoom", "cR",  "cG", "cB", "cHTML", "cDelphi", "cVB",
                                 "cList",   "cVC", "cH", "cS", "cL",    "numZoom"};
    fx.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fx.form.get()));
    fx.control("numZoom")->setFocus();
    for (const char* name : order) {
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << name;
        // The list's text part takes the focus on its behalf.
        while (focus->objectName().isEmpty() && focus->parentWidget() != nullptr)
            focus = focus->parentWidget();
        EXPECT_EQ(focus->objectName(), name);
        QTest::keyClick(fx.form->windowHandle(), Qt::Key_Tab);
    }
}

// The title bar's rows from the top, as designed; the last one is the black separator.
const QColor kGradient[] = {
    {15, 111, 175}, {15, 112, 176}, {15, 112, 191}, {15, 127, 191}, {15, 127, 192},
    {15, 128, 207}, {16, 128, 208}, {16, 128, 208}, {16, 128, 208}, {16, 128, 208},
    {16, 128, 208}, {16, 128, 208}, {16, 128, 207}, {16, 127, 192}, {15, 127, 192},
    {15, 112, 191}, {15, 112, 176}, {15, 111, 175}, {15, 111, 160}, {0, 0, 0},
};

TEST_F(MainWindowLayout, TitleBarShowsTheGradientRowsAndTheBlackSeparator) {
    const QImage shot = fx.form->grab().toImage();
    ASSERT_EQ(pictures::kGradientRows, static_cast<int>(std::size(kGradient)));
    for (int y = 0; y < pictures::kGradientRows; ++y) {
        SCOPED_TRACE(y);
        // Column 36 of the bar lies between the title label and the first button.
        EXPECT_EQ(shot.pixelColor(1 + 36, 1 + y), kGradient[y]);
        EXPECT_EQ(shot.pixelColor(1 + 125, 1 + y), kGradient[y]);  // beside the exit picture
    }
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));  // the outer frame
    EXPECT_EQ(shot.pixelColor(127, 461), QColor(Qt::black));
}

TEST_F(MainWindowLayout, TitleButtonsSitOnTheGradient) {
    for (auto which : pictures::kTitleButtons) {
        const QImage img = pictures::drawTitleButton(which);
        ASSERT_EQ(img.size(), QSize(19, 19));
        for (int y : {0, 1, 17, 18}) {
            EXPECT_EQ(img.pixelColor(0, y), kGradient[y]);  // corners lie outside the disc
            EXPECT_EQ(img.pixelColor(18, y), kGradient[y]);
        }
        // The disc's middle is light grey, the symbol dark somewhere on it.
        EXPECT_GT(img.pixelColor(5, 5).lightness(), 180);
        int darkest = 255;
        for (int y = 5; y < 14; ++y)
            for (int x = 5; x < 14; ++x)
                darkest = std::min(darkest, img.pixelColor(x, y).lightness());
        EXPECT_LT(darkest, 100);
    }
}

TEST_F(MainWindowLayout, TitleLabelIsWhiteOnTheGradient) {
    const QImage shot = fx.form->grab(QRect(1 + 6, 1 + 3, 25, 13)).toImage();
    bool white = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) white |= shot.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white);
    // Around the letters the gradient shows: row 0 of the label is gradient row 3.
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, 0), kGradient[3]);
}

TEST(ProgramIcon, FourGemsOnATransparentGround) {
    const QImage icon = pictures::drawAppIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 31).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(31, 0).alpha(), 0);
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) opaque += icon.pixelColor(x, y).alpha() == 255;
    EXPECT_GT(opaque, 200);
}

}  // namespace
