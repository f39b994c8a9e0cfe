#include "widgets/TransBtn.h"

#include <QMenu>
#include <algorithm>

#include "widgets/GlyphOps.h"

namespace huesnap {

namespace {

// The grey image weights red 11, green 59 and blue 30.
constexpr int kGrayRed = 11;
constexpr int kGrayGreen = 59;
constexpr int kGrayBlue = 30;

// The images a glyph is prepared into, for one set of colours.
struct PreparedGlyph {
    qint64 glyph = 0;  // the glyph's cache key: equal keys are equal pixels
    TNumGlyphs numGlyphs = 0;
    ButtonColors colors;
    TMaskedImageList images{0, 0};
    QImage gray;
    QImage disabled;
};

// The last glyph prepared. Buttons that show the same glyph in the same colours, as the
// program's push buttons do, take its images as shared copies instead of preparing them
// again: that was most of a button's construction, and one set of images for each.
PreparedGlyph& lastPrepared() {
    static PreparedGlyph prepared;
    return prepared;
}

}  // namespace

TTransparentButton::TTransparentButton(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 40, 40);
    setFocusPolicy(Qt::NoFocus);
    // Moves over the button arrive with no button held too, as they do for every control.
    setMouseTracking(true);
    // Not opaque: Qt paints the parent beneath the button first, so every pixel the button
    // leaves alone shows the parent.
    setAutoFillBackground(false);
    installAccessibility();
}

TTransparentButton::~TTransparentButton() { disconnect(FPopUpMenuWatch); }

void TTransparentButton::setAutoGray(bool value) { FAutoGray = value; }

void TTransparentButton::setBorderWidth(std::uint32_t value) {
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    update();
}

void TTransparentButton::setCaption(const QString& value) {
    if (value == FCaption) return;
    FCaption = value;
    update();
}

void TTransparentButton::setDown(bool value) {
    if (value == FDown) return;
    FDown = value;
    FTracking = value;
    FPressed = value;
    repaint();
}

void TTransparentButton::setFrameStyle(TFrameStyle value) {
    if (value == FFrameStyle) return;
    FFrameStyle = value;
    update();
}

void TTransparentButton::setGlyph(const QImage& value) {
    FGlyph = value.isNull() ? QImage() : value.convertToFormat(QImage::Format_RGB32);
    GlyphChanged();
}

void TTransparentButton::setNumGlyphs(TNumGlyphs value) {
    value = std::clamp<TNumGlyphs>(value, 1, 4);
    if (value == FNumGlyphs) return;
    FNumGlyphs = value;
    update();
}

void TTransparentButton::setPopUpMenu(QMenu* menu) {
    if (menu == FPopUpMenu) return;
    disconnect(FPopUpMenuWatch);
    FPopUpMenu = menu;
    FPopUpMenuObject = menu;
    if (menu) {
        FPopUpMenuWatch = connect(menu, &QObject::destroyed, this, [this](QObject* gone) {
            Notification(gone, TOperation::opRemove);
        });
    }
}

void TTransparentButton::setShowPressed(bool value) { FShowPressed = value; }

void TTransparentButton::setSpacing(std::int32_t value) {
    if (value == FSpacing) return;
    FSpacing = value;
    update();
}

void TTransparentButton::setTextAlign(TTextAlign value) {
    if (value == FTextAlign) return;
    FTextAlign = value;
    update();
}

void TTransparentButton::setTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    update();
}

void TTransparentButton::setWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    update();
}

void TTransparentButton::setMovable(bool value) { FMovable = value; }

QColor TTransparentButton::FontColor() const {
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void TTransparentButton::setFontColor(const QColor& color) {
    if (color == FontColor()) return;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);  // the palette change repaints
}

void TTransparentButton::setDesigning(bool value) {
    if (value == FDesigning) return;
    FDesigning = value;
    update();
}

void TTransparentButton::Notification(QObject* component, TOperation operation) {
    if (operation == TOperation::opRemove && component != nullptr &&
        component == FPopUpMenuObject) {
        disconnect(FPopUpMenuWatch);
        FPopUpMenu = nullptr;
        FPopUpMenuObject = nullptr;
    }
}

bool TTransparentButton::PointInButton(int x, int y) const {
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void TTransparentButton::GlyphChanged() {
    update();
    const int gw = FGlyph.width();
    const int gh = FGlyph.height();
    if (gw == 0 || gh == 0) return;
    if (gw % gh == 0) {
        int n = gw / gh;
        if (n > 4) n = 1;
        setNumGlyphs(static_cast<TNumGlyphs>(n));
    }
    GenerateImages();
}

void TTransparentButton::GenerateImages() {
    if (FGlyph.isNull()) return;
    // A glyph narrower than its number of frames is cut as frames of the whole glyph's
    // width; the columns of the later frames lie beyond the glyph and come out black.
    int w = FGlyph.width() / FNumGlyphs;
    if (w < 1) w = FGlyph.width();
    const int h = FGlyph.height();
    const ButtonColors colors = buttonColors(palette());
    PreparedGlyph& last = lastPrepared();
    if (last.glyph == FGlyph.cacheKey() && last.numGlyphs == FNumGlyphs && last.colors == colors) {
        FImages = last.images;
        FGrayGlyph = last.gray;
        FDisabledGlyph = last.disabled;
        update();
        return;
    }
    FImages.SetSize(w, h);
    for (int i = 0; i < FNumGlyphs; ++i) {
        const QImage scratch = FGlyph.copy(i * w, 0, w, h);
        if (i == 0) {
            FGrayGlyph = scratch.copy();
            MakeGray(FGrayGlyph, kGrayRed, kGrayGreen, kGrayBlue);
            FDisabledGlyph = scratch.copy();
            MakeDisabled(FDisabledGlyph, colors);
        }
        FImages.AddMasked(scratch);
    }
    FImages.AddMasked(FGrayGlyph);
    FImages.AddMasked(FDisabledGlyph);
    last = {FGlyph.cacheKey(), FNumGlyphs, colors, FImages, FGrayGlyph, FDisabledGlyph};
    update();
}

}  // namespace huesnap
