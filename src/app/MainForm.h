#pragma once

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "app/ColorFile.h"
#include "color/TColor.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/PaintHold.h"
#include "controls/Panel.h"
#include "controls/Shape.h"
#include "controls/Swatch.h"
#include "controls/UpDown.h"
#include "fields/ValueFields.h"
#include "picking/PickingSession.h"
#include "picking/SurfaceWindow.h"
#include "platform/LocalPath.h"
#include "platform/Platform.h"
#include "widgets/TransBtn.h"

namespace huesnap {

namespace testing {
class MainFormProbe;
}

enum class TWindowState { wsNormal, wsMaximized };

// The main window's designed place and size.
namespace mainwindow {
inline constexpr int kLeft = 651;
inline constexpr int kTop = 35;
inline constexpr int kWidth = 128;
inline constexpr int kFullHeight = 462;
inline constexpr int kRolledUpHeight = 21;  // the top border and the title bar
}  // namespace mainwindow

// The main window: layout, private state and every handler the controls are bound to.
// The layout is built in MainFormLayout.cpp, picking in MainFormPicking.cpp. What it offers
// is its behaviour: input reaches it as events, and its controls are found by object name.
// The one test-side probe reads the state no control shows.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // exeFolder: the folder of the running executable, ending in a separator.
    TMainForm(platform::Services services, platform::LocalPath exeFolder,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The application's default error handler: one modal error box, then carry on.
    void HandleException(const std::exception& error);

    // --- For a run that picks once from a script ------------------------------------
    // Picking as F5 starts it.
    void startPicking();
    // The text to the clipboard, as F6 copies a field.
    void copyText(const QString& text);

signals:
    // Picking ended with a click on the screen; `color` is the one the fields show.
    void colorPicked(TColor color);
    // Picking ended, or its start was given up, without a colour (Escape).
    void pickingCancelled();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    friend class testing::MainFormProbe;

    // --- Controls; each also carries its name as its object name ------------------------
    TPanel* OwnForm;
    TPanel* Panel2;
    TImage* Image2;
    TImage* bDown;
    TImage* bHelp;
    TImage* bUp;
    TImage* bMin;
    TImage* bExit;
    TLabel* Label1;
    TPanel* Panel3;
    TShape* Shape3;
    TSwatch* cBox;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TImage* imgZoom;
    TShape* Shape1;
    TShape* Shape2;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TTransparentButton* bCopy;
    TTransparentButton* bAbout;
    TTransparentButton* bStart;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TPanel* Panel4;
    TEdit* numZoom;
    TUpDown* UpDown1;
    TPanel* Panel5;
    TEdit* cR;
    TPanel* Panel6;
    TEdit* cG;
    TPanel* Panel7;
    TEdit* cB;
    TPanel* Panel8;
    TEdit* cHTML;
    TPanel* Panel9;
    TEdit* cDelphi;
    TPanel* Panel10;
    TEdit* cVB;
    TComboBox* cList;
    TPanel* Panel1;
    TEdit* cVC;
    TPanel* Panel11;
    TEdit* cH;
    TPanel* Panel12;
    TEdit* cS;
    TPanel* Panel13;
    TEdit* cL;
    QActionGroup* ActionList1;  // holds the two shortcut actions
    QAction* Action1;
    QAction* Action2;

    // --- Handlers ------------------------------------------------------------------
    void FormCreate(QObject* sender);
    void FormMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void FormClick(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& canClose);
    void bStartClick(QObject* sender);
    void bExitClick(QObject* sender);
    void bMinClick(QObject* sender);
    void bUpClick(QObject* sender);
    void bDownClick(QObject* sender);
    void bHelpClick(QObject* sender);
    void imgZoomClick(QObject* sender);
    // The magnifier's pixel under the pointer: where the platform places the pointer exactly,
    // the one shown under its device pixel, else the last position reported over it.
    QPoint magnifierPixelUnderPointer() const;
    void imgZoomMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void Image2MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         int x, int y);
    void Image2MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void Image2MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                       int y);
    void bCopyClick(QObject* sender);
    void cRClick(QObject* sender);
    void cRDblClick(QObject* sender);
    void bAboutClick(QObject* sender);
    void UpDown1Click(QObject* sender, TUpDown::Button button);
    void cListClick(QObject* sender);

    void ShowAbout();
    void ShowColor(TColor color);
    void ShowZoom(int x, int y);
    void LoadColorTable();

    // --- Window position, size and state, as the handlers see them -------------------
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    // --- Building and keeping the window ---------------------------------------------
    void keepOnScreen();
    void followScreens();
    void buildLayout();
    void buildControls();
    void buildTitleBar();
    void buildBody();
    void buildValueFields();
    void bindHandlers();
    // Roll the window up or down: normal state, full width, the given height.
    void rollTo(int height, TImage* shown, TImage* hidden);
    TLabel* addLabel(const char* name, const QString& caption, const QRect& geometry);
    // An event property's handler that calls this window's `handler` with the event's arguments.
    template <class... Args>
    auto to(void (TMainForm::*handler)(Args...)) {
        return [this, handler](Args... args) { (this->*handler)(args...); };
    }
    // Where the window and its panel stand, for the picking session's hit tests.
    // The start steps, once the picking surface is there.
    void beginPicking();
    picking::WindowGeometry pickingGeometry() const;
    // Escape while picking: ends it as a click would, and shows again what was shown when
    // it began.
    void cancelPicking();
    // Back to the window as it was, after a click or Escape.
    void endPicking();
    // The start waits for the user to answer the desktop's question: the Start button says so.
    void showWaitingForUser();
    // The pointer is held for the window while it covers the screen in picking mode, and
    // let go in every other state, so that other programs get it back; the windows over the
    // other monitors show only then.
    void holdPointerWhilePicking();
    bool screenSized() const;
    // What the window covers in picking mode: its screen, or where its place straddles
    // screens of one scale, all of those, so that the panel stays whole where it stood.
    QRect pickingCover() const;
    // One surface window for each monitor the window does not cover.
    void openSurfaces();
    void closeSurfaces();
    void surfaceMoved(QPoint global, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers);
    void surfaceReleased(Qt::MouseButton button, QPoint global);
    // A move the toolkit gave the panel's own edge: on a scaled screen it may lie on the
    // device row or column just outside it, which is surface.
    void panelEdgeMoved(QMouseEvent* e);
    // A monitor came, went or changed its size. While picking the frozen desktop no longer
    // matches the monitors, so picking ends as Escape ends it.
    void screensChanged();

    // Everything the readout shows: the swatch, the ten fields, the colour-name list.
    struct ShownReadout {
        bool noColor = false;
        QColor swatch;
        std::array<QString, fields::kFieldCount> texts;
        QString html, delphi, cpp, vb;
        int listIndex = -1;
    };
    // Once the screen-sized window has painted the frozen screen, its own pixels are the one
    // copy that picking keeps (the toolkit holds them anyway).
    void borrowPaintedSurface();
    // Should the toolkit have replaced the window's pixels after all (a new scale, say), the
    // borrowed ones are gone: reads fail from then on, rather than read freed memory.
    void checkBorrowedPixels();
    ShownReadout shownReadout() const;
    void showReadout(const ShownReadout& shown);

    // --- Private state, in declaration order ----------------------------------------
    std::int32_t FPickX = 0;
    std::int32_t FPickY = 0;
    std::int32_t FZoom = 0;
    std::int32_t FZoomX = 0;
    std::int32_t FZoomY = 0;
    std::int32_t FDragX = 0;
    std::int32_t FDragY = 0;
    QString FHtmlText;
    QString FDelphiText;
    QString FVBText;
    QString FCppText;
    bool FDragging = false;
    bool FAnchorPending = false;
    ColorTable FColorTable{};

    // --- Realisation on Qt ----------------------------------------------------------
    platform::Services services_;
    platform::LocalPath exeFolder_;
    TWindowState windowState_ = TWindowState::wsNormal;
    QRect normalGeometry_;
    PaintHold paintHold_{*this};       // the screen-sized window paints once it has that size
    picking::PickingSession picking_;  // the screen frozen as picking began, and its input
    std::unique_ptr<fields::ValueFields> fields_;     // the ten value fields and the current one
    QAction* cancelPicking_ = nullptr;                // Escape, enabled only while picking
    std::optional<ShownReadout> shownBeforePicking_;  // what Escape puts back
    TColor shownColor_ = kFailedColor;                // what ShowColor showed last
    QRect cover_;                                     // what the window covers picking
    // Shortly after a monitor went, the window manager may still move the window, partly
    // onto where that monitor stood: it is then placed again.
    QTimer screensSettling_;
    std::vector<QRect> goneScreens_;
    std::vector<std::unique_ptr<picking::SurfaceWindow>> surfaces_;  // the other monitors
};

// The one main window, from its construction until the program ends.
extern TMainForm* MainForm;

}  // namespace huesnap
