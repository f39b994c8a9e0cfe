#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace huesnap {

// Splits single-byte text into lines the way a whole file is split into a list of lines:
// CR, LF and CR LF each end one line (LF CR is two ends); the last line needs no end; an empty
// line counts as a line; a zero byte ends the text; a byte-order mark is ordinary characters.
//
// The text arrives in pieces of any size. Only the first kKeptChars characters of each of the
// first maxLines lines are kept, so memory stays small whatever the size of the input, and the
// splitter asks for no more input once further bytes cannot change what it keeps.
class LineSplitter {
public:
    static constexpr std::size_t kKeptChars = 6;

    explicit LineSplitter(std::size_t maxLines);

    // Takes the next piece of the text. Returns how many of its bytes were used: all of them
    // unless finished() became true on the way.
    std::size_t feed(std::string_view piece);
    // The input has ended; a line without a line end is complete now.
    void finish();

    // More input cannot change anything: maxLines lines are complete, a zero byte has ended the
    // text, or finish() was called.
    bool finished() const { return finished_; }
    // Lines ended so far, at most maxLines.
    std::size_t completeLines() const { return lines_.size(); }

    // Whether line `index` (from 0, below maxLines) is known: its kept characters are final,
    // or the text is known to have fewer lines.
    bool isSettled(std::size_t index) const;
    // The kept characters of a settled line, or nullopt when the text has fewer lines.
    // The view stays valid until the next feed() or finish().
    std::optional<std::string_view> settledLine(std::size_t index) const;

private:
    struct Kept {
        std::array<char, kKeptChars> chars{};
        std::size_t size = 0;
        std::string_view text() const { return {chars.data(), size}; }
    };

    void endLine();

    std::size_t maxLines_;
    std::vector<Kept> lines_;
    Kept current_;
    bool inLine_ = false;   // the current line has begun with a character
    bool afterCR_ = false;  // the last line ended with CR, so a next LF belongs to it
    bool finished_ = false;
};

// Pulls up to `capacity` bytes into `buffer` and returns how many it wrote; 0 means the end of
// the input.
using ReadChunk = std::function<std::size_t(char* buffer, std::size_t capacity)>;

// The lines of a colour file, read lazily from `read`: asking for line i pulls input only until
// line i's first six characters are known. After line 16 is complete nothing more is read.
class ColorFileLines {
public:
    static constexpr std::size_t kLines = 16;

    explicit ColorFileLines(ReadChunk read, std::size_t chunkSize = 4096);

    // The first six characters of line `index` (from 0, below kLines), fewer for a shorter line,
    // or nullopt when the text has fewer lines. The view stays valid until the next call.
    std::optional<std::string_view> line(std::size_t index);

private:
    ReadChunk read_;
    std::vector<char> buffer_;
    LineSplitter splitter_;
};

}  // namespace huesnap
