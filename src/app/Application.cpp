#include "Application.h"

#include <cstdio>
#include <exception>

#include "AppInfo.h"
#include "Main.h"

namespace huesnap {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("huesnap");
    setApplicationVersion(QStringLiteral("1.1.0.0"));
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
