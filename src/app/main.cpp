#include <QDir>

#include "AppInfo.h"
#include "Application.h"
#include "Fonts.h"
#include "Main.h"

int main(int argc, char** argv) {
    huesnap::Application app(argc, argv);
    huesnap::platform::loadUiFonts();
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith('/')) folder += '/';
    huesnap::TMainForm form(huesnap::platform::createNativeServices(), QDir::toNativeSeparators(folder));
    form.show();
    form.activateWindow();
    return app.exec();
}
