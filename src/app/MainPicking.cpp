// Picking mode and the magnifier.
#include "Magnifier.h"
#include "Main.h"

namespace huesnap {

void TMainForm::bStartClick(QObject*) {
    // The screen as it is now becomes the picking surface.
    frozen_ = services_.screen->grab(screen());
    OwnForm->move(OwnForm->x(), Top());
    OwnForm->move(Left(), OwnForm->y());
    SetWindowState(TWindowState::wsMaximized);
    bStart->OnClick = nullptr;
    Action1->setShortcut(QKeySequence());
    update();
}

void TMainForm::FormMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    FPickX = x;
    FPickY = y;
    ShowZoom(x, y);
    ShowColor(readSurfacePixel(FPickX, FPickY));
}

void TMainForm::FormClick(QObject*) {
    SetWindowState(TWindowState::wsNormal);
    OwnForm->move(OwnForm->x(), 0);
    OwnForm->move(0, OwnForm->y());
    bStart->OnClick = [this](QObject* sender) { bStartClick(sender); };
    Action1->setShortcut(QKeySequence(Qt::Key_F5));
}

void TMainForm::ShowZoom(int x, int y) {
    const int c = magnifier::radius(FZoom);
    const QPoint global = mapToGlobal(QPoint(x, y));
    const qreal dpr = devicePixelRatioF();
    const QPoint centre(qRound(global.x() * dpr) - frozen_.deviceOrigin.x(),
                        qRound(global.y() * dpr) - frozen_.deviceOrigin.y());
    magnifier::magnify(frozen_.image, centre, c, imgZoom->canvas());
    imgZoom->changed();
}

void TMainForm::imgZoomMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    FZoomX = x;
    FZoomY = y;
}

void TMainForm::imgZoomClick(QObject*) {
    const QImage& canvas = imgZoom->canvas();
    TColor color = kFailedColor;
    if (canvas.rect().contains(FZoomX, FZoomY)) {
        const QRgb rgb = canvas.pixel(FZoomX, FZoomY);
        color = makeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    ShowColor(color);
}

void TMainForm::UpDown1Click(QObject*, TUpDown::Button) { FZoom = UpDown1->Position(); }

}  // namespace huesnap
