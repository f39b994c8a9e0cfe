#pragma once

#include <QFont>
#include <QString>

namespace huesnap {

// The windows' face: the classic 8-point sans serif, 11-pixel characters. Its family is
// "MS Sans Serif" unless the platform has given the face under another name.
QFont uiFont(bool bold = false);

// Set once at start-up, before the first window is built.
void setUiFontFamily(const QString& family);

// The same face drawn without the text shaper, for texts the program writes: it lays them
// out at about half the cost, and a window that needs no shaped font at start loads neither
// the shaper nor a second font. Its captions and names have no kerning pair or ligature in
// this face and come out as shaped (a test holds them to it); digits do too, but for "11".
inline QFont unshapedUiFont(bool bold = false) {
    QFont f = uiFont(bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

}  // namespace huesnap
