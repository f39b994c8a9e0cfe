#pragma once

#include <QMouseEvent>
#include <QPushButton>

#include "Events.h"

namespace huesnap {

// Plain push button standing in for the skinned one until it is wired in.
class StandInButton : public QPushButton {
    Q_OBJECT
public:
    explicit StandInButton(QWidget* parent = nullptr) : QPushButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QPushButton::clicked, this, [this] { fire(OnClick, this); });
    }
    void setCaption(const QString& caption) { setText(caption); }
    TNotifyEvent OnClick;
};

}  // namespace huesnap
