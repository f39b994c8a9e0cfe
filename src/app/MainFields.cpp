// Value fields, the copy command and the named colours.
#include "app/ColorFile.h"
#include "app/Main.h"

namespace huesnap {

void TMainForm::cRClick(QObject* sender) { fields_->makeCurrent(sender); }

void TMainForm::cRDblClick(QObject* sender) { fields_->copy(sender, *services_.clipboard); }

// A move still waiting for its frame is shown first: F6 copies the pixel under the pointer.
void TMainForm::bCopyClick(QObject*) {
    picking_.handleWaitingMove();
    fields_->copyCurrent(*services_.clipboard);
}

void TMainForm::cListClick(QObject*) {
    const int index = cList->ItemIndex();
    if (index < 0 || index >= static_cast<int>(FColorTable.size())) return;
    const RGB& entry = FColorTable[static_cast<std::size_t>(index)];
    ShowColor(makeColor(entry.r, entry.g, entry.b));
}

void TMainForm::LoadColorTable() { loadColorFile(exeFolder_ + "color16.txt", FColorTable); }

}  // namespace huesnap
