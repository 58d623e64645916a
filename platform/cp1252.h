#pragma once
// Windows-1252, the code page of every text the programs read, write and
// show, converted to Unicode for what the toolkit displays.
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of one Windows-1252 byte. The five bytes the code
// page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control
// of the same value, as the system's own conversion does.
char16_t Cp1252ToUnicode(unsigned char byte);

// The text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace platform
