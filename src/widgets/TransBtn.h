#pragma once

#include <QImage>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "widgets/ButtonColors.h"
#include "widgets/ButtonTypes.h"
#include "widgets/CaptionLayer.h"
#include "widgets/MaskedImageList.h"

class QMenu;

namespace huesnap {

// The skinned push button. It has no background of its own (its parent shows wherever it
// paints nothing), never takes the focus, follows presses itself and reports a click through
// OnClick: raised on a left release over the button, before the release is handled and so
// while the button is still drawn pressed.
class TTransparentButton : public QWidget {
    Q_OBJECT

public:
    explicit TTransparentButton(QWidget* parent = nullptr);

    // What a click does, for assistive technology's press action.
    void Press() { Click(); }
    // Makes the buttons push buttons to assistive technology (TransBtnAccessible.cpp).
    static void installAccessibility();
    ~TTransparentButton() override;

    // Published properties. A write with the stored value does nothing; other writes store
    // and schedule a repaint, except where noted.
    bool AutoGray() const { return FAutoGray; }
    void setAutoGray(bool value);  // no repaint
    std::uint32_t BorderWidth() const { return FBorderWidth; }
    void setBorderWidth(std::uint32_t value);
    const QString& Caption() const { return FCaption; }
    void setCaption(const QString& value);
    bool Down() const { return FDown; }
    void setDown(bool value);  // repaints at once
    TFrameStyle FrameStyle() const { return FFrameStyle; }
    void setFrameStyle(TFrameStyle value);
    const QImage& Glyph() const { return FGlyph; }
    void setGlyph(const QImage& value);  // always copies and prepares the images again
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    void setNumGlyphs(TNumGlyphs value);  // clamped to 1..4; frames already cut stay as cut
    QMenu* PopUpMenu() const { return FPopUpMenu; }
    void setPopUpMenu(QMenu* menu);  // not owned; emptied when the menu is destroyed
    bool ShowPressed() const { return FShowPressed; }
    void setShowPressed(bool value);  // no repaint
    std::int32_t Spacing() const { return FSpacing; }
    void setSpacing(std::int32_t value);
    TTextAlign TextAlign() const { return FTextAlign; }
    void setTextAlign(TTextAlign value);
    bool Transparent() const { return FTransparent; }
    void setTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void setWordWrap(bool value);
    bool Movable() const { return FMovable; }
    void setMovable(bool value);  // no repaint

    // The font's colour is the palette's ButtonText, so it follows the parent like the font.
    QColor FontColor() const;
    void setFontColor(const QColor& color);

    // Shown in a form designer: the frameless styles then draw a thin outline.
    bool Designing() const { return FDesigning; }
    void setDesigning(bool value);

    // Events.
    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    // The form offers a typed character as a possible accelerator: taken (true) when the
    // character follows the first "&" of the caption, in either case, and the button is
    // enabled; it then clicks.
    bool dialogChar(QChar ch);

    // Interaction state, for whoever needs to know how the button is drawn.
    bool ButtonHeld() const { return FButtonHeld; }
    bool Tracking() const { return FTracking; }
    bool Pressed() const { return FPressed; }
    bool MouseInside() const { return FMouseInside; }
    QPoint Anchor() const { return {FAnchorX, FAnchorY}; }

    // The prepared images: the glyph frames, then the grey and the disabled image.
    const TMaskedImageList& Images() const { return FImages; }
    const QImage& GrayGlyph() const { return FGrayGlyph; }
    const QImage& DisabledGlyph() const { return FDisabledGlyph; }

protected:
    virtual void Notification(QObject* component, TOperation operation);
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void Click();
    virtual void Paint(QPainter& canvas);

    // The toolkit side: capture, click generation, hover and enabling notices.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool PointInButton(int x, int y) const;
    void GlyphChanged();
    void GenerateImages();
    void DrawBackground(QPainter& canvas, const ButtonColors& colors);
    void DrawStateFrame(QPainter& canvas, const ButtonColors& colors);
    void DrawContent(QPainter& canvas, const ButtonColors& colors);
    void DrawGlyph(QPainter& canvas, const QRect& rect, const ButtonColors& colors);
    void DrawCaption(QPainter& canvas, const QRect& rect, const ButtonColors& colors);
    void CMMouseEnter();
    void CMMouseLeave();
    void CMEnabledChanged();
    void showPopUpMenu();
    void handlePress(QMouseEvent* event);
    void followPointerWhileHeld(bool inside);

    // Published state.
    bool FAutoGray = true;
    std::uint32_t FBorderWidth = 1;
    QString FCaption;
    bool FDown = false;
    TFrameStyle FFrameStyle = TFrameStyle::fsExplorer;
    QImage FGlyph;
    TNumGlyphs FNumGlyphs = 1;
    QMenu* FPopUpMenu = nullptr;
    QObject* FPopUpMenuObject = nullptr;  // the same menu, for the removal notice
    QMetaObject::Connection FPopUpMenuWatch;
    bool FShowPressed = true;
    std::int32_t FSpacing = 2;
    TTextAlign FTextAlign = TTextAlign::ttaCenter;
    bool FTransparent = true;
    bool FWordWrap = false;
    bool FMovable = false;
    bool FDesigning = false;

    // Pressing and hot state.
    bool FButtonHeld = false;
    bool FTracking = false;
    bool FPressed = false;
    bool FMouseInside = false;
    std::int32_t FAnchorX = 0;
    std::int32_t FAnchorY = 0;

    // What the toolkit keeps for a window-less control: the left-button capture and a click
    // candidate, both from a left press until its release.
    bool FCaptured = false;
    bool FClickCandidate = false;
    // While a mouse button is held the toolkit reports no crossings, so the moves tell:
    // whether the last of them was over the button.
    bool heldInside_ = false;
    bool menuShown_ = false;  // the menu's grab makes crossings that are not the pointer's

    TMaskedImageList FImages{40, 40};
    CaptionLayer FCaptionLayer;
    QImage FGrayGlyph;
    QImage FDisabledGlyph;
};

}  // namespace huesnap
