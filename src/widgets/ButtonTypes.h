#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "controls/Events.h"  // the event types every control of a form shares

namespace huesnap {

// Which frame is drawn around the button's content in the normal, hot and pressed states.
enum class TFrameStyle : std::uint8_t {
    fsRegular = 0,
    fsIndent = 1,
    fsExplorer = 2,
    fsNone = 3,
    fsLight = 4,
    fsDark = 5,
    fsMono = 6,
};

// Where the caption goes; the glyph takes the opposite place.
enum class TTextAlign : std::uint8_t {
    ttaTopLeft = 0,
    ttaTop = 1,
    ttaTopRight = 2,
    ttaRight = 3,
    ttaBottomRight = 4,
    ttaBottom = 5,
    ttaBottomLeft = 6,
    ttaLeft = 7,
    ttaCenter = 8,
};

// Number of frames side by side in a glyph, 1 to 4.
using TNumGlyphs = std::uint8_t;

enum class TOperation : std::uint8_t { opInsert, opRemove };

}  // namespace huesnap
