/*
 * Converts texts between Windows-1252 and Qt strings, one character at a time.
 */
#include "app/qt_text.h"

#include "platform/cp1252.h"

QString QtText(std::string_view cp1252) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1252.size()));
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (char c : cp1252) text.append(QChar(platform::Cp1252ToUnicode(static_cast<unsigned char>(c))));
  return text;
}

std::string Cp1252Text(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    unsigned char byte = '?';
    if (!platform::UnicodeToCp1252(ch.unicode(), byte)) byte = '?';
    out += static_cast<char>(byte);
  }
  return out;
}
