#include "app/HelpPage.h"

#include <QFileInfo>

namespace huesnap {

QString HelpPage(const QString& folder, platform::DesktopOpener& opener) {
    const QString chm = folder + "help.chm";
    const QString html = folder + "help.html";
    // Most Linux desktops have no viewer for compiled help, while every one has a browser.
    const bool chmShown = QFileInfo::exists(chm) && opener.hasHandlerFor(chm);
    return !chmShown && QFileInfo::exists(html) ? html : chm;
}

}  // namespace huesnap
