#pragma once

#include <QString>

#include "ColorTable.h"

namespace huesnap {

// Fills `table` from the named-colours file; throws the file's first problem.
void loadColorFile(const QString& path, ColorTable& table);

}  // namespace huesnap
