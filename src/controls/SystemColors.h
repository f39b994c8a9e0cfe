#pragma once

#include <QColor>

namespace huesnap {

// The classic system colours the controls draw with, fixed so the window looks the same
// whatever desktop theme is active.
enum class SysColor { BtnFace, BtnShadow, BtnHighlight, DkShadow3D, Window, WindowText };

QColor sysColor(SysColor which);

}  // namespace huesnap
