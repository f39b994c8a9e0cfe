#pragma once

#include <QString>

#include "platform/LocalPath.h"
#include "platform/Platform.h"

namespace huesnap {

// The help to open from the program's folder: help.chm where the desktop has a program for
// it, else the same help as a web page, help.html, when that is there; help.chm otherwise.
platform::LocalPath HelpPage(const platform::LocalPath& folder, platform::DesktopOpener& opener);

}  // namespace huesnap
