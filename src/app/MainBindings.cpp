// Which handler each control's events reach.
#include "app/Main.h"

namespace huesnap {

void TMainForm::bindHandlers() {
    for (MouseControl* handle :
         {static_cast<MouseControl*>(Image2), static_cast<MouseControl*>(Label1)}) {
        handle->OnMouseDown = to(&TMainForm::Image2MouseDown);
        handle->OnMouseMove = to(&TMainForm::Image2MouseMove);
        handle->OnMouseUp = to(&TMainForm::Image2MouseUp);
    }
    bDown->OnClick = to(&TMainForm::bDownClick);
    bHelp->OnClick = to(&TMainForm::bHelpClick);
    bUp->OnClick = to(&TMainForm::bUpClick);
    bMin->OnClick = to(&TMainForm::bMinClick);
    bExit->OnClick = to(&TMainForm::bExitClick);

    imgZoom->OnClick = to(&TMainForm::imgZoomClick);
    imgZoom->OnMouseMove = to(&TMainForm::imgZoomMouseMove);
    UpDown1->OnClick = to(&TMainForm::UpDown1Click);

    bCopy->OnClick = to(&TMainForm::bCopyClick);
    bAbout->OnClick = to(&TMainForm::bAboutClick);
    bStart->OnClick = to(&TMainForm::bStartClick);
    for (TEdit* field : valueFields()) {
        field->OnClick = to(&TMainForm::cRClick);
        field->OnDblClick = to(&TMainForm::cRDblClick);
    }
    cList->OnClick = to(&TMainForm::cListClick);

    connect(Action1, &QAction::triggered, this,
            [this] { runHandler([this] { bStartClick(Action1); }); });
    connect(Action2, &QAction::triggered, this,
            [this] { runHandler([this] { bCopyClick(Action2); }); });
    connect(&picking_, &picking::PickingSession::surfaceChanged, this, [this] { update(); });
    connect(cancelPicking_, &QAction::triggered, this, [this] { cancelPicking(); });
    picking_.setPointerGrab(services_.pointerGrab.get());
    picking_.setMoveHandler([this](QPoint client, Qt::KeyboardModifiers modifiers) {
        FormMouseMove(this, modifiers, client.x(), client.y());
    });
}

}  // namespace huesnap
