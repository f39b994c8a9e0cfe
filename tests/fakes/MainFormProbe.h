#pragma once

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

#include "app/MainForm.h"

namespace huesnap::testing {

// The control of `form` with that object name and type. Throws, so that the test fails
// there rather than crashing on a null pointer, when the layout no longer holds it.
template <class T = QWidget>
T* control(const QObject& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::logic_error(std::string("no control named ") + name);
    return found;
}

// The one way for tests and benchmarks past the main window's surface. The window is
// otherwise driven by input events on its controls, found with control() by object name.
// The probe reads the state no control shows (where the pick and the magnifier stand, the
// zoom, a title-bar drag, the frozen screen, the picking session) and takes the few steps no
// input event can: showing a colour, setting the window state alone, ending picking without
// a click, and the per-move work that the benchmarks time. Add to it only what no control
// and no event can give.
class MainFormProbe {
public:
    explicit MainFormProbe(TMainForm& form) : form_(form) {}

    // --- State --------------------------------------------------------------------------
    int zoom() const { return form_.FZoom; }
    QPoint pickPosition() const { return {form_.FPickX, form_.FPickY}; }
    QPoint zoomPosition() const { return {form_.FZoomX, form_.FZoomY}; }
    QPoint dragAnchor() const { return {form_.FDragX, form_.FDragY}; }
    bool dragging() const { return form_.FDragging; }
    bool anchorPending() const { return form_.FAnchorPending; }
    TWindowState windowState() const { return form_.WindowState(); }
    // The field that F6 and the Copy button copy.
    TEdit* copyEdit() const { return form_.fields_->current(); }
    // The ten value fields in the readout's order: R, G, B, H, S, L, HTML, Delphi, C++, VB.
    const std::array<TEdit*, fields::kFieldCount>& valueFields() const {
        return form_.fields_->all();
    }
    // The texts the last readout wrote, empty before the first one.
    QString htmlText() const { return form_.FHtmlText; }
    QString delphiText() const { return form_.FDelphiText; }
    QString vbText() const { return form_.FVBText; }
    QString cppText() const { return form_.FCppText; }
    const ColorTable& colorTable() const { return form_.FColorTable; }
    const QImage& frozenScreen() const { return form_.picking_.image(); }
    picking::PickingSession& picking() const { return form_.picking_; }

    // --- Steps no input event takes -------------------------------------------------------
    // A readout of `color`, as a pick or a named colour shows it.
    void showColor(TColor color) const { form_.ShowColor(color); }
    // Screen-sized or back, without starting or ending picking.
    void setWindowState(TWindowState state) const { form_.SetWindowState(state); }
    // Picking ended as the program itself ends it, by no click and reading no pixel.
    void endPicking() const { form_.FormClick(&form_); }
    // A move over the window's surface, handled at once (no frame pacing), and the
    // magnifier's part of it alone.
    void surfaceMove(QPoint client) const {
        form_.FormMouseMove(&form_, {}, client.x(), client.y());
    }
    void showZoom(QPoint client) const { form_.ShowZoom(client.x(), client.y()); }

private:
    TMainForm& form_;
};

}  // namespace huesnap::testing
