#include <gtest/gtest.h>

#include "widgets/ButtonSkin.h"
#include "widgets/GlyphOps.h"
#include "widgets/TransBtn.h"

using namespace huesnap;

namespace {

QPalette testPalette() {
    QPalette p;
    p.setColor(QPalette::Button, QColor(212, 208, 200));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    return p;
}

// Frames of distinct colours side by side, each with a magenta bottom-left pixel.
QImage framedGlyph(int frameWidth, int height, int frames) {
    QImage img(frameWidth * frames, height, QImage::Format_RGB32);
    for (int i = 0; i < frames; ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < frameWidth; ++x)
                img.setPixel(i * frameWidth + x, y, qRgb(40 * (i + 1), 200 - 30 * i, 7 * i));
    for (int i = 0; i < frames; ++i) img.setPixel(i * frameWidth, height - 1, qRgb(255, 0, 255));
    return img;
}

QImage blankGlyph(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(30, 60, 90));
    return img;
}

}  // namespace

TEST(GlyphPreparation, NumGlyphsFollowsAWholeMultipleOfTheHeight) {
    struct Case {
        int width;
        int height;
        TNumGlyphs before;
        TNumGlyphs after;
    };
    const Case cases[] = {
        {94, 23, 1, 1},                                   // not a multiple: left alone
        {94, 23, 3, 3}, {92, 23, 1, 4}, {115, 23, 3, 1},  // quotient 5 is too many frames
        {46, 23, 1, 2}, {69, 23, 1, 3}, {23, 23, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " from " << +c.before);
        TTransparentButton b;
        b.setNumGlyphs(c.before);
        b.setGlyph(blankGlyph(c.width, c.height));
        EXPECT_EQ(b.NumGlyphs(), c.after);
        EXPECT_EQ(b.Images().Count(), c.after + 2);
        EXPECT_EQ(b.Images().Width(), c.width / c.after);
        EXPECT_EQ(b.Images().Height(), c.height);
    }
}

TEST(GlyphPreparation, FramesThenGreyThenDisabled) {
    TTransparentButton b;
    b.setPalette(testPalette());
    const QImage glyph = framedGlyph(10, 10, 3);
    b.setGlyph(glyph);
    ASSERT_EQ(b.NumGlyphs(), 3);
    ASSERT_EQ(b.Images().Count(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.Images().Image(i), glyph.copy(i * 10, 0, 10, 10));

    QImage grey = glyph.copy(0, 0, 10, 10);
    MakeGray(grey, 11, 59, 30);
    EXPECT_EQ(b.GrayGlyph(), grey);
    EXPECT_EQ(b.Images().Image(3), grey);
    EXPECT_EQ(b.Images().KeyColor(3), qRgb(104, 104, 104));

    QImage disabled = glyph.copy(0, 0, 10, 10);
    MakeDisabled(disabled, buttonColors(testPalette()));
    EXPECT_EQ(b.DisabledGlyph(), disabled);
    EXPECT_EQ(b.Images().Image(4), disabled);
}

TEST(GlyphPreparation, TheSkinsDisabledImage) {
    TTransparentButton b;
    b.setPalette(testPalette());
    b.setGlyph(buttonSkin());
    ASSERT_EQ(b.Images().Count(), 3);
    EXPECT_EQ(b.Images().KeyColor(0), qRgb(255, 0, 255));
    EXPECT_EQ(b.Images().KeyColor(1), qRgb(104, 104, 104));
    EXPECT_EQ(b.Images().KeyColor(2), QColor(212, 208, 200).rgb());
    const QImage& d = b.DisabledGlyph();
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 94; ++x) {
            QColor expected(212, 208, 200);
            if (x >= 1 && x <= 92 && y >= 1 && y <= 21)
                expected = QColor(128, 128, 128);
            else if ((x == 93 && y >= 2) || (y == 22 && x >= 2))
                expected = QColor(255, 255, 255);
            ASSERT_EQ(d.pixel(x, y) | 0xFF000000u, expected.rgb()) << x << "," << y;
        }
    }
}

TEST(GlyphPreparation, NumGlyphsAloneCutsNothingAgain) {
    TTransparentButton b;
    b.setGlyph(buttonSkin());
    ASSERT_EQ(b.Images().Count(), 3);
    b.setNumGlyphs(3);
    EXPECT_EQ(b.NumGlyphs(), 3);
    EXPECT_EQ(b.Images().Count(), 3);
    EXPECT_EQ(b.Images().Image(0), buttonSkin());
}

TEST(GlyphPreparation, AnEmptyGlyphKeepsWhatWasPrepared) {
    TTransparentButton b;
    b.setGlyph(framedGlyph(10, 10, 2));
    ASSERT_EQ(b.Images().Count(), 4);
    b.setGlyph(QImage());
    EXPECT_TRUE(b.Glyph().isNull());
    EXPECT_EQ(b.NumGlyphs(), 2);
    EXPECT_EQ(b.Images().Count(), 4);

    TTransparentButton fresh;
    fresh.setGlyph(QImage());
    EXPECT_EQ(fresh.Images().Count(), 0);
    EXPECT_EQ(fresh.Images().Width(), 40);
    EXPECT_EQ(fresh.Images().Height(), 40);
}

TEST(GlyphPreparation, SystemColoursAreThoseOfTheMomentOfPreparation) {
    TTransparentButton b;
    b.setPalette(testPalette());
    b.setGlyph(buttonSkin());
    const QImage before = b.DisabledGlyph();
    QPalette other = testPalette();
    other.setColor(QPalette::Dark, QColor(0, 90, 0));
    b.setPalette(other);
    EXPECT_EQ(b.DisabledGlyph(), before);
    b.setGlyph(buttonSkin());
    EXPECT_EQ(b.DisabledGlyph().pixel(5, 5) | 0xFF000000u, qRgb(0, 90, 0));
}

TEST(GlyphPreparation, GlyphIsCopiedAndNumGlyphsStaysInRange) {
    TTransparentButton b;
    QImage glyph = framedGlyph(10, 10, 1);
    b.setGlyph(glyph);
    glyph.fill(Qt::white);
    EXPECT_EQ(b.Glyph().pixel(5, 5) | 0xFF000000u, qRgb(40, 200, 0));

    b.setNumGlyphs(0);
    EXPECT_EQ(b.NumGlyphs(), 1);
    b.setNumGlyphs(9);
    EXPECT_EQ(b.NumGlyphs(), 4);
}

TEST(GlyphPreparation, AGlyphNarrowerThanItsFramesIsCutWhole) {
    TTransparentButton b;
    b.setNumGlyphs(4);
    b.setGlyph(blankGlyph(3, 23));
    EXPECT_EQ(b.NumGlyphs(), 4);
    ASSERT_EQ(b.Images().Count(), 6);
    EXPECT_EQ(b.Images().Width(), 3);
    EXPECT_EQ(b.Images().Image(0), blankGlyph(3, 23));
    EXPECT_EQ(b.Images().Image(1).pixel(1, 1) | 0xFF000000u, qRgb(0, 0, 0));
}
