#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace huesnap::testing {

// A session bus of the test's own (scripts/session-bus.conf): a dbus-daemon that starts no
// services, so that nothing on the machine answers in place of the fakes, stopped with the
// object.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool started() const { return !address_.isEmpty(); }
    QString why() const { return why_; }  // why it did not start
    QString address() const { return address_; }
    // A new connection to the bus, with a unique name of its own.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QString why_;
    QStringList names_;
};

}  // namespace huesnap::testing
