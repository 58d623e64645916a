#pragma once
// The programs keep their texts as Windows-1252 bytes; Qt shows and prints
// Unicode.
#include <QString>
#include <string>
#include <string_view>

namespace platform::qt_print {

QString FromCp1252(std::string_view text);

// The Windows-1252 bytes of a text from Qt; a character the code page lacks
// becomes "?".
std::string ToCp1252(const QString& text);

}  // namespace platform::qt_print
