// The sizes of a bitmap font file, read from small files built here: their figures, the one
// that fits a character height, a size under another name, and damaged or cut-off files,
// which give an error and never a read outside the data.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/BitmapFontFile.h"

using huesnap::platform::BitmapFontFile;
using huesnap::platform::BitmapFontStrike;

namespace {

void put16(QByteArray& b, qsizetype at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8 & 0xFF);
}
void put32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i) & 0xFF);
}

struct Fnt {
    int version = 0x300;
    int points = 8;
    int height = 13;
    int leading = 2;
    char first = 'A';
    char last = 'C';
    int width = 6;  // every glyph's, so one column of bytes each
    QByteArray face = "MS Sans Serif";
};

// The glyph table and glyphs of a real .fnt, the face name after them.
QByteArray makeFnt(const Fnt& f) {
    const int header = f.version == 0x300 ? 148 : 118;
    const int entrySize = f.version == 0x300 ? 6 : 4;
    const int entries = f.last - f.first + 2;
    const int glyphs = header + entries * entrySize;
    const int columns = (f.width + 7) / 8;
    const int faceAt = glyphs + entries * columns * f.height;
    QByteArray b(faceAt, '\0');
    put16(b, 0, f.version);
    put16(b, 68, f.points);
    put16(b, 70, 96);
    put16(b, 72, 96);
    put16(b, 74, f.height - f.leading);
    put16(b, 76, f.leading);
    put16(b, 83, 400);
    put16(b, 88, f.height);
    b[95] = f.first;
    b[96] = f.last;
    for (int i = 0; i < entries; ++i) {
        const int at = header + i * entrySize;
        const int offset = glyphs + i * columns * f.height;
        put16(b, at, f.width);
        if (f.version == 0x300) {
            put32(b, at + 2, offset);
        } else {
            put16(b, at + 2, offset);
        }
        for (int row = 0; row < f.height; ++row) b[offset + row] = char(0x80 | i);
    }
    put32(b, 105, faceAt);
    b += f.face + '\0';
    put32(b, 2, b.size());
    return b;
}

// A 16-bit executable holding a font directory and the given fonts as resources.
QByteArray makeFon(const QList<QByteArray>& fnts, int shift = 4) {
    constexpr int ne = 0x40;
    constexpr int table = ne + 0x40;
    const int count = int(fnts.size());
    const int tableEnd = table + 2 + 8 + 12 + 8 + 12 * count + 2;
    QByteArray b(tableEnd, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, ne);
    b[ne] = 'N';
    b[ne + 1] = 'E';
    put16(b, ne + 0x24, table - ne);
    put16(b, table, shift);
    const int unit = 1 << shift;
    const auto place = [&b, unit, shift](const QByteArray& data, int entry) {
        while (b.size() % unit != 0) b += '\0';
        put16(b, entry, int(b.size() >> shift));
        put16(b, entry + 2, int((data.size() + unit - 1) >> shift));
        b += data;
    };
    // The font directory comes first, as in the system's files, and is not a font.
    int at = table + 2;
    put16(b, at, 0x8007);
    put16(b, at + 2, 1);
    place(QByteArray(40, 'd'), at + 8);
    at += 8 + 12;
    put16(b, at, 0x8008);
    put16(b, at + 2, count);
    for (int i = 0; i < count; ++i) place(fnts[i], at + 8 + 12 * i);
    while (b.size() % unit != 0) b += '\0';
    return b;
}

const Fnt kEight{};
const Fnt kTen{.points = 10, .height = 16, .leading = 3};
const Fnt kTwelve{.points = 12, .height = 20, .leading = 4};

TEST(BitmapFontFile, ReadsEverySizeOfAFontFile) {
    const BitmapFontFile file = BitmapFontFile::parse(makeFon({makeFnt(kEight), makeFnt(kTen)}));
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    ASSERT_EQ(file.strikes().size(), 2u);
    const BitmapFontStrike& eight = file.strikes()[0];
    EXPECT_EQ(eight.face, "MS Sans Serif");
    EXPECT_EQ(eight.points, 8);
    EXPECT_EQ(eight.verticalDpi, 96);
    EXPECT_EQ(eight.cellHeight, 13);
    EXPECT_EQ(eight.characterHeight(), 11);
    // The resource is padded to the file's alignment; the size is the font's own.
    EXPECT_EQ(eight.fnt, makeFnt(kEight));
    EXPECT_EQ(file.strikes()[1].cellHeight, 16);
}

TEST(BitmapFontFile, ReadsBothFormatsOfAFontOnItsOwn) {
    for (int version : {0x200, 0x300}) {
        SCOPED_TRACE(version);
        Fnt f = kTen;
        f.version = version;
        const BitmapFontFile file = BitmapFontFile::parseFnt(makeFnt(f));
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        EXPECT_EQ(file.strikes()[0].characterHeight(), 13);
    }
}

