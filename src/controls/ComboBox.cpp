#include "ComboBox.h"

#include <QLineEdit>

namespace huesnap {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int) { fire(OnClick, this); });
}

}  // namespace huesnap
