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

// A 19 × 19 title-bar button: a lit grey disc with a dark symbol, on gradient rows 0 to 18.
QImage titleButton(TitleButton which);

// The program icon: four outlined gems in two slanting pairs, 32 × 32 with transparency.
QImage appIcon();

}  // namespace huesnap::pictures
