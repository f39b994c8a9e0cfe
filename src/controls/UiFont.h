#pragma once

#include <QFont>

namespace huesnap {

// The windows' face: the classic 8-point sans serif, 11-pixel characters.
inline QFont uiFont(bool bold = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

}  // namespace huesnap
