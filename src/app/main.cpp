#include <QStringList>
#include <cstdio>
#include <optional>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/ScriptedPick.h"
#include "controls/UiFont.h"
#include "platform/ClipboardKeeper.h"
#include "platform/CloseRequests.h"
#include "platform/Console.h"
#include "platform/ExecutableFolder.h"
#include "platform/Fonts.h"
#include "platform/PlatformChoice.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything of the toolkit starts: help, the version and a mistake need no
    // display and open no window.
    huesnap::platform::useParentConsole();
    const huesnap::CommandLine line = huesnap::parseCommandLine(argumentsOf(argc, argv));
    switch (line.action) {
        case huesnap::CommandLine::Action::PrintHelp:
            print(stdout, huesnap::usageText());
            return 0;
        case huesnap::CommandLine::Action::PrintVersion:
            print(stdout, huesnap::versionText() + '\n');
            return 0;
        case huesnap::CommandLine::Action::Fail:
            print(stderr, "huesnap: " + line.error + '\n' + huesnap::usageHint() + '\n');
            return 2;
        case huesnap::CommandLine::Action::OpenWindow:
        case huesnap::CommandLine::Action::Pick:
            break;
    }
    // The toolkit sees only the program's name, so that no -geometry, -reverse or -style
    // changes the windows.
    int toolkitArgc = argc > 0 ? 1 : 0;
    const bool platformChosen = huesnap::platform::chooseQtPlatform();
    huesnap::Application app(toolkitArgc, argv);
    if (platformChosen) huesnap::platform::forgetQtPlatformChoice();
    // From here on the system's requests to end the program close it as its close command
    // does, so that what is done on exit is done.
    huesnap::platform::CloseRequests closeRequests;
    QObject::connect(&closeRequests, &huesnap::platform::CloseRequests::requested, &app,
                     &huesnap::Application::closeOnRequest);
    huesnap::setUiFontFamily(huesnap::platform::loadUiFonts());
    const huesnap::platform::LocalPath folder = huesnap::platform::executableFolder();
    huesnap::TMainForm form(huesnap::platform::createNativeServices(), folder);
    std::optional<huesnap::ScriptedPick> scripted;
    if (line.action == huesnap::CommandLine::Action::Pick) scripted.emplace(form, line);
    int status = 0;
    // Asked to end while the start-up error box was up, it ends without showing the window.
    if (!app.closeRequested()) {
        form.show();
        form.activateWindow();
        if (scripted) scripted->start();
        status = app.exec();
    }
    if (scripted) status = scripted->exitCode();
    // However the window was closed, a copied colour can still be pasted afterwards.
    huesnap::platform::keepCopiedTextAfterExit(folder);
    return status;
}
