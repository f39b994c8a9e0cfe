// The skinned button to assistive technology: a push button named by its caption, pressed
// by its action as by a click.
#include <QAccessibleWidget>
#include <QTimer>

#include "widgets/TransBtn.h"

namespace huesnap {

namespace {

class AccessibleTransparentButton : public QAccessibleWidget {
public:
    explicit AccessibleTransparentButton(TTransparentButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    TTransparentButton* button() const { return static_cast<TTransparentButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) text = stripAccelerator(button()->Caption());
        return text;
    }

    QStringList actionNames() const override {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        // Later, as a click arrives: the About button's modal box must not hold up the
        // screen reader's call.
        if (name != pressAction() || !button()->isEnabled()) return;
        QTimer::singleShot(0, button(), [b = button()] { b->Press(); });
    }

private:
    // "&&" stands for one "&"; a single "&" only marks the next character as the accelerator.
    static QString stripAccelerator(const QString& caption) {
        QString out;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == '&' && i + 1 < caption.size()) ++i;
            out += caption[i];
        }
        return out;
    }
};

QAccessibleInterface* buttonAccessible(const QString&, QObject* object) {
    if (auto* button = qobject_cast<TTransparentButton*>(object)) {
        return new AccessibleTransparentButton(button);
    }
    return nullptr;
}

}  // namespace

void TTransparentButton::installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(buttonAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace huesnap
