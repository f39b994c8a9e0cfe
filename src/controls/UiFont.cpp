#include "controls/UiFont.h"

namespace huesnap {

namespace {

QString& family() {
    static QString name = QStringLiteral("MS Sans Serif");
    return name;
}

}  // namespace

QFont uiFont(bool bold) {
    QFont f(family());
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

void setUiFontFamily(const QString& name) {
    if (!name.isEmpty()) family() = name;
}

}  // namespace huesnap
