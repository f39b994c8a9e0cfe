#pragma once

#include <QColor>
#include <QWidget>

namespace huesnap {

// A panel: filled with its colour, optionally with a one-pixel lowered outer bevel.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool loweredBevel() const { return lowered_; }
    void setLoweredBevel(bool lowered);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
    bool lowered_ = false;
};

}  // namespace huesnap
