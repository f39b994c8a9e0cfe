#include "app/Application.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <cstdio>
#include <exception>

#include "Version.h"
#include "app/MainForm.h"
#include "controls/Events.h"
#include "pictures/Pictures.h"

namespace huesnap {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("huesnap");
    setApplicationVersion(QString::fromLatin1(kVersion));
    // Ties the windows to their launcher.
    setDesktopFileName(QString::fromLatin1(kAppId));
    // What the executable's icon is elsewhere: every window shows it, installed or not.
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::appIcon(devicePixelRatio()))));
    setErrorHandler(&Application::handleException);
}

Application::~Application() { setErrorHandler(nullptr); }

void Application::handleException(const std::exception& error) {
    if (MainForm != nullptr) {
        MainForm->HandleException(error);
    } else {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        handleException(error);
    }
    return true;
}

void Application::closeOnRequest() {
    closeRequested_ = true;
    QList<QPointer<QWidget>> modalBoxes;
    for (QWidget* window : topLevelWidgets()) {
        if (window->isVisible() && window->isModal()) modalBoxes.append(window);
    }
    for (const QPointer<QWidget>& box : modalBoxes) {
        if (box) box->close();
    }
    if (MainForm != nullptr) MainForm->close();
}

}  // namespace huesnap
