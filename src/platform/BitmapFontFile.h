#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace huesnap::platform {

// One size of a bitmap font, as a whole .fnt file, with the figures a size is chosen by.
struct BitmapFontStrike {
    QByteArray fnt;
    QString face;
    int points = 0;
    int verticalDpi = 0;
    int cellHeight = 0;       // the height of a line, accents included
    int internalLeading = 0;  // the room for accents at the top of the cell

    int characterHeight() const { return cellHeight - internalLeading; }
    // The same .fnt under another face name, so that the system knows this size apart from
    // the file's other sizes.
    QByteArray renamed(QByteArrayView newFace) const;
};

// The sizes a Windows bitmap font file holds: a .fon (a 16-bit executable whose resources are
// .fnt files) read defensively, since every offset in it comes from the file. Sizes that do
// not hold together are left out; a file with none gives an error.
class BitmapFontFile {
public:
    static BitmapFontFile parse(QByteArrayView fon);
    // One .fnt on its own (format 2 or 3); an error if any table or glyph lies outside it.
    static BitmapFontFile parseFnt(QByteArrayView fnt);

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const std::vector<BitmapFontStrike>& strikes() const { return strikes_; }
    // The size whose characters are nearest to that height in pixels, if a pixel off at most.
    const BitmapFontStrike* strikeForCharacterHeight(double pixels) const;

private:
    std::vector<BitmapFontStrike> strikes_;
    QString error_;
};

}  // namespace huesnap::platform
