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
    QImage skin(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
    skin.fill(kKeyColor);
    for (int y = 1; y < kSkinHeight - 1; ++y)
        for (int x = 1; x < kSkinWidth - 1; ++x) skin.setPixel(x, y, kFrameColor);
    for (int y = 2; y < kSkinHeight - 2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(skin.scanLine(y));
        for (int x = 2; x < kSkinWidth - 2; ++x) line[x] = kBlueRows[static_cast<size_t>(y - 2)];
    }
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
