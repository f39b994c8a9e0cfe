#include "widgets/CaptionLayer.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "widgets/ButtonLayout.h"

namespace huesnap {

namespace {

// An "&" underlines the character after it and "&&" draws one "&".
int layoutFlags(bool wordWrap) {
    return Qt::TextShowMnemonic | (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QSize CaptionLayer::measure(const QString& caption, const QFont& font, QSize button,
                            bool wordWrap) {
    return QFontMetrics(font)
        .boundingRect(QRect(QPoint(), button), layoutFlags(wordWrap), caption)
        .size();
}

const QImage& CaptionLayer::layer(const Key& key) {
    if (image_.isNull() || !(key == key_)) {
        key_ = key;
        render();
    }
    return image_;
}

void CaptionLayer::render() {
    const Key& k = key_;
    const QSize text = measure(k.caption, k.font, k.button, k.wordWrap);
    const QPoint at = placeContent(k.align, k.button, k.glyph.size(), text, k.spacing).caption;

    const QSize logical = k.button + QSize(1, 1);
    image_ = QImage(logical * k.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(k.devicePixelRatio);
    const int dotsPerMetre = static_cast<int>(std::lround(k.dpi * kInchesPerMetre));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    image_.fill(Qt::transparent);

    QPainter p(&image_);
    p.translate(1, 1);
    p.setFont(k.font);
    const QRect r(at, text);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip | layoutFlags(k.wordWrap);
    if (k.enabled) {
        p.setPen(QColor::fromRgb(k.color));
        p.drawText(r, flags, k.caption);
    } else {
        p.setPen(QColor::fromRgb(k.highlight));
        p.drawText(r.translated(1, 1), flags, k.caption);
        p.setPen(QColor::fromRgb(k.shadow));
        p.drawText(r, flags, k.caption);
    }
}

}  // namespace huesnap
