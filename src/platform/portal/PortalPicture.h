#pragma once

#include <QImage>
#include <QString>

namespace huesnap::platform {

// Reads the picture file a portal answer names, by its file URI, and removes it: the file was
// made for this one request, and a desktop that saves shots to the user's pictures folder would
// otherwise fill it with ours. Only an absolute local path is taken; a named pipe, device or
// folder is refused without waiting on it. The file is removed only when it is a regular file
// that loaded as a picture, and still the one that was read; anything else is left alone.
// Null when nothing loaded.
QImage takePortalPicture(const QString& uri);

}  // namespace huesnap::platform
