#include "Application.h"

#include <cstdio>
#include <exception>

#include "AppInfo.h"
#include "Main.h"
#include "Version.h"

namespace huesnap {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("huesnap");
    setApplicationVersion(QString::fromLatin1(kVersion));
    setDesktopFileName(QStringLiteral("example.huesnap.Huesnap"));  // ties the window to its launcher
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (MainForm != nullptr) {
            MainForm->HandleException(error);
        } else {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    return true;
}

}  // namespace huesnap