// Qt asks by character height, 11 pixels times the screen's scale: the size within a pixel
// of it, the nearer one where two are.
TEST(BitmapFontFile, ChoosesTheSizeWithinAPixelOfTheCharacters) {
    const BitmapFontFile file =
        BitmapFontFile::parse(makeFon({makeFnt(kEight), makeFnt(kTen), makeFnt(kTwelve)}));
    ASSERT_TRUE(file.ok());
    const struct {
        double pixels;
        int points;  // 0: none fits
    } cases[] = {{11, 8},    {11.6, 8}, {12.4, 10}, {13, 10},  {13.75, 10},
                 {16.5, 12}, {17, 12},  {9.5, 0},   {17.5, 0}, {22, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        const BitmapFontStrike* s = file.strikeForCharacterHeight(c.pixels);
        EXPECT_EQ(s == nullptr ? 0 : s->points, c.points);
    }
}

TEST(BitmapFontFile, ARenamedSizeKeepsItsGlyphsUnderTheNewName) {
    const BitmapFontStrike eight = BitmapFontFile::parseFnt(makeFnt(kEight)).strikes()[0];
    const QByteArray renamed = eight.renamed("Huesnap Dialog");
    const BitmapFontFile again = BitmapFontFile::parseFnt(renamed);
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    EXPECT_EQ(again.strikes()[0].face, "Huesnap Dialog");
    EXPECT_EQ(again.strikes()[0].cellHeight, 13);
    EXPECT_EQ(renamed.size(), eight.fnt.size() + 15);
    EXPECT_EQ(renamed.sliced(148), eight.fnt.sliced(148) + "Huesnap Dialog" + '\0');
}

// Every offset and count comes from the file: each damage gives an error.
TEST(BitmapFontFile, DamagedFilesGiveAnError) {
    const QByteArray good = makeFon({makeFnt(kEight)});
    const QByteArray fnt = makeFnt(kEight);
    const qsizetype fntAt = good.indexOf(fnt);
    ASSERT_GT(fntAt, 0);
    const auto fonWith = [&](auto change) {
        QByteArray b = good;
        change(b);
        return b;
    };
    const auto fntWith = [&](auto change) {
        QByteArray f = fnt;
        change(f);
        return fonWith([&](QByteArray& b) { b.replace(fntAt, f.size(), f); });
    };
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"a text file", "not a font at all, but long enough to hold a header or two......."},
        {"only the first header", good.first(0x40)},
        {"header offset past the end", fonWith([](QByteArray& b) { put32(b, 0x3C, 0x7FFFFFF0); })},
        {"no NE signature", fonWith([](QByteArray& b) { b[0x41] = 'X'; })},
        {"resource table past the end", fonWith([](QByteArray& b) { put16(b, 0x64, 0xFFF0); })},
        {"alignment too large", fonWith([](QByteArray& b) { put16(b, 0x80, 40); })},
        {"resource count past the end",
         fonWith([](QByteArray& b) { put16(b, 0x80 + 2 + 20 + 2, 5000); })},
        {"resource past the end",
         fonWith([](QByteArray& b) { put16(b, 0x80 + 2 + 20 + 8, 0xFFFF); })},
        {"no end of the table", good.first(0x80 + 2 + 20 + 20)},
        {"no font resource", makeFon({})},
        {"format 1", fntWith([](QByteArray& f) { put16(f, 0, 0x100); })},
        {"size larger than the resource", fntWith([](QByteArray& f) { put32(f, 2, 0x100000); })},
        {"size smaller than the header", fntWith([](QByteArray& f) { put32(f, 2, 100); })},
        {"a vector font", fntWith([](QByteArray& f) { f[66] = 1; })},
        {"no height", fntWith([](QByteArray& f) { put16(f, 88, 0); })},
        {"leading as tall as the cell", fntWith([](QByteArray& f) { put16(f, 76, 13); })},
        {"first character after the last", fntWith([](QByteArray& f) { f[95] = 'Z'; })},
        {"character table past the end", fntWith([](QByteArray& f) { f[96] = char(0xFF); })},
        {"glyph past the end", fntWith([](QByteArray& f) { put32(f, 148 + 6 + 2, 0xFFFFFF); })},
        {"glyph too wide", fntWith([](QByteArray& f) { put16(f, 148, 0xFFFF); })},
        {"face name past the end", fntWith([](QByteArray& f) { put32(f, 105, 0xFFFF); })},
        {"face name unterminated", fntWith([](QByteArray& f) { f[f.size() - 1] = 'x'; })},
        {"empty face name", fntWith([](QByteArray& f) { f[f.size() - 14] = '\0'; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BitmapFontFile file = BitmapFontFile::parse(c.file);
        EXPECT_FALSE(file.ok());
        EXPECT_FALSE(file.error().isEmpty());
        EXPECT_TRUE(file.strikes().empty());
    }
}

// One damaged size leaves the others usable.
TEST(BitmapFontFile, KeepsTheSizesThatHoldTogether) {
    QByteArray broken = makeFnt(kTen);
    put32(broken, 105, 0xFFFF);
    const BitmapFontFile file = BitmapFontFile::parse(makeFon({broken, makeFnt(kEight)}));
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    ASSERT_EQ(file.strikes().size(), 1u);
    EXPECT_EQ(file.strikes()[0].points, 8);
}

// A file cut off anywhere: an error, or the sizes that lie wholly before the cut.
TEST(BitmapFontFile, AFileCutOffAnywhereIsReadWithinItsData) {
    const QByteArray good = makeFon({makeFnt(kEight), makeFnt(kTen)});
    for (qsizetype n = 0; n < good.size(); ++n) {
        // A copy of its own, so that a read past the cut is a read past the allocation.
        const QByteArray cut(good.constData(), n);
        const BitmapFontFile file = BitmapFontFile::parse(cut);
        ASSERT_EQ(file.ok(), !file.strikes().empty()) << n;
        ASSERT_LT(file.strikes().size(), 2u) << n;
    }
}

// The free replica of the classic face that wine ships, where it is installed.
TEST(BitmapFontFile, ReadsTheSystemsDialogFont) {
    QFile fon(QStringLiteral("/usr/share/wine/fonts/sserife.fon"));
    if (!fon.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no sserife.fon here";
    const BitmapFontFile file = BitmapFontFile::parse(fon.readAll());
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    ASSERT_EQ(file.strikes().size(), 3u);
    const BitmapFontStrike* eight = file.strikeForCharacterHeight(11);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->face, "MS Sans Serif");
    EXPECT_EQ(eight->points, 8);
    EXPECT_EQ(eight->cellHeight, 13);
}

}  // namespace
