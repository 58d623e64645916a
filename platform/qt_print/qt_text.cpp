/*
 * Converts between Windows-1252 bytes and Qt strings one unit at a time, so the length stays the
 * same.
 */
#include "platform/qt_print/qt_text.h"

#include "platform/cp1252.h"

namespace platform::qt_print {

QString FromCp1252(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  // Without the cast, bytes from 0x80 up would be negative where char is signed.
  for (char c : text) out.append(QChar(platform::Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    unsigned char byte = '?';
    if (!platform::UnicodeToCp1252(ch.unicode(), byte)) byte = '?';
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace platform::qt_print
