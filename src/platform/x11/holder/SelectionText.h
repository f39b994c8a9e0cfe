#pragma once

#include <string>
#include <string_view>

namespace huesnap::holder {

// The text as ISO Latin-1, for requestors that ask for STRING: every character above U+00FF
// and every byte that is not part of valid UTF-8 becomes "?".
std::string latin1FromUtf8(std::string_view utf8);

// Whether the text is plain Latin-1 once decoded, so that TEXT can be answered as STRING.
bool isLatin1(std::string_view utf8);

}  // namespace huesnap::holder
