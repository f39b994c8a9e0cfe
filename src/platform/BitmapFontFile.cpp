#include "platform/BitmapFontFile.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace huesnap::platform {

namespace {

// Little-endian reads that fail, rather than read past the end.
class Bytes {
public:
    explicit Bytes(QByteArrayView data) : data_(data) {}
    qsizetype size() const { return data_.size(); }
    bool has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= std::uint64_t(data_.size()) && length <= data_.size() - offset;
    }
    std::optional<std::uint32_t> u8(std::uint64_t at) const { return read(at, 1); }
    std::optional<std::uint32_t> u16(std::uint64_t at) const { return read(at, 2); }
    std::optional<std::uint32_t> u32(std::uint64_t at) const { return read(at, 4); }
    QByteArrayView view() const { return data_; }

private:
    std::optional<std::uint32_t> read(std::uint64_t at, int length) const {
        if (!has(at, length)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = length - 1; i >= 0; --i) {
            value = value << 8 | std::uint8_t(data_[qsizetype(at) + i]);
        }
        return value;
    }
    QByteArrayView data_;
};

// The .fnt header's fields (the same offsets in formats 2 and 3).
constexpr int kVersion = 0;
constexpr int kSize = 2;
constexpr int kType = 66;
constexpr int kPoints = 68;
constexpr int kVertRes = 70;
constexpr int kInternalLeading = 76;
constexpr int kPixHeight = 88;
constexpr int kFirstChar = 95;
constexpr int kLastChar = 96;
constexpr int kFace = 105;
constexpr int kHeader2 = 118;  // where format 2's character table starts
constexpr int kHeader3 = 148;  // and format 3's

// The NE executable's resource type of a font, and a cap on what a font file can sensibly hold.
constexpr std::uint32_t kFontResource = 0x8008;
constexpr qsizetype kLargestFnt = 1 << 20;

std::optional<BitmapFontStrike> readFnt(QByteArrayView data, QString* error) {
    const Bytes b(data);
    const auto version = b.u16(kVersion);
    if (!version || (*version != 0x200 && *version != 0x300)) {
        *error = QStringLiteral("not a bitmap font of format 2 or 3");
        return std::nullopt;
    }
    const int header = *version == 0x300 ? kHeader3 : kHeader2;
    const auto size = b.u32(kSize);
    if (!size || *size < std::uint32_t(header) || !b.has(0, *size) || *size > kLargestFnt) {
        *error = QStringLiteral("font size field does not match its data");
        return std::nullopt;
    }
    const Bytes fnt(data.first(qsizetype(*size)));
    if (*fnt.u16(kType) & 1) {
        *error = QStringLiteral("a vector font, not a bitmap font");
        return std::nullopt;
    }
    const std::uint32_t height = *fnt.u16(kPixHeight);
    const std::uint32_t leading = *fnt.u16(kInternalLeading);
    const std::uint32_t first = *fnt.u8(kFirstChar);
    const std::uint32_t last = *fnt.u8(kLastChar);
    if (height == 0 || leading >= height || first > last) {
        *error = QStringLiteral("font header out of range");
        return std::nullopt;
    }
    // One entry per character and one for the space after the last.
    const int entrySize = *version == 0x300 ? 6 : 4;
    const std::uint32_t entries = last - first + 2;
    if (!fnt.has(header, std::uint64_t(entries) * entrySize)) {
        *error = QStringLiteral("character table outside the font");
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint64_t at = header + std::uint64_t(i) * entrySize;
        const std::uint32_t width = *fnt.u16(at);
        const std::uint32_t offset = *version == 0x300 ? *fnt.u32(at + 2) : *fnt.u16(at + 2);
        // A glyph is stored as columns of 8 pixels, each as tall as the cell.
        if (!fnt.has(offset, std::uint64_t((width + 7) / 8) * height)) {
            *error = QStringLiteral("glyph %1 outside the font").arg(first + i);
            return std::nullopt;
        }
    }
    const std::uint32_t faceAt = *fnt.u32(kFace);
    if (faceAt >= *size) {
        *error = QStringLiteral("face name outside the font");
        return std::nullopt;
    }
    const QByteArrayView rest = fnt.view().sliced(faceAt);
    const qsizetype end = rest.indexOf('\0');
    if (end <= 0) {
        *error = QStringLiteral("face name missing or unterminated");
        return std::nullopt;
    }
    BitmapFontStrike strike;
    strike.fnt = fnt.view().toByteArray();
    strike.face = QString::fromLatin1(rest.first(end));
    strike.points = int(*fnt.u16(kPoints));
    strike.verticalDpi = int(*fnt.u16(kVertRes));
    strike.cellHeight = int(height);
    strike.internalLeading = int(leading);
    return strike;
}

}  // namespace

