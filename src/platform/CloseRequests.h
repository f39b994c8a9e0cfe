#pragma once

#include <QObject>
#include <memory>

namespace huesnap::platform {

// The system's requests that the program end (on POSIX systems SIGTERM, SIGINT and SIGHUP),
// turned into `requested` on the thread that made this object, so that the program closes
// the way its own close command does. A signal the program was started with ignored stays
// ignored (a program started through nohup, or in the background by a shell). Elsewhere
// the system closes the windows itself and this never fires. One at a time per process;
// destroying it gives the signals back their former handling.
class CloseRequests : public QObject {
    Q_OBJECT
public:
    explicit CloseRequests(QObject* parent = nullptr);
    ~CloseRequests() override;
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

signals:
    void requested();

private:
    struct Handling;
    std::unique_ptr<Handling> handling_;  // none where the pipe could not be made
};

}  // namespace huesnap::platform
