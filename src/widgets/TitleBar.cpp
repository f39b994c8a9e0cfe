#include "widgets/TitleBar.h"

#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/UiFont.h"
#include "pictures/Pictures.h"

namespace huesnap {

namespace {
constexpr int kHeight = 20;
}

TitleBar buildTitleBar(QWidget* frame, const TitleBarNames& names, const QString& caption) {
    auto* panel = new TPanel(frame);
    panel->setObjectName(QString::fromLatin1(names.panel));
    panel->setGeometry(1, 1, frame->width() - 2, kHeight);

    auto* gradient = new TImage(panel);
    gradient->setObjectName(QString::fromLatin1(names.gradient));
    gradient->setGeometry(0, 0, panel->width(), panel->height());
    gradient->setPicture(pictures::titleBarGradient(), true);

    auto* label = new TLabel(caption, panel);
    label->setObjectName(QString::fromLatin1(names.caption));
    label->setFont(uiFont(true));
    label->setTextColor(Qt::white);
    label->setTransparent(true);
    return {panel, gradient, label};
}

TImage* addTitleButton(TPanel* bar, pictures::TitleButton which, int left,
                       const QString& spokenName, const QString& hint, const char* name) {
    auto* button = new TImage(bar);
    button->setObjectName(QString::fromLatin1(name));
    const QImage picture = pictures::titleButton(which, bar->devicePixelRatioF());
    button->setGeometry(left, 0, picture.width(), picture.height());
    button->setPicture(picture);
    button->setToolTip(hint);
    button->setAccessibleRole(QAccessible::Button);
    button->setAccessibleName(spokenName);
    return button;
}

}  // namespace huesnap
