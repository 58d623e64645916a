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

// The Windows-1252 byte of a code point; false when the code page has none.
bool UnicodeToCp1252(char16_t codePoint, unsigned char& byte);

// A file name as the file system holds it (UTF-8 bytes, the encoding the
// toolkit decodes names in) made Windows-1252 for a text that names it: every
// character the code page holds becomes its byte, any other character and
// every byte that is no part of a well-formed UTF-8 sequence becomes "?".
std::string FileNameToCp1252(std::string_view name);

// The upper-case form of a Windows-1252 letter ("a" to "z", the accented
// letters, "\xF1" -> "\xD1", "\xE7" -> "\xC7"...); every other byte as it is.
char Cp1252Upper(char c);

}  // namespace platform
