#pragma once

#include <QComboBox>
#include <QFont>
#include <optional>

#include "controls/Events.h"

namespace huesnap {

// A drop-down list with an editable text part. OnClick follows each selection the user
// makes: an item clicked in the dropped-down list, or a step with the arrow keys, in the
// closed box or in the open list. The text is set first. The wheel steps the closed box
// only while it has the keyboard focus, and gives it no focus.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    int ItemIndex() const { return currentIndex(); }
    void showPopup() override;
    // The font of what the user types. The edit part takes it when the box first gets the
    // focus, as nothing can be typed before: until then it shows only names from the list,
    // which the box's own font may draw as well, and no font is loaded for it at start.
    void setTypedFont(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The list, watched from the moment it first drops down; none is built before then.
    QAbstractItemView* list_ = nullptr;
    std::optional<QFont> typedFont_;  // not yet given to the edit part
    bool forwarding_ = false;         // a key of the open list is being handed on to it
};

}  // namespace huesnap
