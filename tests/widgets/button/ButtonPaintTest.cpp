#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "ButtonHarness.h"

using namespace huesnap;
using namespace huesnap::test;

namespace {

QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }

// The program button without caption as it should look: the skin without its magenta ring
// at `offset`, the parent everywhere else.
QImage expectedSkinLook(QPoint offset, const QColor& around) {
    QImage img(96, 25, QImage::Format_RGB32);
    img.fill(around);
    const QImage skin = buttonSkin();
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            if (at(skin, x, y) != qRgb(255, 0, 255))
                img.setPixel(x + offset.x(), y + offset.y(), skin.pixel(x, y));
    return img;
}

// Where the pixels of two shots differ.
QRect differences(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (at(a, x, y) != at(b, x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// The caption's measured rectangle, placed in the centre of the program button.
QRect captionRect(const TTransparentButton& b, const QString& caption, int flags) {
    const QSize t = QFontMetrics(b.font()).boundingRect(QRect(0, 0, 96, 25), flags, caption).size();
    return {QPoint(48 - t.width() / 2, 12 - t.height() / 2), t};
}

QImage shotWithCaption(const QString& caption) {
    ButtonOnParent fixture;
    fixture.button->setCaption(caption);
    return fixture.shot();
}

}  // namespace

TEST(ButtonPaint, NormalShowsTheSkinAtOneOneOverTheParent) {
    ButtonOnParent fixture;
    const QImage shot = fixture.shot();
    EXPECT_EQ(shot, expectedSkinLook({1, 1}, kParentColor));
    // The black frame covers columns 2 to 93 and rows 2 to 22.
    for (int y = 2; y <= 22; ++y) EXPECT_EQ(at(shot, 2, y), qRgb(0, 0, 0));
    EXPECT_EQ(at(shot, 1, 10), kParentColor.rgb());
    EXPECT_EQ(at(shot, 94, 10), kParentColor.rgb());
}

TEST(ButtonPaint, PressedMovesTheSkinOnePixelRightAndDown) {
    ButtonOnParent fixture;
    QTest::mousePress(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fixture.shot(), expectedSkinLook({2, 2}, kParentColor));
    QTest::mouseRelease(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fixture.shot(), expectedSkinLook({1, 1}, kParentColor));

    fixture.button->setShowPressed(false);
    QTest::mousePress(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fixture.shot(), expectedSkinLook({1, 1}, kParentColor));
    QTest::mouseRelease(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST(ButtonPaint, HotLooksTheSameAsNormalWithoutAFrame) {
    ButtonOnParent fixture;
    fixture.button->setAutoGray(false);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(25, 25));
    QCoreApplication::sendEvent(fixture.button, &enter);
    EXPECT_EQ(fixture.shot(), expectedSkinLook({1, 1}, kParentColor));
}

TEST(ButtonPaint, DisabledShowsAShadowRectangleWithAHighlightEdge) {
    ButtonOnParent fixture;
    fixture.button->setEnabled(false);
    const QImage shot = fixture.shot();
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 96; ++x) {
            QColor expected = kParentColor;
            if (x >= 2 && x <= 93 && y >= 2 && y <= 22)
                expected = kShadow;
            else if ((x == 94 && y >= 3 && y <= 23) || (y == 23 && x >= 3 && x <= 94))
                expected = kHighlight;
            ASSERT_EQ(at(shot, x, y), expected.rgb()) << x << "," << y;
        }
    }
}

TEST(ButtonPaint, NotTransparentFillsWithTheFaceAndDrawsTheRingInIt) {
    ButtonOnParent fixture;
    fixture.button->setTransparent(false);
    EXPECT_EQ(fixture.shot(), expectedSkinLook({1, 1}, kFace));
}

TEST(ButtonPaint, ExplorerStyleDrawsTheGreyImageUnlessHot) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setFrameStyle(TFrameStyle::fsExplorer);
    const QImage grey = fixture.shot();
    QImage expectedGrey = expectedSkinLook({1, 1}, kParentColor);
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 95; ++x) {
            const QRgb p = at(buttonSkin(), x - 1, y - 1);
            const int v = (11 * qRed(p) + 59 * qGreen(p) + 30 * qBlue(p)) / 100;
            if (p != qRgb(255, 0, 255)) expectedGrey.setPixel(x, y, qRgb(v, v, v));
        }
    EXPECT_EQ(grey, expectedGrey);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(25, 25));
    QCoreApplication::sendEvent(&b, &enter);
    const QImage hot = fixture.shot();
    // In colour, with the hot frame around the whole button.
    EXPECT_EQ(at(hot, 10, 10), at(buttonSkin(), 9, 9));
    EXPECT_EQ(at(hot, 0, 0), kHighlight.rgb());
    EXPECT_EQ(at(hot, 95, 24), kShadow.rgb());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &leave);
    b.setAutoGray(false);
    EXPECT_EQ(fixture.shot(), expectedSkinLook({1, 1}, kParentColor));
}

