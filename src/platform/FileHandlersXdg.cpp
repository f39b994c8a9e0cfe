#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QTextStream>

#include "platform/FileHandlers.h"

namespace huesnap::platform {

namespace {

QStringList foldersFrom(const char* homeVariable, const QString& homeDefault,
                        const char* dirsVariable, const QString& dirsDefault) {
    QString home = qEnvironmentVariable(homeVariable);
    if (home.isEmpty()) home = homeDefault;
    QString dirs = qEnvironmentVariable(dirsVariable);
    if (dirs.isEmpty()) dirs = dirsDefault;
    return QStringList{home} + dirs.split(':', Qt::SkipEmptyParts);
}

// One group of a desktop-entry style file, as key to value.
using Group = QHash<QString, QString>;

QHash<QString, Group> readGroups(const QString& path) {
    QHash<QString, Group> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const Group& group, const QString& key) {
    return group.value(key).split(';', Qt::SkipEmptyParts);
}

struct Application {
    QString path;
    bool usable = false;
    QStringList mimeTypes;
};

// Every desktop entry by its id ("sub/app.desktop" is "sub-app.desktop"); the first folder
// that has an id decides it.
QHash<QString, Application> applications(const XdgFolders& folders) {
    QHash<QString, Application> found;
    for (const QString& dataFolder : folders.data) {
        const QString root = QDir(dataFolder).filePath("applications");
        QDirIterator it(root, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = QDir(root).relativeFilePath(path).replace('/', '-');
            if (found.contains(id)) continue;
            const Group entry = readGroups(path).value("Desktop Entry");
            Application app;
            app.path = path;
            app.usable = entry.value("Type") == "Application" && entry.value("Hidden") != "true";
            app.mimeTypes = listValue(entry, "MimeType");
            found.insert(id, app);
        }
    }
    return found;
}

}  // namespace

XdgFolders XdgFolders::fromEnvironment() {
    const QString home = QDir::homePath();
    return {foldersFrom("XDG_CONFIG_HOME", home + "/.config", "XDG_CONFIG_DIRS", "/etc/xdg"),
            foldersFrom("XDG_DATA_HOME", home + "/.local/share", "XDG_DATA_DIRS",
                        "/usr/local/share:/usr/share")};
}

bool xdgHasApplicationFor(const QStringList& mimeTypes, const XdgFolders& folders) {
    const QHash<QString, Application> apps = applications(folders);
    QSet<QString> named, removed;
    QStringList lists;
    for (const QString& folder : folders.config) lists << QDir(folder).filePath("mimeapps.list");
    for (const QString& folder : folders.data) {
        lists << QDir(folder).filePath("applications/mimeapps.list");
    }
    for (const QString& list : lists) {
        const QHash<QString, Group> groups = readGroups(list);
        for (const QString& type : mimeTypes) {
            for (const char* group : {"Default Applications", "Added Associations"}) {
                for (const QString& id : listValue(groups.value(group), type)) {
                    if (!removed.contains(id)) named.insert(id);
                }
            }
            for (const QString& id : listValue(groups.value("Removed Associations"), type)) {
                if (!named.contains(id)) removed.insert(id);
            }
        }
    }
    for (auto it = apps.begin(); it != apps.end(); ++it) {
        if (!it->usable || removed.contains(it.key())) continue;
        if (named.contains(it.key())) return true;
        for (const QString& type : mimeTypes) {
            if (it->mimeTypes.contains(type)) return true;
        }
    }
    return false;
}

bool desktopHasHandlerFor(const QString& filePath) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return false;
    return xdgHasApplicationFor(QStringList{type.name()} + type.aliases(),
                                XdgFolders::fromEnvironment());
}

}  // namespace huesnap::platform
