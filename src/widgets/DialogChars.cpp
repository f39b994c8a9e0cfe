#include "DialogChars.h"

#include <QKeyEvent>
#include <QWidget>

#include "TransBtn.h"

namespace huesnap {

namespace {

QChar typedChar(const QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() == 1 && text[0].isPrint()) return text[0];
    // With Alt some platforms give no text; the key code still names the letter or digit.
    const int key = e->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    return {};
}

// Sees the key presses sent to the form itself and those its controls did not accept.
class DialogCharFilter : public QObject {
public:
    explicit DialogCharFilter(QWidget* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != form_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        const QChar ch = typedChar(key);
        if (ch.isNull() || !offerDialogChar(form_, ch)) return false;
        key->accept();
        return true;
    }

private:
    QWidget* form_;
};

}  // namespace

bool offerDialogChar(QWidget* form, QChar ch) {
    if (!form) return false;
    const auto buttons = form->findChildren<TTransparentButton*>();
    for (TTransparentButton* b : buttons)
        if (b->dialogChar(ch)) return true;
    return false;
}

void installDialogChars(QWidget* form) {
    if (!form) return;
    form->installEventFilter(new DialogCharFilter(form));
}

}  // namespace huesnap
