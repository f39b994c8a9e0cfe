#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "widgets/GlyphOps.h"

using namespace huesnap;

namespace {

const ButtonColors kColors{QColor(212, 208, 200), QColor(128, 128, 128), QColor(250, 250, 210),
                           QColor(64, 64, 64)};

// A small bitmap from rows of letters, one letter per pixel.
QImage fromRows(const std::vector<std::string>& rows, const std::map<char, QRgb>& palette) {
    QImage img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, palette.at(rows[y][x]));
    return img;
}

std::vector<std::string> toRows(const QImage& img, const std::map<char, QRgb>& palette) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            char c = '?';
            for (const auto& [letter, rgb] : palette)
                if ((img.pixel(x, y) | 0xFF000000u) == rgb) c = letter;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

const std::map<char, QRgb> kLetters = {
    {'F', kColors.face.rgb()}, {'S', kColors.shadow.rgb()}, {'L', kColors.highlight.rgb()},
    {'k', qRgb(0, 0, 0)},      {'w', qRgb(255, 255, 255)},  {'m', qRgb(255, 0, 255)},
    {'b', qRgb(15, 111, 175)}, {'r', qRgb(200, 10, 10)},
};

QRgb grayOf(QRgb c) {
    QImage img(1, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, c);
    MakeGray(img, 11, 59, 30);
    return img.pixel(0, 0) | 0xFF000000u;
}

}  // namespace

TEST(MakeGray, WeightsRedElevenGreenFiftyNineBlueThirty) {
    struct Case {
        QRgb in;
        int grey;
    };
    const Case cases[] = {
        {qRgb(255, 0, 255), 104},                             // the skin's key colour
        {qRgb(0, 0, 255), 76},                                // blue weighted 30, not 11
        {qRgb(255, 0, 0), 28},                                // red weighted 11
        {qRgb(0, 255, 0), 150},   {qRgb(15, 111, 175), 119},  // the skin's blue
        {qRgb(0, 0, 0), 0},       {qRgb(255, 255, 255), 255},
        {qRgb(1, 1, 1), 1},       {qRgb(0, 1, 1), 0},  // 0.89 truncates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.in);
        EXPECT_EQ(grayOf(c.in), qRgb(c.grey, c.grey, c.grey));
    }
}

TEST(MakeGray, UsesTheGivenWeightsAndEveryPixel) {
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(90, 30, 0));
    img.setPixel(2, 1, qRgb(0, 0, 30));
    MakeGray(img, 1, 2, 3);  // (90 + 60) / 6 = 25; 90 / 6 = 15
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(img.pixel(x, y) | 0xFF000000u,
                      (x == 2 && y == 1) ? qRgb(15, 15, 15) : qRgb(25, 25, 25));
}

TEST(MakeGray, ConvertsOtherFormatsAndLeavesZeroWeightsAlone) {
    QImage img(2, 1, QImage::Format_RGB888);
    img.fill(QColor(255, 0, 255));
    MakeGray(img, 11, 59, 30);
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(1, 0), qRgb(104, 104, 104));

    QImage same(1, 1, QImage::Format_RGB32);
    same.setPixel(0, 0, qRgb(1, 2, 3));
    MakeGray(same, 0, 0, 0);
    EXPECT_EQ(same.pixel(0, 0), qRgb(1, 2, 3));
}

// A pixel operation on a letter fixture: what goes in, what must come out.
struct LetterCase {
    const char* name;
    std::vector<std::string> in;
    std::vector<std::string> out;
};

TEST(Emboss, ShadowOverAHighlightCopyOnTheFace) {
    const LetterCase cases[] = {
        {"shadow at the mark, highlight one down and right",
         {"wwww", "wkkw", "wwkw", "wwww"},
         {"FFFF", "FSSF", "FFSL", "FFFL"}},
        {"highlight past the edge is dropped", {"wwk", "wwk", "kkk"}, {"FFS", "FFS", "SSS"}},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img = fromRows(c.in, kLetters);
        Emboss(img, kColors);
        EXPECT_EQ(toRows(img, kLetters), c.out);
    }
}

TEST(Emboss, OnlyExactBlackIsMarked) {
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 1));
    img.setPixel(0, 0, qRgb(0, 0, 0));
    Emboss(img, kColors);
    const std::vector<std::string> expected = {"SF", "FL"};
    EXPECT_EQ(toRows(img, kLetters), expected);
}

TEST(MakeDisabled, WhiteAndTheTopLeftColourVanishTheRestEmbosses) {
    const LetterCase cases[] = {
        {"magenta top-left: it and white stay background, blue and red become the shape",
         {"mwmmm", "mbbwm", "mrbmm", "mmmmm"},
         {"FFFFF", "FSSFF", "FSSLF", "FFLLF"}},
        {"black top-left gives a frame entirely in shadow",
         {"kwb", "bmk", "wwr"},
         {"SSS", "SSS", "SSS"}},
        {"the skin: a shadow rectangle with a highlight edge",
         {"mmmmmm", "mkkkkm", "mkbbkm", "mkkkkm", "mmmmmm"},
         {"FFFFFF", "FSSSSF", "FSSSSL", "FSSSSL", "FFLLLL"}},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img = fromRows(c.in, kLetters);
        MakeDisabled(img, kColors);
        EXPECT_EQ(toRows(img, kLetters), c.out);
    }
}
