// Value fields, the copy command and the named colours.
#include <QFile>

#include "ColorFile.h"
#include "Main.h"

namespace huesnap {

void TMainForm::cRClick(QObject* sender) {
    if (auto* field = qobject_cast<TEdit*>(sender)) FCopyEdit = field;
}

static void copyWhole(TEdit* field, platform::Clipboard& clipboard) {
    field->SelectAll();
    clipboard.setText(field->text());  // a refused write leaves the clipboard as it was
}

void TMainForm::cRDblClick(QObject* sender) {
    if (auto* field = qobject_cast<TEdit*>(sender)) copyWhole(field, *services_.clipboard);
}

void TMainForm::bCopyClick(QObject*) { copyWhole(FCopyEdit, *services_.clipboard); }

void TMainForm::cListClick(QObject*) {
    const int index = cList->ItemIndex();
    if (index < 0 || index >= static_cast<int>(FColorTable.size())) return;
    const RGB& entry = FColorTable[static_cast<std::size_t>(index)];
    ShowColor(makeColor(entry.r, entry.g, entry.b));
}

void TMainForm::LoadColorTable() { loadColorFile(exeFolder_ + "color16.txt", FColorTable); }

}  // namespace huesnap
