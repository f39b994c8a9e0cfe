#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "widgets/ButtonTypes.h"

namespace huesnap {

// The caption drawn once into a transparent layer the size of the button, and drawn again
// only when something it depends on changes: laying out and rasterising text costs far more
// than copying the layer.
class CaptionLayer {
public:
    struct Key {
        QString caption;
        QFont font;
        QRgb color = 0;
        QRgb highlight = 0;
        QRgb shadow = 0;
        bool enabled = true;
        QSize button;
        QRect glyph;  // the glyph's place, which the caption's place follows
        bool wordWrap = false;
        TTextAlign align = TTextAlign::ttaCenter;
        int spacing = 0;
        qreal devicePixelRatio = 1;
        int dpi = 96;
        bool operator==(const Key&) const = default;
    };

    // The layer for `key`, whose pixel (1, 1) lies on the button's top-left corner, so that
    // shifted one pixel right and down it still holds what lies left of and above the button.
    const QImage& layer(const Key& key);

    // The caption's measured width and height.
    static QSize measure(const QString& caption, const QFont& font, QSize button, bool wordWrap);

private:
    void render();

    Key key_;
    QImage image_;
};

}  // namespace huesnap
