#include <gtest/gtest.h>

#include "ButtonHarness.h"

using namespace huesnap;
using namespace huesnap::test;
using FS = TFrameStyle;

namespace {

enum class State { Normal, Hot, Pressed, PressedHot, Down, Disabled };

void enter(TTransparentButton& b) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(b.mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(&b, &e);
}

// Puts the button into `state`; gives back what undoes a press.
bool apply(TTransparentButton& b, State state) {
    switch (state) {
        case State::Normal:
            return false;
        case State::Hot:
            enter(b);
            return false;
        case State::PressedHot:
            enter(b);
            [[fallthrough]];
        case State::Pressed:
            QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
            return true;
        case State::Down:
            b.setDown(true);
            return false;
        case State::Disabled:
            b.setEnabled(false);
            return false;
    }
    return false;
}

char letter(QRgb p, bool transparent) {
    p |= 0xFF000000u;
    if (p == kParentColor.rgb()) return transparent ? 'b' : 'g';
    if (p == kFace.rgb()) return transparent ? 'F' : 'b';
    if (p == kShadow.rgb()) return 'S';
    if (p == kHighlight.rgb()) return 'L';
    if (p == kDkShadow.rgb()) return 'D';
    if (p == qRgb(0, 0, 0)) return 'K';
    return '?';
}

struct FrameCase {
    FS style;
    State state;
    bool showPressed;
    bool transparent;
    unsigned borderWidth;
    bool designing;
    // At (0,0), (19,0), (0,9), (19,9), (1,1), (18,8), (10,5) of a 20 x 10 button: 'b' what lies
    // under the frames (the parent when transparent, else the face), 'g' the parent even when
    // not transparent, F face, S shadow, L highlight, D dark shadow, K black.
    const char* probes;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << "style " << static_cast<int>(c.style) << " state " << static_cast<int>(c.state)
        << (c.showPressed ? " showPressed" : "") << (c.transparent ? " transparent" : " opaque")
        << " bw " << c.borderWidth << (c.designing ? " designing" : "");
}

class FrameStyles : public testing::TestWithParam<FrameCase> {};

}  // namespace

TEST_P(FrameStyles, DrawTheirRingsPixelExact) {
    const FrameCase& c = GetParam();
    ButtonOnParent fixture(false);
    TTransparentButton& b = *fixture.button;
    b.resize(20, 10);
    b.setFrameStyle(c.style);
    b.setShowPressed(c.showPressed);
    b.setTransparent(c.transparent);
    b.setBorderWidth(c.borderWidth);
    b.setDesigning(c.designing);
    const bool pressed = apply(b, c.state);
    const QImage shot = fixture.shot();
    if (pressed) QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));

    const QPoint probes[] = {{0, 0}, {19, 0}, {0, 9}, {19, 9}, {1, 1}, {18, 8}, {10, 5}};
    std::string got;
    for (QPoint p : probes) got += letter(shot.pixel(p), c.transparent);
    EXPECT_EQ(got, c.probes);
}

constexpr bool T = true;
constexpr bool O = false;  // not transparent

INSTANTIATE_TEST_SUITE_P(
    Frameless, FrameStyles,
    testing::Values(FrameCase{FS::fsNone, State::Normal, T, T, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsNone, State::Normal, T, O, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsNone, State::PressedHot, T, T, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsNone, State::Normal, T, T, 1, true, "KKKKbbb"},
                    FrameCase{FS::fsNone, State::Disabled, T, O, 1, false, "bbbbbbb"}));

