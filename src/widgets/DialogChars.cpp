#include "widgets/DialogChars.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "widgets/TransBtn.h"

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

// Alt+key goes to the buttons before the focused control sees it, as a menu key would; a
// plain key only when the focused control has left it alone, so it reaches the form.
class DialogCharFilter : public QObject {
public:
    explicit DialogCharFilter(QWidget* form) : QObject(form), form_(form) {
        form->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (mods & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        const bool alt = mods & Qt::AltModifier;
        if (alt ? !onForm(watched) : watched != form_) return false;
        const QChar ch = typedChar(key);
        if (ch.isNull() || !offerDialogChar(form_, ch)) return false;
        key->accept();
        return true;
    }

private:
    bool onForm(QObject* watched) const {
        auto* w = qobject_cast<QWidget*>(watched);
        return w && (w == form_ || form_->isAncestorOf(w));
    }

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
    if (!form || !QCoreApplication::instance()) return;
    new DialogCharFilter(form);
}

}  // namespace huesnap
