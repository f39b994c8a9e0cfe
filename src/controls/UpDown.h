#pragma once

#include <QWidget>

#include "controls/Events.h"

class QLineEdit;

namespace huesnap {

// Up and down arrows that step a position between a minimum and a maximum, without
// wrapping, and show it in an associated edit box. OnClick follows each change made by
// the user (an arrow clicked, or Up/Down pressed in the associated box).
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };

    explicit TUpDown(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setPosition(int position);
    void setAssociate(QLineEdit* edit);

    std::function<void(QObject* sender, Button button)> OnClick;

    // One user step; returns false when it would pass a limit (then nothing happens).
    bool step(Button button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Button buttonAt(int y) const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QLineEdit* associate_ = nullptr;
    int pressed_ = -1;  // index of the arrow held down, -1 for none
};

}  // namespace huesnap
