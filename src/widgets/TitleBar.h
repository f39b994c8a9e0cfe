#pragma once

#include <QString>

class QWidget;

namespace huesnap {

namespace pictures {
enum class TitleButton;
}

class TImage;
class TLabel;
class TPanel;

// The windows' own title bar: a strip of the title gradient, 20 pixels high, inside the
// one-pixel frame of its window, with the caption in bold white on it.
struct TitleBar {
    TPanel* panel;
    TImage* gradient;  // covers the whole strip
    TLabel* caption;   // its place is the window's to set
};

// The controls' names, as the window's tests and tools look them up.
struct TitleBarNames {
    const char* panel;
    const char* gradient;
    const char* caption;
};

// Builds the title bar at (1, 1) of `frame`, as wide as the frame's inside.
TitleBar buildTitleBar(QWidget* frame, const TitleBarNames& names, const QString& caption);

// A title button on `bar`: its picture at `left`, sized to the picture, with a hint. To a
// screen reader it is a button, named by what it does and described by its hint.
TImage* addTitleButton(TPanel* bar, pictures::TitleButton which, int left,
                       const QString& spokenName, const QString& hint, const char* name);

}  // namespace huesnap
