#pragma once

// What one fill of the colour table ends with: the table and the first error, if any.
// Shared by the parser's unit tests and its fuzz target.

#include <string>

#include "color/ColorTable.h"

namespace huesnap::testsupport {

enum class Error { None, ListIndex, Convert };

struct Outcome {
    ColorTable table{};
    Error error = Error::None;
    std::string message;

    bool operator==(const Outcome&) const = default;
};

// Runs `fill` on a table first set to `start`. Errors other than the two the parser
// documents escape.
template <typename Fill>
Outcome outcomeOf(Fill&& fill, RGB start = {}) {
    Outcome out;
    out.table.fill(start);
    try {
        fill(out.table);
    } catch (const EStringListError& e) {
        out.error = Error::ListIndex;
        out.message = e.what();
    } catch (const EConvertError& e) {
        out.error = Error::Convert;
        out.message = e.what();
    }
    return out;
}

}  // namespace huesnap::testsupport
