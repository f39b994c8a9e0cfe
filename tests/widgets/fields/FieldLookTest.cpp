// Every text the readout can write stands fully visible in its narrow field, unscrolled.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "FieldsFixture.h"
#include "color/Readout.h"

using namespace huesnap;
using namespace huesnap::testing;

namespace {

// Bounding box of the dark pixels.
QRect inkOf(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The text drawn alone, one pixel from the left, on a canvas far larger than the field.
QRect referenceInk(const QFont& font, const QString& text) {
    QImage canvas(400, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(1, 30, text);
    }
    return inkOf(canvas);
}

TEST(ValueFieldLook, EveryTextFitsItsField) {
    FieldsFixture fixture;
    fixture.createShown();
    const MainFormProbe probe = fixture.probe();
    // The design colour, colours whose texts use the widest digits and letters, and a spread
    // of others.
    std::vector<TColor> colours = {makeColor(16, 116, 192),     makeColor(255, 255, 255),
                                   makeColor(0, 0, 0),          makeColor(0x88, 0x88, 0x88),
                                   makeColor(0xDD, 0xDB, 0xCE), makeColor(0x40, 0x4D, 0xB0),
                                   makeColor(255, 0, 1)};
    for (std::uint32_t c = 0x123456, i = 0; i < 300; ++i) {
        c = (c * 1103515245u + 12345u) & 0xFFFFFFu;
        colours.push_back(c);
    }
    for (const TColor colour : colours) {
        probe.showColor(colour);
        for (TEdit* field : probe.valueFields()) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + field->text().toStdString());
            const QRect shown = inkOf(field->grab().toImage());
            const QRect alone = referenceInk(field->font(), field->text());
            EXPECT_EQ(shown.size(), alone.size()) << "clipped or scrolled";
            EXPECT_EQ(shown.left(), alone.left()) << "scrolled sideways";
            EXPECT_GE(shown.top(), 0);
            EXPECT_LE(shown.bottom(), field->height() - 1);
            EXPECT_LE(shown.right(), field->width() - 1);
        }
    }
}

}  // namespace
