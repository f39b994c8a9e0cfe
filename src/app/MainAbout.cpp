// The About box.
#include "about/About.h"
#include "app/Main.h"

namespace huesnap {

void TMainForm::bAboutClick(QObject*) { ShowAbout(); }

// A fresh box on every use, a window of the application that stays above this one. It is
// freed once it has closed, since nothing uses a closed box.
void TMainForm::ShowAbout() {
    TAboutForm box(*services_.opener, this);
    AboutForm = &box;
    box.exec();
    AboutForm = nullptr;
}

}  // namespace huesnap
