#pragma once

#include <QApplication>

namespace huesnap {

// Qt lets no exception cross its event loop: errors that escape a handler are caught
// here and shown by the main window's default error handler; the program carries on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace huesnap