INSTANTIATE_TEST_SUITE_P(
    ThinStyles, FrameStyles,
    testing::Values(FrameCase{FS::fsLight, State::Normal, T, T, 1, false, "LSSSbbb"},
                    FrameCase{FS::fsLight, State::Normal, T, O, 3, false, "LSSSbbb"},
                    FrameCase{FS::fsLight, State::Hot, T, T, 1, false, "LSSSbbb"},
                    FrameCase{FS::fsLight, State::Pressed, T, T, 1, false, "SLLLbbb"},
                    FrameCase{FS::fsLight, State::Pressed, O, T, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsLight, State::Down, T, T, 1, false, "SLLLbbb"},
                    FrameCase{FS::fsDark, State::Normal, T, T, 1, false, "FDDDbbb"},
                    FrameCase{FS::fsDark, State::Pressed, T, T, 1, false, "DFFFbbb"},
                    FrameCase{FS::fsDark, State::Normal, T, T, 1, true, "FDDDbbb"},
                    FrameCase{FS::fsMono, State::Normal, T, T, 1, false, "LDDDbbb"},
                    FrameCase{FS::fsMono, State::Pressed, T, O, 1, false, "DLLLbbb"},
                    FrameCase{FS::fsMono, State::Pressed, O, O, 1, false, "bbbbbbb"},
                    // Pressed without ShowPressed draws no state frame over the designer's.
                    FrameCase{FS::fsLight, State::Pressed, O, T, 1, true, "LSSSbbb"},
                    FrameCase{FS::fsDark, State::Pressed, O, T, 1, true, "FDDDbbb"},
                    FrameCase{FS::fsMono, State::Pressed, O, T, 1, true, "LDDDbbb"}));

INSTANTIATE_TEST_SUITE_P(
    Explorer, FrameStyles,
    testing::Values(FrameCase{FS::fsExplorer, State::Normal, T, T, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsExplorer, State::Normal, T, O, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsExplorer, State::Hot, T, T, 1, false, "LSSSbbb"},
                    FrameCase{FS::fsExplorer, State::Hot, T, T, 3, false, "LSSSLSb"},
                    FrameCase{FS::fsExplorer, State::Pressed, T, T, 1, false, "bbbbbbb"},
                    FrameCase{FS::fsExplorer, State::PressedHot, T, T, 1, false, "SLLLbbb"},
                    FrameCase{FS::fsExplorer, State::PressedHot, O, T, 1, false, "LSSSbbb"},
                    FrameCase{FS::fsExplorer, State::Down, T, T, 1, false, "SLLLbbb"},
                    FrameCase{FS::fsExplorer, State::Down, O, T, 1, false, "LSSSbbb"},
                    FrameCase{FS::fsExplorer, State::Normal, T, T, 1, true, "LSSSbbb"},
                    FrameCase{FS::fsExplorer, State::Disabled, T, T, 1, false, "bbbbbbb"}));

INSTANTIATE_TEST_SUITE_P(
    RaisedAndIndented, FrameStyles,
    testing::Values(FrameCase{FS::fsRegular, State::Normal, T, T, 1, false, "LKKKFSb"},
                    FrameCase{FS::fsRegular, State::Normal, T, O, 1, false, "LKKKbSb"},
                    FrameCase{FS::fsRegular, State::Hot, T, T, 1, false, "LKKKFSb"},
                    FrameCase{FS::fsRegular, State::Pressed, T, T, 1, false, "KLLLSFb"},
                    FrameCase{FS::fsRegular, State::Pressed, O, T, 1, false, "bbbKKbb"},
                    FrameCase{FS::fsRegular, State::Pressed, O, O, 1, false, "gggKKbb"},
                    FrameCase{FS::fsRegular, State::Normal, T, T, 2, false, "LKKKLKb"},
                    FrameCase{FS::fsIndent, State::Normal, T, T, 1, false, "SLLLLSb"},
                    FrameCase{FS::fsIndent, State::Normal, T, O, 1, false, "SLLLLSb"},
                    FrameCase{FS::fsIndent, State::Pressed, T, T, 1, false, "KLLLSFb"},
                    FrameCase{FS::fsIndent, State::Pressed, O, T, 1, false, "SbbLLSb"},
                    FrameCase{FS::fsIndent, State::Pressed, O, O, 1, false, "SggLLSb"}));

namespace {

// Four frames of distinct colours, 10 x 10 each, with a magenta bottom-left pixel.
QImage fourFrames(int frames) {
    QImage img(10 * frames, 10, QImage::Format_RGB32);
    for (int i = 0; i < frames; ++i)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                img.setPixel(i * 10 + x, y, qRgb(40 * (i + 1), 200 - 30 * i, 7 * i));
    for (int i = 0; i < frames; ++i) img.setPixel(i * 10, 9, qRgb(255, 0, 255));
    return img;
}

struct GlyphCase {
    int frames;
    FS style;
    bool autoGray;
    State state;
    const char* shows;  // "frame0".."frame3", "grey" or "disabled"
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << c.frames << " frames, style " << static_cast<int>(c.style)
        << (c.autoGray ? " autoGray" : "") << " state " << static_cast<int>(c.state);
}

std::string identify(QRgb p) {
    p |= 0xFF000000u;
    for (int i = 0; i < 4; ++i)
        if (p == qRgb(40 * (i + 1), 200 - 30 * i, 7 * i)) return "frame" + std::to_string(i);
    if (p == qRgb(122, 122, 122)) return "grey";  // (11·40 + 59·200) div 100
    if (p == kFace.rgb()) return "disabled";      // frame 0 disabled: the face, all over
    return "?";
}

class GlyphChoice : public testing::TestWithParam<GlyphCase> {};

}  // namespace

