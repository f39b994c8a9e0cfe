#pragma once

#include <QString>

namespace huesnap {

// "Huesnap 1.1": the taskbar text and the caption of error boxes.
QString applicationTitle();

}  // namespace huesnap
