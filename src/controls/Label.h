#pragma once

#include <QColor>
#include <QString>

#include "controls/MouseControl.h"

namespace huesnap {

// A text label. Unless transparent it paints its background in its colour first.
class TLabel : public MouseControl {
    Q_OBJECT
public:
    explicit TLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    void setTransparent(bool transparent);
    void setTextColor(const QColor& color);
    // Sizes the label to its caption in its font.
    void autoSize();
    // Widens the label where its font draws the caption wider than designed.
    void fitCaption();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor color_;
    QColor textColor_;
    bool transparent_ = false;
};

}  // namespace huesnap
