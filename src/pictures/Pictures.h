#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace huesnap::pictures {

// The title-bar gradient: 1 × 20, one colour per row; row 19 is the black separator.
inline constexpr int kGradientRows = 20;
const std::array<QColor, kGradientRows>& gradientRows();
QImage titleBarGradient();

enum class TitleButton { Help, Up, Down, Min, Exit };
inline constexpr TitleButton kTitleButtons[] = {
    TitleButton::Help, TitleButton::Up, TitleButton::Down, TitleButton::Min, TitleButton::Exit};

// What the windows show. On an unscaled screen (`scale` 1, the device pixel ratio) these are
// ready pixels, made from the drawing below: drawing them at start pages in the painter's
// strokes and gradients and costs half a MiB. On a scaled screen they are drawn.
QImage titleButton(TitleButton which, qreal scale);
QImage appIcon(qreal scale);

// A 19 × 19 title-bar button: a lit grey disc with a dark symbol, on gradient rows 0 to 18.
QImage drawTitleButton(TitleButton which);

// The program icon: four outlined gems in two slanting pairs, 32 × 32 with transparency.
QImage drawAppIcon();

// The ready pixels, generated from the drawing by huesnap_make_ready_pictures: read-only
// images on constant data, no decoder.
QImage readyTitleButton(TitleButton which);
QImage readyAppIcon();

}  // namespace huesnap::pictures
