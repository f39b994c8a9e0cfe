#pragma once

#include <QColor>
#include <QPalette>

namespace huesnap {

// The system colours a button draws with, resolved from a palette when they are needed:
// face = Button, shadow = Dark, highlight = Light, dark shadow = Shadow, always from the
// Active group, because system colours do not follow a control's or window's state.
struct ButtonColors {
    QColor face;
    QColor shadow;
    QColor highlight;
    QColor dkShadow;

    bool operator==(const ButtonColors&) const = default;
};

ButtonColors buttonColors(const QPalette& palette);

}  // namespace huesnap
