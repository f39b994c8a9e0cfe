#include "ColorFile.h"

namespace huesnap {

void loadColorFile(const QString&, ColorTable&) {}

}  // namespace huesnap