TEST_P(GlyphChoice, ImageForTheState) {
    const GlyphCase& c = GetParam();
    ButtonOnParent fixture(false);
    TTransparentButton& b = *fixture.button;
    b.setFrameStyle(c.style);
    b.setAutoGray(c.autoGray);
    b.setGlyph(fourFrames(c.frames));
    ASSERT_EQ(b.NumGlyphs(), c.frames);
    const bool pressed = apply(b, c.state);
    const QImage shot = fixture.shot();
    if (pressed) QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(identify(shot.pixel(20, 20)), c.shows);
}

INSTANTIATE_TEST_SUITE_P(ByNumGlyphs, GlyphChoice,
                         testing::Values(GlyphCase{1, FS::fsNone, T, State::Normal, "frame0"},
                                         GlyphCase{1, FS::fsNone, T, State::Pressed, "frame0"},
                                         GlyphCase{1, FS::fsNone, T, State::Disabled, "disabled"},
                                         GlyphCase{2, FS::fsNone, T, State::Normal, "frame0"},
                                         GlyphCase{2, FS::fsNone, T, State::Down, "frame0"},
                                         GlyphCase{2, FS::fsNone, T, State::Disabled, "frame1"},
                                         GlyphCase{3, FS::fsNone, T, State::Normal, "frame0"},
                                         GlyphCase{3, FS::fsNone, T, State::Pressed, "frame2"},
                                         GlyphCase{3, FS::fsNone, T, State::Down, "frame2"},
                                         GlyphCase{3, FS::fsNone, T, State::Disabled, "frame1"},
                                         GlyphCase{4, FS::fsNone, T, State::Hot, "frame0"},
                                         GlyphCase{4, FS::fsNone, T, State::PressedHot, "frame2"},
                                         GlyphCase{4, FS::fsNone, T, State::Disabled, "frame1"}));

INSTANTIATE_TEST_SUITE_P(
    ExplorerGreysAwayFromThePointer, GlyphChoice,
    testing::Values(GlyphCase{1, FS::fsExplorer, T, State::Normal, "grey"},
                    GlyphCase{1, FS::fsExplorer, T, State::Hot, "frame0"},
                    GlyphCase{1, FS::fsExplorer, T, State::Disabled, "disabled"},
                    GlyphCase{2, FS::fsExplorer, T, State::Disabled, "grey"},
                    GlyphCase{3, FS::fsExplorer, T, State::Pressed, "grey"},
                    GlyphCase{3, FS::fsExplorer, T, State::PressedHot, "frame2"},
                    GlyphCase{1, FS::fsExplorer, O, State::Normal, "frame0"},
                    GlyphCase{1, FS::fsRegular, T, State::Normal, "frame0"}));

TEST(GlyphChoice, FramesStayAsCutWhenNumGlyphsChangesAlone) {
    ButtonOnParent fixture(false);
    TTransparentButton& b = *fixture.button;
    b.setFrameStyle(TFrameStyle::fsNone);
    b.setGlyph(fourFrames(1));
    b.setNumGlyphs(3);
    b.setEnabled(false);
    // The list still holds frame 0, grey, disabled: "frame 1" for disabled is now the grey
    // image, drawn whole from the left edge of a 3-pixel-wide glyph place.
    const QImage shot = fixture.shot();
    EXPECT_EQ(identify(shot.pixel(20, 20)), "grey");
    EXPECT_EQ(identify(shot.pixel(18, 15)), "grey");  // (40 - 3) div 2 = 18
    EXPECT_EQ(shot.pixel(17, 15) | 0xFF000000u, kParentColor.rgb());
}
