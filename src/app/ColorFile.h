#pragma once

#include "color/ColorTable.h"
#include "platform/LocalPath.h"

namespace huesnap {

// Fills `table` from the named-colours file at `path`, reading only as far as its first
// sixteen lines need, with other readers allowed and writers kept out while it is open.
// Throws the first problem (EFOpenError, EStringListError, EConvertError); what was stored
// before it stays in the table, the rest is black.
void loadColorFile(const platform::LocalPath& path, ColorTable& table);

}  // namespace huesnap
