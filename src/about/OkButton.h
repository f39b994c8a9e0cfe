#pragma once

#include <QFont>

#include "widgets/ButtonSkin.h"
#include "widgets/TransBtn.h"

namespace huesnap {

using TOkButton = TTransparentButton;

// "OK": the program's skinned button at its place on the body panel.
inline TOkButton* createOkButton(QWidget* parent) {
    auto* button = new TOkButton(parent);
    applyProgramButtonLook(*button);
    button->move(217, 162);
    button->setCaption(QStringLiteral("OK"));
    return button;
}

}  // namespace huesnap
