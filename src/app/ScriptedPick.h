#pragma once

#include <QObject>

#include "app/CommandLine.h"
#include "color/TColor.h"

class QWindow;

namespace huesnap {

class TMainForm;

// A run that picks once (--pick): picking starts as soon as the window is on the screen, a
// click prints the colour on standard output, Escape prints nothing, and either ends the
// program.
class ScriptedPick : public QObject {
    Q_OBJECT
public:
    ScriptedPick(TMainForm& form, const CommandLine& line);

    // Call once the window has been shown.
    void start();
    // The program's exit code: 0 once a colour was printed, 1 otherwise (Escape, or the
    // window closed).
    int exitCode() const { return exitCode_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void picked(TColor color);
    void cancelled();

    TMainForm& form_;
    PickFormat format_;
    bool copy_;
    QWindow* waitingFor_ = nullptr;  // the window whose first exposure starts picking
    int exitCode_ = 1;
};

}  // namespace huesnap
