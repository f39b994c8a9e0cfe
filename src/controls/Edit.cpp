#include "controls/Edit.h"

#include <QtCore/qapplicationstatic.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>
#include <array>

#include "controls/SystemColors.h"

namespace huesnap {

namespace {

// The classic selection colours, independent of the desktop theme like the other colours.
const QColor kHighlight(0, 120, 215);
const QColor kHighlightText(255, 255, 255);

// QLineEdit keeps 2 pixels free on either side of its text and one more at the end for the
// caret, which makes the designed texts, that nearly fill their narrow boxes, scroll.
// Negative text margins bring the text to 1 pixel from the left edge and let it run up to
// the right edge before the box scrolls.
constexpr int kTextLeft = 1;
constexpr int kLeftMargin = kTextLeft - 2;
constexpr int kRightMargin = -(2 + 1);

// The steps and the narrowest stretch a text is drawn at to fit; below this it scrolls as usual.
constexpr int kStretchStep = 5;
constexpr int kMinStretch = 60;

}  // namespace

// The advances of one font at one stretch. An advance is asked of the font the first time a
// character is measured: measuring all of ASCII up front for every box and step was a fifth
// of the start-up's work, and the fields show only a few kinds of characters.
struct EditStretchStep {
    explicit EditStretchStep(const QFont& f) : metrics(f) { ascii.fill(-1); }
    QFontMetricsF metrics;
    std::array<qreal, 128> ascii;  // advance of each ASCII character, -1 until measured
};

namespace {

// The boxes share a few fonts, so their tables are shared too; they go with the application,
// as the fonts they hold must not outlive the font database.
using StepTables = QHash<QString, std::weak_ptr<EditStretchStep>>;
Q_APPLICATION_STATIC(StepTables, stepTables)

// A font's plain width. The toolkit draws "any stretch" at the plain width too, but each
// explicit stretch is a font of its own to load, so a font left at "any" stays so.
QFont plainFont(QFont f) {
    if (f.stretch() != QFont::AnyStretch) f.setStretch(QFont::Unstretched);
    return f;
}

}  // namespace

// The text is set once the box has its font: given to the base class, it would be laid out in
// the application's default font first, a font of its own to load.
TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
    setText(text);
    setReadOnly(true);
    setFrame(false);
    setTextMargins(kLeftMargin, 0, kRightMargin, 0);
    setContentsMargins(0, 0, 0, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, sysColor(SysColor::Window));
    pal.setColor(QPalette::Text, sysColor(SysColor::WindowText));
    setPalette(pal);
    showSelection(false);
    baseFont_ = plainFont(font());
    connect(this, &QLineEdit::textChanged, this, [this] {
        // As a new text arrives in a classic edit box: caret at the start, so a text that
        // is still too wide shows its beginning.
        setCursorPosition(0);
        fitText();
    });
    fitText();
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        update(cursorRect());
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus()) restartCaret();
    });
}

// Shown at once wherever it goes, then blinking at the desktop's rate (steady when that is 0).
void TEdit::restartCaret() {
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash > 0) {
        caretBlink_.start(flash / 2);
    } else {
        caretBlink_.stop();
    }
    update();
}

void TEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!caretShown_ || !hasFocus()) return;
    // A one-pixel bar that inverts what lies under it, as the classic caret does.
    const QRect around = cursorRect();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.fillRect(QRect(around.center().x(), around.top(), 1, around.height()), Qt::white);
}

// The stand-in fonts draw some texts (with many wide letters such as "D") wider than the
// boxes were designed for; such a text is condensed, in steps, until it fits the room right
// of the left margin. This runs for every field on every colour shown while picking, so the
// width of a plain ASCII text is summed from the (fractional) advances kept per step instead
// of being shaped.
qreal TEdit::advanceAt(int stretch, const QString& text) {
    const auto index = static_cast<std::size_t>((100 - stretch) / kStretchStep);
    if (steps_.size() <= index) steps_.resize(index + 1);
    std::shared_ptr<EditStretchStep>& step = steps_[index];
    if (!step) {
        const QFont f = fontAt(stretch);
        std::weak_ptr<EditStretchStep>& shared = (*stepTables())[f.key()];
        step = shared.lock();
        if (!step) {
            step = std::make_shared<EditStretchStep>(f);
            shared = step;
        }
    }
    qreal sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= step->ascii.size()) return step->metrics.horizontalAdvance(text);
        qreal& advance = step->ascii[c.unicode()];
        if (advance < 0) advance = step->metrics.horizontalAdvance(c);
        sum += advance;
    }
    return sum;
}

