#pragma once

#include <QColor>
#include <QWidget>

namespace huesnap {

// The colour swatch. A value that is not a plain colour (a failed read) shows as
// "no colour": a white field crossed out in red, so it cannot be taken for a real one.
class TSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TSwatch(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setNoColor();
    bool isNoColor() const { return noColor_; }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
    bool noColor_ = false;
};

}  // namespace huesnap
