// The About box.
#include "Main.h"

namespace huesnap {

void TMainForm::bAboutClick(QObject*) { ShowAbout(); }

void TMainForm::ShowAbout() {}

}  // namespace huesnap
