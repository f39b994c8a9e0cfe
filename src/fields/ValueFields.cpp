#include "fields/ValueFields.h"

#include <QFont>
#include <QRect>
#include <algorithm>

#include "color/Readout.h"
#include "controls/Edit.h"
#include "controls/Panel.h"
#include "controls/UiFont.h"
#include "fields/CopyCommand.h"

namespace huesnap::fields {

namespace {

struct FieldRow {
    Field field;
    const char* frameName;
    const char* fieldName;
    QRect frame;     // on the body
    int fieldWidth;  // the field stands at 1, 1 in its frame, 13 high
    const char* text;
    const char* spokenName;  // what a screen reader calls it
};

constexpr int kFrameHeight = 16;
constexpr int kFieldHeight = 13;

// In the order they are made, which is the order of their frames' names.
// clang-format off
const FieldRow kRows[] = {
    {Field::R, "Panel5", "cR", {29, 155, 28, kFrameHeight}, 25, "16", "Red"},
    {Field::G, "Panel6", "cG", {29, 171, 28, kFrameHeight}, 25, "116", "Green"},
    {Field::B, "Panel7", "cB", {29, 187, 28, kFrameHeight}, 25, "192", "Blue"},
    {Field::Html, "Panel8", "cHTML", {50, 246, 63, kFrameHeight}, 60, "#1074C0", "HTML colour"},
    {Field::Delphi, "Panel9", "cDelphi", {50, 265, 63, kFrameHeight}, 60, "$00C07410", "Delphi colour"},
    {Field::VB, "Panel10", "cVB", {34, 303, 79, kFrameHeight}, 76, "&H00C07410&", "VB colour"},
    {Field::Cpp, "Panel1", "cVC", {39, 284, 74, kFrameHeight}, 71, "0xC07410", "C++ colour"},
    {Field::H, "Panel11", "cH", {78, 155, 25, kFrameHeight}, 22, "57", "Hue %"},
    {Field::S, "Panel12", "cS", {78, 171, 25, kFrameHeight}, 22, "85", "Saturation %"},
    {Field::L, "Panel13", "cL", {78, 187, 25, kFrameHeight}, 22, "41", "Lightness %"},
};
// clang-format on

// Laying out a field's text is most of a readout's cost; an unchanged text needs none.
void setFieldText(TEdit* field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (field->text() != shown) field->setText(shown);
}

}  // namespace

ValueFields::ValueFields(QWidget* body) {
    // Hex and decimal digits need no text shaper; without it a readout costs half as much.
    const QFont font = unshapedUiFont();
    for (const FieldRow& row : kRows) {
        auto* frame = new TPanel(body);
        frame->setObjectName(QString::fromLatin1(row.frameName));
        frame->setGeometry(row.frame);
        frame->setLoweredBevel(true);
        auto* field = new TEdit(QString::fromLatin1(row.text), frame);
        field->setObjectName(QString::fromLatin1(row.fieldName));
        field->setAccessibleName(QString::fromLatin1(row.spokenName));
        field->setGeometry(1, 1, row.fieldWidth, kFieldHeight);
        field->setFont(font);
        frames_[static_cast<std::size_t>(row.field)] = frame;
        fields_[static_cast<std::size_t>(row.field)] = field;
    }
}

void ValueFields::show(const ReadoutTexts& t) {
    setFieldText(field(Field::R), t.r);
    setFieldText(field(Field::G), t.g);
    setFieldText(field(Field::B), t.b);
    setFieldText(field(Field::H), t.h);
    setFieldText(field(Field::S), t.s);
    setFieldText(field(Field::L), t.l);
    setFieldText(field(Field::Html), t.html);
    setFieldText(field(Field::Delphi), t.delphi);
    setFieldText(field(Field::Cpp), t.cpp);
    setFieldText(field(Field::VB), t.vb);
}

TEdit* ValueFields::ownField(QObject* object) const {
    const auto it = std::find(fields_.begin(), fields_.end(), object);
    return it != fields_.end() ? *it : nullptr;
}

void ValueFields::makeCurrent(QObject* field) {
    if (TEdit* own = ownField(field)) current_ = own;
}

void ValueFields::copyCurrent(platform::Clipboard& clipboard) const {
    if (current_ != nullptr) copyWholeText(*current_, clipboard);
}

void ValueFields::copy(QObject* field, platform::Clipboard& clipboard) const {
    if (TEdit* own = ownField(field)) copyWholeText(*own, clipboard);
}

}  // namespace huesnap::fields
