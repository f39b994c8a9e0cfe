#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QTimer>
#include <memory>
#include <vector>

#include "controls/ClickTracker.h"
#include "controls/Events.h"

namespace huesnap {

struct EditStretchStep;

// A borderless read-only edit box. OnClick is a left press and release over the box;
// OnDblClick comes with the second press of a double-click whose first press was on this box.
// Focus that does not come from the mouse selects the whole text (AutoSelect), and the
// selection is kept, but drawn only while the box has the keyboard focus (HideSelection).
// A text too wide for the box is drawn condensed just enough to show whole.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text = QString(), QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void SelectAll() { selectAll(); }
    using QLineEdit::cursorRect;  // where the caret is drawn

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void restartCaret();
    void showSelection(bool shown);
    void fitText();
    QFont fontAt(int stretch) const;
    qreal advanceAt(int stretch, const QString& text);
    bool pairsWithLastPress(const QMouseEvent* e) const;

    ClickTracker click_;
    bool hadLeftPress_ = false;
    quint64 lastLeftPress_ = 0;  // timestamp of the last left press this box received
    bool doubleHeld_ = false;    // the double-click's button is still down
    bool fitting_ = false;       // fitText() is changing the font
    QFont baseFont_;             // the font as given, before any condensing
    int stretch_ = -1;           // the stretch fitText() last set, -1 for none yet
    // Of baseFont_, per stretch step; shared by all boxes with the same font.
    std::vector<std::shared_ptr<EditStretchStep>> steps_;
    // The toolkit draws no caret in a read-only box; this one shows where it is, blinking.
    QTimer caretBlink_;
    bool caretShown_ = false;
};

}  // namespace huesnap
