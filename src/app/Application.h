#pragma once

#include <QApplication>
#include <exception>

namespace huesnap {

// Errors that escape a handler are shown by the main window's default error handler and
// the program carries on. They are caught where the handler is called (see Events.h) and,
// as a last resort, here: Qt lets no exception cross its event loop.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // The system asked the program to end: it closes as by its own close command, after the
    // modal boxes that would hold the main window back.
    void closeOnRequest();
    bool closeRequested() const { return closeRequested_; }

private:
    static void handleException(const std::exception& error);

    bool closeRequested_ = false;
};

}  // namespace huesnap
