#pragma once

#include <QString>
#include <QStringList>

#include "color/Readout.h"

namespace huesnap {

// How a colour picked from a script is printed.
enum class PickFormat { Html, Delphi, Cpp, Vb, Rgb, Hsl };

// What the command line asks for. It is read before any window exists, so that --help,
// --version and a mistake need no display.
struct CommandLine {
    enum class Action {
        OpenWindow,    // no options: the window, as always
        Pick,          // --pick: picking at once, the colour on standard output
        PrintVersion,  // --version
        PrintHelp,     // --help
        Fail,          // a mistake: `error` says which
    };
    Action action = Action::OpenWindow;
    PickFormat format = PickFormat::Html;
    bool copy = false;  // --copy: the printed text also goes to the clipboard
    QString error;
};

// `arguments` as the program got them, its own name first.
CommandLine parseCommandLine(const QStringList& arguments);

// Every option, one line each.
QString usageText();
// "Huesnap 1.1"
QString versionText();
// The hint printed after a mistake.
QString usageHint();

// The text printed for a picked colour: the one its value field shows (for rgb and hsl,
// the three fields joined by commas).
QString pickedText(PickFormat format, const ReadoutTexts& texts);

}  // namespace huesnap
