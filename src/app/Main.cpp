#include "Main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "DialogChars.h"
#include "ErrorReport.h"
#include "Readout.h"
#include "Version.h"

namespace huesnap {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(platform::Services services, QString exeFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(std::move(services)),
      exeFolder_(std::move(exeFolder)),
      picking_(*services_.screen, services_.pointer.get(), [this] { return screen(); }) {
    MainForm = this;
    setObjectName("MainForm");
    setWindowTitle(QString::fromLatin1(kTitle));
    // The window has no background of its own: what no control covers is never painted
    // by the system; in picking mode paintEvent shows the frozen screen there.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setGeometry(mainwindow::kLeft, mainwindow::kTop, mainwindow::kWidth, mainwindow::kFullHeight);
    keepOnScreen();
    normalGeometry_ = geometry();
    buildLayout();
    // Mouse events that the panel's controls leave unhandled stop at the panel: only what
    // happens on the window's own surface is the surface's.
    OwnForm->setAttribute(Qt::WA_NoMousePropagation);
    bindHandlers();
    installDialogChars(this);  // '&' accelerators of the skinned buttons
    try {
        FormCreate(this);
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate(QObject*) {
    FZoom = 2;
    fields_->makeCurrent(cR);
    LoadColorTable();
}

void TMainForm::HandleException(const std::exception& error) {
    reportException(*services_.errorBox, isVisible() ? this : nullptr, error);
}

void TMainForm::ShowColor(TColor color) {
    if (hasHighByte(color)) {
        cBox->setNoColor();
    } else {
        cBox->setColor(QColor(redOf(color), greenOf(color), blueOf(color)));
    }
    const ReadoutTexts t = readoutOf(color);
    FHtmlText = QString::fromStdString(t.html);
    FDelphiText = QString::fromStdString(t.delphi);
    FCppText = QString::fromStdString(t.cpp);
    FVBText = QString::fromStdString(t.vb);
    fields_->show(t);
}

// --- Window position, size and state ----------------------------------------------------

void TMainForm::SetLeft(int left) { move(left, y()); }
void TMainForm::SetTop(int top) { move(x(), top); }
void TMainForm::SetWidth(int width) { resize(width, height()); }
void TMainForm::SetHeight(int height) { resize(width(), height); }

// The designed place, unless part of the window would be off the screen there (a small or a
// scaled screen): then the nearest place where all of it shows.
void TMainForm::keepOnScreen() {
    QScreen* s = QGuiApplication::screenAt(geometry().topLeft());
    if (s == nullptr) s = QGuiApplication::primaryScreen();
    if (s == nullptr) return;
    const QRect room = s->availableGeometry();
    if (room.contains(geometry())) return;
    const int x =
        std::clamp(geometry().x(), room.left(), std::max(room.left(), room.right() + 1 - width()));
    const int y =
        std::clamp(geometry().y(), room.top(), std::max(room.top(), room.bottom() + 1 - height()));
    move(x, y);
}

void TMainForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    if (state == TWindowState::wsMaximized) {
        // Kept by us, not the window manager, so it works with none at all.
        normalGeometry_ = geometry();
        QScreen* s = screen();
        windowState_ = state;
        if (s != nullptr) setGeometry(s->geometry());
    } else {
        windowState_ = state;
        setGeometry(normalGeometry_);
    }
}

// --- The window's own surface: painting and mouse input are in MainPicking.cpp -------

void TMainForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (canClose) {
        e->accept();
    } else {
        e->ignore();
    }
}

}  // namespace huesnap
