#include "color/ColorFileLines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace huesnap {

namespace {

// The first CR, LF or zero byte in [p, end), or end.
const char* findLineBreak(const char* p, const char* end) {
    const char* found = end;
    for (const char c : {'\r', '\n', '\0'}) {
        if (const void* hit = std::memchr(p, c, static_cast<std::size_t>(found - p))) {
            found = static_cast<const char*>(hit);
        }
    }
    return found;
}

}  // namespace

LineSplitter::LineSplitter(std::size_t maxLines) : maxLines_(maxLines), finished_(maxLines == 0) {
    lines_.reserve(maxLines);
}

std::size_t LineSplitter::feed(std::string_view piece) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    while (p != end && !finished_) {
        if (afterCR_) {
            afterCR_ = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        if (current_.size == kKeptChars) {
            // The rest of this line is never looked at; only its end matters.
            p = findLineBreak(p, end);
            if (p == end) break;
        }
        const char c = *p++;
        switch (c) {
            case '\0':
                if (inLine_) endLine();
                finished_ = true;
                break;
            case '\r':
                endLine();
                afterCR_ = true;
                break;
            case '\n':
                endLine();
                break;
            default:
                inLine_ = true;
                if (current_.size < kKeptChars) current_.chars[current_.size++] = c;
                break;
        }
    }
    return static_cast<std::size_t>(p - piece.data());
}

void LineSplitter::finish() {
    if (finished_) return;
    if (inLine_) endLine();
    finished_ = true;
}

void LineSplitter::endLine() {
    lines_.push_back(current_);
    current_ = {};
    inLine_ = false;
    if (lines_.size() == maxLines_) finished_ = true;
}

bool LineSplitter::isSettled(std::size_t index) const {
    return finished_ || index < lines_.size() ||
           (index == lines_.size() && current_.size == kKeptChars);
}

std::optional<std::string_view> LineSplitter::settledLine(std::size_t index) const {
    if (index < lines_.size()) return lines_[index].text();
    if (index == lines_.size() && !finished_ && current_.size == kKeptChars) {
        return current_.text();
    }
    return std::nullopt;
}

ColorFileLines::ColorFileLines(ReadChunk read, std::size_t chunkSize)
    : read_(std::move(read)), buffer_(std::max<std::size_t>(chunkSize, 1)), splitter_(kLines) {}

std::optional<std::string_view> ColorFileLines::line(std::size_t index) {
    while (!splitter_.isSettled(index)) {
        const std::size_t got = std::min(read_(buffer_.data(), buffer_.size()), buffer_.size());
        if (got == 0) {
            splitter_.finish();
        } else {
            splitter_.feed({buffer_.data(), got});
        }
    }
    return splitter_.settledLine(index);
}

}  // namespace huesnap
