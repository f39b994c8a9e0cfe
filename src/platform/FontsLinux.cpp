#include <QFont>
#include <QStringList>

#include "platform/Fonts.h"

namespace huesnap::platform {

QString loadUiFonts() {
    // The classic 8-point face is absent here; a free replica exists in some distributions,
    // but its bitmap strikes come out fixed-pitch through fontconfig, so the nearest
    // proportional sans serif stands in for it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    return QStringLiteral("MS Sans Serif");
}

}  // namespace huesnap::platform
