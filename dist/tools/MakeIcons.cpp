// Writes the program icon in the sizes a desktop wants, from the one picture the program
// itself shows:
//   huesnap_make_icons png <folder> <name> <size>...   <folder>/<size>x<size>/apps/<name>.png
//   huesnap_make_icons ico <file>     a Windows icon: 32 pixels in 256 colours, then 16, 32 and
//                                     48 pixels in true colour with alpha
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pictures/Pictures.h"

namespace {

// Whole multiples keep the picture's pixels crisp; other sizes are resampled smoothly.
QImage iconOfSize(int size) {
    const QImage source = huesnap::pictures::drawAppIcon();
    if (size == source.width()) return source;
    const bool multiple = size > source.width() && size % source.width() == 0;
    return source.scaled(size, size, Qt::IgnoreAspectRatio,
                         multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
}

bool writePngs(const QString& folder, const QString& name, const std::vector<int>& sizes) {
    for (int size : sizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir)) return false;
        if (!iconOfSize(size).save(dir + '/' + name + QStringLiteral(".png"), "PNG")) return false;
    }
    return true;
}

void put16(QByteArray& out, int v) {
    const quint16 le = qToLittleEndian(static_cast<quint16>(v));
    out.append(reinterpret_cast<const char*>(&le), 2);
}
void put32(QByteArray& out, qint64 v) {
    const quint32 le = qToLittleEndian(static_cast<quint32>(v));
    out.append(reinterpret_cast<const char*>(&le), 4);
}

void putHeader(QByteArray& out, int n, int bitsPerPixel, qint64 bitsSize, int colours) {
    put32(out, 40);     // header size
    put32(out, n);      // width
    put32(out, 2 * n);  // height of colour and mask together
    put16(out, 1);      // planes
    put16(out, bitsPerPixel);
    put32(out, 0);  // no compression
    put32(out, bitsSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, colours);
    put32(out, 0);
}

// The 1-bit transparency mask, bottom-up: set where the picture is transparent.
void putMask(QByteArray& out, const QImage& img) {
    const int n = img.width();
    const int maskStride = ((n + 31) / 32) * 4;
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < n; ++x) {
            if (qAlpha(img.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
}

qint64 maskSize(int n) { return static_cast<qint64>((n + 31) / 32) * 4 * n; }

// One icon image: a 32-bit bottom-up bitmap with alpha, then its transparency mask.
QByteArray trueColourImage(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int n = img.width();
    QByteArray out;
    putHeader(out, n, 32, static_cast<qint64>(n) * n * 4 + maskSize(n), 0);
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) put32(out, img.pixel(x, y));  // B, G, R, A in memory
    }
    putMask(out, img);
    return out;
}

// One icon image in 256 colours: the palette, one index per pixel (bottom-up), then the
// transparency mask. The picture has fewer colours than that; should one ever have more,
// the rest take the nearest of the first 256.
QByteArray paletteImage(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int n = img.width();
    std::vector<QRgb> palette;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QRgb c = img.pixel(x, y) | 0xFF000000u;
            if (qAlpha(img.pixel(x, y)) != 0 && palette.size() < 256 &&
                std::find(palette.begin(), palette.end(), c) == palette.end()) {
                palette.push_back(c);
            }
        }
    }
    palette.resize(256, qRgb(0, 0, 0));
    const auto indexOf = [&palette](QRgb c) {
        int best = 0;
        int bestDistance = 1 << 30;
        for (int i = 0; i < 256; ++i) {
            const int dr = qRed(c) - qRed(palette[i]);
            const int dg = qGreen(c) - qGreen(palette[i]);
            const int db = qBlue(c) - qBlue(palette[i]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    };
    const int stride = ((n + 3) / 4) * 4;
    QByteArray out;
    putHeader(out, n, 8, static_cast<qint64>(stride) * n + maskSize(n), 256);
    for (const QRgb c : palette) put32(out, c & 0x00FFFFFFu);  // B, G, R, 0
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < n; ++x) {
            const QRgb c = img.pixel(x, y);
            // Transparent pixels show the screen through the mask: index 0, drawn black.
            row[x] = static_cast<char>(qAlpha(c) == 0 ? 0 : indexOf(c | 0xFF000000u));
        }
        out.append(row);
    }
    putMask(out, img);
    return out;
}

bool writeIco(const QString& file) {
    struct Entry {
        int size;
        int bitsPerPixel;
    };
    const Entry entries[] = {{32, 8}, {16, 32}, {32, 32}, {48, 32}};
    std::vector<QByteArray> images;
    for (const Entry& e : entries) {
        const QImage picture = iconOfSize(e.size);
        images.push_back(e.bitsPerPixel == 8 ? paletteImage(picture) : trueColourImage(picture));
    }
    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, static_cast<int>(images.size()));
    qint64 offset = 6 + 16 * static_cast<qint64>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(static_cast<char>(entries[i].size));
        out.append(static_cast<char>(entries[i].size));
        out.append('\0');  // palette size: none, or 256 (written as 0)
        out.append('\0');
        put16(out, 1);  // planes
        put16(out, entries[i].bitsPerPixel);
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) out.append(image);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool ok = false;
    if (mode == QLatin1String("png") && argc > 4) {
        std::vector<int> sizes;
        for (int i = 4; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
        ok = writePngs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), sizes);
    } else if (mode == QLatin1String("ico") && argc == 3) {
        ok = writeIco(QString::fromLocal8Bit(argv[2]));
    } else {
        std::fprintf(stderr, "usage: %s png <folder> <name> <size>... | ico <file>\n", argv[0]);
        return 2;
    }
    if (!ok) std::fprintf(stderr, "%s: could not write the icons\n", argv[0]);
    return ok ? 0 : 1;
}
