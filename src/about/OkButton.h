#pragma once

#include <QFont>
#include <QPushButton>

#include "Events.h"

namespace huesnap {

// The About box's OK button kind and its making, in this one file: the skinned button
// replaces the stand-in here and nowhere else.

// Plain push button standing in for the skinned one. It never takes the focus and is never
// a default button, so every key reaches the form itself.
class StandInOkButton : public QPushButton {
    Q_OBJECT
public:
    explicit StandInOkButton(QWidget* parent = nullptr) : QPushButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] { fire(OnClick, this); });
    }
    void setCaption(const QString& caption) { setText(caption); }
    TNotifyEvent OnClick;
};

using TOkButton = StandInOkButton;

// "OK" in the white bold face at its place on the body panel.
inline TOkButton* createOkButton(QWidget* parent, const QFont& boldFont) {
    auto* button = new TOkButton(parent);
    button->setGeometry(217, 162, 96, 25);
    button->setCaption(QStringLiteral("OK"));
    button->setFont(boldFont);
    return button;
}

}  // namespace huesnap
