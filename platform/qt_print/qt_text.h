#pragma once
// Windows-1252 text as Qt's Unicode text.
#include <QString>
#include <string_view>

namespace qt_print {

QString FromCp1252(std::string_view text);

}  // namespace qt_print
