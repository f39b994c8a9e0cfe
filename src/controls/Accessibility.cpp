#include "controls/Accessibility.h"

#include <QAccessibleWidget>
#include <QTimer>

#include "controls/Label.h"
#include "controls/MouseControl.h"
#include "controls/UpDown.h"

namespace huesnap {

namespace {

class AccessibleMouseControl : public QAccessibleWidget {
public:
    explicit AccessibleMouseControl(MouseControl* control)
        : QAccessibleWidget(control, control->accessibleRole()) {}

    MouseControl* control() const { return static_cast<MouseControl*>(widget()); }

    QAccessible::Role role() const override { return control()->accessibleRole(); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (const auto* label = qobject_cast<const TLabel*>(control())) text = label->caption();
        }
        return text;
    }

    QStringList actionNames() const override {
        return pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        // Later, as a click arrives: a handler that opens a modal box must not hold up the
        // screen reader's call.
        if (name != pressAction() || !pressable()) return;
        QTimer::singleShot(0, control(), [c = control()] { fire(c->OnClick, c); });
    }

private:
    bool pressable() const {
        const QAccessible::Role r = role();
        return (r == QAccessible::Button || r == QAccessible::PushButton ||
                r == QAccessible::Link) &&
               control()->isEnabled() && control()->OnClick;
    }
};

class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    TUpDown* upDown() const { return static_cast<TUpDown*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(upDown()->Position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown()->Position(); }
    // The value changes only by steps, as with the arrows, so that what a step sets off runs.
    void setCurrentValue(const QVariant& value) override {
        const int target = value.toInt();
        while (upDown()->Position() < target && upDown()->step(TUpDown::Button::Up)) {
        }
        while (upDown()->Position() > target && upDown()->step(TUpDown::Button::Down)) {
        }
    }
    QVariant maximumValue() const override { return upDown()->Max(); }
    QVariant minimumValue() const override { return upDown()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        if (!upDown()->isEnabled()) return;
        if (name == increaseAction()) upDown()->step(TUpDown::Button::Up);
        if (name == decreaseAction()) upDown()->step(TUpDown::Button::Down);
    }
};

QAccessibleInterface* controlAccessible(const QString&, QObject* object) {
    if (auto* control = qobject_cast<MouseControl*>(object))
        return new AccessibleMouseControl(control);
    if (auto* upDown = qobject_cast<TUpDown*>(object)) return new AccessibleUpDown(upDown);
    return nullptr;
}

}  // namespace

void installControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace huesnap
