#include "Main.h"

#include "Application.h"
#include "ClipboardKeeper.h"
#include "ExecutableFolder.h"
#include "Fonts.h"
#include "PlatformChoice.h"

int main(int argc, char** argv) {
    // The program takes no options, and neither does the toolkit on its behalf: Qt sees only
    // the program's name, so that no -geometry, -reverse or -style changes the windows.
    int toolkitArgc = argc > 0 ? 1 : 0;
    const bool platformChosen = huesnap::platform::chooseQtPlatform();
    huesnap::Application app(toolkitArgc, argv);
    if (platformChosen) huesnap::platform::forgetQtPlatformChoice();
    huesnap::platform::loadUiFonts();
    const QString folder = huesnap::platform::executableFolder();
    huesnap::TMainForm form(huesnap::platform::createNativeServices(), folder);
    form.show();
    form.activateWindow();
    const int status = app.exec();
    // However the window was closed, a copied colour can still be pasted afterwards.
    huesnap::platform::keepCopiedTextAfterExit(folder);
    return status;
}
