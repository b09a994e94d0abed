// UTF-8 <-> UTF-16 for the texts the files keep in UTF-16LE (the user name, a password stored
// as text in older files, the export). The core's texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zirvan {

// UTF-16 code units of a UTF-8 text. A malformed sequence (a stray continuation byte, a
// truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// UTF-8 of UTF-16 code units. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends the UTF-16LE bytes of a UTF-8 text to bytes, without a terminator.
void AppendUtf16LE(std::string& bytes, std::string_view utf8);
// Whether text is well-formed UTF-8 (no stray, truncated or overlong sequence, no encoded
// surrogate, nothing above U+10FFFF): what a keyboard can type.
bool IsUtf8(std::string_view text);
// The length of a text in UTF-16 code units: the unit in which the fields count characters.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace zirvan
