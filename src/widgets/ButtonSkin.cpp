#include "widgets/ButtonSkin.h"

#include <QFont>
#include <array>

#include "controls/UiFont.h"
#include "widgets/TransBtn.h"

namespace huesnap {

namespace {

constexpr int kSkinWidth = 94;
constexpr int kSkinHeight = 23;
constexpr QRgb kKeyColor = 0xFFFF00FF;  // magenta
constexpr QRgb kFrameColor = 0xFF000000;

// One colour per row, rows 2 to 20.
constexpr std::array<QRgb, 19> kBlueRows = {
    qRgb(15, 111, 175), qRgb(15, 112, 176), qRgb(15, 112, 191), qRgb(15, 127, 191),
    qRgb(15, 127, 192), qRgb(15, 128, 207), qRgb(16, 128, 208), qRgb(16, 128, 208),
    qRgb(16, 128, 208), qRgb(16, 128, 208), qRgb(16, 128, 208), qRgb(16, 128, 208),
    qRgb(16, 128, 207), qRgb(16, 127, 192), qRgb(15, 127, 192), qRgb(15, 112, 191),
    qRgb(15, 112, 176), qRgb(15, 111, 175), qRgb(15, 111, 160),
};

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 25;

}  // namespace

QImage buttonSkin() {
    // Made once: the buttons then hold one picture, and prepare it once (equal cache keys).
    static const QImage skin = [] {
        QImage image(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
        image.fill(kKeyColor);
        for (int y = 1; y < kSkinHeight - 1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const bool frame = y == 1 || y == kSkinHeight - 2;
            for (int x = 1; x < kSkinWidth - 1; ++x) {
                const bool edge = frame || x == 1 || x == kSkinWidth - 2;
                line[x] = edge ? kFrameColor : kBlueRows[static_cast<size_t>(y - 2)];
            }
        }
        return image;
    }();
    return skin;
}

void applyProgramButtonLook(TTransparentButton& button) {
    button.resize(kButtonWidth, kButtonHeight);
    button.setFont(uiFont(true));
    button.setFontColor(Qt::white);
    button.setFrameStyle(TFrameStyle::fsNone);
    button.setGlyph(buttonSkin());
}

}  // namespace huesnap
