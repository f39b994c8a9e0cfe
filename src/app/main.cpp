#include "Main.h"

#include "AppInfo.h"
#include "Application.h"
#include "ExecutableFolder.h"
#include "Fonts.h"

int main(int argc, char** argv) {
    // The program takes no options, and neither does the toolkit on its behalf: Qt sees only
    // the program's name, so that no -geometry, -reverse or -style changes the windows.
    int toolkitArgc = argc > 0 ? 1 : 0;
    huesnap::Application app(toolkitArgc, argv);
    huesnap::platform::loadUiFonts();
    huesnap::TMainForm form(huesnap::platform::createNativeServices(),
                            huesnap::platform::executableFolder());
    form.show();
    form.activateWindow();
    return app.exec();
}
