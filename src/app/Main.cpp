#include "app/Main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "Version.h"
#include "app/ErrorReport.h"
#include "color/Readout.h"
#include "widgets/DialogChars.h"

namespace huesnap {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(platform::Services services, platform::LocalPath exeFolder, QWidget* parent)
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
    followScreens();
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

namespace {

// The nearest place for `window` where all of it shows on the screen its top-left corner is
// on (the primary one when it is on none), or, on a screen too small for it, where its
// top-left corner does.
QRect placedOnScreen(const QRect& window) {
    QScreen* s = QGuiApplication::screenAt(window.topLeft());
    if (s == nullptr) s = QGuiApplication::primaryScreen();
    if (s == nullptr) return window;
    const QRect room = s->availableGeometry();
    if (room.contains(window)) return window;
    const int x = std::clamp(window.x(), room.left(),
                             std::max(room.left(), room.right() + 1 - window.width()));
    const int y = std::clamp(window.y(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - window.height()));
    return QRect(QPoint(x, y), window.size());
}

}  // namespace

// The designed place, unless part of the window would be off the screen there (a small or a
// scaled screen): then the nearest place where all of it shows. Picking, the window covers
// its screen; the place it returns to is kept on the screen instead.
void TMainForm::keepOnScreen() {
    if (WindowState() == TWindowState::wsMaximized) {
        normalGeometry_ = placedOnScreen(normalGeometry_);
        return;
    }
    const QRect placed = placedOnScreen(geometry());
    if (placed != geometry()) move(placed.topLeft());
}

// A screen that changes its size or its work area (a new resolution, a panel added), or goes
// away, can leave the window partly off the screen: it then moves as at start-up.
void TMainForm::followScreens() {
    const auto follow = [this](QScreen* s) {
        connect(s, &QScreen::geometryChanged, this, &TMainForm::keepOnScreen);
        connect(s, &QScreen::availableGeometryChanged, this, &TMainForm::keepOnScreen);
    };
    for (QScreen* s : QGuiApplication::screens()) follow(s);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, follow);
    // Queued: the screen leaves the list only after the signal.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TMainForm::keepOnScreen,
            Qt::QueuedConnection);
}

void TMainForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    // The window's pixels go with its size.
    picking_.ownPixels();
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