QByteArray BitmapFontStrike::renamed(QByteArrayView newFace) const {
    // The new name goes after the glyphs; every other offset stays as it was.
    QByteArray out = fnt;
    const auto put32 = [&out](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) out[at + i] = char(value >> (8 * i) & 0xFF);
    };
    put32(kFace, std::uint32_t(out.size()));
    out.append(newFace.data(), newFace.size());
    out.append('\0');
    put32(kSize, std::uint32_t(out.size()));
    return out;
}

BitmapFontFile BitmapFontFile::parseFnt(QByteArrayView fnt) {
    BitmapFontFile file;
    if (auto strike = readFnt(fnt, &file.error_)) file.strikes_.push_back(std::move(*strike));
    return file;
}

BitmapFontFile BitmapFontFile::parse(QByteArrayView fon) {
    BitmapFontFile file;
    const Bytes b(fon);
    const auto fail = [&file](const QString& why) {
        file.strikes_.clear();
        file.error_ = why;
        return file;
    };
    if (!fon.startsWith("MZ")) return fail(QStringLiteral("not an executable font file"));
    const auto ne = b.u32(0x3C);
    if (!ne || !b.has(*ne, 0x40) || fon.sliced(qsizetype(*ne), 2) != "NE") {
        return fail(QStringLiteral("no 16-bit executable header"));
    }
    const auto tableOffset = b.u16(*ne + 0x24);
    const std::uint64_t table = *ne + *tableOffset;
    const auto shift = b.u16(table);
    if (!shift || *shift > 16) return fail(QStringLiteral("resource table outside the file"));
    QString lastError;
    // Each type's block: its id, its count, 4 reserved bytes, then 12 bytes per resource.
    std::uint64_t at = table + 2;
    for (;;) {
        const auto type = b.u16(at);
        if (!type) return fail(QStringLiteral("resource table runs past the end of the file"));
        if (*type == 0) break;
        const std::uint32_t count = b.u16(at + 2).value_or(0);
        if (!b.has(at + 8, std::uint64_t(count) * 12)) {
            return fail(QStringLiteral("resource table runs past the end of the file"));
        }
        for (std::uint32_t i = 0; i < count && *type == kFontResource; ++i) {
            const std::uint64_t entry = at + 8 + std::uint64_t(i) * 12;
            const std::uint64_t offset = std::uint64_t(*b.u16(entry)) << *shift;
            const std::uint64_t length = std::uint64_t(*b.u16(entry + 2)) << *shift;
            if (!b.has(offset, length)) {
                lastError = QStringLiteral("font resource outside the file");
                continue;
            }
            QString why;
            if (auto s = readFnt(fon.sliced(qsizetype(offset), qsizetype(length)), &why)) {
                file.strikes_.push_back(std::move(*s));
            } else {
                lastError = why;
            }
        }
        at += 8 + std::uint64_t(count) * 12;
    }
    if (file.strikes_.empty()) {
        return fail(lastError.isEmpty() ? QStringLiteral("no bitmap font in the file") : lastError);
    }
    return file;
}

const BitmapFontStrike* BitmapFontFile::strikeForCharacterHeight(double pixels) const {
    const BitmapFontStrike* best = nullptr;
    for (const BitmapFontStrike& s : strikes_) {
        const double off = std::abs(s.characterHeight() - pixels);
        if (off <= 1.0 && (best == nullptr || off < std::abs(best->characterHeight() - pixels))) {
            best = &s;
        }
    }
    return best;
}

}  // namespace huesnap::platform
