#include <QFile>
#include <QFontDatabase>

#include "Fonts.h"

namespace huesnap::platform {

void loadUiFonts() {
    // A free bitmap replica, exact at 11 pixels; fontconfig does not index it by itself.
    static const char* const kCandidates[] = {"/usr/share/wine/fonts/sserife.fon"};
    for (const char* path : kCandidates) {
        if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
}

}  // namespace huesnap::platform
