#pragma once

#include <QString>
#include <QStringList>

namespace huesnap::platform {

// Whether the desktop has a program that opens files of this kind (judged by the name).
bool desktopHasHandlerFor(const QString& filePath);

// The folders of the freedesktop.org base directories, most important first.
struct XdgFolders {
    QStringList config;  // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
    QStringList data;    // $XDG_DATA_HOME, then $XDG_DATA_DIRS

    static XdgFolders fromEnvironment();
};

// Whether an installed, not hidden application is associated with one of the MIME types,
// by its desktop entry's MimeType or by the mimeapps.list files, less any association that
// those files remove.
bool xdgHasApplicationFor(const QStringList& mimeTypes, const XdgFolders& folders);

}  // namespace huesnap::platform
