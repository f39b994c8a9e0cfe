#pragma once

#include <QComboBox>

#include "Events.h"

namespace huesnap {

// A drop-down list with an editable text part. OnClick follows each selection the user
// makes, with the mouse in the list or with the arrow keys; the text is set first.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    int ItemIndex() const { return currentIndex(); }
};

}  // namespace huesnap
