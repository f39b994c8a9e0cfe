#include "controls/SystemColors.h"

namespace huesnap {

QColor sysColor(SysColor which) {
    switch (which) {
        case SysColor::BtnFace:
            return QColor(240, 240, 240);
        case SysColor::BtnShadow:
            return QColor(160, 160, 160);
        case SysColor::BtnHighlight:
            return QColor(255, 255, 255);
        case SysColor::DkShadow3D:
            return QColor(105, 105, 105);
        case SysColor::Window:
            return QColor(255, 255, 255);
        case SysColor::WindowText:
            return QColor(0, 0, 0);
    }
    return QColor();
}

}  // namespace huesnap
