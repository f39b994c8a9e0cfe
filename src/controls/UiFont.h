#pragma once

#include <QFont>
#include <QString>

namespace huesnap {

// The windows' face: the classic 8-point sans serif, 11-pixel characters. Its family is
// "MS Sans Serif" unless the platform has given the face under another name.
QFont uiFont(bool bold = false);

// Set once at start-up, before the first window is built.
void setUiFontFamily(const QString& family);

}  // namespace huesnap
