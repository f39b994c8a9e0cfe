#include "app/MainForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "Version.h"
#include "about/About.h"
#include "app/ColorFile.h"
#include "app/ErrorReport.h"
#include "app/HelpPage.h"
#include "color/Readout.h"
#include "platform/ClipboardKeeper.h"
#include "platform/TopLevelWindow.h"
#include "platform/WindowShadow.h"
#include "widgets/DialogChars.h"

namespace huesnap {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(platform::Services services, platform::LocalPath exeFolder, QWidget* parent)
    : QWidget(parent,
              platform::topLevelWindowType() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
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
    platform::declineDesktopShadow(*this, true);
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
    shownColor_ = color;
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
// away, can leave the window partly off the screen: it then moves as at start-up. A screen
// that comes, goes or changes its size while picking ends picking first.
void TMainForm::followScreens() {
    screensSettling_.setSingleShot(true);
    screensSettling_.setInterval(1000);
    connect(&screensSettling_, &QTimer::timeout, this, [this] { goneScreens_.clear(); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* s) {
        goneScreens_.push_back(s->geometry());
        screensSettling_.start();
    });
    const auto follow = [this](QScreen* s) {
        connect(s, &QScreen::geometryChanged, this, [this] {
            screensChanged();
            keepOnScreen();
        });
        connect(s, &QScreen::availableGeometryChanged, this, &TMainForm::keepOnScreen);
    };
    for (QScreen* s : QGuiApplication::screens()) follow(s);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* s) {
        follow(s);
        screensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TMainForm::screensChanged);
    // Queued: the screen leaves the list only after the signal.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &TMainForm::keepOnScreen,
            Qt::QueuedConnection);
}

void TMainForm::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!screensSettling_.isActive() || WindowState() == TWindowState::wsMaximized) return;
    for (const QRect& gone : goneScreens_) {
        const QRect part = geometry().intersected(gone);
        if (part.isEmpty()) continue;
        const QList<QScreen*> screens = QGuiApplication::screens();
        const bool shown = std::any_of(screens.begin(), screens.end(),
                                       [&](QScreen* s) { return s->geometry().contains(part); });
        if (!shown) keepOnScreen();
        return;
    }
}

void TMainForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    // The window's pixels go with its size.
    picking_.ownPixels();
    if (state == TWindowState::wsMaximized) {
        // Kept by us, not the window manager, so it works with none at all.
        normalGeometry_ = geometry();
        cover_ = pickingCover();
        windowState_ = state;
        paintHold_.before(cover_);
        platform::declineDesktopShadow(*this, false);
        setGeometry(cover_);
    } else {
        windowState_ = state;
        setGeometry(normalGeometry_);
        platform::declineDesktopShadow(*this, true);
    }
}

// --- The window's own surface: painting and mouse input are in MainPicking.cpp -------

void TMainForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (canClose) {
        // Handed over while the window still shows: KWin takes an X11 program's copy into
        // its Wayland clipboard only while an X11 window is the active one.
        platform::keepCopiedTextAfterExit(exeFolder_);
        e->accept();
    } else {
        e->ignore();
    }
}

// Which handler each control's events reach.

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
    for (TEdit* field : fields_->all()) {
        field->OnClick = to(&TMainForm::cRClick);
        field->OnDblClick = to(&TMainForm::cRDblClick);
    }
    cList->OnClick = to(&TMainForm::cListClick);

    connect(Action1, &QAction::triggered, this,
            [this] { runHandler([this] { bStartClick(Action1); }); });
    connect(Action2, &QAction::triggered, this,
            [this] { runHandler([this] { bCopyClick(Action2); }); });
    connect(&picking_, &picking::PickingSession::surfaceChanged, this, [this] { update(); });
    connect(&picking_, &picking::PickingSession::waitingForUser, this,
            [this] { showWaitingForUser(); });
    connect(cancelPicking_, &QAction::triggered, this, [this] { cancelPicking(); });
    picking_.setPointerGrab(services_.pointerGrab.get());
    picking_.setMoveHandler([this](QPoint client, Qt::KeyboardModifiers modifiers) {
        FormMouseMove(this, modifiers, client.x(), client.y());
    });
}

// The title bar: dragging the window and the window commands.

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

// Value fields, the copy command and the named colours.

void TMainForm::cRClick(QObject* sender) { fields_->makeCurrent(sender); }

void TMainForm::cRDblClick(QObject* sender) { fields_->copy(sender, *services_.clipboard); }

// A move still waiting for its frame is shown first: F6 copies the pixel under the pointer.
void TMainForm::bCopyClick(QObject*) {
    picking_.handleWaitingMove();
    fields_->copyCurrent(*services_.clipboard);
}

void TMainForm::cListClick(QObject*) {
    const int index = cList->ItemIndex();
    if (index < 0 || index >= static_cast<int>(FColorTable.size())) return;
    const RGB& entry = FColorTable[static_cast<std::size_t>(index)];
    ShowColor(makeColor(entry.r, entry.g, entry.b));
}

void TMainForm::LoadColorTable() { loadColorFile(exeFolder_ + "color16.txt", FColorTable); }

// The About box.

void TMainForm::bAboutClick(QObject*) { ShowAbout(); }

// A fresh box on every use, a window of the application that stays above this one. It is
// freed once it has closed, since nothing uses a closed box.
void TMainForm::ShowAbout() {
    TAboutForm box(*services_.opener, this);
    box.exec();
}

}  // namespace huesnap
