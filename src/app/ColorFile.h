#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace huesnap {

struct RGB {
    std::uint8_t r = 0, g = 0, b = 0;
};
using ColorTable = std::array<RGB, 16>;

// Fills `table` from the named-colours file; throws the file's first problem.
void loadColorFile(const QString& path, ColorTable& table);

}  // namespace huesnap
