#include "PrivateBus.h"

#include <QFile>
#include <QStandardPaths>

namespace huesnap::testing {

PrivateBus::PrivateBus() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty() || !dir_.isValid()) {
        why_ = QStringLiteral("no dbus-daemon");
        return;
    }
    QFile model(QStringLiteral(HUESNAP_BUS_CONFIG));
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!model.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)) {
        why_ = QStringLiteral("cannot write the bus configuration");
        return;
    }
    file.write(model.readAll().replace("@DIR@", dir_.path().toUtf8()));
    file.close();
    daemon_.start(program, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
    if (!daemon_.waitForStarted(5000)) {
        why_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address_.isEmpty()) why_ = QStringLiteral("dbus-daemon gave no address");
}

PrivateBus::~PrivateBus() {
    for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) daemon_.kill();
        daemon_.waitForFinished(5000);
    }
}

QDBusConnection PrivateBus::connect(const QString& name) {
    names_ << name;
    return QDBusConnection::connectToBus(address_, name);
}

}  // namespace huesnap::testing
