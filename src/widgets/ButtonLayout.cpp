#include "widgets/ButtonLayout.h"

namespace huesnap {

ContentPlacement placeContent(TTextAlign align, QSize button, QSize glyph, QSize text,
                              int spacing) {
    const int W = button.width();
    const int H = button.height();
    const int w = glyph.width();
    const int GH = glyph.height();
    const int tw = text.width();
    const int th = text.height();
    const int S = spacing;

    const int glyphCentreX = (W - w) / 2;
    const int glyphCentreY = (H - GH) / 2;
    const int captionCentreX = W / 2 - tw / 2;
    const int captionCentreY = H / 2 - th / 2;

    int GL = glyphCentreX;
    int GT = glyphCentreY;
    switch (align) {
        case TTextAlign::ttaTopLeft:
        case TTextAlign::ttaTop:
        case TTextAlign::ttaTopRight:
            GT = H - GH - S;
            break;
        case TTextAlign::ttaBottomRight:
        case TTextAlign::ttaBottom:
        case TTextAlign::ttaBottomLeft:
            GT = S;
            break;
        case TTextAlign::ttaRight:
            GL = S;
            break;
        case TTextAlign::ttaLeft:
            GL = W - w - S;
            break;
        case TTextAlign::ttaCenter:
            break;
    }
    const int GB = GT + GH;

    int left = captionCentreX;
    int top = captionCentreY;
    switch (align) {
        case TTextAlign::ttaTopLeft:
            left = S;
            top = GT - th - S;
            break;
        case TTextAlign::ttaTop:
            top = GT - th - S;
            break;
        case TTextAlign::ttaTopRight:
            left = W - tw - S;
            top = GT - th - S;
            break;
        case TTextAlign::ttaRight:
            left = W - tw - S;
            break;
        case TTextAlign::ttaBottomRight:
            left = W - tw - S;
            top = GB + S;
            break;
        case TTextAlign::ttaBottom:
            top = GB + S;
            break;
        case TTextAlign::ttaBottomLeft:
            left = S;
            top = GB + S;
            break;
        case TTextAlign::ttaLeft:
            left = S;
            break;
        case TTextAlign::ttaCenter:
            break;
    }
    return {{GL, GT}, {left, top}};
}

}  // namespace huesnap
