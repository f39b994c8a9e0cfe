// Which handler each control's events reach.
#include "Main.h"

namespace huesnap {

void TMainForm::bindHandlers() {
    const auto bindDrag = [this](MouseControl* handle) {
        handle->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers k, int x,
                                     int y) { Image2MouseDown(s, b, k, x, y); };
        handle->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers k, int x, int y) {
            Image2MouseMove(s, k, x, y);
        };
        handle->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers k, int x,
                                   int y) { Image2MouseUp(s, b, k, x, y); };
    };
    bindDrag(Image2);
    bindDrag(Label1);

    bDown->OnClick = [this](QObject* s) { bDownClick(s); };
    bHelp->OnClick = [this](QObject* s) { bHelpClick(s); };
    bUp->OnClick = [this](QObject* s) { bUpClick(s); };
    bMin->OnClick = [this](QObject* s) { bMinClick(s); };
    bExit->OnClick = [this](QObject* s) { bExitClick(s); };

    imgZoom->OnClick = [this](QObject* s) { imgZoomClick(s); };
    imgZoom->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers k, int x, int y) {
        imgZoomMouseMove(s, k, x, y);
    };
    UpDown1->OnClick = [this](QObject* s, TUpDown::Button b) { UpDown1Click(s, b); };

    bCopy->OnClick = [this](QObject* s) { bCopyClick(s); };
    bAbout->OnClick = [this](QObject* s) { bAboutClick(s); };
    bStart->OnClick = [this](QObject* s) { bStartClick(s); };
    for (TEdit* field : valueFields()) {
        field->OnClick = [this](QObject* s) { cRClick(s); };
        field->OnDblClick = [this](QObject* s) { cRDblClick(s); };
    }
    cList->OnClick = [this](QObject* s) { cListClick(s); };

    connect(Action1, &QAction::triggered, this, [this] { bStartClick(Action1); });
    connect(Action2, &QAction::triggered, this, [this] { bCopyClick(Action2); });
    connect(&picking_, &picking::PickingSession::surfaceChanged, this, [this] { update(); });
}

}  // namespace huesnap
