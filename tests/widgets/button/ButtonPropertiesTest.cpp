#include <gtest/gtest.h>

#include <QMenu>
#include <functional>

#include "ButtonHarness.h"

using namespace huesnap;
using namespace huesnap::test;

namespace {

enum class Repaint { None, Deferred, Immediate };

struct Write {
    const char* name;
    std::function<void(TTransparentButton&)> same;   // the value the button already has
    std::function<void(TTransparentButton&)> other;  // a different one
    Repaint onChange;
};

}  // namespace

TEST(ButtonProperties, DefaultsOfANewButton) {
    TTransparentButton b;
    EXPECT_TRUE(b.AutoGray());
    EXPECT_EQ(b.BorderWidth(), 1u);
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_FALSE(b.Down());
    EXPECT_TRUE(b.isEnabled());
    EXPECT_EQ(b.FrameStyle(), TFrameStyle::fsExplorer);
    EXPECT_TRUE(b.Glyph().isNull());
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.PopUpMenu(), nullptr);
    EXPECT_TRUE(b.ShowPressed());
    EXPECT_EQ(b.Spacing(), 2);
    EXPECT_EQ(b.TextAlign(), TTextAlign::ttaCenter);
    EXPECT_TRUE(b.Transparent());
    EXPECT_FALSE(b.WordWrap());
    EXPECT_FALSE(b.Movable());
    EXPECT_FALSE(b.OnClick || b.OnMouseDown || b.OnMouseMove || b.OnMouseUp || b.OnMouseEnter ||
                 b.OnMouseExit);
    EXPECT_FALSE(b.ButtonHeld() || b.Tracking() || b.Pressed() || b.MouseInside());
    EXPECT_EQ(b.Anchor(), QPoint(0, 0));
    EXPECT_EQ(b.geometry(), QRect(0, 0, 40, 40));
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(b.autoFillBackground());
    EXPECT_EQ(b.Images().Count(), 0);
}

TEST(ButtonProperties, TheProgramLook) {
    TTransparentButton b;
    applyProgramButtonLook(b);
    EXPECT_EQ(b.size(), QSize(96, 25));
    EXPECT_EQ(b.font().pixelSize(), 11);
    EXPECT_TRUE(b.font().bold());
    EXPECT_EQ(b.font().family(), "MS Sans Serif");
    EXPECT_EQ(b.FontColor(), QColor(Qt::white));
    EXPECT_EQ(b.FrameStyle(), TFrameStyle::fsNone);
    EXPECT_EQ(b.Glyph(), buttonSkin());
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.Images().Count(), 3);
}

TEST(ButtonProperties, WritesRepaintOnlyOnChange) {
    QMenu menu;
    const Write writes[] = {
        {"AutoGray", [](auto& b) { b.setAutoGray(true); }, [](auto& b) { b.setAutoGray(false); },
         Repaint::None},
        {"BorderWidth", [](auto& b) { b.setBorderWidth(1); }, [](auto& b) { b.setBorderWidth(2); },
         Repaint::Deferred},
        {"Caption", [](auto& b) { b.setCaption(""); }, [](auto& b) { b.setCaption("OK"); },
         Repaint::Deferred},
        {"Down", [](auto& b) { b.setDown(false); }, [](auto& b) { b.setDown(true); },
         Repaint::Immediate},
        {"FrameStyle", [](auto& b) { b.setFrameStyle(TFrameStyle::fsNone); },
         [](auto& b) { b.setFrameStyle(TFrameStyle::fsMono); }, Repaint::Deferred},
        {"NumGlyphs", [](auto& b) { b.setNumGlyphs(1); }, [](auto& b) { b.setNumGlyphs(2); },
         Repaint::Deferred},
        {"PopUpMenu", [](auto& b) { b.setPopUpMenu(nullptr); },
         [&menu](auto& b) { b.setPopUpMenu(&menu); }, Repaint::None},
        {"ShowPressed", [](auto& b) { b.setShowPressed(true); },
         [](auto& b) { b.setShowPressed(false); }, Repaint::None},
        {"Spacing", [](auto& b) { b.setSpacing(2); }, [](auto& b) { b.setSpacing(-1); },
         Repaint::Deferred},
        {"TextAlign", [](auto& b) { b.setTextAlign(TTextAlign::ttaCenter); },
         [](auto& b) { b.setTextAlign(TTextAlign::ttaBottomLeft); }, Repaint::Deferred},
        {"Transparent", [](auto& b) { b.setTransparent(true); },
         [](auto& b) { b.setTransparent(false); }, Repaint::Deferred},
        {"WordWrap", [](auto& b) { b.setWordWrap(false); }, [](auto& b) { b.setWordWrap(true); },
         Repaint::Deferred},
        {"Movable", [](auto& b) { b.setMovable(false); }, [](auto& b) { b.setMovable(true); },
         Repaint::None},
        {"FontColor", [](auto& b) { b.setFontColor(Qt::white); },
         [](auto& b) { b.setFontColor(Qt::yellow); }, Repaint::Deferred},
        {"Designing", [](auto& b) { b.setDesigning(false); }, [](auto& b) { b.setDesigning(true); },
         Repaint::Deferred},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        ButtonOnParent fixture;
        TTransparentButton& b = *fixture.button;
        EventLog log(b);

        w.same(b);
        ButtonOnParent::settle();
        EXPECT_EQ(log.paints(), 0);

        w.other(b);
        EXPECT_EQ(log.paints(), w.onChange == Repaint::Immediate ? 1 : 0);
        ButtonOnParent::settle();
        EXPECT_EQ(log.paints(), w.onChange == Repaint::None ? 0 : 1);
    }
}

TEST(ButtonProperties, SeveralWritesInARowPaintOnce) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    EventLog log(b);
    b.setCaption("Copy - F6");
    b.setSpacing(4);
    b.setTextAlign(TTextAlign::ttaTop);
    b.setWordWrap(true);
    b.setGlyph(buttonSkin());  // a glyph write always prepares and repaints
    EXPECT_EQ(log.paints(), 0);
    ButtonOnParent::settle();
    EXPECT_EQ(log.paints(), 1);
}
