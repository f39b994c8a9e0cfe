// The title bar: dragging the window and the window commands.
#include <QDir>
#include <QUrl>

#include "app/HelpPage.h"
#include "app/Main.h"

namespace huesnap {

void TMainForm::Image2MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    FDragging = true;
    FAnchorPending = true;
}

void TMainForm::Image2MouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    if (!FDragging) return;
    if (WindowState() == TWindowState::wsMaximized) return;
    if (FAnchorPending) {
        FDragX = x;
        FDragY = y;
        FAnchorPending = false;
        return;
    }
    SetLeft(Left() + x - FDragX);
    SetTop(Top() + y - FDragY);
}

void TMainForm::Image2MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    FDragging = false;
}

void TMainForm::rollTo(int height, TImage* shown, TImage* hidden) {
    // Picking, the window leaves the screen-sized state; what it then shows of its own
    // surface is what the screen showed at its place: the panel, as it stands now.
    if (picking_.hasSurface() && WindowState() == TWindowState::wsMaximized) {
        picking_.keepPicture(OwnForm->grab().toImage(), mapToGlobal(OwnForm->pos()));
    }
    SetWindowState(TWindowState::wsNormal);
    holdPointerWhilePicking();
    SetWidth(mainwindow::kWidth);
    SetHeight(height);
    shown->show();
    hidden->hide();
}

void TMainForm::bUpClick(QObject*) { rollTo(mainwindow::kRolledUpHeight, bDown, bUp); }

void TMainForm::bDownClick(QObject*) { rollTo(mainwindow::kFullHeight, bUp, bDown); }

void TMainForm::bMinClick(QObject*) { showMinimized(); }

void TMainForm::bExitClick(QObject*) { close(); }

void TMainForm::FormCloseQuery(QObject*, bool& canClose) {
    SetWindowState(TWindowState::wsNormal);
    holdPointerWhilePicking();
    canClose = true;
}

void TMainForm::bHelpClick(QObject*) {
    // Opened by path with the desktop's handler; a failure shows nothing.
    services_.opener->open(HelpPage(exeFolder_, *services_.opener).url());
}

}  // namespace huesnap
