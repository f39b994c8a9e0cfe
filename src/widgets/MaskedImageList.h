#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <vector>

class QPainter;

namespace huesnap {

// A list of equal-size images, each with a one-bit mask that leaves out the pixels of its key
// colour: the colour of the image's own bottom-left pixel when it was added.
class TMaskedImageList {
public:
    TMaskedImageList(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(entries_.size()); }

    void Clear();
    // Setting the size empties the list, since its images no longer fit.
    void SetSize(int width, int height);

    // Adds a copy of `image`, which must have the list's size; returns its index, or -1 when
    // the size differs and nothing was added.
    int AddMasked(const QImage& image);

    // The pixels as added (RGB32), the key colour and whether a pixel is masked out.
    const QImage& Image(int index) const { return entries_.at(index).pixels; }
    QRgb KeyColor(int index) const { return entries_.at(index).key; }
    bool IsMasked(int index, int x, int y) const;

    // Draws image `index` at full size with its top-left corner at `at`. Transparent: the
    // masked pixels are not drawn; otherwise they are drawn in `background`. An index outside
    // the list draws nothing and gives false.
    bool Draw(QPainter& painter, int index, QPoint at, bool transparent,
              const QColor& background) const;

private:
    struct Entry {
        QImage pixels;
        QRgb key;
        QImage masked;  // ready to draw: premultiplied, masked pixels have alpha 0
    };
    int width_;
    int height_;
    std::vector<Entry> entries_;
};

}  // namespace huesnap
