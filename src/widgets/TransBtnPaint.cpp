// Painting: the frame style's background, the state frame, then the glyph image for the
// state and the caption on top. Only prepared images and text are drawn here; the per-pixel
// work was done when the glyph changed.

#include <QPainter>

#include "widgets/ButtonLayout.h"
#include "widgets/Frame3D.h"
#include "widgets/TransBtn.h"

namespace huesnap {

namespace {

const QColor kBlack(0, 0, 0);

}  // namespace

void TTransparentButton::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    Paint(canvas);
}

void TTransparentButton::Paint(QPainter& canvas) {
    const ButtonColors colors = buttonColors(palette());
    DrawBackground(canvas, colors);
    DrawStateFrame(canvas, colors);
    DrawContent(canvas, colors);
}

void TTransparentButton::DrawBackground(QPainter& canvas, const ButtonColors& c) {
    const int W = width();
    const int H = height();
    const long long bw = FBorderWidth;
    switch (FFrameStyle) {
        case TFrameStyle::fsRegular:
            if (FTransparent) {
                FrameRect r{1, 1, W, H};
                Frame3D(canvas, r, kBlack, kBlack, bw);
            } else {
                OutlinedRectangle(canvas, {1, 1, W, H}, kBlack, bw, c.face);
            }
            return;
        case TFrameStyle::fsIndent: {
            if (FTransparent) {
                FrameRect r{0, 0, W - 1, H - 1};
                Frame3D(canvas, r, c.shadow, c.shadow, bw);
            } else {
                OutlinedRectangle(canvas, {0, 0, W - 1, H - 1}, c.shadow, bw, c.face);
            }
            FrameRect r{1, 1, W, H};
            Frame3D(canvas, r, c.highlight, c.highlight, bw);
            return;
        }
        case TFrameStyle::fsExplorer:
        case TFrameStyle::fsNone:
        case TFrameStyle::fsLight:
        case TFrameStyle::fsDark:
        case TFrameStyle::fsMono:
            break;
    }
    if (!FTransparent) canvas.fillRect(rect(), c.face);
    if (!FDesigning) return;
    FrameRect r{0, 0, W, H};
    switch (FFrameStyle) {
        case TFrameStyle::fsExplorer:
        case TFrameStyle::fsLight:
            Frame3D(canvas, r, c.highlight, c.shadow, 1);
            break;
        case TFrameStyle::fsNone:
            Frame3D(canvas, r, kBlack, kBlack, 1);
            break;
        case TFrameStyle::fsDark:
            Frame3D(canvas, r, c.face, c.dkShadow, 1);
            break;
        case TFrameStyle::fsMono:
            Frame3D(canvas, r, c.highlight, c.dkShadow, 1);
            break;
        case TFrameStyle::fsRegular:
        case TFrameStyle::fsIndent:
            break;
    }
}

void TTransparentButton::DrawStateFrame(QPainter& canvas, const ButtonColors& c) {
    FrameRect r{0, 0, width(), height()};
    // A second call of the same frame routine draws just inside the first.
    auto frame = [&](const QColor& top, const QColor& bottom, long long rings) {
        Frame3D(canvas, r, top, bottom, rings);
    };
    const long long bw = FBorderWidth;
    const bool hot = FMouseInside;
    switch (FFrameStyle) {
        case TFrameStyle::fsRegular:
        case TFrameStyle::fsIndent:
            if (FPressed) {
                if (FShowPressed) {
                    frame(kBlack, c.highlight, bw);
                    frame(c.shadow, c.face, bw);
                }
            } else if (FFrameStyle == TFrameStyle::fsRegular) {
                frame(c.highlight, kBlack, bw);
                frame(c.face, c.shadow, bw);
            } else {
                frame(c.shadow, c.highlight, bw);
            }
            break;
        case TFrameStyle::fsExplorer:
            if (FPressed) {
                if (hot || FDown) {
                    if (FShowPressed)
                        frame(c.shadow, c.highlight, bw);
                    else
                        frame(c.highlight, c.shadow, bw);
                }
            } else if (hot) {
                frame(c.highlight, c.shadow, bw);
            }
            break;
        case TFrameStyle::fsNone:
            break;
        case TFrameStyle::fsLight:
            if (!FPressed)
                frame(c.highlight, c.shadow, 1);
            else if (FShowPressed)
                frame(c.shadow, c.highlight, 1);
            break;
        case TFrameStyle::fsDark:
            if (!FPressed)
                frame(c.face, c.dkShadow, 1);
            else if (FShowPressed)
                frame(c.dkShadow, c.face, 1);
            break;
        case TFrameStyle::fsMono:
            if (!FPressed)
                frame(c.highlight, c.dkShadow, 1);
            else if (FShowPressed)
                frame(c.dkShadow, c.highlight, 1);
            break;
    }
}

void TTransparentButton::DrawContent(QPainter& canvas, const ButtonColors& colors) {
    int w = FGlyph.width() / FNumGlyphs;
    if (w < 1) w = FGlyph.width();
    const QSize frame(w, FGlyph.height());
    const QPoint at = placeContent(FTextAlign, size(), frame, QSize(), FSpacing).glyph;
    const QRect glyphRect(at, frame);
    // The glyph is kept as plain pixels only; there are no device resources to give up.
    if (!FGlyph.isNull()) DrawGlyph(canvas, glyphRect, colors);
    if (!FCaption.isEmpty()) DrawCaption(canvas, glyphRect, colors);
}

void TTransparentButton::DrawGlyph(QPainter& canvas, const QRect& rect,
                                   const ButtonColors& colors) {
    const bool enabled = isEnabled();
    int index = 0;
    switch (FNumGlyphs) {
        case 2:
            index = enabled ? 0 : 1;
            break;
        case 3:
        case 4:
            index = !enabled ? 1 : FPressed ? 2 : 0;
            break;
        default:
            break;
    }
    if (FGlyph.isNull()) return;
    QPoint at = rect.topLeft();
    if (FPressed && FShowPressed) at += QPoint(1, 1);
    if (FFrameStyle == TFrameStyle::fsExplorer && FAutoGray && !FMouseInside)
        index = FImages.Count() - 2;
    if (!enabled && FNumGlyphs == 1) index = FImages.Count() - 1;
    FImages.Draw(canvas, index, at, FTransparent, colors.face);
}

void TTransparentButton::DrawCaption(QPainter& canvas, const QRect& rect,
                                     const ButtonColors& colors) {
    const QPaintDevice* device = canvas.device();
    const CaptionLayer::Key key{FCaption,
                                font(),
                                FontColor().rgb(),
                                colors.highlight.rgb(),
                                colors.shadow.rgb(),
                                isEnabled(),
                                size(),
                                rect,
                                FWordWrap,
                                FTextAlign,
                                FSpacing,
                                device ? device->devicePixelRatio() : 1.0,
                                device ? device->logicalDpiY() : logicalDpiY()};
    QPoint at(-1, -1);
    if (FPressed && FShowPressed) at += QPoint(1, 1);
    canvas.drawImage(at, FCaptionLayer.layer(key));
}

}  // namespace huesnap
