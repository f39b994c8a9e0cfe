#pragma once

#include <QLineEdit>

#include "ClickTracker.h"
#include "Events.h"

namespace huesnap {

// A borderless read-only edit box. OnClick is a left press and release over the box;
// OnDblClick comes with the second press of a double-click.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text = QString(), QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void SelectAll() { selectAll(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    ClickTracker click_;
};

}  // namespace huesnap
