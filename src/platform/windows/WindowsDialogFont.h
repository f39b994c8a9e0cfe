#pragma once

#include <QString>

namespace huesnap::platform {

// The classic dialog face at the size the windows are laid out for. Qt lists the sizes of a
// bitmap face by their line height but asks Windows by character height, so it asks the
// 8-point face for 13-pixel characters and gets the 10-point size. The system's own copy of
// the size that fits is loaded for this process alone under a face name of its own, which
// has that one size, so whatever Qt asks of it, it gets that size. On a scaled screen, where
// Qt cannot draw a bitmap face, the system's scalable stand-in for it serves.
class WindowsDialogFont {
public:
    // The family the windows' text asks for, at 11 logical pixels on a screen of that
    // device pixel ratio (the primary screen's: a window moved to a screen of another scale
    // keeps its face).
    static QString load(double devicePixelRatio);
};

}  // namespace huesnap::platform
