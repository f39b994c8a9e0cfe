#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QWidget>

#include "controls/Image.h"
#include "controls/Panel.h"
#include "pictures/Pictures.h"
#include "widgets/TitleBar.h"

namespace huesnap {
namespace {

using pictures::TitleButton;

constexpr const char* kRemake =
    "src/pictures/ReadyPictures.cpp is out of step with the drawing in Pictures.cpp; remake it "
    "with: cmake --build <build> --target huesnap_ready_pictures";

// Where the two first differ, or an empty string when they are the same image.
QString firstDifference(const QImage& ready, const QImage& drawn) {
    if (ready.size() != drawn.size() || ready.format() != drawn.format())
        return QStringLiteral("size or format: %1x%2 format %3, drawn %4x%5 format %6")
            .arg(ready.width())
            .arg(ready.height())
            .arg(ready.format())
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(drawn.format());
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* r = reinterpret_cast<const quint32*>(ready.constScanLine(y));
        const auto* d = reinterpret_cast<const quint32*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (r[x] != d[x])
                return QStringLiteral("pixel (%1, %2): ready %3, drawn %4")
                    .arg(x)
                    .arg(y)
                    .arg(r[x], 8, 16, QLatin1Char('0'))
                    .arg(d[x], 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// What an unscaled screen shows must be what the drawing makes, to the bit: the stored
// words, alpha included, not merely the colours.
TEST(ReadyPictures, EqualTheDrawingExactly) {
    struct Case {
        const char* name;
        QImage ready;
        QImage drawn;
    };
    std::vector<Case> cases;
    for (TitleButton which : pictures::kTitleButtons) {
        cases.push_back(
            {"title button", pictures::readyTitleButton(which), pictures::drawTitleButton(which)});
    }
    cases.push_back({"program icon", pictures::readyAppIcon(), pictures::drawAppIcon()});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].name << " #" << i);
        EXPECT_EQ(firstDifference(cases[i].ready, cases[i].drawn).toStdString(), "") << kRemake;
    }
}

// At scale 1 the title bar takes the ready pixels themselves (no painting, no copy); scaled,
// it draws them, to the same effect.
TEST(ReadyPictures, TitleButtonsTakeThemUnscaledAndDrawThemScaled) {
    QWidget frame;
    frame.resize(128, 40);
    const TitleBar bar = buildTitleBar(&frame, {"panel", "gradient", "caption"}, "HSN");
    ASSERT_EQ(frame.devicePixelRatioF(), 1.0);  // the tier's screen is unscaled
    TImage* button = addTitleButton(bar.panel, TitleButton::Min, 84, "Minimise", "", "bMin");
    EXPECT_EQ(button->picture().constBits(),
              pictures::readyTitleButton(TitleButton::Min).constBits());

    for (qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage shown = pictures::titleButton(TitleButton::Exit, scale);
        EXPECT_EQ(shown.constBits() == pictures::readyTitleButton(TitleButton::Exit).constBits(),
                  scale == 1.0);
        EXPECT_EQ(
            firstDifference(shown, pictures::drawTitleButton(TitleButton::Exit)).toStdString(), "");
        const QImage icon = pictures::appIcon(scale);
        EXPECT_EQ(icon.constBits() == pictures::readyAppIcon().constBits(), scale == 1.0);
        EXPECT_EQ(firstDifference(icon, pictures::drawAppIcon()).toStdString(), "");
    }
}

}  // namespace
}  // namespace huesnap