QFont TEdit::fontAt(int stretch) const {
    if (stretch == QFont::Unstretched) return baseFont_;
    QFont f = baseFont_;
    f.setStretch(stretch);
    return f;
}

void TEdit::fitText() {
    if (fitting_) return;
    const QString shown = text();
    const int room = width() - kTextLeft;
    int stretch = QFont::Unstretched;
    if (room > 0 && advanceAt(stretch, shown) > room) {
        do {
            stretch -= kStretchStep;
        } while (stretch > kMinStretch && advanceAt(stretch, shown) > room);
    }
    if (stretch == stretch_) return;
    stretch_ = stretch;
    const QFont f = fontAt(stretch);
    if (f == font()) return;
    fitting_ = true;
    setFont(f);
    fitting_ = false;
}

void TEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    fitText();
}

void TEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() != QEvent::FontChange || fitting_) return;
    // A new font from outside: fit from its plain width again.
    baseFont_ = plainFont(font());
    steps_.clear();
    stretch_ = -1;
    fitText();
}

// The selection keeps its place; without the focus it is drawn in the box's own colours.
void TEdit::showSelection(bool shown) {
    QPalette pal = palette();
    const QColor back = shown ? kHighlight : pal.color(QPalette::Active, QPalette::Base);
    const QColor fore = shown ? kHighlightText : pal.color(QPalette::Active, QPalette::Text);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, back);
        pal.setColor(group, QPalette::HighlightedText, fore);
    }
    setPalette(pal);
}

bool TEdit::pairsWithLastPress(const QMouseEvent* e) const {
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return hadLeftPress_ && e->timestamp() >= lastLeftPress_ &&
           e->timestamp() - lastLeftPress_ <= interval;
}

void TEdit::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
    if (e->button() == Qt::LeftButton) {
        hadLeftPress_ = true;
        lastLeftPress_ = e->timestamp();
    }
    QLineEdit::mousePressEvent(e);
}

void TEdit::mouseMoveEvent(QMouseEvent* e) {
    // Dragging on after a double-click would shrink the whole-text selection it made.
    if (doubleHeld_) return;
    QLineEdit::mouseMoveEvent(e);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) doubleHeld_ = false;
    QLineEdit::mouseReleaseEvent(e);
    if (click_.release(e, this)) fire(OnClick, this);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    // The system pairs presses by time and distance alone, so the first press may have gone
    // to a neighbouring box: then this is an ordinary press here.
    if (e->button() != Qt::LeftButton || !pairsWithLastPress(e)) {
        mousePressEvent(e);
        return;
    }
    click_.press(e);
    lastLeftPress_ = e->timestamp();
    QLineEdit::mouseDoubleClickEvent(e);  // selects the word under the pointer ...
    doubleHeld_ = true;
    fire(OnDblClick, this);  // ... and the handler takes the whole text
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Focus that does not come from the mouse selects the whole text; a press places the
    // caret, and coming back to an active window or from a menu keeps the selection.
    switch (e->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            selectAll();
            break;
        default:
            break;
    }
    showSelection(true);
    restartCaret();
}

void TEdit::focusOutEvent(QFocusEvent* e) {
    // The base class drops the selection on losing the focus; the box keeps it, hidden.
    const int start = selectionStart();
    const int length = selectedText().size();
    const bool cursorAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(e);
    if (start >= 0 && !hasSelectedText()) {
        if (cursorAtStart) {
            setSelection(start + length, -length);
        } else {
            setSelection(start, length);
        }
    }
    showSelection(false);
    caretBlink_.stop();
    caretShown_ = false;
}

}  // namespace huesnap
