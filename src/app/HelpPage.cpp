#include "app/HelpPage.h"

namespace huesnap {

platform::LocalPath HelpPage(const platform::LocalPath& folder, platform::DesktopOpener& opener) {
    const platform::LocalPath chm = folder + "help.chm";
    const platform::LocalPath html = folder + "help.html";
    // Most Linux desktops have no viewer for compiled help, while every one has a browser.
    const bool chmShown = chm.exists() && opener.hasHandlerFor(chm.text());
    return !chmShown && html.exists() ? html : chm;
}

}  // namespace huesnap