TEST(ButtonPaint, CaptionIsCentredOnTheSkinAndShiftsWhenPressed) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    const QImage bare = fixture.shot();
    b.setCaption("Start - F5");
    const QImage normal = fixture.shot();

    const QRect caption = captionRect(b, "Start - F5", Qt::TextSingleLine);
    const QRect ink = differences(normal, bare);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(caption.adjusted(-1, -1, 1, 1).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    bool white = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            white |= qRed(at(normal, x, y)) > 200 && qBlue(at(normal, x, y)) > 200;
    EXPECT_TRUE(white);

    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage pressed = fixture.shot();
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 95; ++x)
            ASSERT_EQ(at(pressed, x + 1, y + 1), at(normal, x, y)) << x << "," << y;
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(10, 10));

    b.setShowPressed(false);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fixture.shot(), normal);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST(ButtonPaint, AnAmpersandUnderlinesTheNextCharacterAndIsNotDrawn) {
    const QImage marked = shotWithCaption("&Start");
    const QImage plain = shotWithCaption("Start");
    ButtonOnParent fixture;
    const QFontMetrics fm(fixture.button->font());
    const QRect caption = captionRect(*fixture.button, "&Start", Qt::TextShowMnemonic);
    EXPECT_EQ(caption, captionRect(*fixture.button, "Start", 0));

    // Only an underline below the "S" tells them apart.
    const QRect diff = differences(marked, plain);
    ASSERT_FALSE(diff.isEmpty());
    EXPECT_GE(diff.left(), caption.left() - 1);
    EXPECT_LE(diff.right(), caption.left() + fm.horizontalAdvance('S') + 1);
    EXPECT_GE(diff.top(), caption.top() + fm.ascent() - 1);
}

TEST(ButtonPaint, TwoAmpersandsDrawOne) {
    ButtonOnParent fixture;
    const QImage bare = fixture.shot();
    fixture.button->setCaption("A&&B");
    const QImage shot = fixture.shot();

    // The same text drawn plainly, without any ampersand handling, in the same place.
    QImage expected = bare;
    {
        QPainter p(&expected);
        p.setFont(fixture.button->font());
        p.setPen(Qt::white);
        p.drawText(captionRect(*fixture.button, "A&B", Qt::TextSingleLine),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, "A&B");
    }
    EXPECT_EQ(shot, expected);
}

TEST(ButtonPaint, DisabledCaptionShowsOnlyItsHighlightCopy) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    b.setFontColor(QColor(255, 0, 0));
    b.setEnabled(false);
    const QImage bare = fixture.shot();
    b.setCaption("OK");
    const QImage shot = fixture.shot();

    const QRect ink = differences(shot, bare);
    ASSERT_FALSE(ink.isEmpty());
    const QRect caption = captionRect(b, "OK", Qt::TextSingleLine).translated(1, 1);
    EXPECT_TRUE(caption.adjusted(-1, -1, 1, 1).contains(ink));
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 96; ++x) {
            const QRgb p = at(shot, x, y);
            ASSERT_FALSE(qRed(p) > 200 && qGreen(p) < 100) << "font colour at " << x << "," << y;
        }
}

TEST(ButtonPaint, ALongCaptionIsCutAtTheEdgesOrWrapped) {
    ButtonOnParent fixture;
    TTransparentButton& b = *fixture.button;
    const QString text = "Start Start Start Start";
    const QImage bare = fixture.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    b.setCaption(text);
    const QImage oneLine = fixture.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The caption is wider than the button and drawn only inside it, up to its edges.
    ASSERT_GT(captionRect(b, text, Qt::TextSingleLine).width(), 96);
    const QRect cut = differences(oneLine, bare);
    EXPECT_GE(cut.left(), 20);
    EXPECT_LE(cut.left(), 22);
    EXPECT_LE(cut.right(), 20 + 95);
    EXPECT_GE(cut.right(), 20 + 93);

    b.setWordWrap(true);
    const QImage wrapped = fixture.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect lines = differences(wrapped, bare);
    const QFontMetrics fm(b.font());
    EXPECT_GT(lines.height(), fm.height() + 2);
    EXPECT_GT(lines.left(), 20);
    EXPECT_LT(lines.right(), 20 + 95);
}

TEST(ButtonPaint, AnEmptyGlyphLeavesTheCaptionAlone) {
    ButtonOnParent fixture(false);
    TTransparentButton& b = *fixture.button;
    b.resize(96, 25);
    b.setFrameStyle(TFrameStyle::fsNone);
    const QImage bare = fixture.shot();
    QImage parentOnly(96, 25, QImage::Format_RGB32);
    parentOnly.fill(kParentColor);
    EXPECT_EQ(bare, parentOnly);
    b.setCaption("OK");
    const QRect ink = differences(fixture.shot(), bare);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(captionRect(b, "OK", Qt::TextSingleLine).adjusted(-1, -1, 1, 1).contains(ink));
}
