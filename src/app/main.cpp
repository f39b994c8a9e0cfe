#include "app/Application.h"
#include "app/MainForm.h"
#include "platform/ClipboardKeeper.h"
#include "platform/CloseRequests.h"
#include "platform/ExecutableFolder.h"
#include "platform/Fonts.h"
#include "platform/PlatformChoice.h"

int main(int argc, char** argv) {
    // The program takes no options, and neither does the toolkit on its behalf: Qt sees only
    // the program's name, so that no -geometry, -reverse or -style changes the windows.
    int toolkitArgc = argc > 0 ? 1 : 0;
    const bool platformChosen = huesnap::platform::chooseQtPlatform();
    huesnap::Application app(toolkitArgc, argv);
    if (platformChosen) huesnap::platform::forgetQtPlatformChoice();
    // From here on the system's requests to end the program close it as its close command
    // does, so that what is done on exit is done.
    huesnap::platform::CloseRequests closeRequests;
    QObject::connect(&closeRequests, &huesnap::platform::CloseRequests::requested, &app,
                     &huesnap::Application::closeOnRequest);
    huesnap::platform::loadUiFonts();
    const huesnap::platform::LocalPath folder = huesnap::platform::executableFolder();
    huesnap::TMainForm form(huesnap::platform::createNativeServices(), folder);
    int status = 0;
    // Asked to end while the start-up error box was up, it ends without showing the window.
    if (!app.closeRequested()) {
        form.show();
        form.activateWindow();
        status = app.exec();
    }
    // However the window was closed, a copied colour can still be pasted afterwards.
    huesnap::platform::keepCopiedTextAfterExit(folder);
    return status;
}
