#include "app/ScriptedPick.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/MainForm.h"
#include "color/Readout.h"

namespace huesnap {

ScriptedPick::ScriptedPick(TMainForm& form, const CommandLine& line)
    : form_(form), format_(line.format), copy_(line.copy) {
    connect(&form_, &TMainForm::colorPicked, this, &ScriptedPick::picked);
    connect(&form_, &TMainForm::pickingCancelled, this, &ScriptedPick::cancelled);
}

void ScriptedPick::start() {
    // Picking begins as F5 would, on a window the user can see: the panel is where the window
    // stands, and the window is there to take the keys.
    QWindow* window = form_.windowHandle();
    if (window == nullptr || window->isExposed()) {
        QTimer::singleShot(0, &form_, [this] { form_.startPicking(); });
        return;
    }
    waitingFor_ = window;
    window->installEventFilter(this);
}

bool ScriptedPick::eventFilter(QObject* watched, QEvent* event) {
    if (watched == waitingFor_ && event->type() == QEvent::Expose && waitingFor_->isExposed()) {
        waitingFor_->removeEventFilter(this);
        waitingFor_ = nullptr;
        QTimer::singleShot(0, &form_, [this] { form_.startPicking(); });
    }
    return QObject::eventFilter(watched, event);
}

void ScriptedPick::picked(TColor color) {
    const QString text = pickedText(format_, readoutOf(color));
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
    if (copy_) form_.copyText(text);
    exitCode_ = 0;
    form_.close();
}

void ScriptedPick::cancelled() {
    exitCode_ = 1;
    form_.close();
}

}  // namespace huesnap
