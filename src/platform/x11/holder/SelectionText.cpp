#include "platform/x11/holder/SelectionText.h"

#include <cstdint>
#include <optional>

namespace huesnap::holder {

namespace {

// Decodes one UTF-8 sequence at `at`, advancing it; nullopt for a malformed one (then `at`
// moves past its first byte only).
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<std::uint8_t>(s[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    std::size_t next = at;
    for (int i = 0; i < extra; ++i, ++next) {
        if (next >= s.size()) return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(s[next]);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    at = next;
    return cp;
}

}  // namespace

std::string latin1FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> cp = nextCodePoint(utf8, at);
        out += cp && *cp <= 0xFF ? static_cast<char>(*cp) : '?';
    }
    return out;
}

bool isLatin1(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> cp = nextCodePoint(utf8, at);
        if (!cp || *cp > 0xFF) return false;
    }
    return true;
}

}  // namespace huesnap::holder
