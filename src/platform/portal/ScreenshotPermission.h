#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDBusPendingCallWatcher;

namespace huesnap::platform {

// Whether the desktop lets this program take screenshots without asking, as its permission
// store says. A portal that keeps such permissions (GNOME's) asks the user first, in a dialog
// of its own, when the store holds no "yes" for programs it knows no name of (app id ""), and
// stores the answer; a "no" stored is answered at once.
class ScreenshotPermission : public QObject {
    Q_OBJECT
public:
    enum class State {
        Granted,  // no question: the picture comes at once
        Denied,   // no question: the portal says no at once
        Asks,     // the desktop will ask the user first
        Unknown,  // no permission store: nothing to tell
    };
    using Answer = std::function<void(State)>;

    explicit ScreenshotPermission(QDBusConnection bus);
    ~ScreenshotPermission() override;

    // Looks the permission up; `answer` runs once, later, on this thread, unless another
    // look-up or cancel() comes first.
    void lookUp(Answer answer);
    void cancel();

    // The state the store's permissions of the screenshot entry give, by app id.
    static State fromPermissions(const QMap<QString, QStringList>& permissions);

private:
    void onReply(QDBusPendingCallWatcher* call);

    QDBusConnection bus_;
    std::unique_ptr<QDBusPendingCallWatcher> call_;
    Answer answer_;
};

}  // namespace huesnap::platform
